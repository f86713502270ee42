/*
 * Checks the two texts that a stored questionnaire value can become: displayText with the
 * program's separators and editText with plain digits. One table of cases pairs a variable and a
 * stored QVariant with both expected texts, and a loop looks each variable up in the catalogue and
 * compares them. The default QLocale is state of the whole process, so the test sets it before the
 * cases and puts the C locale back after them.
 */
#include "QtPrinters.h"
#include "core/questionnaire/VariableCatalogue.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace VariableCatalogue;

TEST(VariableFormatting, ShowsWholeNumbersWithTheProgramsSeparators)
{
    // The system's own separators must not leak in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The two texts differ only in the dots between groups of three digits: 12345.0 gives "12.345"
    // and "12345".
    const struct {
        const char* variable;
        QVariant stored;
        const char* display;
        const char* edit;
    } cases[] = {
        {"V0002", QVariant(12345.0), "12.345", "12345"},
        {"V0002", QVariant(999.0), "999", "999"},
        {"V0041", QVariant(100.0), "100", "100"},
        // 902 falls in no range, yet the value is money.
        {"V0090B2", QVariant(1234567.0), "1.234.567", "1234567"},
        {"V0030", QVariant(-1234567.0), "-1.234.567", "-1234567"},
        {"V0261", QVariant(123456789012.0), "123.456.789.012", "123456789012"},
        {"V0178", QVariant(10000000000000.0), "10.000.000.000.000", "10000000000000"},
        // Whole numbers only, halves away from zero; no "-0".
        {"V0021", QVariant(1234.5), "1.235", "1235"},
        {"V0021", QVariant(-2.5), "-3", "-3"},
        {"V0021", QVariant(-0.4), "0", "0"},
        {"V0021", QVariant(0.0), "0", "0"},
        // Never typed: empty, not 0.
        {"V0021", QVariant(), "", ""},
        {"V0001", QVariant(QMetaType(QMetaType::Double)), "", ""},
        // Texts are shown as stored.
        {"V0090A1", QVariant(QStringLiteral("ALUGUEL 1.000")), "ALUGUEL 1.000", "ALUGUEL 1.000"},
        {"RAZAO", QVariant(QStringLiteral("ACME LTDA")), "ACME LTDA", "ACME LTDA"},
        {"RAZAO", QVariant(), "", ""},
    };
    for (const auto& c : cases) {
        // An unknown name yields null, and the ASSERT then ends the test before v is dereferenced.
        const CatalogueVariable* v = variable(QString::fromLatin1(c.variable));
        ASSERT_NE(v, nullptr) << c.variable;
        EXPECT_EQ(displayText(*v, c.stored), QString::fromUtf8(c.display))
            << c.variable << " " << c.display;
        EXPECT_EQ(editText(*v, c.stored), QString::fromUtf8(c.edit)) << c.variable << " " << c.edit;
    }
    QLocale::setDefault(QLocale::c());
}
