/*
 * Checks the table of Brazil's 27 federative units: abbreviations, numeric codes, postal code
 * ranges and telephone area codes. The lookups by postal or area code take a unit's place in the
 * list, not its abbreviation, so the tests first go through position(), which counts from 1 and
 * answers 0 for an unknown abbreviation. Hand-picked cases pin the borders of the ranges, and two
 * sweeps over whole number ranges count owners and known codes, which single cases could not do.
 */
#include "formats/common/FederativeUnits.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace FederativeUnits;

TEST(FederativeUnits, OrderAndCodes)
{
    // The order matters: position() is the index in this list plus one, so SP, the twentieth
    // entry, gives 20.
    const QStringList expected =
        QStringLiteral("RO AC AM RR PA AP TO MA PI CE RN PB PE AL SE BA MG ES RJ SP PR SC "
                       "RS MS MT GO DF")
            .split(u' ');
    EXPECT_EQ(abbreviations(), expected);
    // A code cannot be computed from the place: TO is seventh with 17, but MA, the eighth, has 21.
    const std::pair<const char*, const char*> codes[] = {
        {"RO", "11"}, {"TO", "17"}, {"MA", "21"}, {"MG", "31"}, {"SP", "35"},
        {"PR", "41"}, {"RS", "43"}, {"MS", "50"}, {"GO", "52"}, {"DF", "53"}};
    // The loop variable code hides the function of that name, hence the qualified call.
    for (const auto& [uf, code] : codes)
        EXPECT_EQ(FederativeUnits::code(QString::fromLatin1(uf)), QString::fromLatin1(code)) << uf;
    EXPECT_EQ(position(QStringLiteral("RO")), 1);
    EXPECT_EQ(position(QStringLiteral("SP")), 20);
    EXPECT_EQ(position(QStringLiteral("DF")), 27);
    // Not one of the 27: lower case, blanks, empty, quotes.
    for (const char* bad : {"sp", " SP", "SP ", "", "XX", "S", "SPX", "'SP'", "S\"P"}) {
        EXPECT_EQ(position(QString::fromLatin1(bad)), 0) << bad;
        // QString compares null and empty as equal, so either one passes as no code.
        EXPECT_EQ(FederativeUnits::code(QString::fromLatin1(bad)), QString()) << bad;
    }
}

namespace
{

struct PostalCase {
    const char* uf;
    const char* cep;
    bool belongs;
};

// The ranges of GO and DF interleave: 727 DF, 728 GO, 735 DF, 737 GO. Among the malformed codes,
// "100" sorts between "01000000" and "19999999" as text, so it takes a length check to keep it out
// of SP.
const PostalCase postalCases[] = {
    {"GO", "72800000", true},
    {"DF", "72800000", false}, // GO's first range
    {"DF", "72700000", true},
    {"GO", "72700000", false},
    {"DF", "73500000", true},
    {"GO", "73500000", false},
    {"GO", "73700000", true},
    {"DF", "73700000", false}, // second ranges
    {"SP", "01000000", true},
    {"SP", "00999999", false},
    {"SP", "19999999", true},
    {"SP", "20000000", false},
    {"RS", "99999999", true},
    {"AM", "69300000", false},
    {"RR", "69399999", true},
    {"AM", "69400000", true},
    // Not eight digits: no unit, although text comparison would put some inside SP.
    {"SP", "", false},
    {"SP", "100", false},
    {"SP", "0100000", false},
    {"SP", "010000000", false},
    {"SP", "0100000x", false},
    {"SP", "01000-000", false},
    {"SP", " 1000000", false},
};

class PostalCode : public ::testing::TestWithParam<PostalCase>
{
};

} // namespace

TEST_P(PostalCode, BelongsToUnit)
{
    const PostalCase& c = GetParam();
    EXPECT_EQ(postalCodeBelongs(position(QString::fromLatin1(c.uf)), QString::fromLatin1(c.cep)),
              c.belongs)
        << c.uf << " " << c.cep;
}

INSTANTIATE_TEST_SUITE_P(Cases, PostalCode, ::testing::ValuesIn(postalCases));

TEST(FederativeUnits, PostalPrefixesNeverOverlap)
{
    for (int prefix = 0; prefix < 1000; ++prefix) {
        const QString prefixText = QStringLiteral("%1").arg(prefix, 3, 10, QLatin1Char('0'));
        for (const QString& suffix : {QStringLiteral("00000"), QStringLiteral("99999")}) {
            // Counting all owners, not stopping at the first, makes an overlap show up as 2.
            int owners = 0;
            for (int p = 1; p <= count; ++p)
                owners += postalCodeBelongs(p, prefixText + suffix) ? 1 : 0;
            // 000-009 and 789 (between MT and MS) belong to no unit.
            EXPECT_EQ(owners, prefix < 10 || prefix == 789 ? 0 : 1)
                << (prefixText + suffix).toStdString();
        }
    }
    // Places just outside 1 to 27. Since 0 is also what position() gives for an unknown unit, its
    // result can be passed on unchecked.
    for (int outside : {-1, 0, 28})
        EXPECT_FALSE(postalCodeBelongs(outside, QStringLiteral("01000000"))) << outside;
}

TEST(FederativeUnits, AreaCodes)
{
    // Unlike postal codes, an area code may have two units: 61 is in GO and DF, 42 in SC and PR.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"GO", "61", true},
        {"DF", "61", true},
        {"GO", "64", true},
        {"GO", "63", false}, // single codes
        {"SP", "11", true},
        {"SP", "19", true},
        {"SP", "15", true},
        {"SP", "20", false}, // a range
        {"BA", "73", true},
        {"BA", "76", false},
        {"BA", "77", true},
        {"SC", "42", true},
        {"SC", "48", true},
        {"PR", "42", true},
        {"SC", "43", false},
        {"MG", "36", false},
        {"MG", "38", true},
        // Empty places are never matched; malformed codes belong nowhere.
        {"RO", "00", false},
        {"SP", "", false},
        {"SP", "1", false},
        {"SP", "110", false},
        {"SP", "15x", false},
        {"SP", "1 ", false},
        {"sp", "11", false},
    };
    for (const auto& [uf, ddd, belongs] : cases) {
        EXPECT_EQ(areaCodeBelongs(position(QString::fromLatin1(uf)), QString::fromLatin1(ddd)),
                  belongs)
            << uf << " " << ddd;
    }
    EXPECT_FALSE(areaCodeExists(QStringLiteral("10")));
    EXPECT_FALSE(areaCodeExists(QStringLiteral("00")));
    EXPECT_FALSE(areaCodeExists(QStringLiteral("20")));
    EXPECT_FALSE(areaCodeExists(QStringLiteral("1")));
    EXPECT_TRUE(areaCodeExists(QStringLiteral("61")));
    EXPECT_TRUE(areaCodeExists(QStringLiteral("99")));
    int known = 0;
    // Counts a code once even when units share it, over 00 to 99 in two-digit form.
    for (int ddd = 0; ddd < 100; ++ddd)
        known += areaCodeExists(QStringLiteral("%1").arg(ddd, 2, 10, QLatin1Char('0'))) ? 1 : 0;
    EXPECT_EQ(known, 67); // the country's area codes
}
