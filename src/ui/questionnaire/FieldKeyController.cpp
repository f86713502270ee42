/*
 * Applies each field's key rules to what is typed or otherwise entered, and decides where the
 * focus goes next. Attaching a field stores its rules, installs an event filter and, where the
 * field has a FieldLineEdit, hooks a check into that box. Key presses then come through handleKey
 * and changes of text through checkEntry; both leave the decision to KeyFilters and carry out its
 * side effects on the clipboard, the messages and the focus. Moves they ask for are queued and end
 * in moveOn, which reads the same stored rules.
 */
#include "ui/questionnaire/FieldKeyController.h"

#include "core/app/Interaction.h"
#include "ui/questionnaire/ChapterForm.h"
#include "ui/questionnaire/FieldLineEdit.h"
#include "ui/questionnaire/FocusLeave.h"
#include "ui/questionnaire/TypedKey.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>

KeyFilters::Clipboard clipboardText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Content without text, such as a lone image, counts as nothing at all, which is not the same
    // as an empty text.
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

namespace
{

// The character a key stands for, as the filters expect it; null for keys
// the filters do not see (arrows, function keys, shortcuts other than copy/paste).
QChar filterCharacter(const QKeyEvent* key)
{
    // The modifiers must be exactly Ctrl: Ctrl+Shift+V does not count as a paste here and goes on
    // to typedCharacter.
    if (key->modifiers() == Qt::ControlModifier) {
        if (key->key() == Qt::Key_C)
            return KeyFilters::ctrlC;
        if (key->key() == Qt::Key_V)
            return KeyFilters::ctrlV;
    }
    return typedCharacter(key).value_or(QChar());
}

// These characters are filtered at the key press even in a text box; others typed there wait for
// checkEntry, so that they are not filtered twice.
bool isKeyCharacter(QChar c)
{
    return c == KeyFilters::enter || c == KeyFilters::backspace || c == KeyFilters::ctrlC ||
           c == KeyFilters::ctrlV;
}

// The text box that takes what is typed, composed, pasted or dropped into the field.
FieldLineEdit* entryOf(QWidget* field)
{
    if (auto* edit = qobject_cast<FieldLineEdit*>(field))
        return edit;
    // An editable list counts through its inner line edit, and gets no entry check unless that is
    // a FieldLineEdit.
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->isEditable())
        return qobject_cast<FieldLineEdit*>(list->lineEdit());
    return nullptr;
}

} // namespace

// The form is the parent, so the controller is destroyed with the form it refers to.
FieldKeyController::FieldKeyController(ChapterForm& form, Interaction& interaction)
    : QObject(&form), m_form(form), m_interaction(interaction)
{
}

void FieldKeyController::attach(QWidget* field, const FieldKeys& keys)
{
    m_keys.insert(field, keys);
    field->installEventFilter(this);
    if (FieldLineEdit* entry = entryOf(field)) {
        // The check holds its own copy of the filter, so it does not depend on a pointer into
        // m_keys staying valid.
        entry->setEntryCheck(
            [this, field, filter = keys.filter](const QString& before, QString& text, int& caret) {
                return checkEntry(field, filter, before, text, caret);
            });
    }
}

const FieldKeys* FieldKeyController::keysOf(const QWidget* field) const
{
    // The result points into the hash: use it at once, as a later attach may move the entries.
    const auto found = m_keys.constFind(field);
    return found == m_keys.constEnd() ? nullptr : &found.value();
}

bool FieldKeyController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* field = static_cast<QWidget*>(watched);
        if (const FieldKeys* keys = keysOf(field))
            return handleKey(field, *keys, static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::FocusOut) {
        auto* field = static_cast<QWidget*>(watched);
        // A field hidden along with its page also loses the focus; the visibility test keeps that
        // from raising the street name message.
        if (const FieldKeys* keys = keysOf(field);
            keys && keys->streetName && field->isVisible() && leftByUser(event))
            checkStreetName(field);
    }
    return QObject::eventFilter(watched, event);
}

bool FieldKeyController::handleKey(QWidget* field, const FieldKeys& keys, QKeyEvent* key)
{
    // Comes before the filter, which reads the clipboard afresh below and so sees it already
    // emptied.
    if (KeyFilters::clearsClipboardOnKeyDown(key->key(), key->modifiers(), keys.keepsKeyboardPaste))
        QGuiApplication::clipboard()->setText(QString());

    const QChar character = filterCharacter(key);
    // False hands the key on to the field, so arrows and function keys keep their usual effect.
    if (character.isNull())
        return false;
    // What a key types into a text box is checked as it enters, as everything else that enters.
    if (!isKeyCharacter(character) && qobject_cast<FieldLineEdit*>(field))
        return false;
    const KeyFilters::Outcome outcome =
        KeyFilters::filterKey(keys.filter, character, clipboardText());
    if (outcome.clearClipboard)
        QGuiApplication::clipboard()->setText(QString());
    // Queued whatever the action is; an accepted key reaches the field first, then the focus
    // moves.
    if (outcome.moveFocus)
        moveOnLater(field);
    // The result is the event filter's answer: false lets the field have the key, true swallows
    // it.
    switch (outcome.action) {
    case KeyFilters::Action::Accept:
        return false;
    case KeyFilters::Action::Drop:
        return true;
    case KeyFilters::Action::Refuse:
        m_interaction.refusal(outcome.message);
        return true;
    }
    return true;
}

// Judges the whole text the change would leave, not just the added part. It may rewrite text and
// caret in place; FieldLineEdit then remembers the rewritten text and takes it unasked when it
// comes back.
bool FieldKeyController::checkEntry(QWidget* field, KeyFilters::Filter filter,
                                    const QString& before, QString& text, int& caret)
{
    const KeyFilters::Entry entry = KeyFilters::filterEntry(filter, before, text, clipboardText());
    if (entry.clearClipboard)
        QGuiApplication::clipboard()->setText(QString());
    // The box is in the middle of its change: the message and the move wait until it is over.
    if (!entry.refusal.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this, message = entry.refusal] { m_interaction.refusal(message); },
            Qt::QueuedConnection);
    }
    if (entry.moveFocus)
        moveOnLater(field);
    // No text means the change is refused, though the clipboard, message and move above have been
    // dealt with by then.
    if (!entry.text)
        return false;
    // When the filter leaves the text alone, the caret the box proposed is kept.
    if (*entry.text != text) {
        text = *entry.text;
        caret = int(entry.caret);
    }
    return true;
}

void FieldKeyController::moveOnLater(QWidget* field)
{
    // The field may be destroyed before the queued call runs; the pointer is then null and nothing
    // moves.
    QPointer<QWidget> from(field);
    QMetaObject::invokeMethod(
        this,
        [this, from] {
            if (from)
                moveOn(from);
        },
        Qt::QueuedConnection);
}

void FieldKeyController::checkStreetName(QWidget* field)
{
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (!edit)
        return;
    if (const std::optional<QString> refusal = KeyFilters::streetNameRefusal(edit->text())) {
        m_interaction.error(*refusal);
        // Back into the field once the focus change that left it is over.
        QPointer<QWidget> back(field);
        QMetaObject::invokeMethod(
            this,
            [back] {
                if (back && back->isEnabled() && back->isVisible())
                    back->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
}

// Tries the routes in order: the form's own handling, the named targets, then the next field. With
// targets A and B and A disabled, B gets the focus.
void FieldKeyController::moveOn(QWidget* field)
{
    const FieldKeys* keys = keysOf(field);
    if (!keys)
        return;
    // A route handled by the form ends here; targets and thenNext are not consulted.
    if (keys->enter.byForm) {
        m_form.enterPressed(field);
        return;
    }
    for (const QString& target : keys->enter.targets) {
        if (QWidget* next = m_form.controlForField(target);
            next && next->isEnabled() && next->isVisible()) {
            // Given as a Tab move, so a line edit selects its text on entry.
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (keys->enter.thenNext)
        m_form.focusNextAfter(field);
}
