#include "ui/questionnaire/FieldBinding.h"

#include "core/questionnaire/VariableCatalogue.h"
#include "core/store/sql/DataSet.h"
#include "ui/questionnaire/FocusLeave.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace
{

constexpr int unlimitedLength = 32767; // a text box's own limit

} // namespace

FieldBinding::FieldBinding(QWidget* edit, DataSet& set, const CatalogueVariable& variable,
                           QObject* parent)
    : QObject(parent), m_edit(edit), m_set(&set), m_variable(variable),
      m_field(set.fieldIndex(variable.name))
{
    edit->installEventFilter(this);
    connect(&set, &DataSet::fieldChanged, this, [this](int field) {
        if (field == m_field && m_edit && !m_editing)
            refresh();
    });
    refresh();
}

void FieldBinding::refresh()
{
    show(m_editing);
}

void FieldBinding::show(bool editing)
{
    if (!m_edit || !m_set)
        return;
    const QVariant stored = m_set->value(m_field);
    m_shownText = editing ? VariableCatalogue::editText(m_variable, stored)
                          : VariableCatalogue::displayText(m_variable, stored);
    // Only typing keeps to the field's width: a number shown with its separators, or a value
    // stored longer than that (an import), is shown whole and never cut by being entered.
    auto* line = qobject_cast<QLineEdit*>(m_edit.data());
    if (line)
        line->setMaxLength(unlimitedLength);
    setFieldText(m_shownText);
    if (line && editing && m_variable.entryWidth > 0)
        line->setMaxLength(qMax(m_variable.entryWidth, int(m_shownText.size())));
}

// Multi-line texts keep their line breaks as CR LF in the store.
QString FieldBinding::fieldText() const
{
    if (auto* lines = qobject_cast<QPlainTextEdit*>(m_edit.data()))
        return lines->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    return static_cast<QLineEdit*>(m_edit.data())->text();
}

void FieldBinding::setFieldText(const QString& text)
{
    if (auto* lines = qobject_cast<QPlainTextEdit*>(m_edit.data()))
        lines->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else {
        auto* line = static_cast<QLineEdit*>(m_edit.data());
        line->setText(text);
        // A long value reads from its start while it is only shown.
        if (!line->hasFocus())
            line->setCursorPosition(0);
    }
}

std::optional<QVariant> FieldBinding::typedValue() const
{
    const QString text = fieldText();
    if (text.trimmed().isEmpty())
        return QVariant();
    if (m_variable.kind == VariableKind::Text)
        return text;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

void FieldBinding::commit()
{
    if (!m_edit || !m_set || m_field < 0 || !m_variable.typed || fieldText() == m_shownText)
        return;
    // A text that is no number never empties the stored one.
    const std::optional<QVariant> value = typedValue();
    if (!value || (!m_set->isEditing() && !m_set->edit()))
        return;
    m_set->setValue(m_field, *value);
    m_shownText = fieldText();
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event)
{
    // A message box or the field's menu takes the focus for a moment: the field is not left, and
    // its text and caret stay as they are.
    if (watched == m_edit) {
        if (event->type() == QEvent::FocusIn && !m_editing) {
            m_editing = true;
            show(true);
        } else if (leftByUser(event)) {
            m_editing = false;
            commit();
            show(false);
        }
    }
    return QObject::eventFilter(watched, event);
}
