/*
 * Builds the controls of chapters that are laid out by hand and ties them to catalogue variables
 * and to the chapter's data set. A creation helper makes a control and usually registers it with
 * addEntry; addRow then puts it on a grid line beside its label. The typing order follows the
 * order of registration, so the sequence of helper calls matters as much as the place on the grid.
 * placeRows has to run before addressRows for the same suffix, because addressRows looks up the
 * lists that placeRows made. Focus changes made here are queued until the current event is over.
 */
#include "ui/questionnaire/RegistrationChapter.h"

#include "core/questionnaire/FieldKeyHandling.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/DataSet.h"
#include "ui/questionnaire/ChapterBuilder.h"
#include "ui/questionnaire/ChoiceBinding.h"
#include "ui/questionnaire/FieldKeyController.h"
#include "ui/questionnaire/TSelectComboBox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>

namespace
{

// Widths in characters of the widest text box, of a look-up list and of the labels' column.
constexpr int widestField = 28;
constexpr int listWidth = 20;
constexpr int labelWidth = 20;

// The field a row's label stands for: a list rather than a text box, since a
// list is otherwise read by its value alone.
QWidget* labelledField(const QList<QWidget*>& fields)
{
    QWidget* first = nullptr;
    for (QWidget* field : fields) {
        // A list wins wherever it stands in the row, while a text box is only remembered in case
        // no list follows. The street row (list, text box, note) yields the list, the telephone
        // row its first box, and a row with neither yields null, which leaves the label without a
        // buddy.
        if (qobject_cast<QComboBox*>(field))
            return field;
        if (!first && qobject_cast<QLineEdit*>(field))
            first = field;
    }
    return first;
}

} // namespace

RegistrationChapter::RegistrationChapter(const OutlineLine& line, const ChapterContext& context,
                                         QWidget* parent)
    : ChapterForm(line, &context.dm.QryCad(), parent), m_context(context)
{
    // Set before a derived chapter's constructor body runs, since choiceList, entryList and
    // lookupList attach their controls through keys().
    setKeys(new FieldKeyController(*this, context.interaction));
}

DataSet& RegistrationChapter::row() const
{
    return *dataSet();
}

QString RegistrationChapter::value(const QString& field) const
{
    return row().text(field);
}

void RegistrationChapter::setValue(const QString& field, const QString& text)
{
    // Opens the row for editing on the first change and leaves it open; posting is up to the
    // caller. If the row refuses to be edited, the value is dropped without a message.
    if (!row().isEditing() && !row().edit())
        return;
    row().setValue(field, text.isEmpty() ? QVariant() : QVariant(text));
}

void RegistrationChapter::clearValues(const QStringList& fields)
{
    for (const QString& field : fields)
        setValue(field, QString());
}

QLineEdit* RegistrationChapter::lineField(const QString& field, Casing casing)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    Q_ASSERT(variable);
    // The cast is unchecked, so the field must be one for which addField builds a line edit. The
    // assertion above tests only that the catalogue knows the field, and only in builds with
    // assertions on.
    auto* box = static_cast<QLineEdit*>(ChapterBuilder::addField(*this, *variable));
    // Long texts scroll inside a narrower box, so that each chapter fits the screen's width.
    box->setFixedWidth(
        qMin(box->minimumWidth(), fontMetrics().horizontalAdvance(u'0') * widestField));
    if (casing != Casing::AsTyped) {
        // textEdited reports the user's edits and not setText, so the correction below does not
        // call this handler again.
        connect(box, &QLineEdit::textEdited, box, [box, casing](const QString& text) {
            const QString cased = casing == Casing::Upper ? text.toUpper() : text.toLower();
            // Text already in the right case is left alone, because setText would drop the
            // selection and the undo history.
            if (cased == text)
                return;
            // setText puts the caret at the end. Without saving it, a letter typed in the middle
            // of a name would send the next one to the end.
            const int caret = box->cursorPosition();
            box->setText(cased);
            box->setCursorPosition(caret);
        });
    }
    return box;
}

// Binds the group to the row and registers it under the field. Unlike the list helpers, it
// attaches nothing to the key controller.
ChoiceGroup* RegistrationChapter::choiceGroup(const QString& field,
                                              const QList<ChoiceGroup::Option>& options,
                                              Qt::Orientation orientation,
                                              const QString& controlName)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* group = new ChoiceGroup(variable->label, options, orientation, this);
    group->setObjectName(controlName.isEmpty() ? variable->controlName : controlName);
    new ChoiceBinding(group, row(), field, group);
    addEntry(group, field, nullptr);
    return group;
}

QComboBox* RegistrationChapter::choiceList(const QString& field,
                                           const QList<ChoiceGroup::Option>& options)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new QComboBox(this);
    list->setObjectName(variable->controlName);
    // Filled before the binding is made: adding the first item to an empty combo box selects it,
    // and that change should not count as a choice for the field.
    for (const ChoiceGroup::Option& option : options)
        list->addItem(option.caption, option.value);
    new ChoiceBinding(list, row(), field, list);
    addEntry(list, field, nullptr);
    keys()->attach(list, fieldKeys(variable->chapterCode, field));
    return list;
}

// Has no ChoiceBinding, in contrast to choiceList: nothing here carries a selection to the row or
// back, so the calling chapter must do both.
QComboBox* RegistrationChapter::entryList(const QString& field)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new QComboBox(this);
    list->setObjectName(variable->controlName);
    addEntry(list, field, nullptr);
    keys()->attach(list, fieldKeys(variable->chapterCode, field));
    return list;
}

void RegistrationChapter::keepFromWheel(QComboBox* list)
{
    m_wheelProof.append(list);
    list->installEventFilter(this);
}

bool RegistrationChapter::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the wheel turn before the list sees it. The cast holds because
    // keepFromWheel puts nothing but combo boxes in m_wheelProof; the stored pointers are compared
    // by address.
    if (event->type() == QEvent::Wheel && m_wheelProof.contains(watched) &&
        static_cast<QWidget*>(watched)->hasFocus())
        return true;
    return ChapterForm::eventFilter(watched, event);
}

// The control name decides the list's role. If it equals the catalogue's name, ignoring case, the
// list becomes the field's entry and gets its key handling. Under another name it is a bare
// widget, so that a second control can serve the same field without taking its place; the caller
// registers it if it belongs in the typing order.
TSelectComboBox* RegistrationChapter::lookupList(const QString& field, const QString& controlName)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new TSelectComboBox(this);
    list->setObjectName(controlName);
    list->setTypeAhead(true);
    // The catalogue's width capped at listWidth: 2 stays 2, 60 becomes 20, and 0, meaning no width
    // given, also becomes 20. The size policy below makes this length count instead of the longest
    // item.
    list->setMinimumContentsLength(
        qMin(variable->entryWidth > 0 ? variable->entryWidth : listWidth, listWidth));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMaxVisibleItems(16);
    if (controlName.compare(variable->controlName, Qt::CaseInsensitive) == 0) {
        addEntry(list, field, nullptr);
        keys()->attach(list, fieldKeys(variable->chapterCode, field));
    }
    return list;
}

// Null when the field's control is something other than a text box, such as a list.
QLineEdit* RegistrationChapter::edit(const QString& field) const
{
    return qobject_cast<QLineEdit*>(controlForField(field));
}

QLabel* RegistrationChapter::headingLabel(const QString& text)
{
    auto* heading = new QLabel(text, this);
    heading->setObjectName(QStringLiteral("lblTitulo"));
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

// Returns the holder and hands its grid back through the reference. The grid is installed on the
// holder, so grid->parentWidget() leads back to it, which addressRows relies on.
QWidget* RegistrationChapter::section(QGridLayout*& grid)
{
    auto* holder = new QWidget(this);
    grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    return holder;
}

QWidget* RegistrationChapter::placeRows(const QString& suffix, const QString& item)
{
    QGridLayout* grid = nullptr;
    QWidget* place = section(grid);
    // Field names are a stem plus the suffix: "UC" gives SGLUFUC, NMUNUC and NDISTRUC. The unit is
    // created first, then the municipality and the district, which is also their typing order.
    QComboBox* uf = entryList(QStringLiteral("SGLUF") + suffix);
    keepFromWheel(uf);
    const CatalogueVariable* municipality =
        VariableCatalogue::variable(QStringLiteral("NMUN") + suffix);
    const CatalogueVariable* district =
        VariableCatalogue::variable(QStringLiteral("NDISTR") + suffix);
    addRow(grid, item, QStringLiteral("Sigla UF / Município"),
           {uf, lookupList(municipality->name, municipality->controlName)});
    addRow(grid, QString(), QStringLiteral("Nome do Distrito"),
           {lookupList(district->name, district->controlName)});
    return place;
}

AddressBlock::Controls RegistrationChapter::addressRows(QGridLayout* grid, const QString& suffix,
                                                        int firstItem)
{
    // Two digits with a leading zero: with firstItem 9, offset 0 gives "09" and offset 1 gives
    // "10".
    const auto item = [firstItem](int offset) {
        return QString::number(firstItem + offset).rightJustified(2, u'0');
    };
    const auto name = [&suffix](const char* field) { return QString::fromLatin1(field) + suffix; };
    const CatalogueVariable* streetType = VariableCatalogue::variable(name("DESC_LOG_"));

    // Two lists serve the street type field. This one carries the alternate name, so lookupList
    // leaves it unregistered unless that name matches the main one; the list made below under the
    // main name is the field's entry.
    TSelectComboBox* federalDistrictTypes =
        lookupList(streetType->name, streetType->alternateControlName);
    addRow(grid, QString(), QStringLiteral("Tipo de Logradouro (lista do Distrito Federal)"),
           {federalDistrictTypes});
    TSelectComboBox* streetTypes = lookupList(streetType->name, streetType->controlName);
    QLineEdit* streetName = lineField(name("NOMLOG"), Casing::Upper);
    QLabel* otherNote = noteLabel(QStringLiteral("ATENÇÃO: Informe o tipo e o nome do logradouro "),
                                  QStringLiteral("lblOutroLogradouro"));
    addRow(grid, item(0),
           QStringLiteral("Tipo de Logradouro (rua, avenida, rodovia, etc.) / Nome do Logradouro"),
           {streetTypes, streetName, otherNote});
    addRow(grid, item(1), QStringLiteral("Número"), {lineField(name("NUMLOG"))});
    addRow(grid, item(2), QStringLiteral("Complemento"), {lineField(name("COMPL"), Casing::Upper)});

    // The list and the free text share one field. The list is registered below with an empty field
    // name, so that the text box made by lineField is the control found for the field.
    TSelectComboBox* neighbourhoods = lookupList(name("BAIRRO"), QStringLiteral("cbxBairros"));
    // Enter from the complement reaches the list when it shows, before the free text.
    addEntry(neighbourhoods, QString(), nullptr);
    auto* marker = new QLabel(this);
    marker->setObjectName(QStringLiteral("imgBairro"));
    marker->setPixmap(style()->standardIcon(QStyle::SP_ArrowRight).pixmap(16, 16));
    auto* caption = new QLabel(QStringLiteral("(Nome do Bairro)"), this);
    caption->setObjectName(QStringLiteral("lblNomeBairro"));
    QLineEdit* neighbourhood = lineField(name("BAIRRO"), Casing::Upper);
    QHBoxLayout* neighbourhoodRow =
        addRow(grid, item(3), QStringLiteral("Bairro/Distrito/Localidade"),
               {neighbourhoods, marker, caption, neighbourhood});
    QLineEdit* postalCode = lineField(name("CEP"));
    QHBoxLayout* postalCodeRow = addRow(grid, item(4), QStringLiteral("CEP"), {postalCode});
    // The boxes are made inside a braced list, which C++ evaluates from left to right, so they
    // register as area code, number, extension. Ordinary function arguments would not promise that
    // order.
    addRow(grid, item(5), QStringLiteral("DDD/Telefone/Ramal"),
           {lineField(name("DDD")), lineField(name("TEL")), lineField(name("RAMAL"))});

    // The first three lists are looked up, not created, so they depend on an earlier placeRows
    // with this suffix. The values must follow the member order of Controls: several share a type,
    // and swapping the two street type lists, for instance, would still compile.
    return {qobject_cast<QComboBox*>(controlForField(name("SGLUF"))),
            qobject_cast<TSelectComboBox*>(controlForField(name("NMUN"))),
            qobject_cast<TSelectComboBox*>(controlForField(name("NDISTR"))),
            neighbourhoods,
            neighbourhood,
            caption,
            marker,
            streetTypes,
            federalDistrictTypes,
            otherNote,
            grid->parentWidget(),
            streetName,
            postalCode,
            neighbourhoodRow,
            postalCodeRow};
}

QHBoxLayout* RegistrationChapter::addRow(QGridLayout* grid, const QString& item,
                                         const QString& label, const QList<QWidget*>& fields)
{
    const int line = grid->rowCount();
    auto* itemLabel = new QLabel(item, this);
    itemLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(itemLabel, line, 0);
    auto* text = new QLabel(label, this);
    text->setWordWrap(true);
    text->setBuddy(labelledField(fields));
    grid->addWidget(text, line, 1);
    auto* row = new QHBoxLayout;
    for (QWidget* field : fields)
        row->addWidget(field);
    row->addStretch(1);
    // Adding the layout to the grid also moves the fields under the grid's own widget, so hiding a
    // section's holder hides them too, although they were created as children of the chapter.
    grid->addLayout(row, line, 2);
    // The same columns in every block, so the chapter reads as one form.
    const int digit = fontMetrics().horizontalAdvance(u'0');
    grid->setColumnMinimumWidth(0, digit * 4);
    grid->setColumnMinimumWidth(1, digit * labelWidth);
    grid->setColumnStretch(2, 1);
    return row;
}

QLabel* RegistrationChapter::noteLabel(const QString& text, const QString& objectName)
{
    auto* note = new QLabel(text, this);
    note->setObjectName(objectName);
    note->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    return note;
}

// The field's text box must exist when this is called, whereas the target is looked up at each
// edit and may be created later.
void RegistrationChapter::addAutoMove(const QString& field, int length, const QString& target,
                                      bool onlyIfFocusable)
{
    QLineEdit* box = edit(field);
    connect(box, &QLineEdit::textEdited, this,
            [this, length, target, onlyIfFocusable](const QString& text) {
                // The trimmed length must match exactly: with length 8, seven or nine characters
                // do nothing. Replacing one character of a complete value moves the focus as well,
                // since the length is 8 again.
                if (!isReady() || text.trimmed().size() != length)
                    return;
                QWidget* next = controlForField(target);
                if (!onlyIfFocusable || canTakeFocus(next))
                    focusLater(next);
            });
}

// A null target is accepted and does nothing.
void RegistrationChapter::focusLater(QWidget* target)
{
    QPointer<QWidget> guarded(target);
    // By the time the call runs the target may be deleted or disabled, hence the guarded pointer
    // and the second look at isEnabled. With the chapter as context, the call is dropped if the
    // chapter is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [guarded] {
            if (guarded && guarded->isEnabled())
                guarded->setFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

void RegistrationChapter::focusField(const QString& field)
{
    focusLater(controlForField(field));
}
