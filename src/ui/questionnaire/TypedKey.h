#pragma once

#include <QChar>

#include <optional>

class QKeyEvent;

// The character a key types into a text box, as the key filters see it:
// Backspace and Enter as their filter characters, a printable character
// whatever Alt or Meta is held (Alt with a letter that is no access key types
// that letter), nothing for keys that only move or are Ctrl shortcuts.
std::optional<QChar> typedCharacter(const QKeyEvent* key);
