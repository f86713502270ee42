/*
 * Checks the revenue rules of the questionnaire critique by changing a few answers of a company
 * that otherwise passes them, then looking for one error code at a time. Table rows carry a name,
 * a code, the edits and, where the error is expected, its full title and the controls it points
 * to; a row that stops after the edits is the quiet side of the rule. The first test guards the
 * starting point for the others, because a row proves something only if its code is absent before
 * the edits. The amounts in the rows depend on the fixture's own values, so changing the fixture
 * shifts the boundaries tested here. The closing tests cover stored justifications and the
 * catalogue's wording.
 */
#include "RuleCases.h"
#include "core/critique/TCriticaCQOVINF.h"

#include <gtest/gtest.h>

using namespace RuleCases;

namespace
{

// Controls for rules that weigh total gross revenue: resale, commission and the other activities.
// Rows append their own fields, as 086 does with V0028. The prefix is spelled dbC006 here but
// dbc006 in other lists; QString equality is case-sensitive, so keep each spelling as it stands.
const QStringList gross{"dbC006V0021", "dbC006V0021A", "dbC006V0022",
                        "dbC006V0023", "dbC006V0024",  "dbC006V0025"};
// Shared by 082 and 088, which relate gross resale, its deductions and net resale. With resale of
// 1000000 and deductions of 100000, net resale of 899999 falls under the remaining 900000 and
// raises 088, while 1000000 raises 082 because the deductions left no trace.
const QStringList deductions{"dbC006V0021", "dbC006V0026", "dbC006V0027",
                             "dbC006V0028", "dbC006V0029", "dbC008V0040"};
// Shared by the two turnover ceilings, 338 and 339. V0026 is listed because it is subtracted
// before the comparison, which is why the boundary rows exceed the ceiling by 3500: 4803500 - 3500
// = 4800000.
const QStringList threshold{"dbc004SIMPLES", "dbc006V0021", "dbc006V0021A", "dbc006V0022",
                            "dbc006V0023",   "dbc006V0024", "dbc006V0025",  "dbc006V0026"};
// The wording of 046 does not depend on the activity code, but its controls do, so the rows share
// this text and list their own fields. The leading space and the number belong to the expected
// title.
const QString residualTitle = QStringLiteral(
    " 046: Empresa no âmbito da QOV sem Receita bruta de revenda de mercadorias ou sem Receita "
    "Bruta de Comissões sobre vendas e com valor Residual nesses 2 tipos de Receitas.");
// Common middle part of titles 332 to 335. It ends in a comma and a space because the loop that
// builds those cases appends the ending specific to each code.
const QString agentTitle =
    QStringLiteral("Código CNAE de representante comercial, com receita exclusivamente de comissão "
                   "sobre vendas de representação comercial, ");
// A representative living on commission alone, declaring no goods.
const QList<Edit> commissionOnly{cad("CNAE", "4619"), emp("V0021", 0), emp("V021A", 50000),
                                 emp("V0046", 0),     emp("V0050", 0), emp("V0055", 0),
                                 emp("V0060", 0)};

} // namespace

// Precondition for the tables below: an unedited fixture must raise none of their codes, or a row
// could find its error without its edits having caused it. Codes outside the list are not checked.
TEST(RevenueRules, FixturePasses)
{
    CritiqueFixture f;
    // A code newly tested in this suite needs an entry here too. Codes are compared as zero-padded
    // strings, so 35 must be written "035".
    const QStringList mine{"035", "036", "037", "043", "044", "045", "046", "047", "048",
                           "080", "081", "082", "083", "084", "086", "087", "088", "089",
                           "090", "092", "117", "118", "119", "120", "237", "250", "251",
                           "252", "254", "301", "306", "319", "326", "328", "329", "331",
                           "332", "333", "334", "335", "338", "339"};
    for (const QString& code : f.codes())
        EXPECT_FALSE(mine.contains(code)) << code.toStdString();
}

// The limits for small revenue are inclusive: 254 fires at 10000 and is quiet at 10000.01, while
// 046 and 328 fire at 100 and are quiet at 100.01. Rule 329 is strict instead, so commission of
// 1000000 against resale of 1000000 passes and 1000001 does not.
TEST(RevenueRules, SituationAndPresenceOfRevenue)
{
    // The activity code decides which revenue 046 looks at. The fixture's own activity is judged
    // on resale and 4612 on commission, whereas 4530 needs both to be residual: resale of 50
    // passes there once commission is 5000. Code 4612 also exempts a company from 329, since an
    // agent is expected to earn more commission than resale.
    runCases({
        {"no persons at 31-12",
         "035",
         {emp("V0020", 0)},
         " 035: Empresa em operação sem Pessoal Ocupado em 31-12-23. Favor retificar ou "
         "justificar.",
         J,
         {"dbC004SitCad", "dbC005V0020"}},
        {"stopped with persons",
         "036",
         {cad("SITCAD", "03")},
         " 036: Situação Cadastral Paralisada ou Extinta, com PO em 31-12-23. Favor retificar ou "
         "justificar.",
         J,
         {"dbC004SitCad", "dbC005V0020"}},
        {"extinct with persons",
         "036",
         {cad("SITCAD", "04")},
         " 036: Situação Cadastral Paralisada ou Extinta, com PO em 31-12-23. Favor retificar ou "
         "justificar.",
         J,
         {"dbC004SitCad", "dbC005V0020"}},
        {"no resale nor commission",
         "037",
         {emp("V0021", 0)},
         " 037: Empresa sem Receitas de Revenda de Mercadorias e sem Comissão sobre vendas em "
         "31-12-2023.",
         P,
         {"dbC004SitCad", "dbC006V0021", "dbC006V0021A"}},
        {"commission alone is revenue", "037", {emp("V0021", 0), emp("V021A", 5000)}},
        {"revenue of exactly 10000",
         "254",
         {emp("V0021", 10000)},
         " 254: Situação Cadastral incompatível com declaração de Receita Bruta de Revenda ou de "
         "comissão sobre venda. Favor retificar ou justificar.",
         J,
         {"dbC004SitCad", "dbC006V0021", "dbC006V0021A"}},
        {"revenue of 10000,01", "254", {emp("V0021", 10000.01)}},
        {"resale of exactly 100",
         "046",
         {emp("V0021", 100)},
         residualTitle,
         P,
         {"dbc03ACnae", "dbc006V0021"}},
        {"resale of 100,01", "046", {emp("V0021", 100.01)}},
        {"agent with residual commission",
         "046",
         {cad("CNAE", "4612"), emp("V021A", 100)},
         residualTitle,
         P,
         {"dbc03ACnae", "dbc006V0021A"}},
        {"parts trade with both residual",
         "046",
         {cad("CNAE", "4530"), emp("V0021", 100)},
         residualTitle,
         P,
         {"dbc03ACnae", "dbc006V0021", "dbc006V0021A"}},
        {"parts trade living on commission",
         "046",
         {cad("CNAE", "4530"), emp("V0021", 50), emp("V021A", 5000)}},
        {"net revenue of exactly 100",
         "328",
         {emp("V0030", 100)},
         " 328: Empresa com valor residual nas variáveis de receita.",
         P,
         {"dbc006V0030"}},
        {"net revenue of 100,01", "328", {emp("V0030", 100.01)}},
        {"more commission than resale",
         "329",
         {emp("V021A", 1000001)},
         " 329: Empresa comercial com situação cadastral 01, 02 ou 04, apresenta Receita Bruta de "
         "Revenda menor que Receita de Comissões.. Favor retificar ou justificar.",
         J,
         {"dbC004SitCad", "dbc006V0021", "dbc006V0021A"}},
        {"as much commission as resale", "329", {emp("V021A", 1000000)}},
        {"agent may earn more commission", "329", {cad("CNAE", "4612"), emp("V021A", 1000001)}},
    });
}

// A company linked under form 03 may report no revenue, provided the root of the company it is
// linked to is complete. The two runs differ only in that root, eight digits against seven, so the
// length alone decides whether the errors appear.
TEST(RevenueRules, LinkedCompanyEscapesTheRevenueDuties)
{
    // Gross, net and resale amounts are all cleared so that 037, 046 and 328 would each fire
    // without the exemption; leaving V0030 filled would keep 328 quiet for the wrong reason.
    const QList<Edit> noRevenue{emp("V0021", 0), emp("V0030", 0), emp("V0038", 0), emp("V0040", 0)};
    // Class template deduction turns both literals into const char*, so the pairs have one type
    // despite the different string lengths, as a braced list in a range-for requires.
    for (const auto& [root, escapes] : {std::pair{"44555666", true}, std::pair{"4455566", false}}) {
        SCOPED_TRACE(root);
        CritiqueFixture f;
        apply(f, noRevenue + QList<Edit>{cad("OUTFORMASLIG", "03"), cad("RAIZLIG", root)});
        const QStringList codes = f.codes();
        // The negation lets one assertion serve both runs: with the full root each code must be
        // absent, with the short one each must be present.
        for (const char* code : {"037", "046", "328"})
            EXPECT_EQ(codes.contains(QString::fromLatin1(code)), !escapes) << code;
    }
}

// Covers which taxes each regime owes and how large they may be. An empty regime is not treated
// alike everywhere: 045 ignores it, while 306 counts it as outside Simples and demands PIS. A
// V0028 that was never typed, passed as a null QVariant, raises 045 just as a missing tax does.
TEST(RevenueRules, TaxRegimeAndTaxes)
{
    // Percentage limits are strict and must tolerate cents. For 086, 2 % of 1000000 is 20000, and
    // 20000.004 still passes, so an excess below a cent does not count; 2 % of 51206.50 is
    // 1024.13, a value that binary doubles cannot hold exactly. For 237, V0027 of 333500 plus the
    // 16500 already in the fixture gives 350000, exactly 35 %, and one more unit fires. In the
    // version with cents, V0028 is cleared so that 1024.38 stands alone against 2926.80.
    runCases({
        {"Simples without its tax",
         "043",
         {cad("SIMPLES", "3")},
         " 043: Optante do SIMPLES Nacional sem dedução dos impostos (simples). Favor retificar ou "
         "justificar.",
         J,
         {"dbC004Simples", "dbC006V0029"}},
        {"profit regime without ICMS",
         "044",
         {emp("V0027", 0)},
         " 044: Empresa com receita bruta de revenda optante do Lucro Real ou Lucro Presumido ou "
         "Arbitrado sem ICMS. Favor retificar ou justificar.",
         J,
         {"dbC004Simples", "dbC006V0021", "dbC006V0027"}},
        {"profit regime with PIS never typed",
         "045",
         {emp("V0028", QVariant())},
         " 045: Empresa optante do Lucro Real ou Lucro Presumido ou Arbitrado sem PIS/PASEP. Favor "
         "retificar ou justificar.",
         J,
         {"dbC004Simples", "dbC006V0028"}},
        {"regime left empty", "045", {cad("SIMPLES", ""), emp("V0028", 0)}},
        {"commission without ISS",
         "301",
         {emp("V021A", 5000)},
         " 301: Empresa com comissão sobre vendas optante do Lucro Real ou Lucro Presumido ou "
         "Arbitrado sem ISS. Favor retificar ou justificar.",
         J,
         {"dbc004SIMPLES", "dbc006V0021A", "dbc006V0029"}},
        {"empty regime counts as not Simples",
         "306",
         {cad("SIMPLES", ""), emp("V0028", 0)},
         " 306: Recolhimento do PIS/PASEP não declarado e não optante do Simples Nacional. Favor "
         "retificar ou justificar.",
         J,
         {"dbc006V0028", "dbc004SIMPLES"}},
        {"Simples owes no PIS", "306", {cad("SIMPLES", "3"), emp("V0028", 0), emp("V0029", 5000)}},
        {"presumed profit without IRPJ",
         "252",
         {cad("SIMPLES", "2"), emp("V0100", 0)},
         " 252: Optante de Lucro Presumido ou Arbitrado sem despesas com IRPJ e CSLL ou não "
         "optante com despesa com IRPJ e CSSL. Favor retificar ou justificar.",
         J,
         {"dbC004Simples", "dbc017V0100"}},
        {"PIS of exactly 2 %", "086", {emp("V0028", 20000)}},
        {"PIS of exactly 2 % with cents", "086", {emp("V0021", 51206.50), emp("V0028", 1024.13)}},
        {"PIS a fraction of a cent above 2 %", "086", {emp("V0028", 20000.004)}},
        {"PIS above 2 %",
         "086",
         {emp("V0028", 20001)},
         " 086: Recolhimento do PIS/PASEP  incompatível com Receita Bruta Total. Favor retificar "
         "ou justificar.",
         J,
         gross + QStringList{"dbC006V0028"}},
        {"taxes of exactly 35 %", "237", {emp("V0027", 333500)}},
        {"taxes of exactly 35 % with cents",
         "237",
         {emp("V0021", 2926.80), emp("V0027", 1024.38), emp("V0028", 0)}},
        {"taxes above 35 %",
         "237",
         {emp("V0027", 333501)},
         " 237: Impostos elevados em relação as receitas. Favor retificar ou justificar.",
         J,
         gross + QStringList{"dbC006V0027", "dbC006V0028", "dbC006V0029"}},
        {"Simples at exactly 4.800.000", "338", {cad("SIMPLES", "3"), emp("V0021", 4803500)}},
        {"Simples above 4.800.000",
         "338",
         {cad("SIMPLES", "3"), emp("V0021", 4803501)},
         " 338: Empresa enquadrada no simples nacional com receita bruta superior a R$ "
         "4.800.000,00 (excluindo as vendas canceladas, abatimentos e os descontos incondicionais "
         "concedidos). Favor retificar ou justificar.",
         J,
         threshold},
        {"presumed profit at exactly 78.000.000",
         "339",
         {cad("SIMPLES", "2"), emp("V0021", 78003500)}},
        {"presumed profit above 78.000.000",
         "339",
         {cad("SIMPLES", "2"), emp("V0021", 78003501)},
         " 339: Empresa enquadrada no lucro presumido com receita bruta superior a R$ "
         "78.000.000,00 (excluindo as vendas canceladas, abatimentos e os descontos incondicionais "
         "concedidos). Favor retificar ou justificar.",
         J,
         threshold},
    });
}

// Net resale (V0040) is compared with several totals, so one edit can break more than one rule:
// 899999 serves both 081, which wants it equal to net revenue, and 088, which wants it no lower
// than gross less deductions. Each row names the code it is about.
TEST(RevenueRules, GrossAndNetRevenue)
{
    const QStringList netFields{"dbc006V0021", "dbc008V0038", "dbc008V0039"};
    // Rule 047 works in both directions, resale without net resale and the reverse, with the same
    // title and controls either way.
    const QString line047 = QStringLiteral(" 047: Empresa com receita bruta de revenda sem receita "
                                           "líquida de revenda de mercadorias ou vice-versa.");
    // Income in V0022 makes the company mixed and moves it from 081 to 080. There net resale may
    // equal the net revenue of 900000 but not exceed it, so 900001 fires. For 083 the other income
    // joins the sum, 1000000 + 1000 = 1001000, and net resale must match that total to raise the
    // error. Rule 084 compares a single other activity with trade and accepts a tie at 1000000.
    runCases({
        {"resale without net resale", "047", {emp("V0038", 0)}, line047, P, netFields},
        {"net resale without resale", "047", {emp("V0021", 0)}, line047, P, netFields},
        {"mixed company, net resale above net",
         "080",
         {emp("V0022", 1000), emp("V0040", 900001)},
         " 080: Receita Líquida de Empresa Mista incoerente com Receita Líquida de Revenda.",
         P,
         {"dbC006V0022", "dbC006V0023", "dbC006V0024", "dbC006V0025", "dbC006V0030",
          "dbC008V0040"}},
        {"mixed company, net resale equal to net", "080", {emp("V0022", 1000)}},
        {"trading company, net differs",
         "081",
         {emp("V0040", 899999)},
         " 081: Receita líquida de empresa comercial incoerente com receita líquida de revenda.",
         P,
         gross + QStringList{"dbC006V0030", "dbC008V0040"}},
        {"gross equal to net resale despite deductions",
         "082",
         {emp("V0040", 1000000)},
         " 082: Receita Bruta do Comércio igual a Receita Líquida.",
         P,
         deductions},
        {"whole gross equal to net resale",
         "083",
         {emp("V0022", 1000), emp("V0040", 1001000)},
         " 083: Receita Bruta de Revenda e de outras atividades igual a Receita Líquida de Revenda "
         "no Ano.",
         P,
         {"dbC006V0021", "dbc006V0021A", "dbC006V0022", "dbC006V0023", "dbC006V0024", "dbC006V0025",
          "dbC008V0040"}},
        {"other activity above trade",
         "084",
         {emp("V0024", 1000001)},
         " 084: Receita de comércio e representação comercial menor que da(s) outra(s) "
         "atividade(s). Favor retificar ou justificar.",
         J,
         gross},
        {"other activity equal to trade", "084", {emp("V0025", 1000000)}},
        {"net resale above gross resale",
         "087",
         {emp("V0040", 1000001)},
         " 087: Receita Líquida de Revenda no Ano maior que a Receita Bruta de Revenda.",
         P,
         {"dbC006V0021", "dbC008V0040"}},
        {"net resale below gross less deductions",
         "088",
         {emp("V0040", 899999)},
         " 088: Receita Líquida de Revenda no Ano menor que Receita Bruta de Revenda  menos "
         "Deduções.",
         P,
         deductions},
    });
}

// Rules that tie retail and wholesale revenue to the buyers declared. Where a share is moved from
// one buyer to another, the parts still add up to 100, which keeps the row about the mismatch
// rather than about 092, the rule for a wrong total.
TEST(RevenueRules, SalesClassesAndDestination)
{
    // The first 048 row clears the total V0045, yet the error points to V0041, the first field of
    // the group. For 089, the whole net resale of 900000 is moved from retail (V0038) to wholesale
    // (V0039) before own stores are given 100. Activity codes 4511 and 4541 are exempt from the
    // buyer checks: the same edits that raise 250 and 251 for the fixture's activity stay quiet
    // for them.
    runCases({
        {"resale without destination",
         "048",
         {emp("V0045", 0)},
         " 048: Empresa com receita bruta de comércio sem preenchimento do Percentual do Destino "
         "das Vendas ou vice-versa.",
         P,
         {"dbc006V0021", "dbc009V0041"}},
        {"destination without resale",
         "048",
         {emp("V0021", 0)},
         " 048: Empresa com receita bruta de comércio sem preenchimento do Percentual do Destino "
         "das Vendas ou vice-versa.",
         P,
         {"dbc006V0021", "dbc009V0041"}},
        {"destination short of 100",
         "092",
         {emp("V0044", 99)},
         " 092: Total do Destino das Vendas não confere.",
         P,
         {"dbC006V0021", "dbc009V0041", "dbc009V0042", "dbc009V0043", "dbc009V0044"}},
        {"wholesale only through own stores",
         "089",
         {emp("V0038", 0), emp("V0039", 900000), emp("V0116", 100)},
         " 089: Comércio atacadista incompatível com sistema de comercialização.",
         P,
         {"dbC008V0038", "dbC008V0039", "dbC020V0116", "dbC020V0118"}},
        {"retailer exporting",
         "090",
         {emp("V0041", 10), emp("V0044", 90)},
         " 090: Comércio varejista incompatível com exportação. Favor retificar ou justificar.",
         J,
         {"dbC006V0021", "dbC008V0039", "dbC009V0041"}},
        {"retail without the public",
         "250",
         {emp("V0044", 0), emp("V0042", 100)},
         " 250: Vendas no varejo sem destino de vendas ao público em geral ou vice-versa. Favor "
         "retificar ou justificar.",
         J,
         {"dbC03ACnae", "dbc008V0038", "dbc009V0044"}},
        {"vehicle trade sells to anyone",
         "250",
         {cad("CNAE", "4511"), emp("V0044", 0), emp("V0042", 100)}},
        {"institutional buyers without wholesale",
         "251",
         {emp("V0042", 10), emp("V0044", 90)},
         " 251: Vendas no atacado sem destino de vendas a consumidores institucionais ou "
         "vice-versa. Favor retificar ou justificar.",
         J,
         {"dbC03ACnae", "dbc008V0039", "dbc009V0041", "dbc009V0042", "dbc009V0043"}},
        {"motorcycle trade sells to anyone",
         "251",
         {cad("CNAE", "4541"), emp("V0042", 10), emp("V0044", 90)}},
    });
}

// The shares and their total V0122 are separate answers, so a row that empties the system must
// clear both V0115 and V0122. A row that splits the shares, such as 50 and 50, can leave the total
// alone.
TEST(RevenueRules, CommercializationSystem)
{
    // A total of 99 raises 120 but a total of 0 does not; an empty system belongs to 117, which in
    // turn is waived for link form 01. For 119 a description made only of spaces counts as
    // missing, so a share of 10 with blanks is reported like a share with no text.
    runCases({
        {"no system",
         "117",
         {emp("V0115", 0), emp("V0122", 0)},
         " 117: Sistema de Comercialização não preenchido.",
         P,
         {"dbC006V0021", "dbC020V0115", "dbC020V0116", "dbC020V0117", "dbC020V0118", "dbC020V0119",
          "dbC020V0120", "dbC020V0121"}},
        {"no system, link 01",
         "117",
         {cad("OUTFORMASLIG", "01"), emp("V0115", 0), emp("V0122", 0)}},
        {"internet sales without communication",
         "118",
         {emp("V0115", 50), emp("V0119", 50), emp("V0082", 0)},
         " 118: Venda pelo correio, internet ou telefone sem despesas com comunicação. Favor "
         "retificar ou justificar.",
         J,
         {"dbC015V0082", "dbC020V0117", "dbC020V0119", "dbC020V0120"}},
        {"description without share",
         "119",
         {emp("V0121A1", "FEIRAS")},
         " 119: Outra Forma de Comercialização sem descrição ou descrição sem percentual.",
         P,
         {"dbc020V0121A1", "dbc020V0121"}},
        {"share without description",
         "119",
         {emp("V0115", 90), emp("V0121", 10), emp("V0121A1", "   ")},
         " 119: Outra Forma de Comercialização sem descrição ou descrição sem percentual.",
         P,
         {"dbc020V0121A1", "dbc020V0121"}},
        {"total short of 100",
         "120",
         {emp("V0122", 99)},
         " 120: Total do Sistema de Comercialização não confere.",
         P,
         {"dbc006V0021", "dbC020V0122"}},
        {"total of 0", "120", {emp("V0122", 0)}},
        {"representative filling the system",
         "319",
         {cad("CNAE", "4612"), emp("V0021", 0), emp("V021A", 1000000)},
         " 319: Empresa de representação comercial incompatível com sistema de comercialização .",
         P,
         {"dbC03ACnae", "dbc006V0021", "dbc006V0021A", "dbc020V0115", "dbc020V0116", "dbc020V0117",
          "dbc020V0118", "dbc020V0119", "dbc020V0120", "dbc020V0121"}},
    });
}

// Agents are expected to live on commission and hold no goods. The single cases come first, then a
// generated set runs each kind of goods information against several agent activity codes.
TEST(RevenueRules, RepresentativesAndAgents)
{
    // The 331 rows separate its two triggers. Purchases of 10 matter only together with resale, so
    // they pass when V0021 is 0, while opening stock of 5 fires even without resale. The last row
    // gives a wholesaler, 4623, the same purchases to show that 332 is confined to agents.
    QList<Case> cases{
        {"commission below resale",
         "326",
         {cad("CNAE", "4612"), emp("V021A", 999999)},
         " 326: Receita de Representação Comercial menor que das outras atividades. Favor "
         "retificar ou justificar.",
         J,
         QStringList{"dbC03ACnae"} + gross},
        {"commission equal to resale", "326", {cad("CNAE", "4612"), emp("V021A", 1000000)}},
        {"agent buying for resale",
         "331",
         {cad("CNAE", "4612"), emp("V021A", 2000000), emp("V0046", 10), emp("V0050", 0)},
         " 331: Empresa de representação comercial e agentes do comércio com atividade de revenda "
         "de mercadorias. Favor retificar ou justificar.",
         J,
         {"dbc006V0021", "dbc010V0046", "dbc011V0050"}},
        {"agent buying without resale",
         "331",
         {cad("CNAE", "4612"), emp("V0021", 0), emp("V021A", 50000), emp("V0046", 10),
          emp("V0050", 0)}},
        {"agent with opening stock",
         "331",
         {cad("CNAE", "4612"), emp("V0021", 0), emp("V021A", 50000), emp("V0046", 0),
          emp("V0050", 5)},
         " 331: Empresa de representação comercial e agentes do comércio com atividade de revenda "
         "de mercadorias. Favor retificar ou justificar.",
         J,
         {"dbc006V0021", "dbc010V0046", "dbc011V0050"}},
        {"commission-only agent declaring nothing", "332", commissionOnly},
        {"wholesaler buying",
         "332",
         {cad("CNAE", "4623"), emp("V0021", 0), emp("V021A", 50000), emp("V0046", 10)}},
    };
    // Each entry holds the code, the variable to fill, its control and the ending of its title.
    // The control is written out because its chapter number cannot be derived from the variable:
    // V0046 is in 010, V0050 and V0055 in 011, V0060 in 013.
    const QList<std::tuple<const char*, const char*, const char*, const char*>> holdings{
        {"332", "V0046", "dbc010V0046", "e com informação de compras de mercadorias para revenda"},
        {"333", "V0050", "dbc011V0050", "e com informação de estoque inicial"},
        {"334", "V0055", "dbc011V0055", "e com informação de estoque final"},
        {"335", "V0060", "dbc013V0060", "e com informação de custos das mercadorias vendidas"},
    };
    for (const auto& [code, variable, control, ending] : holdings) {
        // One activity code from each family of agents: general trade, motor vehicles and
        // motorcycles. A rule that recognised only the 461 group would fail on the other two.
        for (const char* cnae : {"4619", "4512", "4542"}) {
            // The edits rely on order. commissionOnly already sets CNAE to 4619 and all four
            // variables to 0, so the appended pair must be applied later and win. For 333 this
            // leaves V0050 at 10 and the other three at 0, which isolates the one answer being
            // tested. The endings contain accented letters and need fromUtf8, whereas the codes
            // and controls are plain ASCII.
            cases.append({variable,
                          QString::fromLatin1(code),
                          commissionOnly + QList<Edit>{cad("CNAE", cnae), emp(variable, 10)},
                          " " + QString::fromLatin1(code) + ": " + agentTitle +
                              QString::fromUtf8(ending) + ". Favor retificar ou justificar.",
                          J,
                          {"dbc006V0021", "dbc006V0021A", QString::fromLatin1(control)}});
        }
    }
    runCases(cases);
}

// Three justifications are on file, one for each outcome: 044 holds and may be justified, 087
// holds but may not, and 090 does not hold because nothing is exported. Clearing V0027 triggers
// the first, and net resale of 1000001 against gross of 1000000 the second.
TEST(RevenueRules, JustificationSilencesOnlyJustifiableRules)
{
    // 044 holds and stays justified; 087 is plain and reported all the same.
    const JustifiedRun run =
        runJustified({"044", "087", "090"}, {emp("V0027", 0), emp("V0040", 1000001)});
    // Absence alone would also be seen if 044 had not held. The exact comparison of deleted
    // justifications below settles it, since a lapsed 044 would be listed there beside 090.
    EXPECT_FALSE(run.codes.contains(QStringLiteral("044")));
    EXPECT_TRUE(run.codes.contains(QStringLiteral("087")));
    // 090 no longer holds: its justification goes; a plain error's is never touched.
    EXPECT_EQ(run.deleted, QStringList{QStringLiteral("090")});
}

// Reads the catalogue directly, without running the rules. Numbers are passed as integers here,
// and the text comes back without the " 037: " prefix and final full stop seen in reported titles.
TEST(RevenueRules, CatalogueTextsCarryTheYearAndTheirClosingSentence)
{
    MemoryCritiqueEnvironment env;
    TCriticaCQOVINF critique(env, QStringLiteral("2023"));
    EXPECT_EQ(critique.TituloErro(37),
              QStringLiteral("Empresa sem Receitas de Revenda de Mercadorias e sem Comissão sobre "
                             "vendas em 31-12-2023"));
    // This help text uses the year in two forms, 23 and 2023, so both substitutions are checked on
    // the same entry.
    const QString help36 = critique.AjudaErro(36);
    // The space before the line break is part of the text; trimming the catalogue would break this
    // match.
    EXPECT_TRUE(help36.contains(
        QStringLiteral("Pessoal Ocupado em 31-12-23 (capítulo 05 código 020). \r\nSe")));
    EXPECT_TRUE(help36.contains(
        QStringLiteral("informação), o Pessoal Ocupado em 31-12-2023 (capítulo 05")));
    EXPECT_TRUE(critique.AjudaErro(35).contains(QStringLiteral("\r\nObs.:\tSe o proprietário")));
    // endsWith also proves that nothing follows the closing sentence about the justification
    // button.
    EXPECT_TRUE(critique.AjudaErro(252).endsWith(
        QStringLiteral("(capítulo 16 código 100) \r\nCaso as informações estejam corretas, clicar "
                       "no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que "
                       "seja feita a justificativa.")));
    // This entry has typographic quotes around the button name where 252 has straight ones, so the
    // two texts cannot share one closing constant.
    EXPECT_TRUE(critique.AjudaErro(326).contains(QStringLiteral("“JUSTIFIQUE”")));
    // Both rules concern residual revenue and must keep giving the same help; an edit to one text
    // has to reach the other.
    EXPECT_EQ(critique.AjudaErro(328), critique.AjudaErro(46));
    // For 335 the sentence about correct information opens the help instead of closing it.
    EXPECT_TRUE(
        critique.AjudaErro(335).startsWith(QStringLiteral("Caso a informação esteja correta")));
}
