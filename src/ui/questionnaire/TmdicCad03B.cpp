/*
 * Builds the page of the collection unit's address and of the person who fills in the
 * questionnaire. The suffix drives the page: four characters open the choice of place, an empty
 * one closes it and clears the address. Two check boxes take over the address, one by copying the
 * head office's, the other by setting the suffix 9999 of a company group; ticking one disables the
 * other. Neither box has a column, so the constructor works out their state from the stored
 * suffix. A change of the copy box ends by queueing a rebuild of the chapter, which then starts
 * again from the row.
 */
#include "ui/questionnaire/TmdicCad03B.h"

#include "core/session/TDmquestionario.h"
#include "core/store/reference/ReferenceLookups.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/questionnaire/AddressBlock.h"
#include "ui/questionnaire/FieldBinding.h"
#include "ui/questionnaire/TSelectComboBox.h"
#include "ui/questionnaire/TmcForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

const QString suffixField = QStringLiteral("UCALT");
// Marks the address of a company group. Finding it stored is what ticks m_group when the chapter
// opens.
const QString groupSuffix = QStringLiteral("9999");
// The answer that only the three-option question offers. The head office chapter writes it into
// MUDLOGUC, and the code here avoids clearing it.
const QString newCompany = QStringLiteral("3");
const QString changeField = QStringLiteral("MUDLOGUC");

// Used both to set up the address block and as the base of the list that groupToggled() empties.
// MUDLOGUC is missing on purpose of that second use: clearChangeAnswer() deals with it, since a 3
// has to survive.
const QStringList addressFields{
    QStringLiteral("NOMLOGUC"), QStringLiteral("NUMLOGUC"),    QStringLiteral("COMPLUC"),
    QStringLiteral("BAIRROUC"), QStringLiteral("CODBAIRROUC"), QStringLiteral("CEPUC"),
    QStringLiteral("DDDUC"),    QStringLiteral("TELUC"),       QStringLiteral("RAMALUC"),
    QStringLiteral("FAXUC"),    QStringLiteral("DESC_LOG_UC")};

// Unlike addressFields this holds the suffix, its check digits and the place, so clearing it
// resets the unit as a whole. DESC_LOG_UC is not in it; copyToggled() empties that one separately.
const QStringList locationFields{
    QStringLiteral("UCALT"),       QStringLiteral("DVUCALT"),    QStringLiteral("NOMLOGUC"),
    QStringLiteral("NUMLOGUC"),    QStringLiteral("COMPLUC"),    QStringLiteral("BAIRROUC"),
    QStringLiteral("CODBAIRROUC"), QStringLiteral("CEPUC"),      QStringLiteral("DDDUC"),
    QStringLiteral("TELUC"),       QStringLiteral("RAMALUC"),    QStringLiteral("FAXUC"),
    QStringLiteral("SGLUFUC"),     QStringLiteral("NMUNUC"),     QStringLiteral("CODUFUC"),
    QStringLiteral("CODMUNUC"),    QStringLiteral("CODDISTRUC"), QStringLiteral("NDISTRUC")};

// The head office's address becomes the collection unit's, in this order.
const QList<std::pair<QString, QString>> copiedFields{
    {QuestionnaireColumns::SEDE, QStringLiteral("UCALT")},
    {QuestionnaireColumns::DVCNPJ, QStringLiteral("DVUCALT")},
    {QStringLiteral("NOMLOGEMP"), QStringLiteral("NOMLOGUC")},
    {QStringLiteral("NUMLOGEMP"), QStringLiteral("NUMLOGUC")},
    {QStringLiteral("COMPLEMP"), QStringLiteral("COMPLUC")},
    {QStringLiteral("BAIRROEMP"), QStringLiteral("BAIRROUC")},
    {QStringLiteral("CODBAIRROEMP"), QStringLiteral("CODBAIRROUC")},
    {QStringLiteral("CEPEMP"), QStringLiteral("CEPUC")},
    {QStringLiteral("DDDEMP"), QStringLiteral("DDDUC")},
    {QStringLiteral("TELEMP"), QStringLiteral("TELUC")},
    {QStringLiteral("RAMALEMP"), QStringLiteral("RAMALUC")},
    {QStringLiteral("FAXEMP"), QStringLiteral("FAXUC")},
    {QStringLiteral("SGLUFEMP"), QStringLiteral("SGLUFUC")},
    {QStringLiteral("NMUNEMP"), QStringLiteral("NMUNUC")},
    {QStringLiteral("CODUFEMP"), QStringLiteral("CODUFUC")},
    {QStringLiteral("CODMUNEMP"), QStringLiteral("CODMUNUC")},
    {QStringLiteral("CODDISTREMP"), QStringLiteral("CODDISTRUC")},
    {QStringLiteral("NDISTREMP"), QStringLiteral("NDISTRUC")},
    {QStringLiteral("MUDLOGEMP"), QStringLiteral("MUDLOGUC")},
    {QStringLiteral("DESC_LOG_EMP"), QStringLiteral("DESC_LOG_UC")},
};

const QList<ChoiceGroup::Option> twoOptions{{QStringLiteral("1"), QStringLiteral("Sim")},
                                            {QStringLiteral("2"), QStringLiteral("Não")}};

} // namespace

// The order matters: the build methods make the controls, the stored row then decides which
// question and which boxes apply, and the signals are connected last so that setting the boxes
// here does not run the handlers.
TmdicCad03B::TmdicCad03B(const OutlineLine& line, const ChapterContext& context, QWidget* parent)
    : RegistrationChapter(line, context, parent),
      m_lookups(new ReferenceLookups(context.dm.companyRecords(), context.interaction, this)),
      m_codes(NeighbourhoodTables(context.dm.companyRecords()))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel(line.heading));
    for (const QString& text :
         {QStringLiteral("Endereço da Unidade da Empresa (Sede/Filial/Grupo Empresarial) designada "
                         "a preencher o "
                         "questionário."),
          QStringLiteral("Não informar endereço do contador terceirizado/contratado")}) {
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(buildOptions());
    layout->addWidget(placeRows(QStringLiteral("UC"), QStringLiteral("27")));
    layout->addWidget(buildAddress());
    layout->addWidget(buildResponsible());
    layout->addStretch(1);

    // Opening: the address-change question in the form the head office's answer asks for.
    const QString headOfficeChange = value(QStringLiteral("MUDLOGEMP"));
    const bool suffixNull = row().isNull(suffixField);
    // The three options appear when the head office's answer is stored and is neither 1 nor 2, as
    // with 3. A null answer leads to the two options. The question stays read-only while the unit
    // has no suffix, and for a new company even when it has one.
    if (headOfficeChange != QStringLiteral("1") && headOfficeChange != QStringLiteral("2") &&
        !row().isNull(QStringLiteral("MUDLOGEMP"))) {
        showThreeOptionChange(true);
        m_threeOptionChange->setReadOnly(headOfficeChange == newCompany || suffixNull);
    } else {
        showThreeOptionChange(false);
        m_twoOptionChange->setReadOnly(suffixNull);
    }
    m_address->load();
    // The unit's place is chosen once its suffix is known: typing the suffix opens it.
    controlForField(QStringLiteral("SGLUFUC"))
        ->setEnabled(!suffixNull || !value(QStringLiteral("SGLUFUC")).isEmpty());

    const QString suffix = value(suffixField);
    // Suffix and check digits equal to the head office's are taken as a copied address. The direct
    // call then copies again, so a street changed in the head office chapter since the last visit
    // arrives here too.
    if (suffix == value(QuestionnaireColumns::SEDE) &&
        value(QStringLiteral("DVUCALT")) == value(QuestionnaireColumns::DVCNPJ) &&
        !suffix.isEmpty()) {
        m_copy->setChecked(true);
        copyToggled(true);
    }
    // The suffix is already 9999 in this case, so groupToggled() recomputes the check digits and
    // sets up the controls but does not empty the stored address.
    if (suffix == groupSuffix) {
        controlForField(suffixField)->setEnabled(false);
        m_group->setChecked(true);
        groupToggled(true);
    }
    m_address->updateAddressGroup();

    // textEdited reports the user's typing only. Code that sets the suffix itself, such as
    // groupToggled(), has to call suffixChanged() on its own.
    connect(edit(suffixField), &QLineEdit::textEdited, this, &TmdicCad03B::suffixChanged);
    connect(m_copy, &QCheckBox::toggled, this, &TmdicCad03B::copyToggled);
    connect(m_group, &QCheckBox::toggled, this, &TmdicCad03B::groupToggled);
}

TmdicCad03B::~TmdicCad03B()
{
    // The lists lose the focus as they go: that is no user choosing.
    delete m_address;
}

QWidget* TmdicCad03B::buildOptions()
{
    auto* options = new QWidget(this);
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    m_copy = new QCheckBox(
        QStringLiteral(
            "Marque para copiar o endereço da empresa se for o mesmo da Unidade de Coleta"),
        this);
    m_copy->setObjectName(QStringLiteral("chkcopend"));
    m_group =
        new QCheckBox(QStringLiteral("Marque se o endereço pertence a Grupo Empresarial"), this);
    m_group->setObjectName(QStringLiteral("chkgrupoemp"));
    column->addWidget(m_copy);
    column->addWidget(m_group);
    auto* grid = new QGridLayout;
    QLineEdit* suffix = lineField(suffixField);
    addRow(grid, QStringLiteral("17"), QStringLiteral("Sufixo/DV da Unidade de Coleta"),
           {suffix, lineField(QStringLiteral("DVUCALT"))});
    column->addLayout(grid);
    return options;
}

QGroupBox* TmdicCad03B::buildAddress()
{
    auto* group = new QGroupBox(QStringLiteral(" Endereço da Unidade de Coleta "), this);
    group->setObjectName(QStringLiteral("gbEnderecoUC"));
    auto* grid = new QGridLayout(group);
    const AddressBlock::Controls controls = addressRows(grid, QStringLiteral("UC"), 18);
    // Two controls for the one column MUDLOGUC, told apart by their object names.
    // showThreeOptionChange() keeps exactly one of them shown.
    m_threeOptionChange = choiceGroup(changeField,
                                      {{QStringLiteral("1"), QStringLiteral("Sim")},
                                       {QStringLiteral("2"), QStringLiteral("Não")},
                                       {newCompany, QStringLiteral("Empresa NOVA na Pesquisa")}},
                                      Qt::Horizontal, QStringLiteral("DBC03BMudLogUC"));
    m_twoOptionChange =
        choiceGroup(changeField, twoOptions, Qt::Horizontal, QStringLiteral("DBC03BMudLogUC1"));
    grid->addWidget(m_threeOptionChange, grid->rowCount(), 1, 1, 2);
    grid->addWidget(m_twoOptionChange, grid->rowCount(), 1, 1, 2);
    // The controls that copyToggled() disables while the address is a copy. The place lists and
    // the change question are not among them, because they are switched by calls of their own.
    for (const char* field :
         {"NOMLOGUC", "NUMLOGUC", "COMPLUC", "BAIRROUC", "CEPUC", "DDDUC", "TELUC", "RAMALUC"})
        m_addressControls.append(controlForField(QString::fromLatin1(field)));

    const AddressBlock::Fields fields = AddressBlock::Fields::of(
        QStringLiteral("UC"), addressFields, ReferenceLookups::DistrictList::CollectionUnit);
    m_address = new AddressBlock(fields, controls, row(), *m_lookups, m_codes, this);
    // The list of neighbourhoods depends on the municipality, so it is refilled when that field is
    // left. enterPressed() does the same for the Enter key.
    connect(m_address, &AddressBlock::municipalityLeft, m_address,
            &AddressBlock::fillNeighbourhoods);

    addAutoMove(QStringLiteral("CEPUC"), 8, QStringLiteral("DDDUC"), true);
    addAutoMove(QStringLiteral("DDDUC"), 2, QStringLiteral("TELUC"), true);
    // A fifth character in the extension leads on to the address-change question, whichever of the
    // two forms is on show. A read-only or otherwise closed question is passed over if it cannot
    // take the focus.
    connect(edit(QStringLiteral("RAMALUC")), &QLineEdit::textEdited, this,
            [this](const QString& text) {
                if (!isReady() || text.trimmed().size() != 5)
                    return;
                ChoiceGroup* question =
                    m_threeOptionChange->isVisible() ? m_threeOptionChange : m_twoOptionChange;
                if (canTakeFocus(question))
                    focusLater(question);
            });
    return group;
}

// These fields describe a person and not the address: ticking or clearing either box neither
// changes nor disables them. That is why EMAILUC serves as the fallback when no address field can
// take the focus.
QGroupBox* TmdicCad03B::buildResponsible()
{
    auto* group = new QGroupBox(QStringLiteral(" Dados do responsável pelo preenchimento "), this);
    group->setObjectName(QStringLiteral("gbResponsavel"));
    auto* grid = new QGridLayout(group);
    addRow(grid, QStringLiteral("29"), QStringLiteral("E-mail"),
           {lineField(QStringLiteral("EMAILUC"), Casing::Lower)});
    addRow(grid, QStringLiteral("30"), QStringLiteral("Nome"),
           {lineField(QStringLiteral("NRESPUC"), Casing::Upper)});
    addRow(grid, QStringLiteral("31"), QStringLiteral("Cargo"),
           {lineField(QStringLiteral("CARGORESPUC"), Casing::Upper)});
    addRow(grid, QStringLiteral("32"), QStringLiteral("DDD/Telefone/Ramal"),
           {lineField(QStringLiteral("DDDRESPUC")), lineField(QStringLiteral("TELRESPUC")),
            lineField(QStringLiteral("RAMALRESPUC"))});
    addAutoMove(QStringLiteral("DDDRESPUC"), 2, QStringLiteral("TELRESPUC"), true);
    addAutoMove(QStringLiteral("TELRESPUC"), 8, QStringLiteral("RAMALRESPUC"), false);
    return group;
}

// With a copied address most of the fields are disabled, so the focus goes to the suffix, or to
// the e-mail if the suffix cannot take it. Otherwise the base class chooses.
void TmdicCad03B::opened()
{
    setReady(true);
    if (m_copy->isChecked()) {
        QWidget* suffix = controlForField(suffixField);
        (canTakeFocus(suffix) ? suffix : controlForField(QStringLiteral("EMAILUC")))
            ->setFocus(Qt::OtherFocusReason);
        return;
    }
    ChapterForm::opened();
}

// Only Enter in the municipality is special. If the district is enabled, the focus goes there, or
// else to the suffix, and stays put if neither can take it. If the district is disabled, the
// street is next, then the e-mail.
void TmdicCad03B::enterPressed(QWidget* control)
{
    if (control != controlForField(QStringLiteral("NMUNUC"))) {
        ChapterForm::enterPressed(control);
        return;
    }
    QWidget* district = controlForField(QStringLiteral("NDISTRUC"));
    QWidget* suffix = controlForField(suffixField);
    QWidget* street = controlForField(QStringLiteral("NOMLOGUC"));
    QWidget* next = nullptr;
    if (district->isEnabled())
        next = canTakeFocus(district) ? district : canTakeFocus(suffix) ? suffix : nullptr;
    else
        next = canTakeFocus(street) ? street : controlForField(QStringLiteral("EMAILUC"));
    if (next)
        next->setFocus(Qt::TabFocusReason);
    // Done even when the focus did not move, so the neighbourhoods always follow the municipality
    // just confirmed.
    m_address->fillNeighbourhoods();
}

// Handles the suffix as it is typed, and is also called by groupToggled(). One to three characters
// change nothing in the first block; only four characters or none count there.
void TmdicCad03B::suffixChanged(const QString& text)
{
    const QString suffix = text.trimmed();
    // While the address is a copy, this block is skipped, and an edit takes effect through the
    // last line, which unticks the copy box.
    if (isReady() && !m_copy->isChecked()) {
        if (suffix.size() == 4) {
            QWidget* uf = controlForField(QStringLiteral("SGLUFUC"));
            uf->setEnabled(true);
            focusLater(uf);
            // The check digits cover root and suffix together: root 12345678 with suffix 0002 is
            // computed over 123456780002.
            setValue(QStringLiteral("DVUCALT"),
                     Cnpj::checkDigits(value(QuestionnaireColumns::EMPRESA) + suffix));
            // A new company's answer stays as the head office set it.
            if (value(changeField) != newCompany)
                setAddressChangeWritable(true);
            m_address->updateAddressGroup();
        } else if (suffix.isEmpty()) {
            // Without a suffix there is no unit, so the place is closed, the question becomes
            // read-only and the address columns are emptied along with the neighbourhood list.
            m_copy->setChecked(false);
            controlForField(QStringLiteral("SGLUFUC"))->setEnabled(false);
            setAddressChangeWritable(false);
            clearChangeAnswer();
            clearValues(locationFields);
            m_address->clearNeighbourhoodList();
        }
    }
    // Outside the block above, so the check digits also go when a copied suffix is emptied.
    if (suffix.isEmpty())
        setValue(QStringLiteral("DVUCALT"), QString());
    // The box follows the suffix. If the head office has 0001, typing 0001 ticks it and copies the
    // address; deleting a digit then gives 000, which unticks it and clears the unit. The toggled
    // signal comes only when the state really changes, so other keystrokes do not start
    // copyToggled().
    m_copy->setChecked(!suffix.isEmpty() && suffix == value(QuestionnaireColumns::SEDE));
}

// Sets both forms of the question, so the hidden one is already in the right state if
// showThreeOptionChange() swaps them.
void TmdicCad03B::setAddressChangeWritable(bool writable)
{
    m_threeOptionChange->setReadOnly(!writable);
    m_twoOptionChange->setReadOnly(!writable);
}

void TmdicCad03B::showThreeOptionChange(bool shown)
{
    m_threeOptionChange->setVisible(shown);
    m_twoOptionChange->setVisible(!shown);
}

// A 3 was set from the head office's answer and is no reply given on this page, so it outlives the
// clearing of the address.
void TmdicCad03B::clearChangeAnswer()
{
    if (value(changeField) != newCompany)
        setValue(changeField, QString());
}

// Switches the page between a copied address, which is locked, and one typed by the user.
// Unticking does not keep the copied values for editing: the unit is emptied, suffix included, and
// the user starts again at the suffix.
void TmdicCad03B::copyToggled(bool ticked)
{
    m_group->setEnabled(!ticked);
    for (QWidget* control : m_addressControls)
        control->setEnabled(!ticked);
    m_address->setPlaceEditable(!ticked);
    // This list of street types applies to the unit DF alone, so unticking opens it only when DF
    // is the stored unit.
    m_address->controls().federalDistrictStreetTypes->setEnabled(
        !ticked && value(QStringLiteral("SGLUFUC")) == QStringLiteral("DF"));
    // A new company's answer is fixed by the head office chapter and must not be changed here.
    if (ticked && value(QStringLiteral("MUDLOGEMP")) == newCompany)
        m_threeOptionChange->setReadOnly(true);
    if (ticked) {
        copyHeadOffice();
    } else {
        clearValues(locationFields);
        setValue(QStringLiteral("DESC_LOG_UC"), QString());
        clearChangeAnswer();
        // copyHeadOffice() had brought up the three options. The two-option form returns unless
        // the head office's answer is 3, which it could not show.
        if (value(QStringLiteral("MUDLOGEMP")) != newCompany)
            showThreeOptionChange(false);
        m_address->clearNeighbourhoodList();
        // The suffix being typed shows the emptied row too: leaving it then stores no part of a
        // suffix.
        if (FieldBinding* typing = bindingOf(QApplication::focusWidget()))
            typing->refresh();
        focusField(suffixField);
    }
    m_address->updateAddressGroup();
    rebuild();
}

// Writes the whole row first, then reloads the lists that depend on it, and shows the stored
// values last. Turning this round would fill the lists for the unit's former place.
void TmdicCad03B::copyHeadOffice()
{
    for (const auto& [from, to] : copiedFields)
        setValue(to, value(from));
    // The head office's answer has just been copied into MUDLOGUC and may be 3, for which the
    // two-option form has no button.
    showThreeOptionChange(true);
    // The lists follow the copied unit and municipality; the district stays as copied.
    m_address->loadMunicipalities();
    m_address->loadDistricts();
    m_address->controls().district->setEnabled(false);
    if (!value(QStringLiteral("NDISTREMP")).isEmpty())
        m_address->fillNeighbourhoods();
    m_address->showStored();
}

// Ticking gives the unit the suffix 9999 and locks that field; unticking empties suffix, check
// digits and address and unlocks it. The details of the responsible person stay in both cases.
void TmdicCad03B::groupToggled(bool ticked)
{
    m_copy->setEnabled(!ticked);
    // Suffix and check digits are left out, because ticking sets them here; the unticking branch
    // clears them in a call of its own.
    QStringList emptied = addressFields;
    emptied << QStringLiteral("SGLUFUC") << QStringLiteral("NMUNUC") << QStringLiteral("CODUFUC")
            << QStringLiteral("CODMUNUC") << QStringLiteral("CODDISTRUC")
            << QStringLiteral("NDISTRUC");
    QWidget* suffix = controlForField(suffixField);
    if (ticked) {
        setValue(QStringLiteral("DVUCALT"),
                 Cnpj::checkDigits(value(QuestionnaireColumns::EMPRESA) + groupSuffix));
        // Skipped when 9999 is already stored, as when the chapter opens on a group's address.
        // Without this test, opening it would wipe the address.
        if (value(suffixField) != groupSuffix) {
            clearValues(emptied);
            clearChangeAnswer();
            setValue(suffixField, groupSuffix);
            QWidget* uf = controlForField(QStringLiteral("SGLUFUC"));
            uf->setEnabled(true);
            if (canTakeFocus(uf))
                focusLater(uf);
            // Setting the value is not typing and sends no textEdited, so the steps for a complete
            // suffix are started by hand: opening the place and making the change question
            // writable.
            suffixChanged(groupSuffix);
        }
        suffix->setEnabled(false);
    } else {
        clearValues(emptied);
        clearValues({suffixField, QStringLiteral("DVUCALT")});
        clearChangeAnswer();
        suffix->setEnabled(true);
        // Runs the steps for an empty suffix, which close the place and make the change question
        // read-only.
        suffixChanged(QString());
    }
    // The row may have been emptied or changed above, so the address block reads it again before
    // its group is updated.
    m_address->load();
    m_address->updateAddressGroup();
}

// Has the window open this chapter afresh, so that the constructor derives the state of all
// controls from the row.
void TmdicCad03B::rebuild()
{
    // The ready test also prevents an endless loop: the constructor calls copyToggled() for a
    // copied address, and without the test each new chapter would ask for another one.
    if (!isReady() || !context().window)
        return;
    // Not from inside the handler that is running: the chapter goes away.
    QPointer<TmcForm> window(context().window);
    // The call waits in the event queue until the current handler has returned. The window may be
    // closed in the meantime, hence the guarded pointer and the second test inside.
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (window)
                window->reopenCurrent();
        },
        Qt::QueuedConnection);
}
