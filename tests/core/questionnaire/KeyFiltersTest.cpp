/*
 * Checks which keys and text changes the questionnaire fields let through, with plain values
 * standing in for the widget and the clipboard. A single key goes to filterKey, whose outcome
 * holds an action, a message, a focus request, an optional replacement text and a request to empty
 * the clipboard. A whole edit goes to filterEntry, which gets the text before and after and
 * reports the same kind of results for the field. Smaller tests cover the helpers for reading
 * numbers, clearing on key down, refusing street names and folding accents. The tests share no
 * state, so they can run in any order.
 */
#include "core/questionnaire/KeyFilters.h"
#include "QtPrinters.h"
#include "core/questionnaire/AccentFolding.h"

#include <gtest/gtest.h>

using namespace KeyFilters;
using namespace Qt::StringLiterals;

namespace
{

// Gives the action a word, so a failed comparison prints "refuse" against "accept". The results
// are char pointers, which is why the tests compare them with EXPECT_STREQ: EXPECT_EQ would
// compare addresses.
const char* actionName(Action action)
{
    switch (action) {
    case Action::Accept:
        return "accept";
    case Action::Drop:
        return "drop";
    case Action::Refuse:
        return "refuse";
    }
    // Reached only by a value outside the three enumerators. With no default label in the switch,
    // a compiler that checks enum switches can point out an action added later.
    return "?";
}

} // namespace

TEST(KeyFilters, DecideEachCharacterAsTheirTableSays)
{
    const QString numbers = onlyNumbersMessage;
    const QString letters = onlyLettersMessage;
    const QString invalid = invalidCharacterMessage;
    // An empty message in a row means that the key is handled silently. Qt treats a null and an
    // empty QString as equal, so it does not matter which of the two the filter returns. Each
    // refusing row names its own message: 'a' gives the numbers text in a numeric field, while '7'
    // gives the letters text in a letters field.
    const struct {
        Filter filter;
        QChar key;
        Action action;
        QString message;
    } cases[] = {
        {Filter::Numeric, u'0', Action::Accept, {}},
        {Filter::Numeric, u'9', Action::Accept, {}},
        {Filter::Numeric, backspace, Action::Accept, {}},
        {Filter::Numeric, ctrlC, Action::Accept, {}},
        {Filter::Numeric, u'a', Action::Refuse, numbers},
        {Filter::Numeric, u'.', Action::Refuse, numbers},
        {Filter::Numeric, u'-', Action::Refuse, numbers},
        {Filter::Numeric, u' ', Action::Refuse, numbers},
        {Filter::AreaCode, u'1', Action::Accept, {}},
        {Filter::AreaCode, u'9', Action::Accept, {}},
        {Filter::AreaCode, backspace, Action::Accept, {}},
        {Filter::AreaCode, u'0', Action::Refuse, numbers},
        {Filter::AreaCode, ctrlC, Action::Refuse, numbers},
        {Filter::AreaCode, u'x', Action::Refuse, numbers},
        {Filter::Letters, u'a', Action::Accept, {}},
        {Filter::Letters, QChar(0xE3), Action::Accept, {}},
        {Filter::Letters, u'-', Action::Accept, {}},
        {Filter::Letters, backspace, Action::Accept, {}},
        {Filter::Letters, u'0', Action::Refuse, letters},
        {Filter::Letters, u'7', Action::Refuse, letters},
        {Filter::LettersClipboardGuard, u'b', Action::Accept, {}},
        {Filter::LettersClipboardGuard, u'3', Action::Refuse, letters},
        {Filter::ActivityDescription, u'a', Action::Accept, {}},
        {Filter::ActivityDescription, u',', Action::Accept, {}},
        {Filter::ActivityDescription, u'(', Action::Accept, {}},
        {Filter::ActivityDescription, u'-', Action::Refuse, invalid},
        {Filter::ActivityDescription, u'.', Action::Refuse, invalid},
        {Filter::ActivityDescription, u'/', Action::Refuse, invalid},
        {Filter::ActivityDescription, u'5', Action::Refuse, invalid},
        {Filter::StreetNumber, u'4', Action::Accept, {}},
        {Filter::StreetNumber, backspace, Action::Accept, {}},
        {Filter::EnterOnly, u'7', Action::Accept, {}},
        {Filter::None, u'7', Action::Accept, {}},
    };
    for (const auto& c : cases) {
        // The key is traced as its character code because backspace and Ctrl+C have no printable
        // form.
        SCOPED_TRACE(testing::Message() << int(c.filter) << " key " << int(c.key.unicode()));
        const Outcome outcome = filterKey(c.filter, c.key);
        EXPECT_STREQ(actionName(outcome.action), actionName(c.action));
        EXPECT_EQ(outcome.message, c.message);
        // No row uses Enter or a street number key that ends the entry, so a focus move or a
        // replacement text would be wrong for all of them.
        EXPECT_FALSE(outcome.moveFocus);
        EXPECT_FALSE(outcome.text.has_value());
    }
}

TEST(KeyFilters, EnterIsDroppedAndMovesOnExceptWithoutKeyHandling)
{
    // Seven filters treat Enter alike: the character is dropped without a message and the focus
    // moves on. A new filter has to be added to this list by hand to be covered.
    for (Filter filter :
         {Filter::EnterOnly, Filter::Numeric, Filter::AreaCode, Filter::Letters,
          Filter::LettersClipboardGuard, Filter::ActivityDescription, Filter::StreetNumber}) {
        SCOPED_TRACE(int(filter));
        const Outcome outcome = filterKey(filter, enter);
        EXPECT_STREQ(actionName(outcome.action), "drop");
        EXPECT_TRUE(outcome.moveFocus);
        EXPECT_TRUE(outcome.message.isEmpty());
    }
    // Without a filter Enter is an ordinary character. A field of several lines needs this, or no
    // line break could be typed into it.
    const Outcome multiLine = filterKey(Filter::None, enter);
    EXPECT_STREQ(actionName(multiLine.action), "accept");
    EXPECT_FALSE(multiLine.moveFocus);
}

TEST(KeyFilters, StreetNumberMovesOnAtAnyOtherCharacterAndTakesSAsNoNumber)
{
    // These characters end the number instead of being refused: the key is dropped, no message
    // appears and the focus moves on. The text stays unset, which is different from an empty
    // string and leaves what was typed before in place.
    for (QChar key : {u'a', u'-', u' ', u'/'}) {
        const Outcome outcome = filterKey(Filter::StreetNumber, key);
        EXPECT_STREQ(actionName(outcome.action), "drop");
        EXPECT_TRUE(outcome.moveFocus);
        EXPECT_FALSE(outcome.text.has_value());
        EXPECT_TRUE(outcome.message.isEmpty());
    }
    // S in either case is dropped as a character too, but the outcome brings a whole new text,
    // "S/N", for the field.
    for (QChar key : {u'S', u's'}) {
        const Outcome outcome = filterKey(Filter::StreetNumber, key);
        EXPECT_STREQ(actionName(outcome.action), "drop");
        EXPECT_TRUE(outcome.moveFocus);
        // Comparing with an optional makes an unset text fail the check, where dereferencing it
        // first would be undefined.
        EXPECT_EQ(outcome.text, std::optional<QString>(u"S/N"_s));
    }
}

TEST(KeyFilters, NumericCtrlVDependsOnTheClipboard)
{
    // Ctrl+V is judged by the whole clipboard text before anything is pasted. A trailing line end,
    // leading blanks, a sign and a "$" prefix are accepted, while a decimal point or a blank
    // between digits refuses the paste. No text at all (nullopt) and an empty text are different
    // cases: the first is accepted, the second refused.
    const struct {
        Clipboard clipboard;
        Action action;
    } cases[] =
        {
            {std::nullopt, Action::Accept}, // no text on the clipboard at all
            {u"12345"_s, Action::Accept},   {u"12\r\n"_s, Action::Accept},
            {u"  -42"_s, Action::Accept},   {u"$1F"_s, Action::Accept},
            {u""_s, Action::Refuse}, // what Ctrl+V finds after the keyboard guard emptied it
            {u"12.345"_s, Action::Refuse},  {u"1 2"_s, Action::Refuse},
            {u"abc"_s, Action::Refuse},
        };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard.value_or(u"<none>"_s).toStdString());
        const Outcome outcome = filterKey(Filter::Numeric, ctrlV, c.clipboard);
        EXPECT_STREQ(actionName(outcome.action), actionName(c.action));
    }
    // The area code never takes a paste, not even of a number.
    EXPECT_STREQ(actionName(filterKey(Filter::AreaCode, ctrlV, u"11"_s).action), "refuse");
}

TEST(KeyFilters, WholeNumberReading)
{
    // Leading blanks and one sign may come first, then decimal digits, or hexadecimal ones after
    // "$" or "0x". So "-$10" is a number, and "$ff" too, but "$g" is not. A prefix or a sign with
    // no digit after it fails, as do a trailing blank, a leading tab, a fraction and an exponent.
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"0", true},   {"123", true},  {"   7", true}, {"+5", true},   {"-5", true},
        {"$ff", true}, {"0x1A", true}, {"-$10", true}, {"", false},    {" ", false},
        {"-", false},  {"12 ", false}, {"1,5", false}, {"1.5", false}, {"0x", false},
        {"$", false},  {"$g", false},  {"1e3", false}, {"\t1", false}, {"12a", false},
    };
    // The loop sets no trace, so the text itself is streamed into the failure message to tell the
    // cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(readsAsWholeNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(KeyFilters, GuardEmptiesAClipboardWithADigitOnEveryKey)
{
    // The clipboard decides here, not the fate of the key. With "Loja 2" the flag is set for 'a',
    // which is accepted, for Enter, which is dropped, and for '5', which is refused. "Campo
    // Grande" has no digit and is left alone.
    const struct {
        Clipboard clipboard;
        QChar key;
        bool clears;
    } cases[] = {
        {u"Campo Grande"_s, u'a', false}, {u"Loja 2"_s, u'a', true},   {u"Loja 2"_s, enter, true},
        {u"Loja 2"_s, u'5', true},        {std::nullopt, u'a', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clipboard.value_or(u"<none>"_s).toStdString());
        EXPECT_EQ(filterKey(Filter::LettersClipboardGuard, c.key, c.clipboard).clearClipboard,
                  c.clears);
    }
    // The plain letters filter leaves the clipboard alone.
    EXPECT_FALSE(filterKey(Filter::Letters, u'a', u"Loja 2"_s).clearClipboard);
}

TEST(KeyFilters, KeyboardCopyAndPasteEmptyTheClipboardUnlessExempt)
{
    // The last argument is the exemption: the same Ctrl+V empties the clipboard with false and
    // leaves it with true.
    EXPECT_TRUE(clearsClipboardOnKeyDown(Qt::Key_C, Qt::ControlModifier, false));
    EXPECT_TRUE(clearsClipboardOnKeyDown(Qt::Key_V, Qt::ControlModifier, false));
    EXPECT_FALSE(clearsClipboardOnKeyDown(Qt::Key_V, Qt::ControlModifier, true));
    // Control has to be the only modifier. A check that merely looked for Control among the
    // modifiers would fail here.
    EXPECT_FALSE(
        clearsClipboardOnKeyDown(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, false));
    EXPECT_FALSE(clearsClipboardOnKeyDown(Qt::Key_V, Qt::NoModifier, false));
    EXPECT_FALSE(clearsClipboardOnKeyDown(Qt::Key_X, Qt::ControlModifier, false));
}

TEST(KeyFilters, StreetNameMayNotBeDigitsAlone)
{
    // Blanks around the digits do not hide them, so " 12 " is refused like "12". One other
    // character is enough to pass, as in "12-A". An empty or blank name passes as well, since this
    // rule speaks only of digits.
    const struct {
        const char* text;
        bool refused;
    } cases[] = {
        {"12", true}, {" 12 ", true}, {"0", true},     {"Rua 12", false},
        {"", false},  {"   ", false}, {"12-A", false},
    };
    for (const auto& c : cases) {
        // No value means that the name is accepted; otherwise the value is the message to show. It
        // is therefore dereferenced only after the check below.
        const std::optional<QString> refusal = streetNameRefusal(QString::fromUtf8(c.text));
        EXPECT_EQ(refusal.has_value(), c.refused) << c.text;
        if (refusal) {
            EXPECT_EQ(*refusal, u"Campo inválido. Este campo não pode conter apenas números"_s);
        }
    }
}

TEST(AccentFolding, MapsAccentedVowelsAndCedillaOnly)
{
    // Folding keeps the case and replaces one character by one, so blanks and word positions stay
    // where they were.
    EXPECT_EQ(foldAccents(u"ÀÁÂÃÄÅ Ç ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ"_s), u"AAAAAA C EEEE IIII OOOOO UUUU"_s);
    EXPECT_EQ(foldAccents(u"àáâãäå ç èéêë ìíîï òóôõö ùúûü"_s), u"aaaaaa c eeee iiii ooooo uuuu"_s);
    // These characters must come back unchanged. Folding by Unicode decomposition would turn "Ñ"
    // into "N" and "Ý" into "Y" and fail here.
    EXPECT_EQ(foldAccents(u"Ñ ñ Ý ý Æ æ Ø ø ß × ÷ ÿ"_s), u"Ñ ñ Ý ý Æ æ Ø ø ß × ÷ ÿ"_s);
    EXPECT_EQ(foldAccents(u"Comércio de Calçados São João"_s), u"Comercio de Calcados Sao Joao"_s);
}

// A change of a field's text, however it was made, passes only as far as typing it would.
TEST(KeyFilters, AnEntryPassesWhatItInsertsThroughTheFilter)
{
    // Only the difference between before and after is judged. "12" to "123" inserts a digit and
    // passes; "1234" to "12x34" inserts a letter, so the whole change is rejected with a message.
    // Control characters are taken out silently: "512\r\n" becomes "512". In a street number the
    // first other character cuts the insertion, so "12a3" leaves "12" and moves on. A deletion
    // inserts nothing and passes.
    const struct {
        const char* name;
        Filter filter;
        QString before;
        QString after;
        Clipboard clipboard;
        std::optional<QString> text; // nullopt: the field keeps its old text
        // Counted in UTF-16 units, so "Joã" has its end at 3. Rows whose text is unset put 0 here,
        // which is not compared.
        qsizetype caret;             // where a rewritten text puts the caret
        QString refusal;
        bool moveFocus;
        bool clearClipboard;
    } cases[] = {
        {"digit typed", Filter::Numeric, u"12"_s, u"123"_s, {}, u"123"_s, 3, {}, false, false},
        {"letter in the middle",
         Filter::Numeric,
         u"1234"_s,
         u"12x34"_s,
         {},
         std::nullopt,
         0,
         onlyNumbersMessage,
         false,
         false},
        {"deletion", Filter::AreaCode, u"11"_s, u"1"_s, {}, u"1"_s, 1, {}, false, false},
        {"selection replaced",
         Filter::Numeric,
         u"1234"_s,
         u"1999"_s,
         {},
         u"1999"_s,
         4,
         {},
         false,
         false},
        {"dropped spreadsheet cell",
         Filter::Numeric,
         u"5"_s,
         u"512\r\n"_s,
         {},
         u"512"_s,
         3,
         {},
         false,
         false},
        {"tab in a pasted text",
         Filter::EnterOnly,
         u"Rua"_s,
         u"Rua\tA"_s,
         {},
         u"RuaA"_s,
         4,
         {},
         false,
         false},
        {"only a tab",
         Filter::EnterOnly,
         u"Rua"_s,
         u"Rua\t"_s,
         {},
         std::nullopt,
         0,
         {},
         false,
         false},
        {"composed accent", Filter::Letters, u"Jo"_s, u"Joã"_s, {}, u"Joã"_s, 3, {}, false, false},
        {"composed digit",
         Filter::Letters,
         u"Jo"_s,
         u"Jo7"_s,
         {},
         std::nullopt,
         0,
         onlyLettersMessage,
         false,
         false},
        {"street number letter",
         Filter::StreetNumber,
         u"12"_s,
         u"12a"_s,
         {},
         std::nullopt,
         0,
         {},
         true,
         false},
        {"street number cut",
         Filter::StreetNumber,
         u""_s,
         u"12a3"_s,
         {},
         u"12"_s,
         2,
         {},
         true,
         false},
        {"street without number",
         Filter::StreetNumber,
         u"12"_s,
         u"12s"_s,
         {},
         u"S/N"_s,
         3,
         {},
         true,
         false},
        {"guard",
         Filter::LettersClipboardGuard,
         u"Lo"_s,
         u"Loj"_s,
         u"Loja 2"_s,
         u"Loj"_s,
         3,
         {},
         false,
         true},
        {"activity description",
         Filter::ActivityDescription,
         u"VENDA"_s,
         u"VENDA/"_s,
         {},
         std::nullopt,
         0,
         invalidCharacterMessage,
         false,
         false},
        {"no filter", Filter::None, u""_s, u"a1./"_s, {}, u"a1./"_s, 4, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry entry = filterEntry(c.filter, c.before, c.after, c.clipboard);
        EXPECT_EQ(entry.text, c.text);
        // A field that keeps its old text gets no caret position from the entry, so the caret
        // counts only together with a new text.
        if (c.text) {
            EXPECT_EQ(entry.caret, c.caret);
        }
        EXPECT_EQ(entry.refusal, c.refusal);
        EXPECT_EQ(entry.moveFocus, c.moveFocus);
        EXPECT_EQ(entry.clearClipboard, c.clearClipboard);
    }
}
