/*
 * Pins two parts of keyboard input: the filter and Enter route that fieldKeys finds for a chapter
 * code and field name, and what pasteThroughFilter makes of clipboard text under a given filter.
 * The field tests compare against literal tables, apart from one that walks the variable catalogue
 * and so takes in new variables by itself. The paste test states its expected results through two
 * small helpers that set just the members a case is about. No state passes between the tests, so
 * their order does not matter.
 */
#include "QtPrinters.h"
#include "core/questionnaire/FieldKeyHandling.h"
#include "core/questionnaire/PasteRule.h"
#include "core/questionnaire/VariableCatalogue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using KeyFilters::Filter;

// The same field name can mean different things by chapter: DDDEMP takes the area code filter in
// 03A but has none in 03B. The last row, 03a with cepemp, holds the lookup to ignoring case in
// both arguments.
TEST(FieldKeys, RegistrationFieldsFollowTheirChaptersList)
{
    const struct {
        const char* chapter;
        const char* field;
        Filter filter;
    } cases[] = {
        {"03A", "EMPRESA", Filter::Numeric},
        {"03A", "dvcnae", Filter::Numeric},
        {"03A", "DDDEMP", Filter::AreaCode},
        {"03A", "NUMLOGEMP", Filter::StreetNumber},
        {"03A", "DATIVEMP", Filter::ActivityDescription},
        {"03A", "RAZAO", Filter::EnterOnly},
        {"03A", "NDISTREMP", Filter::EnterOnly},
        {"03A", "RAZAO_ANT", Filter::None},
        {"03A", "DATIVEMP_ANT", Filter::None},
        {"03B", "UCALT", Filter::Numeric},
        {"03B", "DDDRESPUC", Filter::AreaCode},
        {"03B", "NRESPUC", Filter::Letters},
        {"03B", "NUMLOGUC", Filter::StreetNumber},
        {"03B", "EMAILUC", Filter::EnterOnly},
        {"03B", "DDDEMP", Filter::None},
        {"004", "DATMES", Filter::Numeric},
        {"004", "DVLIG2", Filter::Numeric},
        {"004", "MERCADO2", Filter::LettersClipboardGuard},
        {"03a", "cepemp", Filter::Numeric},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << ' ' << c.field);
        // The casts make a failure print two plain integers; the trace above supplies the chapter
        // and field.
        EXPECT_EQ(
            int(fieldKeys(QString::fromLatin1(c.chapter), QString::fromLatin1(c.field)).filter),
            int(c.filter));
    }
}

TEST(FieldKeys, EnterRoutesOfTheAddressFields)
{
    const struct {
        const char* chapter;
        const char* field;
        // A row gives the filter first and then the Enter route. Members left out of the braces
        // keep their defaults, so the CEPEMP row expects an untouched route.
        FieldKeys keys;
    } cases[] = {
        {"03A", "SGLUFEMP", {Filter::Letters, {{u"NMUNEMP"_s, u"EMAILEMP"_s}, false}}},
        {"03A", "EMAILEMP", {Filter::EnterOnly, {{u"DATIVEMP"_s}, false}}},
        {"03B", "SGLUFUC", {Filter::EnterOnly, {{u"NMUNUC"_s, u"EMAILUC"_s}, true}}},
        {"03B", "NDISTRUC", {Filter::Letters, {{u"NOMLOGUC"_s, u"UCALT"_s}, false}}},
        {"03B", "NMUNUC", {Filter::Letters, {{}, false, true}}},
        {"03A", "CEPEMP", {Filter::Numeric, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chapter << ' ' << c.field);
        const FieldKeys keys =
            fieldKeys(QString::fromLatin1(c.chapter), QString::fromLatin1(c.field));
        // Comparing member by member shows which part of the route differs. The target lists are
        // compared in order, so NMUNEMP must stay ahead of EMAILEMP for SGLUFEMP.
        EXPECT_EQ(int(keys.filter), int(c.keys.filter));
        EXPECT_EQ(keys.enter.targets, c.keys.enter.targets);
        EXPECT_EQ(keys.enter.thenNext, c.keys.enter.thenNext);
        EXPECT_EQ(keys.enter.byForm, c.keys.enter.byForm);
    }
}

TEST(FieldKeys, EconomicChaptersAreNumericBesideTheirFreeTextItems)
{
    QStringList guarded;
    for (const CatalogueVariable& variable : VariableCatalogue::variables()) {
        const QString code = variable.chapterCode;
        // These three chapters have field lists of their own, tested above, and a variable without
        // a chapter code has no place in an economic chapter.
        if (code.isEmpty() || code == u"03A"_s || code == u"03B"_s || code == u"004"_s)
            continue;
        SCOPED_TRACE(variable.name.toStdString());
        const FieldKeys keys = fieldKeys(code, variable.name);
        // A value that is not typed in, such as a total, needs no key filter.
        if (!variable.typed || variable.total) {
            EXPECT_EQ(int(keys.filter), int(Filter::None));
        } else if (keys.filter == Filter::LettersClipboardGuard) {
            // Guarded fields are gathered here and judged after the loop, because the loop alone
            // would not notice one that had turned numeric: V0121A1 would simply pass the branch
            // below.
            guarded << variable.name;
        } else {
            EXPECT_EQ(int(keys.filter), int(Filter::Numeric));
        }
        // Runs for untyped variables too, so the paste exemption belongs to V0169 and to no other
        // variable reached here.
        EXPECT_EQ(keys.keepsKeyboardPaste, variable.name == u"V0169"_s);
    }
    // List equality depends on order, so sorting keeps the check independent of the order of the
    // catalogue.
    guarded.sort();
    EXPECT_EQ(guarded, (QStringList{u"V0090A1"_s, u"V0090A2"_s, u"V0090A3"_s, u"V0121A1"_s}));
}

// A lookup that finds nothing must return the default FieldKeys, not an error or a fallback
// filter, whether the chapter or the field is the part that does not fit.
TEST(FieldKeys, UnknownFieldsAndObservationsHaveNoKeyHandling)
{
    EXPECT_EQ(fieldKeys(u"005"_s, u"NOSUCH"_s), FieldKeys{});
    EXPECT_EQ(fieldKeys(u""_s, u"OBS"_s), FieldKeys{});
    // A variable asked for in another chapter than its own.
    EXPECT_EQ(fieldKeys(u"005"_s, u"V0169"_s), FieldKeys{});
    EXPECT_EQ(fieldKeys(u"03A"_s, u"NOSUCH"_s), FieldKeys{});
}

namespace
{

// Setting changed even for an empty text is what tells "replace the content with nothing" from
// "leave the field alone", which a default outcome expresses.
PasteOutcome pasted(const QString& text, bool moveFocus = false)
{
    PasteOutcome outcome;
    outcome.changed = true;
    outcome.text = text;
    outcome.moveFocus = moveFocus;
    return outcome;
}

// Leaves changed and text at their defaults: a refused paste must not bring in even the part
// before the bad character.
PasteOutcome refused(const QString& message, bool clearClipboard = false)
{
    PasteOutcome outcome;
    outcome.refusal = message;
    outcome.clearClipboard = clearClipboard;
    return outcome;
}

} // namespace

TEST(Paste, GoesThroughTheFieldsFilter)
{
    const struct {
        const char* name;
        Filter filter;
        // No value means the clipboard holds no text, and nothing happens. An empty string is text
        // and replaces the content.
        KeyFilters::Clipboard clipboard;
        bool bound;
        // Zero sets no limit, so 12345 goes in whole; with 4, 123456 is cut to 1234 without a
        // message.
        int maxLength;
        // Line ends vanish wherever they stand: a1.\r\nb becomes a1.b. A character the filter
        // refuses rejects the whole text, as the full stop does in 12.345, whereas the street
        // number filter stops at the A of 123A, keeps 123 and moves the focus on.
        PasteOutcome outcome;
    } cases[] = {
        {"whole number", Filter::Numeric, u"12345"_s, true, 0, pasted(u"12345"_s)},
        {"spreadsheet cell", Filter::Numeric, u"12\r\n"_s, true, 0, pasted(u"12"_s)},
        {"refused at the full stop", Filter::Numeric, u"12.345"_s, true, 0,
         refused(KeyFilters::onlyNumbersMessage)},
        {"area code zero", Filter::AreaCode, u"01"_s, true, 0,
         refused(KeyFilters::onlyNumbersMessage)},
        {"no text on the clipboard", Filter::Numeric, std::nullopt, true, 0, {}},
        {"unbound field", Filter::Numeric, u"12"_s, false, 0, {}},
        {"empty text replaces", Filter::Numeric, u""_s, true, 0, pasted({})},
        {"street number cut at a letter", Filter::StreetNumber, u"123A"_s, true, 0,
         pasted(u"123"_s, true)},
        {"no filter takes anything", Filter::None, u"a1.\r\nb"_s, true, 0, pasted(u"a1.b"_s)},
        {"enter-only field", Filter::EnterOnly, u"Rua 1\r\n"_s, true, 0, pasted(u"Rua 1"_s)},
        {"cut to the entry width", Filter::Numeric, u"123456"_s, true, 4, pasted(u"1234"_s)},
        {"guard with letters only", Filter::LettersClipboardGuard, u"Campo Grande"_s, true, 0,
         pasted(u"Campo Grande"_s)},
        {"guard with a digit", Filter::LettersClipboardGuard, u"Loja 2"_s, true, 0,
         refused(KeyFilters::onlyLettersMessage, true)},
        {"activity description", Filter::ActivityDescription, u"Venda/troca"_s, true, 0,
         refused(KeyFilters::invalidCharacterMessage)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PasteOutcome outcome =
            pasteThroughFilter(c.filter, c.clipboard, c.bound, c.maxLength);
        EXPECT_EQ(outcome.changed, c.outcome.changed);
        EXPECT_EQ(outcome.text, c.outcome.text);
        EXPECT_EQ(outcome.refusal, c.outcome.refusal);
        EXPECT_EQ(outcome.moveFocus, c.outcome.moveFocus);
        EXPECT_EQ(outcome.clearClipboard, c.outcome.clearClipboard);
    }
}
