/*
 * Tests the cost and result rules by changing a few answers of a questionnaire that passes all of
 * them. A case names the edits and the rule code and, where the rule has to fire, the message, the
 * error kind and the fields; runCases() takes both the firing and the silent ones. Expected
 * amounts follow from the fixture's own figures, so a change to the fixture can move many cases at
 * once. The last tests use the fixture directly to follow stored justifications, which may silence
 * a rule, be deleted or be left alone.
 */
#include "RuleCases.h"

#include <gtest/gtest.h>

using namespace RuleCases;

namespace
{

using Edits = QList<Edit>;

// Field list shared by rules 241, 255 and 324. Rule 242 names the same fields but spells one of
// them dbc006V0021A, so its case writes the list out.
QStringList grossRevenue()
{
    return {"dbC006V0021", "dbC006V0021A", "dbC006V0022",
            "dbC006V0023", "dbC006V0024",  "dbC006V0025"};
}

// The figures behind the computed result, shared by rules 098, 114, 115 and 116, which add their
// own fields before or after. Rule 327 mixes dbc and dbC differently and therefore has its own
// list.
QStringList result()
{
    return {"dbC006V0030", "dbC007V0037", "dbC010V0049", "dbC011V0054", "dbC011V0059",
            "dbC014V0069", "dbC015V0091", "dbC016V0097", "dbC017V0102"};
}

// Ends the message of the cases of kind Justifiable. It brings its own full stop, so the text
// before it normally has none; the message of 330 already ends in one and therefore shows two.
const QString justify = QStringLiteral(". Favor retificar ou justificar.");

// The list is kept by hand: a cost rule missing here is not covered by the fixture check below.
constexpr int costCodes[] = {49,  50,  51,  52,  79,  93,  96,  97,  98,  112, 113,
                             114, 115, 116, 241, 242, 243, 244, 245, 255, 256, 286,
                             287, 288, 308, 309, 310, 324, 325, 327, 330, 336};

} // namespace

TEST(CostRules, FixturePassesEveryCostRule)
{
    CritiqueFixture f;
    // Codes come back as three-digit text, so 49 has to be looked up as 049. Without the padding,
    // the lookup of the two-digit codes would find nothing and pass whatever those rules did.
    const QStringList codes = f.codes();
    for (int code : costCodes)
        EXPECT_FALSE(codes.contains(QString::asprintf("%.3d", code))) << code;
}

// The fixture's figures can be worked out from the cases. Purchases V0046 plus opening stock V0050
// come to 600000 and closing stock V0055 is 100000, so the computed cost is 500000. V0060 of
// 600000 is then 120,00% of it (096), and V0055 of 700000 gives 600000 - 700000 = -100000 (336).
// Expenses V0091 are 100000 and the profit is 150000; raising the expenses to 300000 takes off
// another 200000 and leaves the loss of 50000 quoted by 116.
TEST(CostRules, EachRuleFiresWithItsLine)
{
    // Rule 112 has two messages. This one belongs to the 30 % check: other expenses V0090 of 40000
    // against V0091 of 100000 are 40 %. The second one names the numbered line whose description
    // and value do not go together.
    const QString line112 = QStringLiteral(
        " 112: Outras Despesas Operacionais maior do que 30% do total das Despesas Operacionais "
        "sem discriminação.");
    // The 30 % check reports the three descriptions, V0090A1 to V0090A3, but not their values;
    // rule 113 does the reverse and reports V0090B1 to V0090B3.
    const QStringList fields112{"dbC015V0090", "dbC015V0090A1", "dbC015V0090A2", "dbC015V0090A3",
                                "dbC015V0091"};
    // Several cases sit right where a rule turns. In 096, purchases and stocks of 0 make the
    // computed cost 0, and the percentage is given as 0,00% although there is nothing to divide
    // by. Lines of 20000, 20000 and 1 exceed V0090 of 40000 by 1, while 10000 and 20000 with the
    // third line empty fall short of it; both fire 112. Rule 097 fires at equality, 500000 against
    // 500000, and 255 from exactly 78000000. In 116 the declared 40000.5 has to read 40000,50:
    // decimal comma, two places, no thousands separator.
    const QList<Case> cases{
        {"049 resale revenue without purchases or opening stock",
         "049",
         {emp("V0046", 0), emp("V0050", 0)},
         " 049: Empresa com receita bruta de revenda sem registro de compras de mercadorias e "
         "estoque inicial e vice-versa.",
         ErrorKind::Plain,
         {"dbc006V0021", "dbc010V0046", "dbc011V0050"}},
        {"049 purchases without resale revenue",
         "049",
         {emp("V0021", 0), emp("V0046", 10), emp("V0050", 0)},
         " 049: Empresa com receita bruta de revenda sem registro de compras de mercadorias e "
         "estoque inicial e vice-versa.",
         ErrorKind::Plain,
         {"dbc006V0021", "dbc010V0046", "dbc011V0050"}},
        {"050 resale revenue without cost",
         "050",
         {emp("V0060", 0)},
         " 050: Empresa com receita bruta de revenda sem Custo das Mercadorias ou vice-versa.",
         ErrorKind::Plain,
         {"dbc006V0021", "dbc013V0060"}},
        {"050 cost without resale revenue",
         "050",
         {emp("V0021", 0)},
         " 050: Empresa com receita bruta de revenda sem Custo das Mercadorias ou vice-versa.",
         ErrorKind::Plain,
         {"dbc006V0021", "dbc013V0060"}},
        {"051 no operating expenses",
         "051",
         {emp("V0091", 0)},
         " 051: Despesas Operacionais sem preenchimento.",
         ErrorKind::Plain,
         {"dbc015V0091"}},
        {"051 link root of seven characters is no link",
         "051",
         {cad("OUTFORMASLIG", QStringLiteral("03")), cad("RAIZLIG", QStringLiteral("1234567")),
          emp("V0091", 0)},
         " 051: Despesas Operacionais sem preenchimento.",
         ErrorKind::Plain,
         {"dbc015V0091"}},
        {"052 neither profit nor loss",
         "052",
         {emp("V0103", 0)},
         " 052: Resultado do exercício após a Provisão para IR e CSSL sem preenchimento ou "
         "inválido.",
         ErrorKind::Plain,
         {"dbc018V0103", "dbc018V0104"}},
        {"052 profit and loss under any regime",
         "052",
         {cad("SIMPLES", QStringLiteral("3")), emp("V0104", 5)},
         " 052: Resultado do exercício após a Provisão para IR e CSSL sem preenchimento ou "
         "inválido.",
         ErrorKind::Plain,
         {"dbc018V0103", "dbc018V0104"}},
        {"079 own production without raw materials",
         "079",
         {emp("V0022", 5)},
         " 079: Receita com Vendas de Produção própria sem Consumo de matéria-prima" + justify,
         ErrorKind::Justifiable,
         {"dbC006V0022", "dbC010V0047", "dbC011V0052"}},
        {"093 raw materials without industry revenue",
         "093",
         {emp("V0057", 5)},
         " 093: Empresa com compras ou estoque de Matéria-prima ou Produtos Acabados sem Receita "
         "de Indústria" +
             justify,
         ErrorKind::Justifiable,
         {"dbC006V0022", "dbC010V0047", "dbC011V0051", "dbC011V0052", "dbC011V0056",
          "dbC011V0057"}},
        {"096 cost off the purchases and stocks",
         "096",
         {emp("V0060", 600000)},
         " 096: Custo das Mercadorias Revendidas incoerente com equação de compras e estoques.  "
         "Representa (120,00%)" +
             justify,
         ErrorKind::Justifiable,
         {"dbC010V0046", "dbC011V0050", "dbC011V0055", "dbC013V0060"}},
        {"096 computed cost of zero shows 0 %",
         "096",
         {emp("V0046", 0), emp("V0050", 0), emp("V0055", 0)},
         " 096: Custo das Mercadorias Revendidas incoerente com equação de compras e estoques.  "
         "Representa (0,00%)" +
             justify,
         ErrorKind::Justifiable,
         {"dbC010V0046", "dbC011V0050", "dbC011V0055", "dbC013V0060"}},
        {"097 net resale revenue equal to the cost",
         "097",
         {emp("V0040", 500000)},
         " 097: Custos das Mercadorias Revendidas maior ou igual à Receita Líquida de Revenda" +
             justify,
         ErrorKind::Justifiable,
         {"dbC008V0040", "dbC013V0060"}},
        {"098 loss",
         "098",
         {emp("V0091", 300000)},
         " 098: Prejuízo. Confirme ou Retifique.",
         ErrorKind::Confirmable,
         result() + QStringList{"dbc018V0103", "dbc018V0104"}},
        {"112 other expenses over 30 % without itemized lines",
         "112",
         {emp("V0090", 40000)},
         line112,
         ErrorKind::Plain,
         fields112},
        {"112 itemized lines above other expenses",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 20000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 20000),
          emp("V0090A3", QStringLiteral("SEGUROS")), emp("V0090B3", 1)},
         line112,
         ErrorKind::Plain,
         fields112},
        {"112 an empty line and a sum that differs",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 10000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 20000)},
         line112,
         ErrorKind::Plain,
         fields112},
        {"112 description without value",
         "112",
         {emp("V0090A2", QStringLiteral("ALUGUEL"))},
         " 112: Despesa Operacional discriminada sem valor na linha 2 ou vice-versa.",
         ErrorKind::Plain,
         {"dbC015V0090A2", "dbC015V0090B2"}},
        {"112 blank description counts as given here and as empty for the 30 % check",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 15000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 25000),
          emp("V0090A3", QStringLiteral("   "))},
         " 112: Despesa Operacional discriminada sem valor na linha 3 ou vice-versa.",
         ErrorKind::Plain,
         {"dbC015V0090A3", "dbC015V0090B3"}},
        {"113 itemized above other expenses",
         "113",
         {emp("V0090", 1000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 2000)},
         " 113: Valor de outras despesas discriminadas maior que Valor de Outras Despesas.",
         ErrorKind::Plain,
         {"dbC015V0090", "dbC015V0090B1", "dbC015V0090B2", "dbC015V0090B3"}},
        {"114 profit not declared",
         "114",
         {emp("V0103", 0)},
         " 114: Empresa com Lucro sem informação de Lucro no Resultado do Exercício" + justify,
         ErrorKind::Justifiable,
         QStringList{"dbC004Simples"} + result() + QStringList{"dbc018V0103"}},
        {"115 declared profit differs",
         "115",
         {emp("V0103", 100000)},
         " 115: Lucro Informado no Resultado do exercício (R$ 100000,00) diferente do Lucro "
         "Calculado (R$ 150000,00)" +
             justify,
         ErrorKind::Justifiable,
         QStringList{"dbC004Simples"} + result() + QStringList{"dbC018V0103"}},
        {"116 declared loss differs",
         "116",
         {emp("V0091", 300000), emp("V0103", 0), emp("V0104", 40000.5)},
         " 116: Prejuízo Informado (R$ 40000,50) no resultado do exercício diferente do Prejuízo "
         "Calculado (R$ 50000,00)" +
             justify,
         ErrorKind::Justifiable,
         QStringList{"dbC004Simples"} + result() + QStringList{"dbC018V0104"}},
        {"241 costs above gross revenue",
         "241",
         {emp("V0049", 1000001)},
         " 241: Custo de mercadorias revendidas no ano maior que as receitas brutas no ano" +
             justify,
         ErrorKind::Justifiable,
         grossRevenue() + QStringList{"dbC010V0049", "dbC011V0054", "dbC011V0059"}},
        {"242 expenses above gross revenue",
         "242",
         {emp("V0091", 1000001)},
         " 242: Despesas no ano maior que as receitas brutas no ano" + justify,
         ErrorKind::Justifiable,
         {"dbC006V0021", "dbc006V0021A", "dbC006V0022", "dbC006V0023", "dbC006V0024", "dbC006V0025",
          "dbC015V0091"}},
        {"243 value without description",
         "243",
         {emp("V0090B1", 5)},
         " 243: Despesas operacionais discriminadas sem valor ou valor sem descrição na linha 1.",
         ErrorKind::Plain,
         {"dbc015V0090A1", "dbc015V0090B1"}},
        {"244 description without value",
         "244",
         {emp("V0090A2", QStringLiteral("ALUGUEL"))},
         " 244: Despesas operacionais discriminadas sem valor ou valor sem descrição na linha 2.",
         ErrorKind::Plain,
         {"dbc015V0090A2", "dbc015V0090B2"}},
        {"245 blank description without value",
         "245",
         {emp("V0090A3", QStringLiteral("   "))},
         " 245: Despesas operacionais discriminadas sem valor ou valor sem descrição na linha 3.",
         ErrorKind::Plain,
         {"dbc015V0090A3", "dbc015V0090B3"}},
        {"255 exactly 78 million, growing assets, no acquisitions",
         "255",
         {emp("V0021", 78000000), emp("V0260", 1), emp("V0261", 2)},
         " 255: Aumento do Ativo Imobilizado no ano base sem registro de Aquisições" + justify,
         ErrorKind::Justifiable,
         grossRevenue() + QStringList{"dbc019V0105", "dbc19BV0260", "dbc19BV0261"}},
        {"256 only other expenses",
         "256",
         {emp("V0090", 10), emp("V0082", 0), emp("V0083", 0), emp("V0086", 0), emp("V0088", 0)},
         " 256: Capítulo de Despesas Operacionais com informações apenas em outras despesas" +
             justify,
         ErrorKind::Justifiable,
         {"dbC015V0070", "dbC015V0090"}},
        {"286 no electricity",
         "286",
         {emp("V0083", 0)},
         " 286: Empresa sem despesa de energia elétrica" + justify,
         ErrorKind::Justifiable,
         {"dbC015V0083"}},
        {"287 no stocks",
         "287",
         {emp("V0050", 0), emp("V0055", 0)},
         " 287: Empresa sem informação de estoques" + justify,
         ErrorKind::Justifiable,
         {"dbC03ACnae", "dbc011V0050", "dbC011V0055"}},
        {"288 no taxes",
         "288",
         {emp("V0086", 0)},
         " 288: Empresa sem informação de impostos e taxas" + justify,
         ErrorKind::Justifiable,
         {"dbC015V0086"}},
        {"308 no communication",
         "308",
         {emp("V0082", 0)},
         " 308: Empresa sem despesas com serviços de comunicação(correio, telefone,internet)" +
             justify,
         ErrorKind::Justifiable,
         {"dbc015V0082"}},
        {"309 no office material",
         "309",
         {emp("V0088", 0)},
         " 309: Empresa sem despesas com material de expediente " + justify,
         ErrorKind::Justifiable,
         {"dbc015V0088"}},
        {"310 PIS/COFINS without other revenue",
         "310",
         {emp("V0089B", 5)},
         " 310: Despesas de PIS/COFINS sobre outras receitas sem registro de outras receitas .",
         ErrorKind::Plain,
         {"dbc007V0031", "dbc007V0032", "dbc007V0033", "dbc007V0034", "dbc007V0035", "dbc007V0036",
          "dbc015V0089B"}},
        {"324 shrinking assets without depreciation or disposals",
         "324",
         {emp("V0021", 78000000), emp("V0260", 2), emp("V0261", 1)},
         " 324: Redução do Ativo Imobilizado no ano base sem registro de Depreciação e Baixas" +
             justify,
         ErrorKind::Justifiable,
         grossRevenue() + QStringList{"dbc017V0098", "dbc19AV0114", "dbc19BV0260", "dbc19BV0261"}},
        {"325 negative value added",
         "325",
         {emp("V0087", 500000)},
         " 325: Valor Adicionado Negativo (Valor Bruto de Produção menor que o Consumo "
         "Intermediário)" +
             justify,
         ErrorKind::Justifiable,
         {"dbC006V0030",  "dbC007V0031", "dbC007V0035", "dbC010V0046", "dbC010V0047",
          "dbC010V0048",  "dbC011V0050", "dbC011V0051", "dbC011V0052", "dbC011V0053",
          "dbC011V0055",  "dbC011V0056", "dbC011V0057", "dbC011V0058", "dbC015V0070",
          "dbC015V0070A", "dbC015V0071", "dbC015V0072", "dbC015V0073", "dbC015V0074",
          "dbC015V0075",  "dbC015V0076", "dbC015V0077", "dbC015V0078", "dbC015V0079",
          "dbC015V0080",  "dbC015V0081", "dbC015V0082", "dbC015V0083", "dbC015V0084",
          "dbC015V0085",  "dbC015V0087", "dbC015V0088", "dbC015V0089", "dbC015V0090",
          "dbC016V0092"}},
        {"327 loss not declared",
         "327",
         {emp("V0091", 300000), emp("V0103", 0)},
         " 327: Empresa com Prejuízo sem informação de Prejuízo no Resultado do Exercício" +
             justify,
         ErrorKind::Justifiable,
         {"dbC004Simples", "dbc006V0030", "dbc007V0037", "dbC010V0049", "dbC011V0054",
          "dbC011V0059", "dbC014V0069", "dbC015V0091", "dbC016V0097", "dbc017V0102",
          "dbc018V0104"}},
        {"330 disposals above additions while assets grow",
         "330",
         {emp("V0114", 5), emp("V0260", 1), emp("V0261", 2)},
         " 330: Aumento do ativo imobilizado incompatível com as informações de aquisições, "
         "produção própria, melhorias e baixas do ativo imobilizado." +
             justify,
         ErrorKind::Justifiable,
         {"dbc011V0052", "dbc19AV0110", "dbc19BV0260", "dbc19BV0261"}},
        {"336 negative computed cost",
         "336",
         {emp("V0055", 700000)},
         " 336: O Valor do Custo das Mercadorias Vendidas (CMV) é negativo .",
         ErrorKind::Plain,
         {"dbc010V0046", "dbc011V0050", "dbc011V0055"}},
    };
    // One edit may fire several rules: V0103 at 0 raises both 052 and 114, and the description
    // V0090A2 alone raises both 112 and 244. A case therefore speaks for its own code only, not
    // for the full list of errors.
    runCases(cases);
}

// The silent counterpart of the test above: these cases stop at the edge of a firing one or add
// what exempts the company. OUTFORMASLIG 01 exempts from 049 and 050. OUTFORMASLIG 03 exempts from
// 051 if RAIZLIG has eight characters; with seven the rule fired above.
TEST(CostRules, BoundariesThatDoNotFire)
{
    // Expenses V0091 of 250000 are 150000 more than the fixture's and use up its profit of 150000,
    // so the result is exactly 0, neither profit nor loss for 098, 114 and 327. Rule 112 lets
    // exactly 30 % pass, 30000 of 100000, and also 0.45 of 1.50, where neither 0.45 nor 0.30 has
    // an exact binary form and a bare comparison of doubles could tip over. Gross revenue is
    // 1000000, so 241 and 242 stay silent at that figure and fire at 1000001.
    const QList<Case> cases{
        {"049 labour supplier",
         "049",
         {cad("OUTFORMASLIG", QStringLiteral("01")), emp("V0046", 0), emp("V0050", 0)}},
        {"049 no resale revenue, purchases and opening stock equal closing stock",
         "049",
         {emp("V0021", 0), emp("V0046", 50000), emp("V0050", 50000)}},
        {"050 labour supplier",
         "050",
         {cad("OUTFORMASLIG", QStringLiteral("01")), emp("V0060", 0)}},
        {"051 linked company",
         "051",
         {cad("OUTFORMASLIG", QStringLiteral("03")), cad("RAIZLIG", QStringLiteral("12345678")),
          emp("V0091", 0)}},
        {"052 Simples Nacional without result",
         "052",
         {cad("SIMPLES", QStringLiteral("3")), emp("V0103", 0)}},
        {"096 without cost", "096", {emp("V0060", 0)}},
        {"097 net resale revenue just above the cost", "097", {emp("V0040", 500001)}},
        {"098 result of exactly zero", "098", {emp("V0091", 250000), emp("V0103", 0)}},
        {"114 result of exactly zero", "114", {emp("V0091", 250000), emp("V0103", 0)}},
        {"327 result of exactly zero", "327", {emp("V0091", 250000), emp("V0103", 0)}},
        {"116 declared loss equal to the computed one",
         "116",
         {emp("V0091", 300000), emp("V0103", 0), emp("V0104", 50000)}},
        {"112 other expenses of exactly 30 %", "112", {emp("V0090", 30000)}},
        {"112 exactly 30 % with cents", "112", {emp("V0091", 1.50), emp("V0090", 0.45)}},
        {"112 complete lines summing to other expenses",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 10000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 10000),
          emp("V0090A3", QStringLiteral("SEGUROS")), emp("V0090B3", 20000)}},
        {"112 complete lines below other expenses",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 10000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 10000),
          emp("V0090A3", QStringLiteral("SEGUROS")), emp("V0090B3", 10000)}},
        {"112 an empty line and a sum that matches",
         "112",
         {emp("V0090", 40000), emp("V0090A1", QStringLiteral("FRETES")), emp("V0090B1", 15000),
          emp("V0090A2", QStringLiteral("ALUGUEL")), emp("V0090B2", 25000)}},
        {"241 costs equal to gross revenue", "241", {emp("V0049", 1000000)}},
        {"242 expenses equal to gross revenue", "242", {emp("V0091", 1000000)}},
        {"255 just below 78 million",
         "255",
         {emp("V0021", 77999999.99), emp("V0260", 1), emp("V0261", 2)}},
        {"255 with own production",
         "255",
         {emp("V0021", 78000000), emp("V0260", 1), emp("V0261", 2), emp("V0252", 1)}},
        {"256 with another expense line", "256", {emp("V0090", 10)}},
        {"287 class without stocks",
         "287",
         {cad("CNAE", QStringLiteral("4615")), emp("V0050", 0), emp("V0055", 0)}},
        {"287 without a class", "287", {cad("CNAE", QString()), emp("V0050", 0), emp("V0055", 0)}},
        {"310 with other revenue", "310", {emp("V0089B", 5), emp("V0033", 1)}},
        {"324 with depreciation",
         "324",
         {emp("V0021", 78000000), emp("V0260", 2), emp("V0261", 1), emp("V0098", 1)}},
        {"330 disposals equal to additions",
         "330",
         {emp("V0114", 5), emp("V0109", 5), emp("V0260", 1), emp("V0261", 2)}},
        {"336 computed cost of exactly zero", "336", {emp("V0055", 600000)}},
    };
    // The itemized lines of 112 follow two rules. With all three complete, their sum may stay
    // below V0090: 3 x 10000 against 40000 passes. With one empty, the sum has to match: 15000 +
    // 25000 = 40000 passes, 10000 + 20000 did not. Rule 330 lets disposals equal additions, 5
    // against 5, but fires when they are higher and the assets grow.
    runCases(cases);
}

// Whether a line has both description and value is checked twice: by 112 for all three lines, and
// by one rule per line, 243 for the first, 244 for the second and 245 for the third.
TEST(CostRules, AnItemizedLineMismatchReportsTwice)
{
    CritiqueFixture f;
    apply(f, {emp("V0090B3", 7)});
    QStringList codes = f.codes();
    // Counted rather than looked up, because the mismatch of one line must give one report from
    // each of the two rules.
    EXPECT_EQ(codes.count(QStringLiteral("112")), 1);
    EXPECT_EQ(codes.count(QStringLiteral("245")), 1);
}

// Takes each case through two runs: one with the error present, where the justification hides it,
// and one with the fixture unedited, where the justification has lost its reason. 098 stands for
// the confirmable kind, the others for the justifiable one.
TEST(CostRules, StoredJustificationsSilenceConfirmableAndJustifiableRules)
{
    // Hides RuleCases::Case inside this test; no message, kind or fields are needed here.
    struct Case {
        const char* name;
        Edits edits;
        QString code;
    };
    const QList<Case> cases{
        {"096", {emp("V0060", 600000)}, "096"},
        {"098", {emp("V0091", 300000)}, "098"},
        {"115", {emp("V0103", 100000)}, "115"},
        {"287", {emp("V0050", 0), emp("V0055", 0)}, "287"},
        {"330", {emp("V0114", 5), emp("V0260", 1), emp("V0261", 2)}, "330"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CritiqueFixture f;
        apply(f, c.edits);
        // codes() performs the run, so the justification has to be stored before it.
        f.environment.justified = {c.code};
        EXPECT_FALSE(f.codes().contains(c.code));
        // A justification that is still needed must survive the run that relied on it.
        EXPECT_TRUE(f.environment.deleted.isEmpty());
        // Corrected, the justification is deleted in the next run.
        CritiqueFixture corrected;
        // The unedited fixture passes all of these rules, so the stored justification no longer
        // covers an error.
        corrected.environment.justified = {c.code};
        corrected.run();
        // Comparing the whole list also shows that no other code was deleted along the way.
        EXPECT_EQ(corrected.environment.deleted, QStringList{c.code});
    }
}

// A rule that passes deletes its justification, as the test above shows, but a rule that has
// nothing to judge must not. With V0060 at 0 there is no cost to set against the net resale
// revenue, so what was stored for 097 stays.
TEST(CostRules, RuleWithoutCostLeavesItsJustificationAlone)
{
    CritiqueFixture f;
    apply(f, {emp("V0060", 0)});
    f.environment.justified = {QStringLiteral("097")};
    f.run();
    EXPECT_TRUE(f.environment.deleted.isEmpty());
    // Checked from both sides: no deletion was recorded, and the entry is still stored.
    EXPECT_TRUE(f.environment.justified.contains(QStringLiteral("097")));
}

// A stored justification has no effect on a plain error: it does not silence the rule and is not
// deleted either.
TEST(CostRules, PlainErrorsIgnoreJustifications)
{
    CritiqueFixture f;
    // Expenses of 0 raise 051, and a closing stock of 700000 turns the computed cost into -100000
    // and raises 336. Neither edit hides the other error, so one run covers both.
    apply(f, {emp("V0091", 0), emp("V0055", 700000)});
    f.environment.justified = {QStringLiteral("051"), QStringLiteral("336")};
    const QStringList codes = f.codes();
    EXPECT_TRUE(codes.contains(QStringLiteral("051")));
    EXPECT_TRUE(codes.contains(QStringLiteral("336")));
    EXPECT_TRUE(f.environment.deleted.isEmpty());
}
