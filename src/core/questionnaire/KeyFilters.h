#pragma once

#include <QString>
#include <QtCore/qnamespace.h>

#include <optional>

// Per-keystroke filters of the chapter entry fields. They decide only; the
// window inserts, drops, shows the refusal and moves the focus as told.
namespace KeyFilters
{

enum class Filter {
    None,      // no key handling (Enter is left to the field)
    EnterOnly, // no filter, but Enter moves the focus
    Numeric,
    AreaCode,
    Letters,
    LettersClipboardGuard, // letters, after emptying a clipboard that holds a digit
    ActivityDescription,
    StreetNumber,
};

// Characters the window passes for keys that are not printable.
inline constexpr QChar backspace = u'\b';
inline constexpr QChar enter = u'\r';
inline constexpr QChar ctrlC = QChar(3);
inline constexpr QChar ctrlV = QChar(22);

inline const QString onlyNumbersMessage = QStringLiteral("Digite somente números.");
inline const QString onlyLettersMessage = QStringLiteral("Digite somente letras.");
inline const QString invalidCharacterMessage =
    QStringLiteral("Caracter inválido. Digite somente letras.");

enum class Action {
    Accept, // the field inserts the character as usual
    Drop,   // the character is swallowed silently
    Refuse, // swallowed, and `message` is shown in the error box; the focus stays
};

struct Outcome {
    Action action = Action::Accept;
    QString message;        // set for Refuse
    bool moveFocus = false; // go on to the field's Enter destination (the next field by default)
    std::optional<QString> text; // new text of the field, set before the focus moves
    bool clearClipboard = false; // the guard emptied the clipboard before filtering

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Clipboard text as the filters see it: nullopt when the clipboard holds no text at all.
using Clipboard = std::optional<QString>;

// Optional leading blanks, an optional sign, then at least one digit and
// nothing else; "$1F" and "0x1F" also count.
bool readsAsWholeNumber(const QString& text);

// One typed character through a filter. Enter is dropped and moves the focus
// for every filter except None.
Outcome filterKey(Filter filter, QChar key, const Clipboard& clipboard = std::nullopt);

// A run of characters entering a field (typed, composed, pasted or dropped)
// through a filter, character by character as if typed. Line breaks and other
// control characters are taken out first: a one-line field has no place for them.
struct Insertion {
    QString text;                     // what goes in: cut before a character the filter drops
    QString refusal;                  // set when a character was refused: nothing goes in
    std::optional<QString> fieldText; // the whole field's text a dropped character sets ("S/N")
    bool moveFocus = false;
    bool clearClipboard = false;
};
Insertion filterInsertion(Filter filter, QString inserted, const Clipboard& clipboard);

// A change of a field's text from `before` to `after`, whatever made it: the
// characters it inserts go through the filter. `text` is the field's new text,
// nullopt when the field keeps its old text (and caret); `caret` is where the
// caret goes in a text the filter rewrote.
struct Entry {
    std::optional<QString> text;
    qsizetype caret = 0;
    QString refusal;
    bool moveFocus = false;
    bool clearClipboard = false;
};
Entry filterEntry(Filter filter, const QString& before, const QString& after,
                  const Clipboard& clipboard);

// On key down in a chapter field: whether Ctrl+C / Ctrl+V must first empty the
// clipboard, so that copying and pasting by keyboard carries nothing.
// `keepsKeyboardPaste` is set for the one field exempt from this.
bool clearsClipboardOnKeyDown(int key, Qt::KeyboardModifiers modifiers, bool keepsKeyboardPaste);

inline const QString onlyDigitsCaption = QStringLiteral("Erro!");
inline const QString onlyDigitsMessage =
    QStringLiteral("Campo inválido. Este campo não pode conter apenas números");

// Street names may not be digits alone: the message to show when leaving the
// field, nullopt when the text passes.
std::optional<QString> streetNameRefusal(const QString& text);

} // namespace KeyFilters
