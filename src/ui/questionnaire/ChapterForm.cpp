/*
 * Keeps a chapter's entry controls in one list, each with its field name and binding. The order in
 * which they were added decides where Enter goes, which field gets the first focus and in what
 * order typed text reaches the row. Search by object name is the exception: it goes through all
 * child widgets, listed or not.
 */
#include "ui/questionnaire/ChapterForm.h"

#include "ui/questionnaire/FieldBinding.h"

#include <QLineEdit>

ChapterForm::ChapterForm(const OutlineLine& line, DataSet* set, QWidget* parent)
    : QWidget(parent), m_line(line), m_set(set)
{
    setObjectName(line.form);
}

ChapterForm::~ChapterForm() = default;

void ChapterForm::addEntry(QWidget* control, const QString& fieldName, FieldBinding* binding)
{
    m_entries.append({control, fieldName, binding});
}

QWidget* ChapterForm::findControl(const QString& controlName) const
{
    // Without this, an empty name would match the first child that has no object name.
    if (controlName.isEmpty())
        return nullptr;
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* widget : all) {
        if (widget->objectName().compare(controlName, Qt::CaseInsensitive) == 0)
            return widget;
    }
    return nullptr;
}

QWidget* ChapterForm::controlForField(const QString& fieldName) const
{
    for (const Entry& entry : m_entries) {
        if (entry.field.compare(fieldName, Qt::CaseInsensitive) == 0)
            return entry.control;
    }
    return nullptr;
}

QList<QWidget*> ChapterForm::entries() const
{
    QList<QWidget*> list;
    for (const Entry& entry : m_entries)
        list.append(entry.control);
    return list;
}

QList<QLineEdit*> ChapterForm::singleLineFields() const
{
    QList<QLineEdit*> list;
    for (const Entry& entry : m_entries) {
        // Multi-line boxes and lists are entries but are left out here.
        if (auto* edit = qobject_cast<QLineEdit*>(entry.control))
            list.append(edit);
    }
    return list;
}

// Null for a control that is not an entry, and also for an entry added without a binding.
FieldBinding* ChapterForm::bindingOf(const QWidget* control) const
{
    for (const Entry& entry : m_entries) {
        if (entry.control == control)
            return entry.binding;
    }
    return nullptr;
}

void ChapterForm::focusNextAfter(QWidget* control)
{
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].control == control)
            index = i;
    }
    // A control that is not an entry leaves the focus where it is.
    if (index < 0)
        return;
    for (qsizetype i = index + 1; i < m_entries.size(); ++i) {
        QWidget* next = m_entries[i].control;
        // Tab reaches the totals to read them; typing's Enter goes on to the next field it types
        // in.
        const auto* edit = qobject_cast<const QLineEdit*>(next);
        if (canTakeFocus(next) && !(edit && edit->isReadOnly())) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // The last field keeps the focus, and its value goes in as leaving it would.
    if (FieldBinding* binding = m_entries[index].binding)
        binding->commit();
}

bool ChapterForm::canTakeFocus(const QWidget* control)
{
    // isVisible is false while any ancestor is hidden, so no control qualifies before the chapter
    // is on screen.
    return control && control->isEnabled() && control->isVisible() &&
           control->focusPolicy() != Qt::NoFocus;
}

void ChapterForm::opened()
{
    // Set before the focus moves, so that whatever reacts to the focus already finds the chapter
    // ready.
    m_ready = true;
    for (const Entry& entry : m_entries) {
        if (entry.control->isEnabled()) {
            entry.control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ChapterForm::commitTyping()
{
    for (const Entry& entry : m_entries) {
        if (entry.binding)
            entry.binding->commit();
    }
}
