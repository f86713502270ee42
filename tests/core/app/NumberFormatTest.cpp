/*
 * These tests hold the number, currency and date texts to the Brazilian form, with a dot between
 * thousands, a comma before decimals and day first, and check the way back from text to value. A
 * second group checks the texts derived from the survey year. Formatting is tested under a default
 * locale with the opposite separators, so a formatter that followed the default would fail.
 */
#include "core/app/NumberFormat.h"
#include "core/app/ProgramConstants.h"

#include <gtest/gtest.h>

TEST(NumberFormat, UsesFixedSeparatorsWhateverTheSystemLocale)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        double value;
        int decimals;
        bool thousands;
        const char* text;
    };
    // -1500.25 with one decimal becomes -1.500,3, so a half is rounded away from zero. -0.001 with
    // two decimals rounds to zero and loses its minus sign.
    const Case cases[] = {
        {1234567.891, 2, true, "1.234.567,89"},
        {1234.5, 2, false, "1234,50"},
        {0.0, 0, true, "0"},
        {-1500.25, 1, true, "-1.500,3"},
        {-0.001, 2, true, "0,00"},
        {999.0, 0, true, "999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberFormat::formatNumber(c.value, c.decimals, c.thousands),
                  QString::fromUtf8(c.text))
            << c.value;
    EXPECT_EQ(NumberFormat::formatCurrency(1234.5), QStringLiteral("R$ 1.234,50"));
    // The default locale belongs to the whole process, so tests that run later get the C locale
    // and not the American one.
    QLocale::setDefault(QLocale::c());
}

TEST(NumberFormat, ParsesOnlyWellFormedNumbers)
{
    EXPECT_EQ(NumberFormat::parseNumber(QStringLiteral("1.234,5")), 1234.5);
    EXPECT_EQ(NumberFormat::parseNumber(QStringLiteral("1234,5")), 1234.5);
    EXPECT_EQ(NumberFormat::parseNumber(QStringLiteral("-3")), -3.0);
    // "1.23" and "1.2345,0" fail because a dot must be followed by a group of three digits;
    // "1,2,3" has more than one decimal comma.
    for (const char* bad : {"", "1,2,3", "1.23", "abc", "1.2345,0", "12a"})
        EXPECT_FALSE(NumberFormat::parseNumber(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(NumberFormat, DatesAreDayMonthYear)
{
    EXPECT_EQ(NumberFormat::formatDate(QDate(2024, 9, 3)), QStringLiteral("03/09/2024"));
    EXPECT_EQ(NumberFormat::parseDate(QStringLiteral("30/09/2024")), QDate(2024, 9, 30));
    EXPECT_FALSE(NumberFormat::parseDate(QStringLiteral("2024-09-30")).isValid());
}

TEST(ProgramConstants, YearDerivedValues)
{
    // These expectations are tied to survey year 2023 and have to move along with the program's
    // constants.
    EXPECT_EQ(Program::previousSurveyYear(), QStringLiteral("2022"));
    EXPECT_EQ(Program::twoDigitYear(), QStringLiteral("23"));
    EXPECT_EQ(Program::programTitle(), QStringLiteral("Morvandia de Comércio 2023 - Completo"));
    EXPECT_EQ(Program::versionText(), QStringLiteral("Versão 1.02 - 30/09/2024"));
}
