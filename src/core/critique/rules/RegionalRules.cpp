/*
 * Checks the regional part of a company's return, the persons, salaries, local units and revenue
 * of each federative unit, against the economic chapters, against each other and against the
 * previous year. regionalRuleBook ties the texts in catalogue to one function per rule. A rule
 * reads its amounts from the row sets of the TCriticaCQOV it receives, gets a Verdict and hands it
 * back to the same object to be reported. Rules that run per state go through forEachUnit, which
 * gives the units consecutive codes starting at the family's base. The four offsets tie variables,
 * labels, control names and the argument lists of stateFamilies together, so a change to one of
 * them reaches all of these.
 */
#include "core/critique/rules/RegionalRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/ComparedAmounts.h"
#include "core/critique/rules/LimitComparison.h"
#include "core/critique/rules/RuleText.h"
#include "formats/common/FederativeUnits.h"

#include <array>

namespace
{

using ComparedAmounts::presentWithout;
using LimitComparison::times;

// For the unit of index i its regionalization variables are V0(offset + i).
constexpr int personsOffset = 122;
// The offsets lie 28 apart: 27 units and then the block's total. The totals that the rules read by
// name are therefore V0150 for persons, V0178 for salaries, V0206 for local units and V0234 for
// revenue.
constexpr int salariesOffset = 150;
constexpr int localUnitsOffset = 178;
constexpr int revenueOffset = 206;

// "V0123" … "V0234", named once: the families read them for every unit of every run.
const QString& variable(int number)
{
    // The extra 1 in the loop bound takes in the total after the last revenue unit: 206 + 27 + 1 =
    // 234. The list is built on the first call and lives as long as the program, which is why a
    // reference to its elements can be returned.
    static const QStringList names = [] {
        QStringList list;
        for (int n = personsOffset + 1; n <= revenueOffset + FederativeUnits::count + 1; ++n)
            list << QStringLiteral("V0") + QString::number(n);
        return list;
    }();
    // The first name belongs to number 123, so V0151, the salaries of unit 1, is found at index
    // 151 - 122 - 1 = 28. The number has to lie between 123 and 234, because at() does not accept
    // an index outside the list.
    return names.at(number - personsOffset - 1);
}

// Units count from 1: a unit of 0 would read the total of the block before, or fall off the list
// for persons.
double unitValue(const RowValues& row, int offset, int unit)
{
    return row.number(variable(offset + unit));
}

// How a unit's amount is named among the compared figures.
enum class Naming {
    // The enumerators serve as indexes into the endings in unitLabel, so both must keep the same
    // order, and a new naming needs its ending there and a larger array size.
    Plain,            // "Código 123"
    ThisYear,         // "Código 123 (ano atual)"
    LastYear,         // "Código 123 (ano anterior)"
    WithOtherRevenue, // "Código 207 + código 035"
};

// The names, made once like the variables' and handed out as views of that
// storage, which copy without counting references: the families name the
// amounts of every unit on every run.
QString unitLabel(Naming naming, int number)
{
    // One list per naming, each covering the same numbers as variable(), so the same index
    // arithmetic applies. Naming::LastYear with number 123 gives "Código 123 (ano anterior)", from
    // list 2 at index 0.
    static const std::array<QStringList, 4> labels = [] {
        const std::array<QString, 4> endings{QString(), QStringLiteral(" (ano atual)"),
                                             QStringLiteral(" (ano anterior)"),
                                             QStringLiteral(" + código 035")};
        std::array<QStringList, 4> lists;
        for (std::size_t k = 0; k < lists.size(); ++k) {
            for (int n = personsOffset + 1; n <= revenueOffset + FederativeUnits::count + 1; ++n)
                lists[k] << QStringLiteral("Código ") + QString::number(n) + endings[k];
        }
        return lists;
    }();
    const QString& label = labels[std::size_t(naming)].at(number - personsOffset - 1);
    // The returned string does not own its characters. It stays valid because the static lists are
    // const and are never changed after they are built; returning a view of a local string in this
    // way would leave it dangling.
    return QString::fromRawData(label.constData(), label.size());
}

// The unit's amount with its name, as a family compares it.
Figure unitFigure(const RowValues& row, int offset, int unit, Naming naming = Naming::Plain)
{
    // The label and the value come from the same offset and unit, so a figure cannot show the code
    // of one amount with the value of another.
    return {unitLabel(naming, offset + unit), unitValue(row, offset, unit)};
}

// The prefix already ends in "V0", so "dbC021V0" with the salaries offset and unit 1 gives
// "dbC021V0151".
QString control(const QString& prefix, int offset, int unit)
{
    return prefix + QString::number(offset + unit);
}

// The four controls of a unit: persons and salaries in chapter 021, local
// units and revenue in chapter 022, with the prefixes as each rule writes them.
QStringList unitControls(const QString& prefix021, const QString& prefix022, int unit)
{
    // The order is fixed as persons, salaries, local units, revenue, whatever order the calling
    // rule compares them in.
    return {control(prefix021, personsOffset, unit), control(prefix021, salariesOffset, unit),
            control(prefix022, localUnitsOffset, unit), control(prefix022, revenueOffset, unit)};
}

// Runs a per-state check for every unit in order under the code of the unit;
// the check's verdict holds the unit's figures. The message (the family's title
// filled with the unit's abbreviation) and the controls are built only for a
// unit that reports: most units of most runs don't.
template <typename Check, typename Controls>
void forEachUnit(TCriticaCQOV& c, qint32 base, ErrorKind kind, Check check, Controls controls)
{
    // The title is looked up once under the base code, because the catalogue has a single entry
    // per family and none for the codes of the later units.
    const QString title = c.TituloErro(base);
    const QStringList& units = FederativeUnits::abbreviations();
    for (int i = 1; i <= FederativeUnits::count; ++i) {
        // Unit 1 takes the base code itself. In family 121 the 27 units take 121 to 147, and 148
        // is already the base of the next family, so bases must stay at least 27 apart.
        const qint32 code = base + i - 1;
        const Verdict verdict = check(i);
        const bool fires = verdict.fails;
        // replace() changes the string it is called on, so it works on a copy and leaves the title
        // intact for the next unit. It fills every "%s" with the same abbreviation, including both
        // of them in the title of 176.
        const QString message =
            fires ? QString(title).replace(QStringLiteral("%s"), units.at(i - 1)) : QString();
        const QStringList fields = fires ? controls(i) : QStringList();
        // The verdict is handed over for passing units too, with an empty message and no fields.
        // Skipping them would leave a justification stored for a unit that no longer fails.
        if (kind == ErrorKind::Justifiable)
            c.ReportaJustificativa(code, verdict, message, fields);
        else
            c.ReportaErro(code, verdict, message, fields);
    }
}

// The texts depend on the survey year, which must be written with four digits: "2007" gives "07"
// for the short dates and "2006" for the previous year.
QList<CatalogueEntry> catalogue(const QString& year)
{
    using namespace RuleText;
    const QString y = year.mid(2, 2);
    const QString previous = QString::number(year.toInt() - 1);
    // Families are listed under their base code only. The placeholders in their long texts stay
    // unfilled here, and their order is what the lists in stateFamilies follow, so a text and its
    // list must be changed together.
    return {
        {53,
         QStringLiteral(
             "Empresa sem Unidades Locais de revenda de mercadorias ou de comissão sobre "
             "vendas em dados de regionalização"),
         QStringLiteral("Preenchimento obrigatório.\r\nRegistrar pelo menos um dos códigos dos "
                        "estabelecimentos com receita de revenda ou de representação comercial no "
                        "capítulo 21.")},
        {54,
         QStringLiteral("Empresa com Receita Bruta de revenda de mercadorias ou de comissão sobre "
                        "vendas e sem Dados de Regionalização de Receita"),
         QStringLiteral("Preenchimento obrigatório.\r\nRegistrar pelo menos um dos códigos da "
                        "Receita Bruta de Revenda ou de comissão sobre vendas no capítulo 21.")},
        {77,
         QStringLiteral("PO em 31/12/") + y +
             QStringLiteral(" diferente do Pessoal Ocupado em Dados de Regionalização"),
         withClosing(QStringLiteral("O registro de total de Pessoas Ocupadas em 31-12-") + y +
                         QStringLiteral(" (capítulo 05 código 020) tem que ser igual ao total de "
                                        "Pessoal Ocupado em 31-12-") +
                         year + QStringLiteral(" (capítulo 20 código 150)"),
                     rectify())},
        {78,
         QStringLiteral("Receita Bruta de Revenda mais Receita Bruta de Comissões sobre venda "
                        "diferente da Receita Bruta da Regionalização"),
         QStringLiteral("O registro de Receita Bruta de Revenda de Mercadorias (capítulo 06 código "
                        "021 + 021A) tem que ser igual a Receita Bruta de Revenda no Ano (capítulo "
                        "21 código 234) nos Dados de Regionalização.\r\nRever o preenchimento dos "
                        "códigos 021 e 021A  e do código 234.")},
        {99,
         QStringLiteral("Salários, Participações e Retiradas diferente dos Salários de "
                        "Regionalização"),
         QStringLiteral("A soma dos registros de Salário, Participações e Retiradas (código 061) "
                        "mais Participações nos Lucros e Honorários da Diretoria (código 062) mais "
                        "Retiradas Pró-labore do Proprietário ou Sócios (código 063) do capítulo "
                        "13, tem que ser igual ao total de Salários, Retiradas e Outras "
                        "Remunerações no ano (capítulo 20 código 178).")},
        {121,
         QStringLiteral("Empresa da UF: %s com PO em 31/12 e sem Salário, Participações e "
                        "Retiradas"),
         withClosing(QStringLiteral("Há registro de pessoal ocupado em %s (capítulo 20 código %d) "
                                    "sem registro de salários, retiradas e outras remunerações em "
                                    "%s (capítulo 20 código %d)."),
                     justifyIfCorrect())},
        {148, QStringLiteral("Empresa da UF: %s sem Receita ou Receita sem UL"),
         withClosing(QStringLiteral("Empresa com UL´s  em %0:s (código %1:d) sem registro de "
                                    "receita bruta de revenda no ano em %0:s (código %2:d) ou "
                                    "empresa com receita de revenda em %0:s (código %2:d)  sem UL "
                                    "em %0:s (código %1:d). "),
                     rectify())},
        {175, QStringLiteral("Nº excessivo de Unidades Locais de Revenda"),
         QStringLiteral("O total de estabelecimentos informado pela empresa (capítulo 21 código "
                        "206)  é maior que 300.\r\nCaso as informações estejam corretas, clicar no "
                        "botão \"CONFIRMA\" e o sistema abrirá um campo específico para que seja "
                        "feita a confirmação dos dados.")},
        {176, QStringLiteral("Empresa da UF: %s sem dados de Regionalização na UF: %s"),
         withClosing(QStringLiteral("Empresa com Sede na Unidade da Federação %0:s (capítulo 03 "
                                    "item 12) sem registro nos dados de regionalização em %0:s "
                                    "(capítulos 20 e 21 códigos %1:d, %2:d, %3:d e %4:d)."),
                     justifyIfCorrect())},
        {203,
         QStringLiteral("Empresa da UF: %s com Receita/Unidade Local sem PO/Salários em "
                        "Regionalização"),
         withClosing(QStringLiteral("Há registro de Estabelecimentos/Receita Bruta em %0:s "
                                    "(capítulo 21 códigos %1:d e %2:d) sem registro de Pessoal "
                                    "Ocupado/Salários em %0:s (capítulo 20 códigos %3:d e %4:d)."),
                     justifyIfCorrect())},
        {239,
         QStringLiteral("Número de Pessoal Ocupado informado igual ao número de Unidade Local"),
         withClosing(
             QStringLiteral("O total de Pessoal Ocupado (capítulo 20 código 150) é igual ao "
                            "total de Estabelecimentos com Receita de Revenda (capítulo 21 "
                            "código 206). "),
             justifyIfCorrect())},
        {240, QStringLiteral("Número de Unidade Local maior que total de PO"),
         withClosing(QStringLiteral("O total de estabelecimentos com Receita de Revenda (capítulo "
                                    "21 código 206) é maior que o total do Pessoal Ocupado "
                                    "(capítulo 20 código 150). "),
                     justifyIfCorrect())},
        {246,
         QStringLiteral("Receita Líquida de ") + year +
             QStringLiteral(" inconsistente em relação a Receita Líquida de ") + previous,
         withClosing(QStringLiteral("A Receita Líquida informada em ") + year +
                         QStringLiteral(" (capítulo 06 código 030) apresenta um crescimento "
                                        "superior a 50% ou um decréscimo eqüivalente a menos de "
                                        "50% do valor da Receita Líquida de ") +
                         previous + QStringLiteral(" (capítulo 06 código 030A)"),
                     justifyIfCorrect())},
        {247,
         QStringLiteral("Receita Líquida de ") + year +
             QStringLiteral(" igual a Receita Líquida de ") + previous,
         withClosing(QStringLiteral("A Receita Líquida informada em ") + year +
                         QStringLiteral(" (capítulo 06 código 030) é igual a Receita líquida "
                                        "informada em ") +
                         previous + QStringLiteral(" (capítulo 06 código 030A)"),
                     rectify())},
        {258,
         QStringLiteral("UF: %s com dados de regionalização no ano anterior sem dados de "
                        "regionalização no ano de referência ou vice-versa."),
         QStringLiteral(
             "Há informações para dados de  regionalização de %0:s no ano  de "
             "referência da  pesquisa (códigos %1:d, %2:d, %3:d e %4:d) sem informação "
             "no ano anterior (%1:d A, %2:d A, %3:d A e %4:d A)  ou vice-versa. \r\nSe a "
             "empresa deixou de regionalizar os dados do ano anterior, clique no botão "
             "\"JUSTIFIQUE\" e O sistema abrirá um campo específico para que sejam "
             "informados os dados de PessoalOcupado, Salários, Número de "
             "Estabelecimentos e Receita do ano anterior ou, neste mesmo campo, faça  a "
             "justificativa para a ausência de informações no ano anterior ou no ano de "
             "referência.")},
    };
}

// Either kind of revenue is enough, and any value other than zero counts, a negative one included.
bool hasResaleOrCommissionRevenue(const RowValues& emp)
{
    return emp.number(QStringLiteral("V0021")) != 0 || emp.number(QStringLiteral("V021A")) != 0;
}

// Totals against the economic chapters

void rule053(TCriticaCQOV& c)
{
    // The rule looks at the total of local units, not at the single states. The message is left
    // empty because this title has no placeholder to fill, unlike the titles of the state
    // families.
    c.ReportaErro(
        53, hasResaleOrCommissionRevenue(c.emp()) && c.reg().number(QStringLiteral("V0206")) == 0,
        {}, {QStringLiteral("dbc022V0206")});
}

void rule054(TCriticaCQOV& c)
{
    // Same condition as rule 053 but on the revenue total, so a company with neither local units
    // nor regional revenue fails both. The control of V0035 is listed as well, though its value is
    // not part of the test.
    c.ReportaErro(
        54, hasResaleOrCommissionRevenue(c.emp()) && c.reg().number(QStringLiteral("V0234")) == 0,
        {}, {QStringLiteral("dbC022V0234"), QStringLiteral("dbC007V0035")});
}

void rule077(TCriticaCQOV& c)
{
    // The two persons totals come from different row sets, emp() for the economic chapters and
    // reg() for the regional data, and the labels show the user which code each figure belongs to.
    c.ReportaErro(77,
                  ComparedAmounts::sumDiffers(
                      {QStringLiteral("Código 020"), c.emp().number(QStringLiteral("V0020"))},
                      {QStringLiteral("Código 150"), c.reg().number(QStringLiteral("V0150"))}),
                  {}, {QStringLiteral("dbC005V0020"), QStringLiteral("dbC021V0150")});
}

void rule078(TCriticaCQOV& c)
{
    const RowValues& e = c.emp();
    // The two revenues are added before the comparison because the regional total covers both: 700
    // in 021 and 300 in 021A call for 1000 in 234.
    c.ReportaErro(78,
                  ComparedAmounts::sumDiffers(
                      {QStringLiteral("Soma dos códigos 021 + 021A"),
                       e.number(QStringLiteral("V0021")) + e.number(QStringLiteral("V021A"))},
                      {QStringLiteral("Código 234"), c.reg().number(QStringLiteral("V0234"))}),
                  {},
                  {QStringLiteral("dbC006V0021"), QStringLiteral("dbC006V0021A"),
                   QStringLiteral("dbC022V0234")});
}

void rule099(TCriticaCQOV& c)
{
    const RowValues& e = c.emp();
    // Three payroll amounts face one regional total: 100 in 061, 20 in 062 and 30 in 063 call for
    // 150 in 178. All four controls are listed, since the difference may come from any of them.
    c.ReportaErro(99,
                  ComparedAmounts::sumDiffers(
                      {QStringLiteral("Soma dos códigos 061 + 062 + 063"),
                       e.number(QStringLiteral("V0061")) + e.number(QStringLiteral("V0062")) +
                           e.number(QStringLiteral("V0063"))},
                      {QStringLiteral("Código 178"), c.reg().number(QStringLiteral("V0178"))}),
                  {},
                  {QStringLiteral("dbC014V0061"), QStringLiteral("dbC014V0062"),
                   QStringLiteral("dbC014V0063"), QStringLiteral("dbC021V0178")});
}

// Rules per federative unit

void rule121(TCriticaCQOV& c)
{
    const QString prefix = QStringLiteral("dbC021V0");
    // The order of the two lists matters: the first holds what is present, the second what is then
    // missing. Only persons without salaries is looked for, so salaries without persons go
    // unreported by this rule.
    forEachUnit(
        c, 121, ErrorKind::Justifiable,
        [&](int i) {
            return presentWithout({unitFigure(c.reg(), personsOffset, i)},
                                  {unitFigure(c.reg(), salariesOffset, i)});
        },
        [&](int i) {
            return QStringList{control(prefix, personsOffset, i),
                               control(prefix, salariesOffset, i)};
        });
}

void rule148(TCriticaCQOV& c)
{
    const QString prefix = QStringLiteral("dbC022V0");
    // V0035 is one amount for the whole company, not per state, so it is read once and used for
    // every unit.
    const double otherRevenue = c.emp().number(QStringLiteral("V0035"));
    forEachUnit(
        c, 148, ErrorKind::Plain,
        [&](int i) {
            const Figure units = unitFigure(c.reg(), localUnitsOffset, i);
            const Figure revenue = unitFigure(c.reg(), revenueOffset, i);
            const Figure revenueWithOther{unitLabel(Naming::WithOtherRevenue, revenueOffset + i),
                                          revenue.value + otherRevenue};
            // The two directions differ on purpose. Local units are satisfied by the state's
            // revenue or by V0035: with 2 units, revenue 0 and 500 in 035 the sum is 500 and
            // nothing is missing. The reverse check takes the state's revenue alone; with the sum,
            // an amount in 035 would demand local units in every state.
            return ComparedAmounts::anyFails(
                {presentWithout({units}, {revenueWithOther}), presentWithout({revenue}, {units})});
        },
        [&](int i) {
            return QStringList{control(prefix, localUnitsOffset, i),
                               control(prefix, revenueOffset, i), QStringLiteral("dbC007V0035")};
        });
}

void rule175(TCriticaCQOV& c)
{
    // A high count can be true, so the user is asked to confirm it instead of correcting it. The
    // limit of 300 is also written in the help text of entry 175, and the two must be changed
    // together.
    c.ReportaConfirmacao(175,
                         ComparedAmounts::amountAbove({QStringLiteral("Código 206"),
                                                       c.reg().number(QStringLiteral("V0206"))},
                                                      {QStringLiteral("Limite"), 300}),
                         {}, {QStringLiteral("dbC022V0206")});
}

void rule176(TCriticaCQOV& c)
{
    // Only the head office's unit can report; the others still pass a false
    // condition so that their stale justifications are deleted.
    const QString headOffice = c.cad().text(QStringLiteral("SGLUFEMP"));
    // The lambdas capture local variables by reference, which holds because forEachUnit calls them
    // before it returns and keeps neither of them.
    forEachUnit(
        c, 176, ErrorKind::Justifiable,
        [&](int i) {
            // The abbreviation must match exactly, letter case included. If the head office's
            // field is empty or holds something else, no unit matches and the whole family passes.
            if (FederativeUnits::abbreviations().at(i - 1) != headOffice)
                return Verdict{};
            const RowValues& r = c.reg();
            // The first list is empty because the condition, being the head office's state, has
            // already been tested above; only the missing amounts remain to be named.
            return presentWithout(
                {}, {unitFigure(r, personsOffset, i), unitFigure(r, salariesOffset, i),
                     unitFigure(r, localUnitsOffset, i), unitFigure(r, revenueOffset, i)});
        },
        [&](int i) {
            // The control of the head office's state comes first, since the mistake may lie there
            // and not in the four regional amounts.
            return QStringList{QStringLiteral("dbc03ASIGLUFEMP")} +
                   unitControls(QStringLiteral("dbC021V0"), QStringLiteral("dbC022V0"), i);
        });
}

void rule203(TCriticaCQOV& c)
{
    const RowValues& r = c.reg();
    forEachUnit(
        c, 203, ErrorKind::Justifiable,
        [&](int i) {
            // The lists go from establishments and revenue to persons and salaries; a state with
            // persons but no establishments is not what this rule reports.
            return presentWithout(
                {unitFigure(r, localUnitsOffset, i), unitFigure(r, revenueOffset, i)},
                {unitFigure(r, personsOffset, i), unitFigure(r, salariesOffset, i)});
        },
        [&](int i) {
            return unitControls(QStringLiteral("dbC021V0"), QStringLiteral("dbC022V0"), i);
        });
}

// Totals of local units and persons

QStringList personsAndUnitsControls()
{
    // Shared by rules 239 and 240, which compare the same two totals and so point to the same
    // fields.
    return {QStringLiteral("dbC021V0150"), QStringLiteral("dbC022V0206")};
}

void rule239(TCriticaCQOV& c)
{
    const double persons = c.reg().number(QStringLiteral("V0150"));
    const Verdict verdict = ComparedAmounts::amountsEqual(
        {QStringLiteral("Código 206"), c.reg().number(QStringLiteral("V0206"))},
        {QStringLiteral("Código 150"), persons});
    // One person in one local unit is an ordinary small company, and two zeros are equal without
    // saying anything, so equality counts only from more than one person: 1 and 1 passes, 5 and 5
    // is reported.
    c.ReportaJustificativa(239, verdict.onlyIf(persons > 1), {}, personsAndUnitsControls());
}

void rule240(TCriticaCQOV& c)
{
    const double persons = c.reg().number(QStringLiteral("V0150"));
    // With 6 local units and 4 persons the ratio is 1.5, above the limit of 1, and the rule
    // reports. Equal totals give exactly 1 and are left to rule 239.
    const Verdict verdict = ComparedAmounts::ratioAbove(
        {QStringLiteral("Código 206"), c.reg().number(QStringLiteral("V0206"))},
        {QStringLiteral("Código 150"), persons}, QStringLiteral("Estabelecimentos por pessoa"),
        times(1));
    // A ratio to zero persons has no meaning, so that case is dropped. The condition is applied to
    // the finished verdict, which means ratioAbove is called with zero persons as well.
    c.ReportaJustificativa(240, verdict.onlyIf(persons != 0), {}, personsAndUnitsControls());
}

// Comparisons with the previous year

// This year's net revenue and last year's; without last year's nothing is compared.
struct NetRevenues {
    // Both amounts come from the same row of the current return: last year's revenue is the V030A
    // the company states there, not a value from the previous year's row that rule 258 uses.
    Figure current;
    Figure previous;

    explicit NetRevenues(const RowValues& emp)
        : current{QStringLiteral("Código 030 (ano atual)"), emp.number(QStringLiteral("V0030"))},
          previous{QStringLiteral("Código 030 (ano anterior)"), emp.number(QStringLiteral("V030A"))}
    {
    }
    // Guards the ratios of rules 246 and 247, in which last year's revenue is the divisor. A zero
    // in the current year is still compared.
    bool comparable() const { return previous.value != 0; }
};

void rule246(TCriticaCQOV& c)
{
    const NetRevenues net(c.emp());
    // The bounds are one half and three halves of last year's revenue. With 1000 last year they
    // are 500 and 1500, so 1600 is reported for growth and 400 for decline. The help text states
    // the same 50%, so it has to follow any change here.
    const Verdict verdict = ComparedAmounts::ratioOutside(
        net.current, net.previous, QStringLiteral("Razão"), times(1, 2), times(3, 2));
    c.ReportaJustificativa(246, verdict.onlyIf(net.comparable()), {},
                           {QStringLiteral("dbC006V0030")});
}

void rule247(TCriticaCQOV& c)
{
    const NetRevenues net(c.emp());
    const Verdict verdict =
        ComparedAmounts::ratioEquals(net.current, net.previous, QStringLiteral("Razão"), times(1));
    // Reported as an error and not as a justifiable finding, in line with the catalogue text,
    // which closes with rectify(). Equal revenues give a ratio of 1, inside the bounds of rule
    // 246, so the two rules do not report the same pair.
    c.ReportaErro(247, verdict.onlyIf(net.comparable()), {}, {QStringLiteral("dbC006V0030")});
}

void rule258(TCriticaCQOV& c)
{
    // Without a previous-year row nothing is compared, and the family's
    // stored justifications are left alone.
    const std::optional<RowValues>& before = c.regAnterior();
    // This return must come before the lambda below is used, since the lambda dereferences the
    // optional without testing it again.
    if (!before)
        return;
    // Present means not null and not zero, so 0 and empty agree.
    const auto differs = [&](int offset, int unit) {
        // Only presence is compared, not size: 5 persons this year and 3 last year agree, while 5
        // and none differ, in whichever year the amount is missing.
        return ComparedAmounts::presenceDiffers(
            unitFigure(c.reg(), offset, unit, Naming::ThisYear),
            unitFigure(*before, offset, unit, Naming::LastYear));
    };
    forEachUnit(
        c, 258, ErrorKind::Justifiable,
        [&](int i) {
            // One differing amount out of the four is enough to report the state, even when the
            // other three are present in both years.
            return ComparedAmounts::anyFails({differs(personsOffset, i), differs(salariesOffset, i),
                                              differs(localUnitsOffset, i),
                                              differs(revenueOffset, i)});
        },
        [&](int i) {
            return unitControls(QStringLiteral("dbc021V0"), QStringLiteral("dbc022V0"), i);
        });
}

} // namespace

const RuleBook& regionalRuleBook()
{
    // Built on the first call and shared afterwards. The catalogue is passed as a function, not as
    // a finished list, because its texts need the year. Each code listed here has its entry in the
    // catalogue, and a family appears once, under its base.
    static const RuleBook book{
        catalogue,
        {
            {53, RuleGroup::Regionalizacao, rule053},
            {54, RuleGroup::Regionalizacao, rule054},
            {77, RuleGroup::Cruzada, rule077},
            {78, RuleGroup::Cruzada, rule078},
            {99, RuleGroup::Cruzada, rule099},
            {121, RuleGroup::Regionalizacao, rule121},
            {148, RuleGroup::Regionalizacao, rule148},
            {175, RuleGroup::Regionalizacao, rule175},
            {176, RuleGroup::Cruzada, rule176},
            {203, RuleGroup::Regionalizacao, rule203},
            {239, RuleGroup::Regionalizacao, rule239},
            {240, RuleGroup::Regionalizacao, rule240},
            {246, RuleGroup::Economica, rule246},
            {247, RuleGroup::Economica, rule247},
            {258, RuleGroup::AnoAnterior, rule258},
        },
    };
    return book;
}

const QList<StateFamily>& stateFamilies()
{
    // Each list follows the arguments of the family's long text in order: 0 stands where the text
    // takes the state's abbreviation, an offset where it takes a code number. Text 121 alternates
    // name, code, name, code, hence the two zeros; for unit 3 its codes are 125 and 153. Family
    // 203 names local units and revenue before persons and salaries, so its offsets are in that
    // order too.
    static const QList<StateFamily> families{
        {121, {0, personsOffset, 0, salariesOffset}},
        {148, {0, localUnitsOffset, revenueOffset}},
        {176, {0, personsOffset, salariesOffset, localUnitsOffset, revenueOffset}},
        {203, {0, localUnitsOffset, revenueOffset, personsOffset, salariesOffset}},
        {258, {0, personsOffset, salariesOffset, localUnitsOffset, revenueOffset}},
    };
    return families;
}

// Finds the family and the unit, counted from 1, behind a reported code. Code 150 belongs to
// family 148 and is unit 150 - 148 + 1 = 3. Code 175 lies between two families and gives no
// result, as do the codes of the rules on totals. The ranges do not overlap, so the first match is
// the only one, and the pointer returned stays valid because the list is static.
std::optional<StateFamilyCode> stateFamilyOf(qint32 code)
{
    for (const StateFamily& family : stateFamilies()) {
        if (code >= family.base && code < family.base + FederativeUnits::count)
            return StateFamilyCode{&family, code - family.base + 1};
    }
    return std::nullopt;
}
