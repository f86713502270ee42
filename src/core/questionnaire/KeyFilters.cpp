/*
 * Decides what typed or inserted characters do to a field, without touching the field or the
 * clipboard itself. filterKey judges one key, filterInsertion feeds it a whole run of characters,
 * and filterEntry works out that run by comparing the field's text before and after a change. The
 * verdict travels back as flags and texts for the caller to carry out. No state is kept between
 * calls, so the clipboard text has to be passed in each time.
 */
#include "core/questionnaire/KeyFilters.h"

#include <QRegularExpression>

#include <algorithm>

namespace KeyFilters
{

namespace
{

// ASCII digits only; QChar::isDigit would also let in the digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

Outcome refuse(const QString& message)
{
    Outcome outcome;
    outcome.action = Action::Refuse;
    outcome.message = message;
    return outcome;
}

Outcome dropAndMoveOn()
{
    Outcome outcome;
    outcome.action = Action::Drop;
    outcome.moveFocus = true;
    return outcome;
}

bool containsDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isDigit);
}

QString withoutLineBreaks(QString text)
{
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

Outcome numeric(QChar key, const Clipboard& clipboard)
{
    if (isDigit(key) || key == backspace || key == ctrlC)
        return {};
    // Ctrl+V is judged by the clipboard as a whole, with line breaks taken out of a copy:
    // "12\r\n34" is tested as "1234" and passes.
    if (key == ctrlV && (!clipboard || readsAsWholeNumber(withoutLineBreaks(*clipboard))))
        return {};
    return refuse(onlyNumbersMessage);
}

// Sees one key without its place in the field, so zero is refused at every position.
Outcome areaCode(QChar key)
{
    if ((key >= u'1' && key <= u'9') || key == backspace)
        return {};
    return refuse(onlyNumbersMessage);
}

Outcome letters(QChar key)
{
    return isDigit(key) ? refuse(onlyLettersMessage) : Outcome{};
}

Outcome activityDescription(QChar key)
{
    if (isDigit(key) || key == u'-' || key == u'.' || key == u'/')
        return refuse(invalidCharacterMessage);
    return {};
}

// Any other key ends the entry silently instead of raising a message; S also replaces the field's
// text with "S/N".
Outcome streetNumber(QChar key)
{
    if (isDigit(key) || key == backspace)
        return {};
    Outcome outcome = dropAndMoveOn();
    if (key == u'S' || key == u's')
        outcome.text = QStringLiteral("S/N");
    return outcome;
}

Outcome afterGuard(Filter filter, QChar key, const Clipboard& clipboard)
{
    // Has to come before the Enter test, or a field without key handling would lose its Enter.
    if (filter == Filter::None)
        return {};
    if (key == enter)
        return dropAndMoveOn();
    switch (filter) {
    case Filter::None:
    case Filter::EnterOnly:
        return {};
    case Filter::Numeric:
        return numeric(key, clipboard);
    case Filter::AreaCode:
        return areaCode(key);
    case Filter::Letters:
    case Filter::LettersClipboardGuard:
        return letters(key);
    case Filter::ActivityDescription:
        return activityDescription(key);
    case Filter::StreetNumber:
        return streetNumber(key);
    }
    return {};
}

} // namespace

bool readsAsWholeNumber(const QString& text)
{
    // \z, unlike $, does not match before a final line break. Blanks may lead but not trail: "
    // -12" matches, "12 " does not. The size of the number is not checked.
    static const QRegularExpression number(
        QStringLiteral(R"(\A *[+-]?(?:[0-9]+|\$[0-9A-Fa-f]+|0[xX][0-9A-Fa-f]+)\z)"));
    return number.match(text).hasMatch();
}

Outcome filterKey(Filter filter, QChar key, const Clipboard& clipboard)
{
    Outcome outcome = afterGuard(filter, key, clipboard);
    // The guard looks at the clipboard on every key, Enter included.
    if (filter == Filter::LettersClipboardGuard)
        outcome.clearClipboard = clipboard && containsDigit(*clipboard);
    return outcome;
}

Insertion filterInsertion(Filter filter, QString inserted, const Clipboard& clipboard)
{
    Insertion insertion;
    // Enter, backspace, Ctrl+C and Ctrl+V are control characters too, so inside a run they vanish
    // here and never act as keys.
    inserted.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    Clipboard current = clipboard;
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const Outcome key = filterKey(filter, inserted[i], current);
        if (key.clearClipboard) {
            insertion.clearClipboard = true;
            // Later characters must see the clipboard as already emptied.
            current = QString();
        }
        if (key.action == Action::Refuse) {
            // Returns with the text still empty, so one refused character rejects the whole run; a
            // clipboard clearing already noted is kept.
            insertion.refusal = key.message;
            return insertion;
        }
        if (key.action == Action::Drop) {
            // Keeps what came before the dropped character: "12a5" in a street number leaves "12"
            // and moves the focus.
            inserted.truncate(i);
            insertion.moveFocus = key.moveFocus;
            insertion.fieldText = key.text;
            break;
        }
    }
    insertion.text = inserted;
    return insertion;
}

Entry filterEntry(Filter filter, const QString& before, const QString& after,
                  const Clipboard& clipboard)
{
    // What the change inserted lies between the parts it left as they were.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Stopping at shorter - prefix keeps the two parts from overlapping: "11" to "111" has prefix
    // 2 and suffix 0, so one "1" counts as inserted.
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);

    Entry entry;
    // A pure deletion skips the filter, so unwanted text can always be removed.
    if (inserted.isEmpty()) {
        entry.text = after;
        entry.caret = prefix;
        return entry;
    }
    const Insertion insertion = filterInsertion(filter, inserted, clipboard);
    entry.refusal = insertion.refusal;
    entry.moveFocus = insertion.moveFocus;
    entry.clearClipboard = insertion.clearClipboard;
    if (insertion.fieldText) {
        entry.text = *insertion.fieldText;
        entry.caret = insertion.fieldText->size();
    } else if (insertion.refusal.isEmpty() && !insertion.text.isEmpty()) {
        entry.text = after.left(prefix) + insertion.text + after.right(suffix);
        entry.caret = prefix + insertion.text.size();
    }
    return entry;
}

bool clearsClipboardOnKeyDown(int key, Qt::KeyboardModifiers modifiers, bool keepsKeyboardPaste)
{
    if (keepsKeyboardPaste)
        return false;
    // The modifiers must be exactly Ctrl; Ctrl+Shift+V does not count.
    return (key == Qt::Key_C || key == Qt::Key_V) && modifiers == Qt::ControlModifier;
}

std::optional<QString> streetNameRefusal(const QString& text)
{
    // At least one digit is required, so an empty field passes; " 123 " is refused after trimming
    // and "12A" passes.
    static const QRegularExpression digitsOnly(QStringLiteral(R"(\A[0-9]+\z)"));
    if (digitsOnly.match(text.trimmed()).hasMatch())
        return onlyDigitsMessage;
    return std::nullopt;
}

} // namespace KeyFilters
