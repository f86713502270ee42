#include "RegistrationChapter.h"

#include "ChapterBuilder.h"
#include "ChoiceBinding.h"
#include "FieldKeyController.h"
#include "TSelectComboBox.h"
#include "questionnaire/FieldKeyHandling.h"
#include "questionnaire/VariableCatalogue.h"
#include "store/DataSet.h"
#include "store/TDmquestionario.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

RegistrationChapter::RegistrationChapter(const OutlineLine& line, const ChapterContext& context, QWidget* parent)
    : ChapterForm(line, &context.dm.QryCad(), parent), m_context(context)
{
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
    auto* box = static_cast<QLineEdit*>(ChapterBuilder::addField(*this, *variable));
    if (casing != Casing::AsTyped) {
        connect(box, &QLineEdit::textEdited, box, [box, casing](const QString& text) {
            const QString cased = casing == Casing::Upper ? text.toUpper() : text.toLower();
            if (cased == text)
                return;
            const int caret = box->cursorPosition();
            box->setText(cased);
            box->setCursorPosition(caret);
        });
    }
    return box;
}

ChoiceGroup* RegistrationChapter::choiceGroup(const QString& field, const QList<ChoiceGroup::Option>& options,
                                              Qt::Orientation orientation, const QString& controlName)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* group = new ChoiceGroup(variable->label, options, orientation, this);
    group->setObjectName(controlName.isEmpty() ? variable->controlName : controlName);
    new ChoiceBinding(group, row(), field, group);
    addEntry(group, field, nullptr);
    return group;
}

QComboBox* RegistrationChapter::choiceList(const QString& field, const QList<ChoiceGroup::Option>& options)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new QComboBox(this);
    list->setObjectName(variable->controlName);
    for (const ChoiceGroup::Option& option : options)
        list->addItem(option.caption, option.value);
    new ChoiceBinding(list, row(), field, list);
    addEntry(list, field, nullptr);
    keys()->attach(list, fieldKeys(variable->chapterCode, field));
    return list;
}

QComboBox* RegistrationChapter::entryList(const QString& field)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new QComboBox(this);
    list->setObjectName(variable->controlName);
    addEntry(list, field, nullptr);
    keys()->attach(list, fieldKeys(variable->chapterCode, field));
    return list;
}

TSelectComboBox* RegistrationChapter::lookupList(const QString& field, const QString& controlName)
{
    const CatalogueVariable* variable = VariableCatalogue::variable(field);
    auto* list = new TSelectComboBox(this);
    list->setObjectName(controlName);
    list->setTypeAhead(true);
    list->setMinimumContentsLength(qMin(variable->entryWidth > 0 ? variable->entryWidth : 30, 40));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMaxVisibleItems(16);
    if (controlName.compare(variable->controlName, Qt::CaseInsensitive) == 0) {
        addEntry(list, field, nullptr);
        keys()->attach(list, fieldKeys(variable->chapterCode, field));
    }
    return list;
}

QLineEdit* RegistrationChapter::edit(const QString& field) const
{
    return qobject_cast<QLineEdit*>(controlForField(field));
}

void RegistrationChapter::addRow(QGridLayout* grid, const QString& item, const QString& label,
                                 const QList<QWidget*>& fields)
{
    const int line = grid->rowCount();
    auto* itemLabel = new QLabel(item, this);
    itemLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(itemLabel, line, 0);
    auto* text = new QLabel(label, this);
    text->setWordWrap(true);
    grid->addWidget(text, line, 1);
    auto* row = new QHBoxLayout;
    for (QWidget* field : fields)
        row->addWidget(field);
    row->addStretch(1);
    grid->addLayout(row, line, 2);
}

QLabel* RegistrationChapter::noteLabel(const QString& text, const QString& objectName)
{
    auto* note = new QLabel(text, this);
    note->setObjectName(objectName);
    note->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    return note;
}

void RegistrationChapter::addAutoMove(const QString& field, int length, const QString& target,
                                      bool onlyIfFocusable)
{
    QLineEdit* box = edit(field);
    connect(box, &QLineEdit::textEdited, this, [this, length, target, onlyIfFocusable](const QString& text) {
        if (!isReady() || text.trimmed().size() != length)
            return;
        QWidget* next = controlForField(target);
        if (!onlyIfFocusable || canTakeFocus(next))
            focusLater(next);
    });
}

void RegistrationChapter::focusLater(QWidget* target)
{
    QPointer<QWidget> guarded(target);
    QMetaObject::invokeMethod(this, [guarded] {
        if (guarded && guarded->isEnabled())
            guarded->setFocus(Qt::TabFocusReason);
    }, Qt::QueuedConnection);
}

void RegistrationChapter::focusField(const QString& field)
{
    focusLater(controlForField(field));
}
