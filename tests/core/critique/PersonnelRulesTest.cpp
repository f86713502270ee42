/*
 * Runs the payroll and headcount rules of TCriticaCQOVINF against a questionnaire that passes
 * them. Each case names a rule code and the edits that bend the fixture; a case that goes on with
 * a report line, kind and fields expects that report, while one that stops after the edits expects
 * the code to stay silent. Numeric limits are tried on the limit itself and beyond it. The last
 * two tests turn to stored justifications and to help texts.
 */
#include "RuleCases.h"
#include "core/critique/TCriticaCQOVINF.h"

#include <gtest/gtest.h>

using namespace RuleCases;

namespace
{

// The fixture has 36 salaried person-dates: V0061 = 154440 × A.
const QStringList salariedAndSalary{"dbC005V0001", "dbC005V0002", "dbC005V0006",
                                    "dbC005V0007", "dbC005V0011", "dbC005V0012",
                                    "dbC005V0016", "dbC005V0017", "dbC014V0061"};
const QStringList socialSecurity{"dbC004Simples", "dbC014V0061", "dbC014V0063", "dbC014V0064"};
// FGTS, V0065, is weighed against V0061 alone, whereas social security also counts V0063; the two
// field lists reflect that.
const QStringList fgts{"dbC014V0061", "dbC014V0065"};
// Payroll with nobody salaried at any date.
const QList<Edit> nobodySalaried{emp("V0001", 0), emp("V0006", 0), emp("V0011", 0),
                                 emp("V0016", 0)};

} // namespace

TEST(PersonnelRules, FixturePasses)
{
    CritiqueFixture f;
    // Just the codes handled in this suite are looked for, so the fixture may report others
    // without failing here.
    const QStringList mine{"075", "076", "085", "100", "101", "102", "103", "104", "105",
                           "106", "107", "108", "109", "110", "111", "285", "305", "311"};
    for (const QString& code : f.codes())
        EXPECT_FALSE(mine.contains(code)) << code.toStdString();
}

TEST(PersonnelRules, PersonsEmployed)
{
    // One date without trade staff is enough for 075, even though V0007 puts nine people outside
    // trade; SITCAD 03 switches the rule off. One empty date, V0015, also triggers 311. Rule 085
    // depends on the kind of revenue: V0023 needs staff outside trade, V0024 does not. Rule 285
    // needs both a fall at the last date, here to 8, and V0067 at zero; severance of 5000 or
    // growth to 10 keeps it silent.
    runCases({
        {"payroll, nobody in trade at 30-06",
         "075",
         {emp("V0006", 0), emp("V0007", 9)},
         " 075: Empresa comercial sem Pessoal Ocupado na atividade comercial. Confirme ou "
         "Retifique.",
         C,
         {"dbc004SitCad", "dbC005V0001", "dbC005V0006", "dbC005V0011", "dbC005V0016"}},
        {"stopped company", "075", {cad("SITCAD", "03"), emp("V0006", 0)}},
        {"nobody at 30-09",
         "311",
         {emp("V0015", 0)},
         " 311: Empresa em operação com ausência de Pessoal Ocupado em alguns meses do ano . Favor "
         "retificar ou justificar.",
         J,
         {"dbc004SITCAD", "dbc005V0005", "dbc005V0010", "dbc005V0015", "dbc005V0020"}},
        {"salaried without salaries",
         "076",
         {emp("V0061", 0)},
         " 076: Pessoal assalariado sem despesas com salários.",
         P,
         salariedAndSalary},
        {"salaries without salaried", "076", nobodySalaried},
        {"repairs without staff outside trade",
         "085",
         {emp("V0023", 1000)},
         " 085: Empresa Mista sem Pessoal Ocupado nas outras atividades. Favor retificar ou "
         "justificar.",
         J,
         {"dbC005V0002", "dbC005V0007", "dbC005V0012", "dbC005V0017", "dbC006V0022", "dbC006V0023",
          "dbC006V0025"}},
        {"royalties need no staff", "085", {emp("V0024", 1000)}},
        {"headcount falls at 31-12",
         "285",
         {emp("V0016", 8), emp("V0067", 0)},
         " 285: Variação do Pessoal Ocupado incompatível com Indenizações por Dispensa. Favor "
         "retificar ou justificar.",
         J,
         salariedAndSalary + QStringList{"dbC014V0067"}},
        {"headcount falls with severance paid", "285", {emp("V0016", 8), emp("V0067", 5000)}},
        {"headcount grows", "285", {emp("V0016", 10), emp("V0067", 0)}},
    });
}

TEST(PersonnelRules, AverageSalaryInMinimumSalaries)
{
    // %1 takes the average with a decimal comma and two places; the same line serves values that
    // are too low and too high.
    const QString low =
        QStringLiteral(" 104: Número de Salário Mínimos médio Incompatível. Média Salarial "
                       "informada representa (%1) salários. Favor retificar ou justificar.");
    // The scale is 36 person-dates over 4 dates, so 9 people on average, times 17160 a year:
    // 154440 for one minimum salary each. Then 0,8 is 123552, 30 is 4633200 and 120 is 18532800,
    // and the limits themselves are still accepted. 123551 is reported although it prints as 0,80,
    // so the comparison has to use the unrounded value. With nobody salaried the average counts as
    // 0,00 instead of dividing by zero; 104 reports it, 105 does not.
    runCases({
        {"exactly 0,8", "104", {emp("V0061", 123552)}},
        {"just below 0,8",
         "104",
         {emp("V0061", 123551)},
         low.arg(QStringLiteral("0,80")),
         J,
         salariedAndSalary},
        {"exactly 30", "104", {emp("V0061", 4633200)}},
        {"above 30",
         "104",
         {emp("V0061", 4942080)},
         low.arg(QStringLiteral("32,00")),
         J,
         salariedAndSalary},
        {"nobody salaried", "104", nobodySalaried, low.arg(QStringLiteral("0,00")), J,
         salariedAndSalary},
        {"nobody salaried", "105", nobodySalaried},
        {"exactly 120", "105", {emp("V0061", 18532800)}},
        {"above 120",
         "105",
         {emp("V0061", 18610020)},
         " 105: Salário médio maior que 120 Salários Mínimos. Média Salarial informada representa "
         "(120,50) salários.",
         P,
         salariedAndSalary},
    });
}

TEST(PersonnelRules, PayrollAndItsCharges)
{
    // The % after %1 is a literal percent sign and stays in the report.
    const QString social =
        QStringLiteral(" 106: Despesas com Previdência incompatível com Salários e Retiradas "
                       "(%1%). Favor retificar ou justificar.");
    const QString fgtsLine = QStringLiteral(
        " 107: FGTS Incompatível com Salários (%1%). Favor retificar ou justificar.");
    // V0061 is 150000 in the fixture, so with V0063 at zero 9000 and 60000 are 6 % and 40 %, and
    // 8000 gives 5,33. Rule 103 needs amounts that are harmless alone: 100000 and 50001 each stay
    // below 150000 but together exceed it by one. The rows with cents sit exactly on a limit, as
    // 5773,30 × 0,4 = 2309,32, and binary rounding must not push them over it. SIMPLES 3 exempts
    // the company from 106 and 109.
    runCases({
        {"payroll equal to revenue", "100", {emp("V0062", 850000), emp("V0037", 0)}},
        {"payroll above revenue",
         "100",
         {emp("V0062", 850001), emp("V0037", 0)},
         " 100: Salários, Participações e retiradas maior que as receitas. Favor retificar ou "
         "justificar.",
         J,
         {"dbC006V0021", "dbc006V0021A", "dbC006V0022", "dbC006V0023", "dbC006V0024", "dbC006V0025",
          "dbC007V0037", "dbC014V0061", "dbC014V0062", "dbC014V0063"}},
        {"other revenue covers it", "100", {emp("V0062", 850001), emp("V0037", 1)}},
        {"social security above salaries",
         "101",
         {emp("V0064", 150001), emp("V0063", 0)},
         " 101: Despesas com Previdência maior que Salários e Retiradas.",
         P,
         {"dbC014V0061", "dbC014V0063", "dbC014V0064"}},
        {"withdrawals count", "101", {emp("V0064", 150001), emp("V0063", 1)}},
        {"FGTS above salaries",
         "102",
         {emp("V0065", 150001)},
         " 102: Despesas com FGTS maior  que Salários.",
         P,
         fgts},
        {"both charges above salaries",
         "103",
         {emp("V0064", 100000), emp("V0065", 50001), emp("V0063", 0)},
         " 103: Despesas com FGTS mais Previdência maior que Salários e Retiradas.",
         P,
         {"dbC014V0061", "dbC014V0063", "dbC014V0064", "dbC014V0065"}},
        {"social security of exactly 6 %", "106", {emp("V0064", 9000), emp("V0063", 0)}},
        {"social security of exactly 40 %", "106", {emp("V0064", 60000), emp("V0063", 0)}},
        {"social security of exactly 40 % with cents",
         "106",
         {emp("V0061", 5773.30), emp("V0063", 0), emp("V0064", 2309.32)}},
        {"social security below 6 %",
         "106",
         {emp("V0064", 8000), emp("V0063", 0)},
         social.arg(QStringLiteral("5,33")),
         J,
         socialSecurity},
        {"social security above 40 %",
         "106",
         {emp("V0064", 75000), emp("V0063", 0)},
         social.arg(QStringLiteral("50,00")),
         J,
         socialSecurity},
        {"Simples pays no social security on payroll",
         "106",
         {cad("SIMPLES", "3"), emp("V0064", 8000)}},
        {"regime left empty", "106", {cad("SIMPLES", ""), emp("V0064", 8000)}},
        {"no social security",
         "109",
         {emp("V0064", 0)},
         " 109: Ausência de Contribuições para a Previdência Social. Favor retificar ou "
         "justificar.",
         J,
         socialSecurity},
        {"no social security in the Simples", "109", {cad("SIMPLES", "3"), emp("V0064", 0)}},
        {"private pension without social security",
         "111",
         {cad("SIMPLES", "4"), emp("V0064", 0), emp("V0066", 500)},
         " 111: Sem despesas com Previdência Social e com despesas com Previdência Privada.",
         P,
         {"dbC004Simples", "dbC014V0064", "dbC014V0066"}},
        {"FGTS of exactly 6 %", "107", {emp("V0065", 9000)}},
        {"FGTS of exactly 16 %", "107", {emp("V0065", 24000)}},
        {"FGTS of exactly 6 % with cents", "107", {emp("V0061", 4314.00), emp("V0065", 258.84)}},
        {"FGTS below 6 %",
         "107",
         {emp("V0065", 8000)},
         fgtsLine.arg(QStringLiteral("5,33")),
         J,
         fgts},
        {"FGTS above 16 %",
         "107",
         {emp("V0065", 30000)},
         fgtsLine.arg(QStringLiteral("20,00")),
         J,
         fgts},
        {"no FGTS",
         "108",
         {emp("V0065", 0)},
         " 108: Ausência de FGTS. Favor retificar ou justificar.",
         J,
         fgts},
        {"FGTS without salaries",
         "110",
         {emp("V0061", 0)},
         " 110: Despesas com FGTS sem despesas com Salários e Participações.",
         P,
         fgts},
        {"payroll PIS of exactly 2 %", "305", {emp("V0068A", 3000)}},
        {"payroll PIS of exactly 2 % with cents",
         "305",
         {emp("V0061", 6429.00), emp("V0068A", 128.58)}},
        {"payroll PIS above 2 %",
         "305",
         {emp("V0068A", 3001)},
         " 305: PIS sobre folha de pagamento incompatível com salários . Favor retificar ou "
         "justificar.",
         J,
         {"dbc014V0061", "dbc014V0068A"}},
    });
}

TEST(PersonnelRules, JustificationSilencesOnlyJustifiableAndConfirmableRules)
{
    // V0061 at 18610020 breaks the limits of 104 and 105 together, so one value shows a
    // justification honoured for the first and ignored for the second.
    const JustifiedRun run = runJustified(
        {"075", "104", "105", "108"}, {emp("V0006", 0), emp("V0007", 9), emp("V0061", 18610020)});
    EXPECT_FALSE(run.codes.contains(QStringLiteral("075")));
    EXPECT_FALSE(run.codes.contains(QStringLiteral("104")));
    // 105 is reported despite its stored justification, which is not deleted either.
    EXPECT_TRUE(run.codes.contains(QStringLiteral("105")));
    // 108 no longer holds: its justification goes.
    EXPECT_EQ(run.deleted, QStringList{QStringLiteral("108")});
}

TEST(PersonnelRules, HelpTextsNameTheYearAndTheAnnualMinimumSalary)
{
    MemoryCritiqueEnvironment env;
    // No check is run here: help texts are ready once the object is built with its year.
    TCriticaCQOVINF critique(env, QStringLiteral("2023"));
    // 17160 is the annual amount behind the averages above, 9 × 17160 = 154440. If it changes for
    // 2023, the limits in the case tables have to change with it.
    EXPECT_TRUE(critique.AjudaErro(104).contains(
        QStringLiteral("igual a R$ 17160,00, e corresponde a soma dos salários mínimos vigentes em "
                       "2023, incluindo o 13º salário. \r\nRever")));
    EXPECT_TRUE(critique.AjudaErro(105).endsWith(
        QStringLiteral("anual de 2023, mais o 13º salário é igual a R$ 17160,00.")));
    // Covers the seam between the rule's own text and the closing instruction on how to justify,
    // line break included.
    EXPECT_TRUE(critique.AjudaErro(311).endsWith(QStringLiteral(
        "meses do ano \r\nCaso a informação esteja correta, clicar no botão \"JUSTIFIQUE\", e o "
        "sistema abrirá um campo específico para que seja feita a justificativa.")));
}
