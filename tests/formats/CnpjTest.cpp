/*
 * Checks CNPJ validation, check digits, digit tests and formatting. Validation runs from a table
 * through a parameterised test that puts each text to both the strict registration form and the
 * lenient general form. The check digit tests cover the modulo 11 arithmetic separately, so a
 * failure there points to the sum rather than to the rules about length and blanks.
 */
#include "formats/common/Cnpj.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

struct ValidationCase {
    const char* cnpj;
    // The strict form wants exactly 14 digits with right check digits and refuses the all-zero
    // number.
    bool forRegistration;
    // The lenient form also takes an absent or wholly blank text, the all-zero number, and extra
    // characters after the 14th. Blanks beside digits still fail.
    bool general;
};

const ValidationCase validationCases[] = {
    {"11222333000181", true, true},
    {"11222333000182", false, false}, // last digit changed
    {"11222333000191", false, false}, // first check digit changed
    {"00000000000000", false, true},  // the all-zero CNPJ only passes the lenient form
    {"", false, true},                // absent is not invalid
    {"              ", false, true},
    {"1122233300018", false, false},   // 13 characters
    {"11 222333000181", false, false}, // inner blank
    {" 11222333000181", false, false}, // outer blank
    {"11222333000181\t", false, false},
    {"11222333000181X", false, true}, // characters after the 14th take no part
    {"112223330001810", false, true},
    {"1122233300018A", false, false},
    {"A1222333000181", false, false},
    {"11.222.333/0001-81", false, false},
    {"11222333000505", true, true}, // remainder 0 gives the first digit 0
};

class CnpjValidation : public ::testing::TestWithParam<ValidationCase>
{
};

} // namespace

TEST_P(CnpjValidation, MatchesBothForms)
{
    const ValidationCase& c = GetParam();
    const QString cnpj = QString::fromUtf8(c.cnpj);
    EXPECT_EQ(Cnpj::isValidForRegistration(cnpj), c.forRegistration) << c.cnpj;
    EXPECT_EQ(Cnpj::isValid(cnpj), c.general) << c.cnpj;
}

// Each row becomes a test of its own, so one failing text does not hide the others.
INSTANTIATE_TEST_SUITE_P(Cases, CnpjValidation, ::testing::ValuesIn(validationCases));

TEST(CnpjCheckDigits, WeightsFromTheRightWithModulo11)
{
    // Weights run 2 to 9 from the right and start again at 2. For 112223330001 the sum is 102,
    // remainder 3, and 11 - 3 = 8.
    EXPECT_EQ(Cnpj::checkDigit(QStringLiteral("112223330001")), u'8');
    // The second digit counts the first one in: the sum is 120, remainder 10, and 11 - 10 = 1.
    EXPECT_EQ(Cnpj::checkDigit(QStringLiteral("1122233300018")), u'1');
    EXPECT_EQ(Cnpj::checkDigit(QStringLiteral("112223330005")), u'0'); // remainder 0
    EXPECT_EQ(Cnpj::checkDigits(QStringLiteral("112223330001")), QStringLiteral("81"));
    // The first digit 0 must stay: 05, not 5.
    EXPECT_EQ(Cnpj::checkDigits(QStringLiteral("112223330005")), QStringLiteral("05"));
    // A root with leading zeros keeps them: 00.000.000/0001-91.
    EXPECT_EQ(Cnpj::checkDigits(QStringLiteral("000000000001")), QStringLiteral("91"));
    // Remainder 1 also gives 0: 6 x weight 2 = 12.
    EXPECT_EQ(Cnpj::checkDigit(QStringLiteral("000000000006")), u'0');
}

TEST(CnpjCheckDigits, NothingForTextThatIsNotTwelveDigits)
{
    // The last two texts are 12 characters long, so checking the length alone would let them
    // through.
    for (const char* text : {"", "11222333000", "1122233300011", "1122233A0001", "11.222.333/0"}) {
        EXPECT_TRUE(Cnpj::checkDigits(QString::fromUtf8(text)).isEmpty()) << text;
    }
    // checkDigit takes texts of other lengths too, but gives a null character for an empty text or
    // one with a non-digit.
    EXPECT_TRUE(Cnpj::checkDigit(QString()).isNull());
    EXPECT_TRUE(Cnpj::checkDigit(QStringLiteral("12a4")).isNull());
}

TEST(CnpjText, DigitsOnlyAndNumericTests)
{
    EXPECT_EQ(Cnpj::digitsOnly(QStringLiteral("11.222.333/0001-81")),
              QStringLiteral("11222333000181"));
    // QChar::isDigit would accept the Arabic-Indic three, so the range 0 to 9 has to be compared
    // directly.
    EXPECT_EQ(Cnpj::digitsOnly(QStringLiteral("a1b2 ³½٣")),
              QStringLiteral("12")); // other digit forms are not 0..9
    EXPECT_EQ(Cnpj::digitsOnly(QString()), QString());

    // An empty text has no character that fails, so allDigits accepts it. strictlyNumeric refuses
    // it, and allows blanks only around the digits.
    EXPECT_TRUE(Cnpj::allDigits(QString()));
    EXPECT_TRUE(Cnpj::allDigits(QStringLiteral("0123456789")));
    EXPECT_FALSE(Cnpj::allDigits(QStringLiteral(" 1")));
    EXPECT_FALSE(Cnpj::allDigits(QStringLiteral("٣"))); // Arabic-Indic three

    EXPECT_TRUE(Cnpj::strictlyNumeric(QStringLiteral("  0042 ")));
    EXPECT_FALSE(Cnpj::strictlyNumeric(QStringLiteral("   ")));
    EXPECT_FALSE(Cnpj::strictlyNumeric(QString()));
    EXPECT_FALSE(Cnpj::strictlyNumeric(QStringLiteral("4 2")));
    EXPECT_FALSE(Cnpj::strictlyNumeric(QStringLiteral("-42")));
}

TEST(CnpjText, FormatKeepsTheSeparatorsOfMissingParts)
{
    EXPECT_EQ(Cnpj::format(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
    // The parts are cut at 2, 3, 3, 4 and 2 characters. A root of 8 fills the first three, and the
    // rest stay empty between their separators.
    EXPECT_EQ(Cnpj::format(QStringLiteral("11222333")), QStringLiteral("11.222.333/-"));
    EXPECT_EQ(Cnpj::format(QString()), QStringLiteral("../-"));
    // Only the first 14 characters are used; the final 99 is dropped.
    EXPECT_EQ(Cnpj::format(QStringLiteral("1122233300018199")),
              QStringLiteral("11.222.333/0001-81"));
}
