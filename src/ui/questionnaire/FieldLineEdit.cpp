#include "ui/questionnaire/FieldLineEdit.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

// The line edit asks its validator about every change it makes, and undoes a
// refused one of the user's itself, caret included.
class EntryValidator : public QValidator
{
public:
    explicit EntryValidator(FieldLineEdit& edit) : QValidator(&edit), m_edit(edit) {}

    State validate(QString& text, int& caret) const override
    {
        return m_edit.takes(text, caret) ? Acceptable : Invalid;
    }

private:
    FieldLineEdit& m_edit;
};

namespace
{

// The events through which the user changes the text. Undo and redo only bring
// back texts the box took before.
bool entersText(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return !key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo);
    }
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease: // the middle button pastes the selection
    case QEvent::ContextMenu:        // a list's own menu pastes while it is open
        return true;
    default:
        return false;
    }
}

} // namespace

FieldLineEdit::FieldLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new EntryValidator(*this));
    // What the program makes of a taken change (its letter case, say) is the program's.
    connect(this, &QLineEdit::textEdited, this, [this] { m_userEntry = false; });
}

bool FieldLineEdit::event(QEvent* event)
{
    if (!entersText(event) || m_userEntry)
        return QLineEdit::event(event);
    // A value dropped on a field that is only shown goes into it as it is edited.
    if (event->type() == QEvent::Drop && !hasFocus())
        setFocus(Qt::MouseFocusReason);
    m_userEntry = true;
    m_before = text();
    const bool handled = QLineEdit::event(event);
    m_userEntry = false;
    return handled;
}

bool FieldLineEdit::takes(QString& text, int& caret)
{
    // Once the key has moved the focus on, what the field is given (its value
    // shown with separators) is the program's.
    if (!m_userEntry || !hasFocus() || !m_check || text == m_before)
        return true;
    if (!m_check(m_before, text, caret))
        return false;
    // A rewritten text comes back to be checked: it is taken as it is.
    m_before = text;
    return true;
}
