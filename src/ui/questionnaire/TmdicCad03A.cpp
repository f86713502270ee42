/*
 * Builds the head office page of the questionnaire and reacts to its fields. The constructor lays
 * out the sections, fills them from the stored row and only then starts watching the CNPJ suffix.
 * opened() sets the ready flag, and from then on leaving the suffix or the site field is checked.
 * A change to the suffix puts a lock on the host, which is lifted once four characters other than
 * 0000 stand there. The answers about the previous name and the address change steer further
 * fields, one of which belongs to the collection unit. Controls are found by column name, so names
 * must match between building and lookup.
 */
#include "ui/questionnaire/TmdicCad03A.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/session/TDmquestionario.h"
#include "core/store/reference/ReferenceLookups.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"
#include "ui/questionnaire/ActivityDescription.h"
#include "ui/questionnaire/AddressBlock.h"
#include "ui/questionnaire/FocusLeave.h"
#include "ui/questionnaire/QuestionnaireHost.h"
#include "ui/questionnaire/TSelectComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

// The order counts: buildNames() pairs these with its labels by index. The same list drives
// showing, hiding and clearing the three fields.
const QStringList previousNameFields{QStringLiteral("RAZAO_ANT"), QStringLiteral("DRAZAO_ANT"),
                                     QStringLiteral("DATIVEMP_ANT")};

} // namespace

// The build methods create what the opening steps below work on: buildAddress() makes m_address
// and buildActivity() makes m_selectionCnae, so neither load() nor showSelectionCnae() can move
// ahead of them.
TmdicCad03A::TmdicCad03A(const OutlineLine& line, const ChapterContext& context, QWidget* parent)
    : RegistrationChapter(line, context, parent),
      m_lookups(new ReferenceLookups(context.dm.companyRecords(), context.interaction, this)),
      m_codes(NeighbourhoodTables(context.dm.companyRecords()))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel(line.heading));
    layout->addWidget(buildHead());
    layout->addWidget(buildNames());
    layout->addWidget(placeRows(QStringLiteral("EMP"), QStringLiteral("12")));
    layout->addWidget(buildAddress());
    layout->addWidget(buildActivity());
    layout->addStretch(1);

    // Opening: the place and its lists, the previous name, the selection activity.
    m_address->load();
    m_address->updateAddressGroup();
    // Called directly instead of through previousNameChosen(), so a stored answer of 1 shows the
    // three fields without the warning box, and another answer hides them without emptying them.
    showPreviousName(value(QStringLiteral("MUDRAZAOEMP")) == QStringLiteral("1"));
    showSelectionCnae();

    // Shown values are not changes: the suffix is watched from here on.
    connect(edit(QuestionnaireColumns::SEDE), &QLineEdit::textChanged, this,
            &TmdicCad03A::suffixChanged);
}

TmdicCad03A::~TmdicCad03A()
{
    // The fields lose the focus as they go: that is no user leaving them.
    setReady(false);
    // Both helpers were given child controls of this form, and the address block was given m_codes
    // as well. Members are destroyed right after this body and the child widgets later still, so
    // at this point everything the helpers were handed still exists.
    delete m_activity;
    delete m_address;
}

QWidget* TmdicCad03A::buildHead()
{
    QGridLayout* grid = nullptr;
    QWidget* head = section(grid);
    QLineEdit* root = lineField(QuestionnaireColumns::EMPRESA);
    QLineEdit* suffix = lineField(QuestionnaireColumns::SEDE);
    // Skipped by Tab: the suffix is changed only on purpose.
    suffix->setFocusPolicy(Qt::ClickFocus);
    // Routes the field's focus events through eventFilter(), which is how suffixLeft() gets
    // called.
    suffix->installEventFilter(this);
    QLineEdit* checkDigits = lineField(QuestionnaireColumns::DVCNPJ);
    m_suffixNote = noteLabel(
        QStringLiteral("**ATENÇÃO**\nEnquanto o sufixo da sede\nestiver inválido,  o sistema\n"
                       "estará bloqueado !!!"),
        QStringLiteral("lblSufixoSede"));
    // A suffix left incomplete keeps the lock when the chapter is opened again.
    m_suffixNote->setVisible(context().host && context().host->isSuffixLocked());
    QLabel* imported = noteLabel(QStringLiteral("IMPORTADO"), QStringLiteral("lblImportado"));
    imported->setVisible(row().value(QuestionnaireColumns::IND_IMPORTADO).toInt() == 1);
    addRow(grid, QString(), QStringLiteral("CNPJ"),
           {root, suffix, checkDigits, m_suffixNote, imported});
    return head;
}

QWidget* TmdicCad03A::buildNames()
{
    QGridLayout* grid = nullptr;
    QWidget* names = section(grid);
    addRow(grid, QStringLiteral("01"), QStringLiteral("Razão Social"),
           {lineField(QuestionnaireColumns::RAZAO, Casing::Upper)});
    QLineEdit* tradeName = lineField(QStringLiteral("NFANTEMP"), Casing::Upper);
    // The replacement happens when the whole text is exactly S\D, that is on typing the third
    // character. textEdited comes only from the user's editing, so the setText() here does not
    // call this handler again.
    connect(tradeName, &QLineEdit::textEdited, this, [tradeName](const QString& text) {
        if (text == QStringLiteral("S\\D"))
            tradeName->setText(QStringLiteral("S/D"));
    });
    addRow(grid, QStringLiteral("02"), QStringLiteral("Nome Fantasia"), {tradeName});
    QLineEdit* site = lineField(QStringLiteral("SITE"));
    site->installEventFilter(this);
    addRow(grid, QStringLiteral("02A"),
           QStringLiteral("Endereço virtual (site, facebook, instagram, outros)"), {site});

    ChoiceGroup* previousName =
        choiceGroup(QStringLiteral("MUDRAZAOEMP"), {{QStringLiteral("1"), QStringLiteral("Sim")},
                                                    {QStringLiteral("2"), QStringLiteral("Não")}});
    auto* previous = new QGridLayout;
    const QStringList labels{QStringLiteral("Razão Social anterior"),
                             QStringLiteral("Motivo da alteração"),
                             QStringLiteral("Atividade anterior da empresa")};
    for (qsizetype i = 0; i < previousNameFields.size(); ++i) {
        QLineEdit* field = lineField(previousNameFields[i], Casing::Upper);
        auto* label = new QLabel(labels[i], previousName);
        // showPreviousName() finds the label by this name, for example lblRAZAO_ANT, and uses the
        // result without a null check, so the prefix must stay the same in both places.
        label->setObjectName(QStringLiteral("lbl") + previousNameFields[i]);
        previous->addWidget(label, int(i), 0);
        previous->addWidget(field, int(i), 1, Qt::AlignLeft);
    }
    previousName->contentLayout()->addLayout(previous);
    connect(previousName, &ChoiceGroup::chosen, this, &TmdicCad03A::previousNameChosen);
    grid->addWidget(previousName, grid->rowCount(), 1, 1, 2);
    return names;
}

QGroupBox* TmdicCad03A::buildAddress()
{
    auto* group = new QGroupBox(QStringLiteral(" Endereço da Sede "), this);
    group->setObjectName(QStringLiteral("gbEnderecoSede"));
    auto* grid = new QGridLayout(group);

    const AddressBlock::Controls controls = addressRows(grid, QStringLiteral("EMP"), 3);
    ChoiceGroup* change =
        choiceGroup(QStringLiteral("MUDLOGEMP"),
                    {{QStringLiteral("1"), QStringLiteral("Sim")},
                     {QStringLiteral("2"), QStringLiteral("Não")},
                     {QStringLiteral("3"), QStringLiteral("Empresa NOVA na Pesquisa")}});
    connect(change, &ChoiceGroup::chosen, this, &TmdicCad03A::addressChangeChosen);
    grid->addWidget(change, grid->rowCount(), 1, 1, 2);

    const AddressBlock::Fields fields = AddressBlock::Fields::of(
        QStringLiteral("EMP"),
        {QStringLiteral("NOMLOGEMP"), QStringLiteral("NUMLOGEMP"), QStringLiteral("COMPLEMP"),
         QStringLiteral("BAIRROEMP"), QStringLiteral("CODBAIRROEMP"), QStringLiteral("CEPEMP"),
         QStringLiteral("DDDEMP"), QStringLiteral("TELEMP"), QStringLiteral("RAMALEMP"),
         QStringLiteral("FAXEMP"), QStringLiteral("MUDLOGEMP"), QStringLiteral("DESC_LOG_EMP")},
        ReferenceLookups::DistrictList::HeadOffice);
    // Made after the rows and the change question, because it works on the controls that
    // addressRows() returned.
    m_address = new AddressBlock(fields, controls, row(), *m_lookups, m_codes, this);

    // The numbers are the full lengths of the fields: a CEP has eight digits and a DDD two.
    addAutoMove(QStringLiteral("CEPEMP"), 8, QStringLiteral("DDDEMP"), false);
    addAutoMove(QStringLiteral("DDDEMP"), 2, QStringLiteral("TELEMP"), false);
    return group;
}

QWidget* TmdicCad03A::buildActivity()
{
    QGridLayout* grid = nullptr;
    QWidget* activity = section(grid);
    addRow(grid, QStringLiteral("14"), QStringLiteral("E-mail do responsável pela empresa"),
           {lineField(QStringLiteral("EMAILEMP"), Casing::Lower)});
    QLineEdit* description = lineField(QStringLiteral("DATIVEMP"), Casing::Upper);
    addRow(grid, QStringLiteral("15"),
           QStringLiteral("Descrição da principal atividade (maior receita) da empresa"),
           {description});
    QLineEdit* cnae = lineField(QStringLiteral("CNAE"));
    QLineEdit* checkDigit = lineField(QStringLiteral("DVCNAE"));
    auto* codes = new QPushButton(QStringLiteral("&Códigos CNAE"), this);
    codes->setObjectName(QStringLiteral("btnCnae"));
    auto* help = new QPushButton(QStringLiteral("?"), this);
    help->setObjectName(QStringLiteral("btnAjudaCnae"));
    const QString helpHint = QStringLiteral("Relação de Atividades no Âmbito da QOV");
    help->setToolTip(helpHint);
    help->setAccessibleName(helpHint);
    help->setFixedWidth(help->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 24);
    addRow(grid, QStringLiteral("16"), QStringLiteral("Código CNAE"),
           {cnae, checkDigit, codes, help});
    addAutoMove(QStringLiteral("CNAE"), 4, QStringLiteral("DVCNAE"), false);
    // A check digit without its code would mean nothing, so emptying the code empties DVCNAE too.
    // The ready test leaves the stored digit alone until the chapter has been opened.
    connect(cnae, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (isReady() && text.trimmed().isEmpty())
            setValue(QStringLiteral("DVCNAE"), QString());
    });

    // A panel of its own, so that showSelectionCnae() can show or hide the labels and boxes in one
    // call. They are created with the form as parent, but adding them to this layout moves them
    // under the panel.
    m_selectionCnae = new QWidget(this);
    auto* selection = new QGridLayout(m_selectionCnae);
    selection->setContentsMargins(0, 0, 0, 0);
    // Display boxes without a column behind them: they take neither typing nor focus. The width
    // leaves room for two digits more than asked, so the box for a code of 4 is 6 zeros wide.
    // showSelectionCnae() finds them by object name.
    const auto readOnly = [this](const QString& name, int characters) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * (characters + 2));
        return box;
    };
    selection->addWidget(new QLabel(QStringLiteral("Código CNAE Seleção"), this), 0, 0);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(readOnly(QStringLiteral("edtCnaeSel1"), 4));
    codeRow->addWidget(readOnly(QStringLiteral("edtDvCnaeSel1"), 1));
    codeRow->addStretch(1);
    selection->addLayout(codeRow, 0, 1);
    selection->addWidget(new QLabel(QStringLiteral("Descrição CNAE Seleção"), this), 1, 0);
    QLineEdit* selectionDescription = readOnly(QStringLiteral("edtDscCnaeSel1"), 60);
    selection->addWidget(selectionDescription, 1, 1);
    grid->addWidget(m_selectionCnae, grid->rowCount(), 1, 1, 2);

    m_activity = new ActivityDescription(context(), row(), description, codes, help, this);
    return activity;
}

// Looks up the selection activity by the company's CNPJ root and the survey year. A root that does
// not parse is treated like a lookup without result: the panel is hidden and the boxes are not
// touched.
void TmdicCad03A::showSelectionCnae()
{
    const std::optional<CnpjRoot> root = CnpjRoot::parse(value(QuestionnaireColumns::EMPRESA));
    const std::optional<ReferenceLookups::SelectionCnae> selection =
        root ? m_lookups->selectionCnae(*root, Program::surveyYear) : std::nullopt;
    m_selectionCnae->setVisible(selection.has_value());
    if (!selection)
        return;
    findChild<QLineEdit*>(QStringLiteral("edtCnaeSel1"))->setText(selection->code);
    findChild<QLineEdit*>(QStringLiteral("edtDvCnaeSel1"))->setText(selection->checkDigit);
    QLineEdit* description = findChild<QLineEdit*>(QStringLiteral("edtDscCnaeSel1"));
    description->setText(selection->description);
    // setText() leaves the cursor at the end, which would scroll a long description so that only
    // its tail shows. Moving the cursor back brings the beginning into view.
    description->setCursorPosition(0);
}

void TmdicCad03A::opened()
{
    // Ready comes before the focus is set. eventFilter(), the emptying of DVCNAE and the jump out
    // of a finished suffix all depend on this flag.
    setReady(true);
    if (QWidget* name = controlForField(QuestionnaireColumns::RAZAO))
        name->setFocus(Qt::OtherFocusReason);
}

bool TmdicCad03A::eventFilter(QObject* watched, QEvent* event)
{
    // An event filter runs before the field handles the event itself, so the two handlers read the
    // text from the control. The focus-out is not swallowed: it goes on to the base class whatever
    // the handler did.
    if (isReady() && leftByUser(event)) {
        if (watched == edit(QuestionnaireColumns::SEDE))
            suffixLeft();
        else if (watched == edit(QStringLiteral("SITE")))
            siteLeft();
    }
    return RegistrationChapter::eventFilter(watched, event);
}

// Keeps the note on the page and the host's lock in step; the host gets the note's text with it.
// Without a host only the note changes.
void TmdicCad03A::setSuffixLock(bool locked)
{
    m_suffixNote->setVisible(locked);
    if (QuestionnaireHost* host = context().host)
        host->setSuffixLock(locked, m_suffixNote->text());
}

// Runs on each change of the text, typed or set by the program. For the root 12345678, the suffix
// 0001 completes the twelve digits 123456780001, whose check digits are 95; they are stored and
// the lock is lifted. With one to three characters, or none, the lock simply stays.
void TmdicCad03A::suffixChanged(const QString& text)
{
    // Locking first means that each path below that does not reach four valid characters leaves
    // the program locked, the refused 0000 included.
    setSuffixLock(true);
    const QString suffix = text.trimmed();
    if (suffix == QStringLiteral("0000")) {
        context().interaction.error(QStringLiteral("Sufixo da Sede Inválido."));
        // The row too: the field shows the row again when the window gets the focus back.
        setValue(QuestionnaireColumns::SEDE, QStringLiteral("000"));
        // This changes the text and so enters suffixChanged() again with 000. That inner call only
        // locks again, since three characters match neither test below.
        edit(QuestionnaireColumns::SEDE)->setText(QStringLiteral("000"));
        focusField(QuestionnaireColumns::SEDE);
        return;
    }
    if (suffix.size() == 4) {
        setValue(QuestionnaireColumns::DVCNPJ,
                 Cnpj::checkDigits(value(QuestionnaireColumns::EMPRESA) + suffix));
        setSuffixLock(false);
        // Before the chapter is opened, a changed suffix must not pull the focus to the company
        // name.
        if (isReady())
            focusField(QuestionnaireColumns::RAZAO);
    }
}

// A complete suffix sends the user on to the company name, wherever the focus was heading. A
// shorter one is reported and the user is brought back to it.
void TmdicCad03A::suffixLeft()
{
    if (edit(QuestionnaireColumns::SEDE)->text().trimmed().size() > 3) {
        focusField(QuestionnaireColumns::RAZAO);
        return;
    }
    context().interaction.error(
        QStringLiteral("É obrigatório o preenchimento dos quatro dígitos."));
    // suffixChanged() locks only when the text changes. A short suffix that was already stored and
    // is merely entered and left gets its lock here.
    setSuffixLock(true);
    focusField(QuestionnaireColumns::SEDE);
}

// Blanks alone count as empty. Answering yes brings the user back to the field, and leaving it
// empty once more asks again.
void TmdicCad03A::siteLeft()
{
    QLineEdit* site = edit(QStringLiteral("SITE"));
    if (!site->text().trimmed().isEmpty())
        return;
    if (context().interaction.userQuestion(QStringLiteral(
            "O Endereço virtual não foi informado. A empresa possui endereço virtual ?"))) {
        focusField(QStringLiteral("SITE"));
        return;
    }
    // The answer no is stored as a value, so the column does not stay blank.
    setValue(QStringLiteral("SITE"), QStringLiteral("N/T"));
}

// Answers other than 1 and 2 change nothing.
void TmdicCad03A::previousNameChosen(const QString& answer)
{
    if (answer == QStringLiteral("1")) {
        // The fields must be visible before focusField() below, because a hidden control cannot
        // take the focus.
        showPreviousName(true);
        context().interaction.warning(
            QStringLiteral("Preencha:\r\nRazão Social anterior.\r\nMotivo da "
                           "Alteração.\r\nAtividade anterior da empresa."));
        focusField(QStringLiteral("RAZAO_ANT"));
    } else if (answer == QStringLiteral("2")) {
        showPreviousName(false);
        // Hiding alone would leave the old values in the row, so an answer of no also removes
        // them.
        clearValues(previousNameFields);
    }
}

// Changes visibility only; the values stay, which lets the constructor use it for a stored row.
void TmdicCad03A::showPreviousName(bool shown)
{
    for (const QString& field : previousNameFields) {
        controlForField(field)->setVisible(shown);
        findChild<QLabel*>(QStringLiteral("lbl") + field)->setVisible(shown);
    }
}

// Keeps the collection unit's answer in line with the head office's where 3, a company new to the
// survey, is involved. Choosing 3 here writes 3 there. Going from 3 to 1 or 2 blanks a 3 in
// MUDLOGUC, while a 1 or 2 already given there is kept.
void TmdicCad03A::addressChangeChosen(const QString& answer)
{
    const QString collectionUnit = QStringLiteral("MUDLOGUC");
    if (answer == QStringLiteral("3"))
        setValue(collectionUnit, QStringLiteral("3"));
    else if (value(collectionUnit) == QStringLiteral("3"))
        setValue(collectionUnit, QString());
}
