/*
 * Turns a key press into the one character that the key filters judge. Backspace and Enter are
 * matched by key code first, so they count whatever modifiers are held; other keys go by the text
 * they produce.
 */
#include "ui/questionnaire/TypedKey.h"

#include "core/questionnaire/KeyFilters.h"

#include <QKeyEvent>

std::optional<QChar> typedCharacter(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Backspace:
        return KeyFilters::backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyFilters::enter;
    default:
        break;
    }
    // As the text box itself: Ctrl, alone or with Shift, types nothing.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl with Alt passes on, since AltGr arrives that way on Windows and types characters.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return std::nullopt;
    const QString text = key->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return std::nullopt;
    return text.at(0);
}
