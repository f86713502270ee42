/*
 * Runs the critique on a passing questionnaire with a few edited fields and checks the explanation
 * built for the resulting error line. explanationOf makes a fresh fixture, applies the edits, runs
 * the rules, picks the line of the wanted code and hands it to explainLine with the same edited
 * rows. The first test walks a table of limits and compares the figures text; the second checks
 * how the fields behind the line are written out.
 */
#include "CritiqueFixture.h"
#include "RuleCases.h"
#include "core/critique/ErrorExplanation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// The explanation of the one line of a code after the edits; nullopt when no line.
std::optional<ErrorExplanation> explanationOf(const QString& code,
                                              const QList<RuleCases::Edit>& edits)
{
    CritiqueFixture f;
    RuleCases::apply(f, edits);
    const QList<ErrorLine> lines = RuleCases::linesOf(f, code);
    // A non-fatal check, because ASSERT_ macros need a function that returns void. With two lines
    // the first would still be explained, but the test is marked as failed.
    EXPECT_LE(lines.size(), 1);
    if (lines.isEmpty())
        return std::nullopt;
    // The rows are passed after the edits, so the explanation reads the same values as the run
    // did. regAnterior is filled by RuleCases::apply when an edit uses regBefore and no such row
    // exists yet.
    return explainLine(lines.first(), {f.cad, f.emp, f.reg, f.regAnterior});
}

} // namespace

// One rule of each kind of comparison, and a presence rule: the figures are
// the rule's own operands, and at the exact limit nothing is reported.
TEST(Explanation, ShowsTheFiguresEachRuleCompared)
{
    using RuleCases::cad;
    using RuleCases::emp;
    using RuleCases::reg;
    using RuleCases::regBefore;
    struct Case {
        const char* name;
        QString code;
        QList<RuleCases::Edit> edits;
        QString compared; // empty: no line at all
    };
    // The yearly base that both ends of rule 104 share: 30 × 617.760 = 18.532.800, which is 4 ×
    // 4.633.200, so one more in V0061 crosses the upper limit.
    const QString salariedBase =
        u"Pessoal assalariado (soma dos trimestres) × salário mínimo anual: 617.760"_s;
    // Cases come mostly in pairs on both sides of a limit. For 099 the fixture's 150.000 plus
    // 40.000 and 10.000 gives 200.000, or 50.000 over code 178. Percentages and ratios are rounded
    // for display, so 20.001 of 1.000.000 is reported although it shows as 2,00%. Rules 254, 082
    // and 247 work the other way round: equality itself is the error, hence a difference of 0 or a
    // ratio of 1,00. The last case sets V0142 to the 10 it already has, just to make last year's
    // row exist.
    const QList<Case> cases{
        {"sum of payroll against the regionalization",
         u"099"_s,
         {emp("V0062", 40000), emp("V0063", 10000)},
         u"Soma dos códigos 061 + 062 + 063: 200.000 | Código 178: 150.000 | Diferença: 50.000"_s},
        {"payroll equal to the regionalization", u"099"_s, {}, {}},
        {"PIS above 2% of the gross revenue",
         u"086"_s,
         {emp("V0028", 20001)},
         u"Código 028: 20.001 | Receita bruta (códigos 021 + 021A + 022 a 025): 1.000.000 | "
         u"Limite (2%): 20.000 | Percentual: 2,00%"_s},
        {"PIS at exactly 2%", u"086"_s, {emp("V0028", 20000)}, {}},
        {"net revenue far above last year's",
         u"246"_s,
         {emp("V030A", 500000)},
         u"Código 030 (ano atual): 900.000 | Código 030 (ano anterior): 500.000 | Razão: 1,80 | "
         u"Mínimo: 0,50 | Máximo: 1,50"_s},
        {"net revenue at exactly 1.5 times last year's", u"246"_s, {emp("V030A", 600000)}, {}},
        {"no revenue last year", u"246"_s, {emp("V030A", 0)}, {}},
        {"net resale revenue above the gross",
         u"087"_s,
         {emp("V0040", 1000001)},
         u"Código 040: 1.000.001 | Código 021: 1.000.000 | Diferença: 1"_s},
        {"net resale revenue equal to the gross", u"087"_s, {emp("V0040", 1000000)}, {}},
        {"mean salary above 30 minimum salaries",
         u"104"_s,
         {emp("V0061", 4633201)},
         u"Código 061 × 4: 18.532.804 | "_s + salariedBase +
             u" | Média em salários mínimos: 30,00 | Mínimo: 0,80 | Máximo: 30,00"_s},
        {"mean salary at exactly 30 minimum salaries", u"104"_s, {emp("V0061", 4633200)}, {}},
        {"mean salary below 0.8 minimum salaries",
         u"104"_s,
         {emp("V0061", 100000)},
         u"Código 061 × 4: 400.000 | "_s + salariedBase +
             u" | Média em salários mínimos: 0,65 | Mínimo: 0,80 | Máximo: 30,00"_s},
        {"resale and commission revenue at exactly the smallest",
         u"254"_s,
         {emp("V0021", 10000)},
         u"Soma dos códigos 021 + 021A: 10.000 | Limite: 10.000 | Diferença: 0"_s},
        {"resale and commission revenue just above the smallest",
         u"254"_s,
         {emp("V0021", 10001)},
         {}},
        {"net resale revenue equal to the gross despite deductions",
         u"082"_s,
         {emp("V0040", 1000000)},
         u"Código 040: 1.000.000 | Código 021: 1.000.000 | Diferença: 0"_s},
        {"net revenue equal to last year's",
         u"247"_s,
         {emp("V030A", 900000)},
         u"Código 030 (ano atual): 900.000 | Código 030 (ano anterior): 900.000 | Razão: 1,00"_s},
        {"net revenue a little above last year's", u"247"_s, {emp("V030A", 899999)}, {}},
        {"cost of goods sold against purchases and stocks",
         u"096"_s,
         {emp("V0060", 550000)},
         u"Código 060: 550.000 | Códigos 046 + 050 - 055: 500.000 | Diferença: 50.000 | "
         u"Percentual: 110,00%"_s},
        {"persons in São Paulo without salaries there",
         u"140"_s,
         {reg("V0170", 0)},
         u"Código 142: 10 | Código 170: 0"_s},
        {"persons in São Paulo this year and none there last year",
         u"277"_s,
         {regBefore("V0142", 0)},
         u"Código 142 (ano atual): 10 | Código 142 (ano anterior): 0"_s},
        {"last year's regionalization as this year's", u"277"_s, {regBefore("V0142", 10)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ErrorExplanation> explanation = explanationOf(c.code, c.edits);
        if (c.compared.isEmpty()) {
            // The streamed message is evaluated only when the check fails, which is when the
            // optional holds a value, so the dereference never meets an empty one.
            EXPECT_FALSE(explanation) << explanation->oneLine().toStdString();
            continue;
        }
        // Leaves the whole test on failure, since the lines below dereference the optional; the
        // remaining cases are then not run.
        ASSERT_TRUE(explanation);
        EXPECT_EQ(explanation->compared, c.compared);
        // The figures come last, after the lines of the fields.
        EXPECT_EQ(explanation->lines().last(), c.compared);
    }

    // A presence rule compares nothing: its field, never typed, shows empty.
    const std::optional<ErrorExplanation> presence =
        explanationOf(u"007"_s, {cad("BAIRROEMP", {})});
    ASSERT_TRUE(presence);
    EXPECT_TRUE(presence->compared.isEmpty());
    ASSERT_EQ(presence->fields.size(), 1);
    EXPECT_TRUE(presence->fields[0].value.isEmpty());
    // One line for the field and none for figures: an empty compared text adds no blank line.
    EXPECT_EQ(presence->lines().size(), 1);
}

TEST(Explanation, NamesEachFieldWithItsCodeChapterAndValueAsTheChapterShowsIt)
{
    // 150.000 + 1.234.567 is far above the 150.000 of code 178, so rule 099 reports; the seven
    // digits also show both thousands separators.
    const std::optional<ErrorExplanation> explanation =
        explanationOf(u"099"_s, {RuleCases::emp("V0062", 1234567)});
    ASSERT_TRUE(explanation);
    const QStringList lines = explanation->lines();
    // Three payroll fields, the regionalization total and the line of figures make five. The size
    // is asserted first because the checks below index into the list.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith(u"Código 061 - "_s)) << lines[0].toStdString();
    // Chapter 014 is the one the user sees as 13.
    EXPECT_TRUE(lines[0].endsWith(u"(capítulo 13): 150.000"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(u"(capítulo 13): 1.234.567"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(u"(capítulo 13): "_s)) << lines[2].toStdString(); // never typed
    // A total of a grid chapter has no printed item: its variable's code and its column name it.
    EXPECT_TRUE(lines[3].startsWith(u"Código 178 - Total - "_s)) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith(u"(capítulo 20): 150.000"_s)) << lines[3].toStdString();
    EXPECT_EQ(explanation->oneLine(), lines.join(u" | "_s));
}
