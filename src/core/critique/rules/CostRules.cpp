/*
 * Checks the cost, expense, result and fixed asset amounts of a questionnaire against each other
 * and reports those that do not fit. A rule wraps the economic row c.emp() in an Amounts, compares
 * fields or derived totals, often through ComparedAmounts, and passes the verdict or a plain
 * condition to a reporting method of TCriticaCQOV with the controls to show. Some rules first read
 * the registration row c.cad(), because the tax regime, activity or kind of link decides whether
 * they apply. The rules share no changing state. costRuleBook() joins each number with its
 * function and with the texts built by catalogue().
 */
#include "core/critique/rules/CostRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/ComparedAmounts.h"
#include "core/critique/rules/LimitComparison.h"
#include "core/critique/rules/RuleText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

// Gives a braced list of names the type QStringList, so that lists can be joined with + where they
// are passed, as rule 241 does with the gross revenue controls.
QStringList controls(std::initializer_list<QString> names)
{
    return QStringList(names);
}

// The economic row's numbers and the values derived from them.
class Amounts
{
public:
    // Keeps a reference to the row and copies nothing, so the row must outlive the object. The
    // rules create it for the length of one check.
    explicit Amounts(const RowValues& emp) : m_emp(emp) {}

    // Reads the row on every call, and the derived totals below are likewise worked out anew each
    // time they are asked for.
    double operator()(const char* field) const { return m_emp.number(field); }
    // Starts from 0, so an empty list gives 0. A sum of 0 shows that the fields are all 0 only as
    // long as none of them is negative.
    double sum(std::initializer_list<const char*> fields) const
    {
        double total = 0;
        for (const char* field : fields)
            total += (*this)(field);
        return total;
    }

    // G, total gross revenue.
    double grossRevenue() const
    {
        // Rules 241, 242, 255 and 324 all rest on this one definition of gross revenue, the first
        // two as a limit and the others as a size threshold.
        return sum({"V0021", "V021A", "V0022", "V0023", "V0024", "V0025"});
    }
    // CMVc, the cost of goods resold from purchases and stocks.
    double computedCost() const { return (*this)("V0046") + (*this)("V0050") - (*this)("V0055"); }
    // Purchases plus opening minus closing stocks.
    double purchasesAndStocks() const
    {
        // Purchases of 500 with opening stocks of 100 and closing stocks of 150 give 450. These
        // are codes 049, 054 and 059; computedCost() has the same shape over 046, 050 and 055, and
        // the two must not be swapped.
        return (*this)("V0049") + (*this)("V0054") - (*this)("V0059");
    }
    // R, total revenue.
    double revenue() const { return (*this)("V0030") + (*this)("V0037"); }
    // K, total costs and expenses.
    double costs() const
    {
        // With 450 from purchases and stocks and 200, 300, 20 and 30 in the four lines, the total
        // is 1000. Rules 98, 114, 115, 116 and 327 weigh it against revenue(), so a change here
        // moves them all.
        return purchasesAndStocks() + sum({"V0069", "V0091", "V0097", "V0102"});
    }
    // VBP, gross value of production.
    double productionValue() const
    {
        // The cost of goods and a fall of stock from V0051 to V0056 are taken off; a stock that
        // grows adds instead. Receipts of 1000, a computed cost of 600, V0051 of 50 and V0056 of
        // 80 give 1000 - (600 + 50 - 80) = 430.
        return sum({"V0030", "V0031", "V0035"}) -
               (computedCost() + (*this)("V0051") - (*this)("V0056"));
    }
    // CI, intermediate consumption (taxes and PIS/COFINS lines are not part of it).
    double intermediateConsumption() const
    {
        // The first two terms repeat the purchases-and-stocks shape for codes 047, 052, 057 and
        // for 048, 053, 058. The list leaves out V0086, V0089A and V0089B, which expenseLines()
        // includes, and takes in V0090 and V0092, which expenseLines() does not, so the two lists
        // cannot be merged.
        return ((*this)("V0047") + (*this)("V0052") - (*this)("V0057")) +
               ((*this)("V0048") + (*this)("V0053") - (*this)("V0058")) +
               sum({"V0070", "V0070A", "V0071", "V0072", "V0073", "V0074", "V0075", "V0076",
                    "V0077", "V0078",  "V0079", "V0080", "V0081", "V0082", "V0083", "V0084",
                    "V0085", "V0087",  "V0088", "V0089", "V0090", "V0092"});
    }
    // B, the itemized other expenses.
    double itemized() const { return sum({"V0090B1", "V0090B2", "V0090B3"}); }
    // E, the expense lines of chapter 015 other than other expenses and the total.
    double expenseLines() const
    {
        // Rule 256 needs V0090 and V0091 kept out: with either of them in the sum it could not
        // recognise a questionnaire whose only expense is V0090.
        return sum({"V0070", "V0070A", "V0071", "V0072", "V0073", "V0074",  "V0075", "V0076",
                    "V0077", "V0078",  "V0079", "V0080", "V0081", "V0082",  "V0083", "V0084",
                    "V0085", "V0086",  "V0087", "V0088", "V0089", "V0089A", "V0089B"});
    }

private:
    const RowValues& m_emp;
};

// Code 01 exempts the company from rules 49 and 50, which expect resale revenue and goods to come
// together. A blank field does not exempt it.
bool isLabourSupplier(const RowValues& cad)
{
    return cad.text(QStringLiteral("OUTFORMASLIG")) == u"01";
}

// Needs both code 03 and a root of exactly 8 characters, the length of a CNPJ root. The code alone
// does not lift rule 51.
bool isLinked(const RowValues& cad)
{
    return cad.text(QStringLiteral("OUTFORMASLIG")) == u"03" &&
           cad.text(QStringLiteral("RAIZLIG")).size() == 8;
}

// Lucro Real, Presumido or Arbitrado: the result of the year must be declared.
bool declaresResult(const RowValues& cad)
{
    // Codes 1 and 2 are the only ones that count, so a blank regime gives false. Rules 114, 115,
    // 116 and 327 then do not fire, while rule 52 still objects to a profit and a loss filled in
    // together.
    const QString regime = cad.text(QStringLiteral("SIMPLES"));
    return regime == u"1" || regime == u"2";
}

// Fills each "%1.2f" in turn with an amount and turns "%%" into "%". Called
// only for a rule that fires: composing is the dear part of a run.
QString fillAmounts(const QString& format, std::initializer_list<double> amounts)
{
    // QString::arg() would not do here: it takes %1 as its place marker and would leave ".2f"
    // behind in the text, so the format is scanned by hand.
    static const QString number = QStringLiteral("%1.2f");
    QString result;
    auto next = amounts.begin();
    for (qsizetype i = 0; i < format.size(); ++i) {
        // The doubled sign is tested first and both its characters are used up, so its second %
        // cannot open a placeholder. For "(%1.2f%%)" the scan copies "(", puts in the amount, then
        // writes one % and ")".
        if (format.mid(i, 2) == u"%%") {
            result += u'%';
            ++i;
        } else if (format.mid(i, number.size()) == number && next != amounts.end()) {
            // Amounts are used from left to right, so their order in the call must match the text.
            // Once they run out, a further placeholder fails the test above and is copied as it
            // stands.
            result += RuleText::twoDecimals(*next++);
            // The loop's own ++i adds the last step: 4 here and 1 there pass the 5 characters of
            // the placeholder.
            i += number.size() - 1;
        } else {
            result += format.at(i);
        }
    }
    return result;
}

// Pairs the total with the label shown beside it. The label spells out the codes summed in
// grossRevenue(), so a change to one calls for a change to the other.
Figure grossRevenueFigure(const Amounts& a)
{
    return {u"Receita bruta (códigos 021 + 021A + 022 a 025)"_s, a.grossRevenue()};
}

Figure revenueFigure(const Amounts& a)
{
    return {u"Receitas (códigos 030 + 037)"_s, a.revenue()};
}

// Forms the two sides of rules 98, 114 and 327 together with revenueFigure(). Which one comes
// first decides the meaning: costs above revenue is a loss, revenue above costs a profit.
Figure costsFigure(const Amounts& a)
{
    return {u"Custos e despesas (códigos 049 + 054 - 059 + 069 + 091 + 097 + 102)"_s, a.costs()};
}

// One control for each of the six fields in grossRevenue(), for rules in which that total takes
// part.
QStringList grossRevenueControls()
{
    return controls({u"dbC006V0021"_s, u"dbC006V0021A"_s, u"dbC006V0022"_s, u"dbC006V0023"_s,
                     u"dbC006V0024"_s, u"dbC006V0025"_s});
}

// The fields of total revenue and total costs and expenses.
QStringList resultControls()
{
    return controls({u"dbC006V0030"_s, u"dbC007V0037"_s, u"dbC010V0049"_s, u"dbC011V0054"_s,
                     u"dbC011V0059"_s, u"dbC014V0069"_s, u"dbC015V0091"_s, u"dbC016V0097"_s,
                     u"dbC017V0102"_s});
}

// The line number, 1 to 3, replaces %1. The resulting titles belong to rules 243 to 245.
QString itemizedLineTitle(int line)
{
    return QStringLiteral("Despesas operacionais discriminadas sem valor ou valor sem descrição na "
                          "linha %1")
        .arg(line);
}

QString itemizedLineHelp(int line)
{
    return RuleText::withClosing(QStringLiteral("A Despesa Operacional descrita na linha %1 "
                                                "(capítulo 14 código 090) não tem valor registrado "
                                                "na linha correspondente, ou vice-versa.")
                                     .arg(line),
                                 RuleText::rectify());
}

// Builds all the texts anew for the given year, though only the help of 255 and 324 quotes it.
// Titles 115 and 116 hold two %1.2f placeholders each, which their rules fill through
// fillAmounts(): the declared amount first, then the computed one. Changing the number or order of
// these placeholders means changing the rules too.
QList<CatalogueEntry> catalogue(const QString& year)
{
    using namespace RuleText;
    // The year must be numeric: "2023" yields "2022", while toInt() turns other text into 0 and
    // the year before into "-1".
    const QString previous = QString::number(year.toInt() - 1);
    QList<CatalogueEntry> entries{
        {49,
         QStringLiteral("Empresa com receita bruta de revenda sem registro de compras de "
                        "mercadorias e estoque inicial e vice-versa"),
         QStringLiteral("Preenchimento obrigatório.\r\nRegistrar o valor efetuado com compras de "
                        "mercadorias para revenda no capítulo 10 código 046 ou o estoque inicial "
                        "do exercício no capítulo 11 código 050.")},
        {50,
         QStringLiteral("Empresa com receita bruta de revenda sem Custo das Mercadorias ou "
                        "vice-versa"),
         QStringLiteral(
             "Preenchimento obrigatório.\r\nRegistrar o custo das mercadorias revendidas "
             "no capítulo 12 código 060.")},
        {51, QStringLiteral("Despesas Operacionais sem preenchimento"),
         QStringLiteral(
             "Preenchimento obrigatório.\r\nRegistrar pelo menos um dos códigos relativos "
             "as despesas operacionais no capítulo 14.")},
        {52,
         QStringLiteral(
             "Resultado do exercício após a Provisão para IR e CSSL sem preenchimento ou "
             "inválido"),
         QStringLiteral("Preenchimento obrigatório se a empresa for optante do Lucro Real, "
                        "Presumido ou Arbitrado.\r\nRegistrar um dos códigos, lucro ou prejuízo,  "
                        "noresultado do exercício no capítulo 17.")},
        {79, QStringLiteral("Receita com Vendas de Produção própria sem Consumo de matéria-prima"),
         withClosing(QStringLiteral("Há registro de Receita com vendas de produtos de fabricação "
                                    "própria (capítulo 06 código 022), sem registro de Consumo de "
                                    "matéria-prima (capitulo 10 código 047 e/ou capítulo 11 código "
                                    "052)"),
                     justifyIfCorrect())},
        {93,
         QStringLiteral("Empresa com compras ou estoque de Matéria-prima ou Produtos Acabados sem "
                        "Receita de Indústria"),
         withClosing(QStringLiteral("Há registro de Compras ou Estoques de matéria-prima ou "
                                    "produtos acabados (códigos 047, 051, 052, 056 ou 057), sem "
                                    "registro de Receita Bruta de venda de produtos de fabricação "
                                    "própria ou Serviços de natureza industrial (capítulo 06 "
                                    "código 022)"),
                     justifyIfCorrect())},
        {96,
         QStringLiteral("Custo das Mercadorias Revendidas incoerente com equação de compras e "
                        "estoques"),
         QStringLiteral(
             "O Custo das Mercadorias Revendidas (capítulo 12 código 060) está diferente "
             "do CMV calculado:  Compras (capítulo 10 código 046) mais o Estoque Inicial "
             "(capítulo 11 código 050) menos o Estoque Final (capítulo 11 código "
             "055).\r\nCaso as informações estejam corretas, clicar no botão "
             "\"JUSTIFIQUE\", e o sistema abrirá um  campo específico para que seja "
             "feita a justificativa.")},
        {97,
         QStringLiteral("Custos das Mercadorias Revendidas maior ou igual à Receita Líquida de "
                        "Revenda"),
         withClosing(
             QStringLiteral("O Custo de Mercadorias Revendidas (capítulo 12 código 060) não "
                            "deve ser maior que o total da Receita Líquida de Revenda "
                            "(capítulo 08 código 040), o que caracteriza venda de todas as "
                            "mercadorias com margem de comercialização negativa (abaixo do "
                            "preço de custo)."),
             justifyIfCorrect())},
        {98, QStringLiteral("Prejuízo"),
         QStringLiteral("O valor total da Receita (soma dos códigos 030 e 037) está menor que o "
                        "somatório dos Custos e Despesas [(049 + 054- 059) + 069 + 091 + 097 + "
                        "102].\r\nO objetivo dessa verificação é apenas confirmar se os dados de "
                        "receita e despesas, estão corretos.\r\nNão há necessidade de justificar o "
                        "prejuízo. Caso as informações estejam corretas, clicar no boão "
                        "\"confirma\", e o sistema apenas gravará essa informação.")},
        {112,
         QStringLiteral("Outras Despesas Operacionais maior do que 30% do total das Despesas "
                        "Operacionais"),
         QStringLiteral("O valor de outras despesas operacionais (código 090) é maior que 30% do "
                        "total das despesas no ano (código 091) do capítulo 14\r\nNeste caso, as "
                        "principais despesas informadas no código 090 deverão ser discriminadas "
                        "nas linhas abaixo deste código com seus valores correspondentes.")},
        {113,
         QStringLiteral("Valor de outras despesas discriminadas maior que Valor de Outras "
                        "Despesas"),
         QStringLiteral(
             "A soma dos valores discriminados de Outras Despesas Operacionais (linhas "
             "abaixo do código 090) é maior que  valor de Outras despesas Operacionais "
             "(código 090) do capítulo 14\r\nVerificar se algum dos valores "
             "discriminados, não está duplicado com alguma informação já registrada no "
             "questionário (ex.: salários, retiradas, INSS, FGTS, combustíveis, etc.).")},
        {114, QStringLiteral("Empresa com Lucro sem informação de Lucro no Resultado do Exercício"),
         QStringLiteral(
             "A empresa é optante do Lucro Real, Presumido ou Arbitrado,operou com lucro "
             "e não preencheu o código 103.\r\nLucro Calculado = 030 + 037 > (049 + 054 "
             "- 059) + 069 + 091 + 097 + 102\r\nVerificar os valores registrados.")},
        {115,
         QStringLiteral("Lucro Informado no Resultado do exercício (R$ %1.2f) diferente do Lucro "
                        "Calculado (R$ %1.2f)"),
         withClosing(QStringLiteral("O Lucro informado no código 103 deve ser igual ao Lucro "
                                    "Calculado\r\nLucro Calculado = 030 + 037 > (049 + 054- 059) + "
                                    "069 + 091 + 097 + 102 "),
                     justifyIfCorrect())},
        {116,
         QStringLiteral("Prejuízo Informado (R$ %1.2f) no resultado do exercício diferente do "
                        "Prejuízo Calculado (R$ %1.2f)"),
         QStringLiteral("Prejuízo informado no código 104 deverá ser igual ao Prejuízo calculado. "
                        "Favor rever todos os valores registrados no questionário. \r\nCaso as "
                        "informações estejam corretas, clicar no botão \"JUSTIFIQUE\", e o sistema "
                        "abrirá um campo específico para que seja feita a justificativa. "
                        "\r\nPrejuízo Calculado = 030 + 037 < (049 + 054- 059) + 069 + 091 + 097 + "
                        "102")},
        {241,
         QStringLiteral("Custo de mercadorias revendidas no ano maior que as receitas brutas no "
                        "ano"),
         withClosing(QStringLiteral("O total dos Custos, obtido através da equação (049 + 054 - "
                                    "059) é superior ao somatório das receitas informadas no "
                                    "capítulo 06 códigos 021 a 025."),
                     justifyIfCorrect())},
        {242, QStringLiteral("Despesas no ano maior que as receitas brutas no ano"),
         withClosing(QStringLiteral("O Total das Despesas (capítulo 14 código 091) é superior ao "
                                    "somatório das receitas informadas no capítulo 06 códigos 021 "
                                    "+ 021A + 022 a 025."),
                     justifyIfCorrect())},
    };
    // Numbers 243, 244 and 245 are 242 plus the line, the same sum checkItemizedLine() uses to
    // report. Appending them at this point keeps the entries in rising order of number.
    for (int line = 1; line <= 3; ++line)
        entries.append({242 + line, itemizedLineTitle(line), itemizedLineHelp(line)});
    entries += QList<CatalogueEntry>{
        {255, QStringLiteral("Aumento do Ativo Imobilizado no ano base sem registro de Aquisições"),
         QStringLiteral(
             "A soma das receitas informadas nos códigos 021 a 025 é maior ou igual a  R$ "
             "78.000.000,00 o saldo do Ativo Imobilizado de ") +
             year + QStringLiteral(" é maior que o de ") + previous +
             QStringLiteral(
                 ",  e não foi informado no capítulo 18, os valores relativos as "
                 "Aquisições de Ativo Imobilizado no ano (aquisições, produção própria e "
                 "melhorias).") +
             lineBreak() +
             QStringLiteral("Rever os valores informados nos capitulos 19 e 19B, se  estiverem "
                            "corretos, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo "
                            "específico para que seja feita a justificativa.")},
        {256,
         QStringLiteral("Capítulo de Despesas Operacionais com informações apenas em outras "
                        "despesas"),
         withClosing(QStringLiteral("Há informação apenas no capítulo 14 código 090 (Outras "
                                    "Despesas Operacionais)\r\nVerificar a possibilidade de alocar "
                                    "estas despesas nos códigos 070 a 089B, principalmente as "
                                    "despesas básicas necessárias ao desenvolvimento das "
                                    "atividades da empresa (Prestação de Serviços de Terceiros, "
                                    "Água, Telefone, Energia Elétrica, Impostos e Taxas, etc.)"),
                     justifyIfCorrect())},
        {286, QStringLiteral("Empresa sem despesa de energia elétrica"),
         withClosing(QStringLiteral("Não há informação relativa a Despesas com energia elétrica "
                                    "(capítulo 14 código 083)"),
                     justifyIfCorrect())},
        {287, QStringLiteral("Empresa sem informação de estoques"),
         withClosing(QStringLiteral("Não há informação relativa a Estoque Inicial (capítulo 11 "
                                    "código 050) e Estoque Final (capítulo 11 código 055)."),
                     justifyIfCorrect())},
        {288, QStringLiteral("Empresa sem informação de impostos e taxas"),
         withClosing(QStringLiteral("Não há informação relativa a Impostos e Taxas (capítulo 14 "
                                    "código 086)"),
                     justifyIfCorrect())},
        {308,
         QStringLiteral("Empresa sem despesas com serviços de comunicação(correio, "
                        "telefone,internet)"),
         withClosing(QStringLiteral("Empresa sem despesas com serviços de comunicação(correio, "
                                    "telefone,internet)"),
                     justifyIfCorrectSingular())},
        {309, QStringLiteral("Empresa sem despesas com material de expediente "),
         withClosing(QStringLiteral("Empresa sem despesas com material de expediente "),
                     justifyIfCorrectSingular())},
        {310,
         QStringLiteral("Despesas de PIS/COFINS sobre outras receitas sem registro de outras "
                        "receitas "),
         QStringLiteral("Despesas de PIS/COFINS sobre outras receitas sem registro de outras "
                        "receitas \r\nFavor verificar se existem outras receitas (códigos 031 à "
                        "036) a serem lançadas, ou se o valor informado na despesa com PIS/COFINS "
                        "sobre outras receitas (código 089B), foi lançado indevidamente.")},
        {324,
         QStringLiteral("Redução do Ativo Imobilizado no ano base sem registro de Depreciação e "
                        "Baixas"),
         QStringLiteral(
             "A soma das receitas informadas nos códigos 021 + 021A + 022 a 025, é maior "
             "ou igual a R$ 78.000.000,00 \r\no saldo do Ativo Imobilizado de ") +
             year + QStringLiteral(" é menor que o de ") + previous +
             QStringLiteral(
                 ", e não foi informado no capítulo 16 código 098 o valor da depreciação "
                 "no ano, nem no ") +
             lineBreak() +
             QStringLiteral("capítulo 18A, os valores relativos as Baixas do Ativo Imobilizado no "
                            "ano ") +
             lineBreak() +
             QStringLiteral(
                 "Rever os valores informados nos capitulos 17, 19A e 19B, se  estiverem "
                 "corretos, clicar no botão \"JUSTIFIQUE\",  ") +
             lineBreak() +
             QStringLiteral("e o sistema abrirá um campo específico para que seja feita a "
                            "justificativa.")},
        {325,
         QStringLiteral("Valor Adicionado Negativo (Valor Bruto de Produção menor que o Consumo "
                        "Intermediário)"),
         QStringLiteral(
             "O Valor Bruto de Produção é menor que o Consumo Intermediário \r\nRever os "
             "valores informados nos códigos \r\n030, 031, 035, 046, 047, 048, 050, 055, "
             "051, 056, 052, 057,  053, 058, 070, 070A, 071, 072, 073, 074, 075, "
             "\r\n076, 077, 078, 079, 080, 081, 082, 083, 084, 085, 087, 088, 089, 090, "
             "092 \r\nse  estiverem corretos, clicar no botão “JUSTIFIQUE”, e o sistema "
             "abrirá um campo específico para que seja feita a justificativa.")},
        {327,
         QStringLiteral("Empresa com Prejuízo sem informação de Prejuízo no Resultado do "
                        "Exercício"),
         QStringLiteral("empresa é optante do Lucro Real, Presumido ou Arbitrado, operou com "
                        "Prejuízo e não preencheu o código 104. \r\nO código 104 deve ser "
                        "preenchido.\r\nPrejuízo Calculado = 030 + 037 < (049 + 054 - 059) + 069 + "
                        "091 + 097 + 102")},
        {330,
         QStringLiteral("Aumento do ativo imobilizado incompatível com as informações de "
                        "aquisições, produção própria, melhorias e baixas do ativo imobilizado."),
         justifyIfCorrectSingular()},
        {336, QStringLiteral("O Valor do Custo das Mercadorias Vendidas (CMV) é negativo "),
         QStringLiteral("Por favor, corrija.")},
    };
    return entries;
}

// Purchases, stocks and the cost of goods

void rule049(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    // Resale revenue needs a source, either purchases or an opening stock; one of them is enough.
    // The closing stock plays no part in this direction.
    const bool withoutPurchases = a("V0021") != 0 && a("V0046") == 0 && a("V0050") == 0;
    // Goods without resale revenue are accepted when all of them are still in stock. Purchases of
    // 300 and an opening stock of 200 pass with a closing stock of 500 and are reported with one
    // of 450.
    const bool purchasesWithoutRevenue = a("V0021") == 0 && (a("V0046") != 0 || a("V0050") != 0) &&
                                         a("V0046") + a("V0050") != a("V0055");
    c.ReportaErro(49, !isLabourSupplier(c.cad()) && (withoutPurchases || purchasesWithoutRevenue),
                  {}, controls({u"dbc006V0021"_s, u"dbc010V0046"_s, u"dbc011V0050"_s}));
}

// Comparing the two tests with != makes an exclusive or: the rule fires when just one of V0021 and
// V0060 is filled. Both zero or both filled pass whatever the amounts; the size of the cost is a
// matter for rules 96 and 97.
void rule050(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaErro(50, !isLabourSupplier(c.cad()) && ((a("V0021") != 0) != (a("V0060") != 0)), {},
                  controls({u"dbc006V0021"_s, u"dbc013V0060"_s}));
}

// Activities in the list may go without stocks. The CNAE is compared as a whole text, so an entry
// does not match a longer code that merely begins with it. A blank CNAE passes too, and for the
// others one stock other than 0 is enough.
void rule287(TCriticaCQOV& c)
{
    static const QStringList withoutStocks{
        QStringLiteral("4512"), QStringLiteral("4542"), QStringLiteral("4611"),
        QStringLiteral("4612"), QStringLiteral("4613"), QStringLiteral("4614"),
        QStringLiteral("4615"), QStringLiteral("4616"), QStringLiteral("4617"),
        QStringLiteral("4618"), QStringLiteral("4619"), QStringLiteral("4724")};
    const QString cnae = c.cad().text(QStringLiteral("CNAE"));
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        287, !cnae.isEmpty() && !withoutStocks.contains(cnae) && a("V0050") == 0 && a("V0055") == 0,
        {}, controls({u"dbC03ACnae"_s, u"dbc011V0050"_s, u"dbC011V0055"_s}));
}

// A closing stock larger than purchases plus opening stock makes the cost negative: 100 + 50 - 200
// = -50 is reported, exactly 0 is not. V0060 is not consulted, so this can fire together with rule
// 96.
void rule336(TCriticaCQOV& c)
{
    c.ReportaErro(336, Amounts(c.emp()).computedCost() < 0, {},
                  controls({u"dbc010V0046"_s, u"dbc011V0050"_s, u"dbc011V0055"_s}));
}

// Compares the declared V0060 with the cost worked out from purchases and stocks: 120 against 100
// fires, and the message quotes the share that 120 is of 100. onlyIf() sets aside a declared cost
// of 0, a case that rule 50 looks at.
void rule096(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    const double cost = a("V0060");
    const double computed = a.computedCost();
    const Verdict verdict = ComparedAmounts::sumDiffersWithShare(
                                {u"Código 060"_s, cost}, {u"Códigos 046 + 050 - 055"_s, computed})
                                .onlyIf(cost != 0);
    // Read after onlyIf(), so it reflects the final verdict. When the rule passes, an empty text
    // is sent and the composing is skipped.
    const bool fires = verdict.fails;
    // Without a computed cost there is no share, and the message reads 0.
    c.ReportaJustificativa(
        96, verdict,
        fires ? fillAmounts(
                    QStringLiteral("Custo das Mercadorias Revendidas incoerente com equação de "
                                   "compras e estoques.  Representa (%1.2f%%)"),
                    {ComparedAmounts::shareOf(verdict).value_or(0)})
              : QString(),
        controls({u"dbC010V0046"_s, u"dbC011V0050"_s, u"dbC011V0055"_s, u"dbC013V0060"_s}));
}

// Fires on equality as well, since goods sold exactly at cost leave no margin: V0040 of 100
// against V0060 of 100 is reported, 101 against 100 is not.
void rule097(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    // Without a cost the rule is skipped, so its justification stays untouched.
    if (a("V0060") == 0)
        return;
    // The early return above is not the same as handing over a passing verdict. Rule 96 does the
    // latter for a cost of 0, so there the reporting method is still called.
    c.ReportaJustificativa(
        97,
        ComparedAmounts::amountAtMost({u"Código 040"_s, a("V0040")}, {u"Código 060"_s, a("V0060")}),
        {}, controls({u"dbC008V0040"_s, u"dbC013V0060"_s}));
}

// Takes purchases and stocks from codes 049, 054 and 059 rather than the declared cost in V0060,
// and sets them against gross revenue of all six codes. Equal amounts pass.
void rule241(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        241,
        ComparedAmounts::amountAbove({u"Códigos 049 + 054 - 059"_s, a.purchasesAndStocks()},
                                     grossRevenueFigure(a)),
        {},
        grossRevenueControls() + controls({u"dbC010V0049"_s, u"dbC011V0054"_s, u"dbC011V0059"_s}));
}

// Revenue from own production needs raw material, either bought in the year (V0047) or in stock at
// its start (V0052). One of the two is enough.
void rule079(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(79, a("V0022") != 0 && a("V0047") + a("V0052") == 0, {},
                           controls({u"dbC006V0022"_s, u"dbC010V0047"_s, u"dbC011V0052"_s}));
}

// Looks the other way from rule 79 and casts a wider net: finished goods (V0051, V0056) and the
// closing stock V0057 also count as signs of production, so a company without purchases can still
// be asked about V0022.
void rule093(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        93, a.sum({"V0047", "V0051", "V0052", "V0056", "V0057"}) != 0 && a("V0022") == 0, {},
        controls({u"dbC006V0022"_s, u"dbC010V0047"_s, u"dbC011V0051"_s, u"dbC011V0052"_s,
                  u"dbC011V0056"_s, u"dbC011V0057"_s}));
}

// The result of the year

void rule052(TCriticaCQOV& c)
{
    // Two separate errors share number 52. A regime that must declare its result has neither
    // amount, or both amounts are filled, which is wrong under every regime. Exactly one filled
    // amount passes.
    const Amounts a(c.emp());
    const bool profit = a("V0103") != 0;
    const bool loss = a("V0104") != 0;
    c.ReportaErro(52, (declaresResult(c.cad()) && !profit && !loss) || (profit && loss), {},
                  controls({u"dbc018V0103"_s, u"dbc018V0104"_s}));
}

// Asks for a confirmation instead of a justification, because a loss may be perfectly genuine and
// only the figures need a second look. It applies to every tax regime and does not depend on what
// was declared in V0104.
void rule098(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaConfirmacao(98, ComparedAmounts::amountAbove(costsFigure(a), revenueFigure(a)), {},
                         resultControls() + controls({u"dbc018V0103"_s, u"dbc018V0104"_s}));
}

// Fires for a computed profit that was not declared in V0103. Equal revenue and costs are neither
// profit nor loss, so both this rule and 327 stay silent. Once V0103 is filled, the amounts are
// compared by rule 115.
void rule114(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        114,
        ComparedAmounts::amountAbove(revenueFigure(a), costsFigure(a))
            .onlyIf(declaresResult(c.cad()) && a("V0103") == 0),
        {}, controls({u"dbC004Simples"_s}) + resultControls() + controls({u"dbc018V0103"_s}));
}

// Needs a profit on both sides. Revenue of 1000 and costs of 800 give 200, so a declared 250 fires
// with a difference of 50. A computed result of 0 or less is passed over, and a declared 0 belongs
// to rule 114.
void rule115(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    const double declared = a("V0103");
    const double profit = a.revenue() - a.costs();
    const Verdict verdict =
        ComparedAmounts::sumDiffers({u"Código 103"_s, declared},
                                    {u"Receitas menos custos e despesas"_s, profit})
            .onlyIf(declaresResult(c.cad()) && declared != 0 && profit > 0);
    const bool fires = verdict.fails;
    // The title of 115 serves as the format, so the declared amount has to come first to land in
    // its first placeholder.
    c.ReportaJustificativa(
        115, verdict, fires ? fillAmounts(c.TituloErro(115), {declared, profit}) : QString(),
        controls({u"dbC004Simples"_s}) + resultControls() + controls({u"dbC018V0103"_s}));
}

// Turns the subtraction of rule 115 round, so that a loss becomes a positive amount comparable
// with V0104. Costs of 900 less revenue of 700 give 200: a declared 200 passes, a declared 150
// fires.
void rule116(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    const double declared = a("V0104");
    const double loss = a.costs() - a.revenue();
    const Verdict verdict =
        ComparedAmounts::sumDiffers({u"Código 104"_s, declared},
                                    {u"Custos e despesas menos receitas"_s, loss})
            .onlyIf(declaresResult(c.cad()) && declared != 0 && loss > 0);
    const bool fires = verdict.fails;
    c.ReportaJustificativa(
        116, verdict, fires ? fillAmounts(c.TituloErro(116), {declared, loss}) : QString(),
        controls({u"dbC004Simples"_s}) + resultControls() + controls({u"dbC018V0104"_s}));
}

// Counterpart of rule 114 for losses. Rule 98 can fire on the same figures, as it makes the same
// comparison without asking about the regime or V0104; filling V0104 silences this rule but not
// that one.
void rule327(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        327,
        ComparedAmounts::amountAbove(costsFigure(a), revenueFigure(a))
            .onlyIf(declaresResult(c.cad()) && a("V0104") == 0),
        {},
        controls({u"dbC004Simples"_s, u"dbc006V0030"_s, u"dbc007V0037"_s, u"dbC010V0049"_s,
                  u"dbC011V0054"_s, u"dbC011V0059"_s, u"dbC014V0069"_s, u"dbC015V0091"_s,
                  u"dbC016V0097"_s, u"dbc017V0102"_s, u"dbc018V0104"_s}));
}

// Negative value added is detected by comparing its two parts instead of subtracting them, so the
// report can show both. Production of 430 with consumption of 500 fires; equal values pass. The
// controls cover the fields of both formulas, so a field added to productionValue() or
// intermediateConsumption() belongs in this list too.
void rule325(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        325,
        ComparedAmounts::amountAbove({u"Consumo intermediário"_s, a.intermediateConsumption()},
                                     {u"Valor bruto da produção"_s, a.productionValue()}),
        {}, controls({u"dbC006V0030"_s, u"dbC007V0031"_s, u"dbC007V0035"_s, u"dbC010V0046"_s,
                      u"dbC010V0047"_s, u"dbC010V0048"_s, u"dbC011V0050"_s, u"dbC011V0051"_s,
                      u"dbC011V0052"_s, u"dbC011V0053"_s, u"dbC011V0055"_s, u"dbC011V0056"_s,
                      u"dbC011V0057"_s, u"dbC011V0058"_s, u"dbC015V0070"_s, u"dbC015V0070A"_s,
                      u"dbC015V0071"_s, u"dbC015V0072"_s, u"dbC015V0073"_s, u"dbC015V0074"_s,
                      u"dbC015V0075"_s, u"dbC015V0076"_s, u"dbC015V0077"_s, u"dbC015V0078"_s,
                      u"dbC015V0079"_s, u"dbC015V0080"_s, u"dbC015V0081"_s, u"dbC015V0082"_s,
                      u"dbC015V0083"_s, u"dbC015V0084"_s, u"dbC015V0085"_s, u"dbC015V0087"_s,
                      u"dbC015V0088"_s, u"dbC015V0089"_s, u"dbC015V0090"_s, u"dbC016V0092"_s}));
}

// Operating expenses

void rule051(TCriticaCQOV& c)
{
    // Only the total V0091 is tested, not the single expense lines. A linked company, as
    // isLinked() defines it, may leave it at 0.
    c.ReportaErro(51, Amounts(c.emp())("V0091") == 0 && !isLinked(c.cad()), {},
                  controls({u"dbc015V0091"_s}));
}

// The limit is gross revenue and not revenue(), so V0030 and V0037 have no influence here.
// Expenses equal to gross revenue pass.
void rule242(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        242, ComparedAmounts::amountAbove({u"Código 091"_s, a("V0091")}, grossRevenueFigure(a)), {},
        controls({u"dbC006V0021"_s, u"dbc006V0021A"_s, u"dbC006V0022"_s, u"dbC006V0023"_s,
                  u"dbC006V0024"_s, u"dbC006V0025"_s, u"dbC015V0091"_s}));
}

// Finds questionnaires where V0090 holds the only expense. As expenseLines() leaves V0090 itself
// out, an amount in one of the other lines is enough to pass.
void rule256(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(256, a("V0090") != 0 && a.expenseLines() == 0, {},
                           controls({u"dbC015V0070"_s, u"dbC015V0090"_s}));
}

// An expense line left at zero.
void reportMissingExpense(TCriticaCQOV& c, qint32 code, const char* field, const QString& control)
{
    // An amount of exactly 0 is what counts as missing. Rules 286, 288, 308 and 309 differ only in
    // number, field and control, so each caller must keep those three matched.
    c.ReportaJustificativa(code, Amounts(c.emp())(field) == 0, {}, controls({control}));
}

void rule286(TCriticaCQOV& c)
{
    reportMissingExpense(c, 286, "V0083", u"dbC015V0083"_s);
}

void rule288(TCriticaCQOV& c)
{
    reportMissingExpense(c, 288, "V0086", u"dbC015V0086"_s);
}

void rule308(TCriticaCQOV& c)
{
    reportMissingExpense(c, 308, "V0082", u"dbc015V0082"_s);
}

void rule309(TCriticaCQOV& c)
{
    reportMissingExpense(c, 309, "V0088", u"dbc015V0088"_s);
}

// V0089B is a charge on other revenue, so at least one of V0031 to V0036 has to be there to
// account for it. With V0089B at 0 the rule is silent whatever the revenue.
void rule310(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaErro(
        310, a("V0089B") != 0 && a.sum({"V0031", "V0032", "V0033", "V0034", "V0035", "V0036"}) == 0,
        {},
        controls({u"dbc007V0031"_s, u"dbc007V0032"_s, u"dbc007V0033"_s, u"dbc007V0034"_s,
                  u"dbc007V0035"_s, u"dbc007V0036"_s, u"dbc015V0089B"_s}));
}

// Applies whatever share V0090 has of the expenses, unlike the first check of rule 112. Itemizing
// less than the whole is accepted here: with V0090 at 400, a sum of 350 passes and 450 fires.
void rule113(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaErro(
        113,
        ComparedAmounts::amountAbove({u"Soma dos códigos 090B1 a 090B3"_s, a.itemized()},
                                     {u"Código 090"_s, a("V0090")}),
        {},
        controls({u"dbC015V0090"_s, u"dbC015V0090B1"_s, u"dbC015V0090B2"_s, u"dbC015V0090B3"_s}));
}

// One of the three itemized lines of other operating expenses.
struct ItemizedLine {
    // Must not be trimmed when read: isUnmatched() tells a text of blanks from an empty one, while
    // the other two tests trim for themselves.
    QString description;
    double value;

    static ItemizedLine read(const RowValues& emp, int line)
    {
        const QString k = QString::number(line);
        return {emp.text(QStringLiteral("V0090A") + k), emp.number(QStringLiteral("V0090B") + k)};
    }
    // Not the opposite of isEmpty(): a line with only a description or only a value is neither
    // complete nor empty, and rule 112 relies on that gap.
    bool isComplete() const { return !description.trimmed().isEmpty() && value > 0; }
    bool isEmpty() const { return description.trimmed().isEmpty() && value == 0; }
    // A description without a value or a value without a description; here a
    // description of blanks counts as given.
    bool isUnmatched() const
    {
        // A description of two spaces with value 0 is therefore unmatched here, although isEmpty()
        // counts the same line as empty.
        return (!description.isEmpty() && value == 0) || (description.isEmpty() && value != 0);
    }
};

QStringList itemizedLineControls(const char* prefix, int line)
{
    const QString chapter = QString::fromLatin1(prefix);
    const QString k = QString::number(line);
    return {chapter + QStringLiteral("V0090A") + k, chapter + QStringLiteral("V0090B") + k};
}

// Makes two independent checks under one number. The first asks whether V0090 is properly itemized
// once it exceeds 30% of V0091; the second runs at any share and looks for lines with only one
// half filled.
void rule112(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    QList<ItemizedLine> lines;
    for (int k = 1; k <= 3; ++k)
        lines << ItemizedLine::read(c.emp(), k);

    // With V0091 at 1000 the limit is 300, so V0090 of 400 goes on to the itemizing test and
    // exactly 300 does not.
    const Verdict otherShare = ComparedAmounts::shareAbove(
        {u"Código 090"_s, a("V0090")}, LimitComparison::percent(30), {u"Código 091"_s, a("V0091")});
    if (otherShare.fails) {
        // Runs one of the tests of ItemizedLine, passed as a member pointer, on every line. The
        // list has its three lines by now, so std::all_of cannot return true merely because there
        // is nothing to test.
        const auto all = [&](bool (ItemizedLine::*test)() const) {
            return std::all_of(lines.begin(), lines.end(),
                               [&](const ItemizedLine& l) { return (l.*test)(); });
        };
        const bool anyEmpty = std::any_of(lines.begin(), lines.end(),
                                          [](const ItemizedLine& l) { return l.isEmpty(); });
        const double other = a("V0090");
        const double itemized = a.itemized();
        // Take V0090 at 400. Three complete lines may add up to 380, as the form has no fourth
        // line for the rest, but not to 450. While a line is still empty there is room for the
        // rest, so the sum must be exactly 400. A half-filled line with no empty one beside it
        // meets none of these conditions and is left to the loop below.
        c.ReportaErro(112,
                      otherShare.onlyIf((all(&ItemizedLine::isComplete) && itemized > other) ||
                                        (anyEmpty && itemized != other) ||
                                        all(&ItemizedLine::isEmpty)),
                      QStringLiteral("Outras Despesas Operacionais maior do que 30% do total das "
                                     "Despesas Operacionais sem discriminação"),
                      controls({u"dbC015V0090"_s, u"dbC015V0090A1"_s, u"dbC015V0090A2"_s,
                                u"dbC015V0090A3"_s, u"dbC015V0091"_s}));
    }
    // Counts from 1 because k also goes into the message and the control names, hence the k - 1
    // when indexing the list.
    for (int k = 1; k <= 3; ++k)
        c.ReportaErro(112, lines[k - 1].isUnmatched(),
                      QStringLiteral("Despesa Operacional discriminada sem valor na linha %1 ou "
                                     "vice-versa")
                          .arg(k),
                      itemizedLineControls("dbC015", k));
}

// Rules 243 to 245, one per itemized line.
void checkItemizedLine(TCriticaCQOV& c, int line)
{
    // Uses the same test as the closing loop of rule 112, so a half-filled line is reported under
    // both numbers.
    c.ReportaErro(242 + line, ItemizedLine::read(c.emp(), line).isUnmatched(), {},
                  itemizedLineControls("dbc015", line));
}

void rule243(TCriticaCQOV& c)
{
    checkItemizedLine(c, 1);
}

void rule244(TCriticaCQOV& c)
{
    checkItemizedLine(c, 2);
}

void rule245(TCriticaCQOV& c)
{
    checkItemizedLine(c, 3);
}

// Fixed assets

// Large companies must explain a change of their fixed assets.
constexpr double largeCompanyRevenue = 78000000;

// Codes 109, 252 and 259 together. Rule 255 asks whether nothing was added, rule 330 whether V0114
// exceeds what was added.
double fixedAssetAdditions(const Amounts& a)
{
    return a.sum({"V0109", "V0252", "V0259"});
}

// The balance of fixed assets at the end of the year and of the year before.
Figure fixedAssets(const Amounts& a)
{
    return {u"Código 261"_s, a("V0261")};
}

// Rules 255 and 324 pass this and fixedAssets() to the same comparison in opposite order: this one
// as the limit finds growth, this one as the amount finds a fall.
Figure fixedAssetsBefore(const Amounts& a)
{
    return {u"Código 260"_s, a("V0260")};
}

// Growth of the balance from V0260 to V0261 has to be backed by additions. The revenue bound is
// inclusive, so exactly 78000000 already counts as large, and an unchanged balance passes.
void rule255(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        255,
        ComparedAmounts::amountAbove(fixedAssets(a), fixedAssetsBefore(a))
            .onlyIf(a.grossRevenue() >= largeCompanyRevenue && fixedAssetAdditions(a) == 0),
        {},
        grossRevenueControls() + controls({u"dbc019V0105"_s, u"dbc19BV0260"_s, u"dbc19BV0261"_s}));
}

// A fall of the balance can be accounted for by depreciation (V0098) or by write-offs (V0114), so
// it fires only when both are 0. Growth is the concern of rule 255, and the two cannot fire
// together.
void rule324(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        324,
        ComparedAmounts::amountAbove(fixedAssetsBefore(a), fixedAssets(a))
            .onlyIf(a.grossRevenue() >= largeCompanyRevenue && a("V0098") == 0 && a("V0114") == 0),
        {},
        grossRevenueControls() +
            controls({u"dbc017V0098"_s, u"dbc19AV0114"_s, u"dbc19BV0260"_s, u"dbc19BV0261"_s}));
}

// Here the rise of the balance is the condition and the movements are what is compared. With V0260
// below V0261 and additions of 100, a V0114 of 150 fires, because more left than came in; a V0114
// of 100 passes. No revenue bound applies, so smaller companies are checked too.
void rule330(TCriticaCQOV& c)
{
    const Amounts a(c.emp());
    c.ReportaJustificativa(
        330,
        ComparedAmounts::amountAbove(
            {u"Código 114"_s, a("V0114")},
            {u"Soma dos códigos 109 + 252 + 259"_s, fixedAssetAdditions(a)})
            .onlyIf(a("V0260") < a("V0261")),
        {}, controls({u"dbc011V0052"_s, u"dbc19AV0110"_s, u"dbc19BV0260"_s, u"dbc19BV0261"_s}));
}

} // namespace

const RuleBook& costRuleBook()
{
    // Built on the first call and shared afterwards. A new rule needs its function, a row here and
    // an entry in catalogue(), all under the number the function reports.
    static const RuleBook book{
        catalogue,
        {
            {49, RuleGroup::Economica, rule049},  {50, RuleGroup::Economica, rule050},
            {51, RuleGroup::Economica, rule051},  {52, RuleGroup::Economica, rule052},
            {79, RuleGroup::Economica, rule079},  {93, RuleGroup::Economica, rule093},
            {96, RuleGroup::Economica, rule096},  {97, RuleGroup::Economica, rule097},
            {98, RuleGroup::Economica, rule098},  {112, RuleGroup::Economica, rule112},
            {113, RuleGroup::Economica, rule113}, {114, RuleGroup::Economica, rule114},
            {115, RuleGroup::Economica, rule115}, {116, RuleGroup::Economica, rule116},
            {241, RuleGroup::Economica, rule241}, {242, RuleGroup::Economica, rule242},
            {243, RuleGroup::Economica, rule243}, {244, RuleGroup::Economica, rule244},
            {245, RuleGroup::Economica, rule245}, {255, RuleGroup::Economica, rule255},
            {256, RuleGroup::Economica, rule256}, {286, RuleGroup::Economica, rule286},
            {287, RuleGroup::Economica, rule287}, {288, RuleGroup::Economica, rule288},
            {308, RuleGroup::Economica, rule308}, {309, RuleGroup::Economica, rule309},
            {310, RuleGroup::Economica, rule310}, {324, RuleGroup::Economica, rule324},
            {325, RuleGroup::Economica, rule325}, {327, RuleGroup::Economica, rule327},
            {330, RuleGroup::Economica, rule330}, {336, RuleGroup::Economica, rule336},
        },
    };
    return book;
}
