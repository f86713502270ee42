/*
 * Checks the revenue side of a company's questionnaire: whether revenue was declared at all,
 * whether taxes fit the tax regime, whether gross and net amounts agree, and whether sales
 * destinations, sales systems and commission activity are consistent with them. Each rule function
 * wraps the critique it receives in a Revenue view, works out a plain condition or a Verdict, and
 * hands it back to the critique as an error or as a finding the company may justify, with the
 * controls concerned. The texts shown to the user are built separately by the catalogue and are
 * linked to the rules by the numeric code alone. The rule book at the end joins both halves. Rules
 * keep no state between calls; the static lists they share are constant.
 */
#include "core/critique/rules/RevenueRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/ComparedAmounts.h"
#include "core/critique/rules/LimitComparison.h"
#include "core/critique/rules/RuleText.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace
{

using ComparedAmounts::amountAbove;
using ComparedAmounts::amountAtMost;
using ComparedAmounts::amountsEqual;
using ComparedAmounts::shareAbove;
using ComparedAmounts::sumDiffers;
using LimitComparison::percent;
using RuleText::justifyIfCorrect;
using RuleText::justifyIfCorrectSingular;
using RuleText::rectify;
using RuleText::withClosing;

// What the revenue rules read, with the sums several of them share.
class Revenue
{
public:
    explicit Revenue(const TCriticaCQOV& critique) : m_critique(critique) {}

    // The rules test this against 0 to decide whether a code was declared, so an amount entered as
    // 0 counts the same as one not declared.
    double v(const char* variable) const { return m_critique.emp().number(variable); }
    // Registration values stay text and are compared as text, so the digits must match in full: a
    // status of "1" would not equal "01".
    QString registration(const char* field) const { return m_critique.cad().text(field); }

    QString sitCad() const { return registration("SITCAD"); }
    QString simples() const { return registration("SIMPLES"); }
    QString cnae() const { return registration("CNAE"); }
    // Lucro Real, Presumido or Arbitrado.
    bool taxedOnProfit() const { return simples() == u"1" || simples() == u"2"; }

    // Own production, maintenance, royalties and other activities.
    double otherActivities() const { return v("V0022") + v("V0023") + v("V0024") + v("V0025"); }
    // Adds six codes and takes nothing off: 021 = 1000, 021A = 200 and 022 = 50 give 1250 even if
    // cancellations or taxes were declared. Keep it in step with grossLabel() and grossFields(),
    // which name the same six codes to the user.
    double gross() const { return v("V0021") + v("V021A") + otherActivities(); }
    // Includes code 026, the cancellations, which taxes() leaves out. Rules 082 and 088 need the
    // full step from gross to net resale revenue, while rule237 weighs the taxes alone.
    double deductions() const { return v("V0026") + v("V0027") + v("V0028") + v("V0029"); }
    double taxes() const { return v("V0027") + v("V0028") + v("V0029"); }
    // Adds the seven entries itself instead of reading V0122, the figure rules 120 and 319 use.
    // Rule117 therefore notices an entry whatever V0122 holds.
    double commercializationSystem() const
    {
        return v("V0115") + v("V0116") + v("V0117") + v("V0118") + v("V0119") + v("V0120") +
               v("V0121");
    }

    // Commercial representatives and agents, whose revenue is commission.
    bool agent() const
    {
        // Built once, on the first call. Parts trade, 4530, is left out on purpose: it may also
        // earn from resale, so rules that must treat it like an agent ask agentOrPartsTrade()
        // instead.
        static const QStringList classes{"4512", "4542", "4611", "4612", "4613", "4614",
                                         "4615", "4616", "4617", "4618", "4619"};
        // The whole code has to match, so an empty code or a longer one such as "46110" is not an
        // agent.
        return classes.contains(cnae());
    }
    // Vehicle parts trade may live on commission as well.
    bool agentOrPartsTrade() const { return agent() || cnae() == u"4530"; }
    // Stricter than agent() about revenue: resale must be exactly 0 and commission must be
    // present. Code 4612 with 021 = 0 and 021A = 500 qualifies; the same company with 021 = 1 does
    // not.
    bool commissionOnlyAgent() const
    {
        const QString c = cnae();
        // The prefix test takes in every code that starts with 461, so it is slightly wider than
        // the list in agent(), which has no 4610. A change to one does not carry over to the
        // other.
        return (c.startsWith(u"461") || c == u"4512" || c == u"4542") && v("V0021") == 0 &&
               v("V021A") != 0;
    }
    // Shares its costs with a linked company, which declares the revenue.
    bool linked() const
    {
        // Both parts are required, and the root is judged by its length alone: 8 characters of any
        // kind pass. With 7 characters the company is not treated as linked, and rules 037, 046
        // and 328 apply to it again.
        return registration("OUTFORMASLIG") == u"03" && registration("RAIZLIG").length() == 8;
    }

private:
    // A reference that is not owned, so a Revenue must not outlive the critique. The functions
    // here build one on the stack for a single call, which also means that it reads the current
    // answers each time.
    const TCriticaCQOV& m_critique;
};

// Treats a token amount as if nothing had been declared. The bound is inclusive: 0, 100 and
// negative values are residual, 100.01 is not.
bool residual(double value)
{
    return value <= 100;
}

// Lets a rule write its accepted codes as a braced list at the call. The match is exact, so an
// empty value fits none of the lists used here.
bool isOneOf(const QString& value, const QStringList& values)
{
    return values.contains(value);
}

// Shared by the rules that compare gross(), so that the user sees the same description of the sum
// in each. Changing the codes added there means changing this text too.
QString grossLabel()
{
    return QStringLiteral("Receita bruta (códigos 021 + 021A + 022 a 025)");
}

// Controls behind gross(), in the order of its codes. Callers that need more controls add them
// with operator+, which makes a new list and leaves this shared one unchanged.
const QStringList& grossFields()
{
    static const QStringList fields{u"dbC006V0021"_s, u"dbC006V0021A"_s, u"dbC006V0022"_s,
                                    u"dbC006V0023"_s, u"dbC006V0024"_s,  u"dbC006V0025"_s};
    return fields;
}

// Serves rules 082 and 088, which both set code 021 and its deductions against net resale revenue.
// That is why the list starts with 021 and ends with 040, around the four deduction codes.
const QStringList& deductionFields()
{
    static const QStringList fields{u"dbC006V0021"_s, u"dbC006V0026"_s, u"dbC006V0027"_s,
                                    u"dbC006V0028"_s, u"dbC006V0029"_s, u"dbC008V0040"_s};
    return fields;
}

// Controls for rules 338 and 339: the regime itself, the six gross revenue codes and the
// cancellations that regimeThreshold() subtracts.
const QStringList& regimeThresholdFields()
{
    static const QStringList fields{u"dbc004SIMPLES"_s, u"dbc006V0021"_s, u"dbc006V0021A"_s,
                                    u"dbc006V0022"_s,   u"dbc006V0023"_s, u"dbc006V0024"_s,
                                    u"dbc006V0025"_s,   u"dbc006V0026"_s};
    return fields;
}

// Gross revenue less cancellations against a regime's ceiling.
Verdict regimeThreshold(const Revenue& r, const QString& ceilingLabel, double ceiling)
{
    // Only code 026 comes off; the taxes in 027 to 029 stay in the amount. Gross revenue of
    // 5,000,000 with 300,000 cancelled is compared as 4,700,000, which is not above a ceiling of
    // 4,800,000.
    return amountAbove({grossLabel() + u" menos código 026"_s, r.gross() - r.v("V0026")},
                       {ceilingLabel, ceiling});
}

// The largest of the amounts: one of them is above a bound exactly when the largest is.
Figure largestOf(const Revenue& r, const QString& label,
                 std::initializer_list<const char*> variables)
{
    // Starts from the first amount instead of 0, so the result is right even if the amounts are
    // all negative. The list must hold at least one variable, since its first element is read
    // without a check.
    double largest = r.v(*variables.begin());
    // For 022 = 300, 023 = 700 and the others 0, the result is 700. Comparing the first variable
    // with itself again changes nothing.
    for (const char* variable : variables)
        largest = std::max(largest, r.v(variable));
    // The figure carries the caller's label, not the code of the variable that won, so the label
    // has to describe the whole group.
    return {label, largest};
}

// What a commission-only agent must not declare: goods bought, stocked or sold.
struct AgentHolding {
    // Used twice: as the key of the catalogue entry and as the code that reportAgentHolding()
    // reports. Sharing one row keeps the two from drifting apart.
    qint32 code;
    // The amount that must be 0 for a commission-only agent.
    const char* variable;
    // Converted with fromLatin1, so keep the control name plain ASCII.
    const char* control;
    // Second half of the title. The catalogue puts the common sentence about commission-only
    // agents in front of it, so it must read on from there. It is decoded as UTF-8, which its
    // accented letters need.
    const char* titleEnding;
};

// Row order matters: rules 332 to 335 pick their row by index, 0 to 3. A row inserted in the
// middle would make the later rules report another row's code, so add new ones at the end,
// together with the array size, a rule function and a line in the rule book.
constexpr std::array<AgentHolding, 4> agentHoldings{{
    {332, "V0046", "dbc010V0046", "e com informação de compras de mercadorias para revenda"},
    {333, "V0050", "dbc011V0050", "e com informação de estoque inicial"},
    {334, "V0055", "dbc011V0055", "e com informação de estoque final"},
    {335, "V0060", "dbc013V0060", "e com informação de custos das mercadorias vendidas"},
}};

// Common body of rules 332 to 335, which differ only in the table row they pass.
void reportAgentHolding(TCriticaCQOV& c, const AgentHolding& holding)
{
    const Revenue r(c);
    // For code 4612 with 021 = 0, 021A = 500 and V0046 = 80, the row of 332 is reported. With 021
    // = 10 the company is no longer commission-only and none of the four conditions holds. Both
    // revenue controls are listed because correcting either of them can settle the finding as
    // well.
    c.ReportaJustificativa(
        holding.code, r.commissionOnlyAgent() && r.v(holding.variable) != 0, {},
        {u"dbc006V0021"_s, u"dbc006V0021A"_s, QString::fromLatin1(holding.control)});
}

// Takes the year as a parameter because some titles and texts quote it, so the entries cannot be a
// fixed table.
QList<CatalogueEntry> catalogue(const QString& year)
{
    // Last two digits of a four-digit year, "2023" giving "23", for the titles that write the date
    // as 31-12-23. A year of two characters or fewer would leave the date without its ending.
    const QString yy = year.mid(2, 2);
    const QString br = RuleText::lineBreak();
    // One text for codes 46 and 328, which both deal with revenue that is missing or residual.
    const QString noRevenue = QStringLiteral(
        "Preenchimento obrigatório.\r\nObs.: Caso a empresa não tenha auferido Receita de Revenda "
        "de Mercadorias no ano e esteja em operação, fazer contato com a supervisão do KVEX do seu "
        "estado (telefones no Help desse sistema em \"Unidades Regionais do KVEX\").");

    // Entries follow the order of the rule book's table, which makes it easy to compare the two
    // lists. A code has to be the same number in both places, because nothing else ties a text to
    // its rule.
    QList<CatalogueEntry> entries{
        {35, "Empresa em operação sem Pessoal Ocupado em 31-12-" + yy,
         "Empresa com Situação Cadastral 01 (em operação) sem Pessoal Ocupado em 31-12 (capitulo "
         "05 código 020)\r\nObs.:\tSe o proprietário atuou na empresa, registrar como Pessoal "
         "Ocupado (capítulo 05), mesmo que não tenha feito retirada\r\nCaso as informações estejam "
         "corretas, clicar em \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja "
         "feita a justificativa."},
        {36, "Situação Cadastral Paralisada ou Extinta, com PO em 31-12-" + yy,
         "Empresa com Situação Cadastral 03 (paralisada com informação de receita) ou 04 (extinta "
         "com informação de receita) e registro de Pessoal Ocupado em 31-12-" +
             yy + " (capítulo 05 código 020). " + br +
             "Se situação cadastral 03 (paralisada com informação) ou 04 (extinta com  "
             "informação), o Pessoal Ocupado em 31-12-" +
             year + " (capítulo 05 código 020) deverá estar em branco. " + br +
             "Se há registro de Pessoal Ocupado em 31-12-" + year +
             " (capítulo 05 código 020), alterar a situação cadastral para 01 (em operação)." + br +
             "Se a empresa paralisou ou extinguiu suas atividades no decorrer do ano, eliminar as "
             "informações do Pessoal Ocupado (capítulo 05 código 020) e dos Dados de "
             "Regionalização (capítulo 20 código 150)."},
        {37,
         "Empresa sem Receitas de Revenda de Mercadorias e sem Comissão sobre vendas em 31-12-" +
             year,
         "Empresa com Situação Cadastral 01 (em operação), 03 (paralisada com informação) ou 04 "
         "(extinta com informação) sem registro de  Receitas de Comércio (capítulo 06 código 021) "
         "ou de representação comercial (capítulo 06 código 021 A).\r\nSe situação cadastral 01, "
         "03 ou 04, registrar Receitas de Comércio (capítulo 06 código 021) ou de representação "
         "comercial (capítulo 06 código 021 A).\r\nSe situação cadastral 01, 03 ou 04 e não "
         "auferiu receitas, fazer contato com a supervisão do KVEX do seu Estado (telefones no "
         "Help desse sistema em Unidades Regionais do KVEX)."},
        {254,
         "Situação Cadastral incompatível com declaração de Receita Bruta de Revenda ou de "
         "comissão sobre venda",
         "A Situação Cadastral da empresa, capítulo 04 item 01 é igual a 01, 03 ou 04 e a Receita "
         "Bruta de Revenda, capítulo 06 código 021 + 021A é igual ou menor que 10000.\r\nVerificar "
         "as informações registradas.\r\nATENÇÃO: A Receita bruta de revenda é uma informação "
         "obrigatória. Se a empresa não auferiu receita com a atividade comercial (paralisada ou "
         "extinta no ano), favor entrar em contato com a supervisão do KVEX de seu estado para que "
         "as providências sejam tomadas no sentido de desobrigá-lo do preenchimento do "
         "questionário."},
        {46,
         "Empresa no âmbito da QOV sem Receita bruta de revenda de mercadorias ou sem Receita "
         "Bruta de Comissões sobre vendas e com valor Residual nesses 2 tipos de Receitas",
         noRevenue},
        {328, "Empresa com valor residual nas variáveis de receita", noRevenue},
        {329,
         "Empresa comercial com situação cadastral 01, 02 ou 04, apresenta Receita Bruta de "
         "Revenda menor que Receita de Comissões.",
         justifyIfCorrectSingular()},

        {43, "Optante do SIMPLES Nacional sem dedução dos impostos (simples)",
         "Empresa optante do \"SIMPLES NACIONAL\" (capítulo 04 item 05 = 3) sem registro de gastos "
         "com Outros Impostos e Contribuições sobre Vendas (capítulo 06 código 029)\r\nCaso as "
         "informações estejam corretas, clicar em \"JUSTIFIQUE\", e o sistema abrirá um campo "
         "específico para que seja feita a justificativa."},
        {44,
         "Empresa com receita bruta de revenda optante do Lucro Real ou Lucro Presumido ou "
         "Arbitrado sem ICMS",
         "Empresa com receita bruta de revenda, optante do Lucro Real, Presumido ou Arbitrado "
         "(capitulo 04 item 05 = 1 ou 2) sem registro de ICMS incidente sobre as vendas (capítulo "
         "06 código 027).\r\nCaso as informações estejam corretas, clicar no botão \"JUSTIFIQUE\" "
         "e o sistema abrirá um campo específico para que seja feita a justificativa."},
        {45, "Empresa optante do Lucro Real ou Lucro Presumido ou Arbitrado sem PIS/PASEP",
         withClosing("Empresa optante do Lucro Real, Presumido ou Arbitrado (capítulo 04 item 05 = "
                     "1 ou 2) sem registro de PIS/PASEP (capítulo 06 código 028).",
                     justifyIfCorrect())},
        {301,
         "Empresa com comissão sobre vendas optante do Lucro Real ou Lucro Presumido ou Arbitrado "
         "sem ISS",
         "Este erro ocorre quando a empresa de representação comercial é optante do Lucro Real ou "
         "Presumido ou Arbitrado e não informa o ISS no código 029 do capitulo 06. \r\nCaso a "
         "informação esteja correta,  clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo "
         "específico para que seja feita a justificativa."},
        {306, "Recolhimento do PIS/PASEP não declarado e não optante do Simples Nacional",
         withClosing("Recolhimento do PIS/PASEP não declarado e não optante do Simples Nacional.",
                     justifyIfCorrectSingular())},
        {252,
         "Optante de Lucro Presumido ou Arbitrado sem despesas com IRPJ e CSLL ou não optante com "
         "despesa com IRPJ e CSSL",
         withClosing("A empresa é optante do Lucro Presumido ou Arbitrado (capitulo 04 Item 05 = 2 "
                     ") sem registro de despesas com IRPJ e CSLL (capítulo 16 código 100) ",
                     justifyIfCorrect())},
        {86, "Recolhimento do PIS/PASEP  incompatível com Receita Bruta Total",
         withClosing("O registro do PIS/PASEP (capítulo 06 código 028) é maior que 2% do total da "
                     "Receita Bruta (soma dos códigos 021 a 025 do capítulo 06).",
                     justifyIfCorrect())},
        {237, "Impostos elevados em relação as receitas",
         withClosing("O somatório das Deduções/Impostos (capítulo 06 códigos 027 a 029) é maior "
                     "que 35% do total das Receitas no ano (capítulo 06 códigos 021 a 025). ",
                     justifyIfCorrect())},
        {338,
         "Empresa enquadrada no simples nacional com receita bruta superior a R$ 4.800.000,00 "
         "(excluindo as vendas canceladas, abatimentos e os descontos incondicionais concedidos)",
         justifyIfCorrectSingular()},
        {339,
         "Empresa enquadrada no lucro presumido com receita bruta superior a R$ 78.000.000,00 "
         "(excluindo as vendas canceladas, abatimentos e os descontos incondicionais concedidos)",
         justifyIfCorrectSingular()},

        {47,
         "Empresa com receita bruta de revenda sem receita líquida de revenda de mercadorias ou "
         "vice-versa",
         "Preenchimento obrigatório. Registrar pelo menos um dos códigos relativos a receita "
         "líquida no capítulo 08."},
        {80, "Receita Líquida de Empresa Mista incoerente com Receita Líquida de Revenda",
         withClosing(
             "Há registro de Receita Líquida de empresa mista (capítulo 06 códigos 022 a 025). "
             "Neste caso, o valor da Receita Líquida (capítulo 06 código 030) tem que ser maior "
             "que o valor da Receita Líquida de Revenda (capítulo 08 código 040).",
             rectify())},
        {81, "Receita líquida de empresa comercial incoerente com receita líquida de revenda",
         withClosing("Não há registro de Receita de outras atividades (capítulo 06 códigos 022 a "
                     "025). Neste caso, o valor da Receita Líquida (capítulo 06 código 030) deve "
                     "ser igual ao valor da Receita Líquida de Revenda (capítulo 08 código 040).",
                     rectify())},
        {82, "Receita Bruta do Comércio igual a Receita Líquida",
         withClosing("Há registro de Deduções (capítulo 06 códigos 026 a 029). Neste caso, o valor "
                     "da Receita Bruta (capítulo 06 código 021) não pode ser igual a Receita "
                     "Líquida de Revenda (capítulo 08 código 040)",
                     rectify())},
        {83,
         "Receita Bruta de Revenda e de outras atividades igual a Receita Líquida de Revenda no "
         "Ano",
         withClosing("A Receita Bruta (capítulo 06 / códigos 021 + 021A + 022 a 025) está igual a "
                     "Receita Líquida de Revenda informada no capítulo 08 código 040. Retifique os "
                     "valores informando as deduções no capítulo 06 (códigos 026 a 029), ou "
                     "deduzindo as receitas \r\nde outras atividades do capítulo 08 código 040.",
                     rectify())},
        {84, "Receita de comércio e representação comercial menor que da(s) outra(s) atividade(s)",
         withClosing("Algum dos registros informados em: Venda de produtos de fabricação própria "
                     "(código 022), Serviços de Manutenção e Reparação (código 23), Royalties de "
                     "franquias (código 24) ou Outras atividades (código 25) do capítulo 06, é "
                     "maior que a Receita de Revenda de Mercadorias (código 021) mais a receita de "
                     "representação comercial (código 021A) do mesmo capítulo.",
                     justifyIfCorrect())},
        {87, "Receita Líquida de Revenda no Ano maior que a Receita Bruta de Revenda",
         withClosing("O registro da Receita líquida de Revenda (capítulo 08 código 040) não pode "
                     "ser maior que Receita Bruta de Revenda (capítulo 06 código 021). Registrar "
                     "no capítulo 08 apenas a receita da atividade comercial",
                     rectify())},
        {88, "Receita Líquida de Revenda no Ano menor que Receita Bruta de Revenda  menos Deduções",
         withClosing(
             "O registro da Receita Líquida de Revenda (capítulo 08 código 040) não pode ser menor "
             "que a Receita Bruta menos as deduções (040 < 021 - (026 + 027 + 028 + 029))",
             rectify())},

        {48,
         "Empresa com receita bruta de comércio sem preenchimento do Percentual do Destino das "
         "Vendas ou vice-versa",
         "Preenchimento obrigatório.\r\nRegistrar pelo menos um dos códigos relativos ao destino "
         "das vendas no capítulo 09."},
        {92, "Total do Destino das Vendas não confere",
         withClosing("O Total de Destino das Vendas de Mercadorias (soma dos códigos 041 a 044 do "
                     "capítulo 09) é diferente de 100.",
                     rectify())},
        {89, "Comércio atacadista incompatível com sistema de comercialização",
         withClosing("O registro de Classe de Comércio Atacadista (capítulo 08 código 039), e não "
                     "tendo registro de vendas no varejo, é incompatível com o registro de Sistema "
                     "de Comercialização (capítulo 19 códigos 116 ou 118)",
                     rectify())},
        {90, "Comércio varejista incompatível com exportação",
         withClosing("O registro de Classe de Comércio Varejista (capítulo 08 código 038) é "
                     "incompatível com o registro de Exportação Direta (capítulo 09 código 041). "
                     "As empresas exportadoras são atacadistas. ",
                     justifyIfCorrect())},
        {250, "Vendas no varejo sem destino de vendas ao público em geral ou vice-versa",
         withClosing(
             "Há registro de vendas no Varejo (capítulo 08 código 038) sem registro em Destino das "
             "Vendas para Público em Geral (capítulo 09 código 044) ou vice-versa.  ",
             justifyIfCorrect())},
        {251, "Vendas no atacado sem destino de vendas a consumidores institucionais ou vice-versa",
         withClosing(
             "Há registro de vendas no Atacado (capítulo 08 código 039) sem registro em Destino "
             "das Vendas em pelo menos um \"Consumidor Institucional\", Exportação, Vendas a "
             "outras empresas comerciais e não comerciais ou Vendas para órgãos e instituições "
             "públicas (capítulo 09 códigos 041, 042 ou 043), ou vice-versa",
             justifyIfCorrect())},

        {117, "Sistema de Comercialização não preenchido",
         "Preenchimento obrigatório.\r\nRegistrar pelo menos um dos códigos relativos ao sistema "
         "de comercialização no capítulo 19."},
        {118, "Venda pelo correio, internet ou telefone sem despesas com comunicação",
         withClosing("A empresa efetuou vendas pelo correio, Internet ou telefone (capítulo 19 "
                     "códigos 117 ou 119 ou 120) e não preencheu no capítulo 14 o código 082 "
                     "(despesas de comunicação). ",
                     justifyIfCorrect())},
        {119, "Outra Forma de Comercialização sem descrição ou descrição sem percentual",
         withClosing("Preenchimento obrigatório\r\nEspecificar a forma de comercialização através "
                     "da qual a empresa realiza suas vendas (capítulo 19 código 121)",
                     rectify())},
        {120, "Total do Sistema de Comercialização não confere",
         withClosing("A soma dos percentuais informados no capítulo 19 não totaliza 100%.",
                     rectify())},
        {319, "Empresa de representação comercial incompatível com sistema de comercialização ",
         "Este erro ocorre quando a atividade da empresa é de representação comercial e o capítulo "
         "19, \r\nforma de realização das vendas (sistema de comercialização), está preenchido. As "
         "empresas \r\nque só atuam como representantes comerciais não devem preencher o capítulo "
         "de sistema de  \r\ncomercialização. Neste caso, as informações lançadas, deverão ser "
         "excluídas do questionário "},

        {326, "Receita de Representação Comercial menor que das outras atividades",
         "A atividade da empresa, conforme a CNAE informada no campo 0316, é de representação "
         "comercial, e a receita informada no capítulo 06 \r\n(código 021A) , é inferior a receita "
         "de alguma das receitas de outras atividades executadas pela empresa no ano pesquisado. "
         "\r\nRever os valores informados nos códigos \r\n021, 021A, 022, 023 024 e 025, \r\nse  "
         "estiverem corretos, clicar no botão “JUSTIFIQUE”, e o sistema abrirá um campo específico "
         "para que seja feita a justificativa."},
        {331,
         "Empresa de representação comercial e agentes do comércio com atividade de revenda de "
         "mercadorias",
         justifyIfCorrectSingular()},
    };
    // The four agent titles come from the same table the rules read, so a new row gets its text
    // without an edit here. Row 332, for instance, ends its title with the words about goods
    // bought for resale.
    for (const AgentHolding& holding : agentHoldings) {
        entries.append({holding.code,
                        "Código CNAE de representante comercial, com receita exclusivamente de "
                        "comissão sobre vendas de representação comercial, " +
                            QString::fromUtf8(holding.titleEnding),
                        justifyIfCorrectSingular()});
    }
    return entries;
}

// Situation and presence of revenue.
void rule035(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Limited to status 01, because a company in operation is expected to have someone working at
    // year end. The finding can be justified, so it does not force a change.
    c.ReportaJustificativa(35, r.sitCad() == u"01" && r.v("V0020") == 0, {},
                           {u"dbC004SitCad"_s, u"dbC005V0020"_s});
}

// Opposite of rule035: a stopped or closed company that still declares staff at year end. The
// statuses of the two rules do not overlap, so they cannot both hold for one company.
void rule036(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(36, isOneOf(r.sitCad(), {"03", "04"}) && r.v("V0020") != 0, {},
                           {u"dbC004SitCad"_s, u"dbC005V0020"_s});
}

void rule037(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Either kind of revenue is enough to pass: 021 = 0 with 021A = 500 is accepted. Linked
    // companies are excused because the company they share costs with declares the revenue. This
    // is reported as an error, without the option to justify.
    c.ReportaErro(37, r.v("V0021") + r.v("V021A") == 0 && !r.linked(), {},
                  {u"dbC004SitCad"_s, u"dbC006V0021"_s, u"dbC006V0021A"_s});
}

void rule254(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Resale and commission are added before the comparison, so 6,000 of each makes 12,000 and is
    // over the limit. No revenue at all is also within the limit, so a company with status 01 and
    // nothing declared can meet both this rule and rule037.
    const Verdict small = amountAtMost(
        {u"Soma dos códigos 021 + 021A"_s, r.v("V0021") + r.v("V021A")}, {u"Limite"_s, 10000});
    // onlyIf() ties the comparison to a precondition: the verdict counts only for these three
    // statuses. Linked companies are not excused here, unlike in rule037.
    c.ReportaJustificativa(254, small.onlyIf(isOneOf(r.sitCad(), {"01", "03", "04"})), {},
                           {u"dbC004SitCad"_s, u"dbC006V0021"_s, u"dbC006V0021A"_s});
}

// Picks the kind of revenue that the activity code calls for: resale for ordinary trade,
// commission for agents, and either one for parts trade.
void rule046(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Leaves before any of the three reports, since a linked company's revenue is declared
    // elsewhere.
    if (r.linked())
        return;
    const bool resale = residual(r.v("V0021"));
    const bool commission = residual(r.v("V021A"));
    // The three conditions exclude one another, so at most one holds under the shared code 46. An
    // empty activity code is ruled out here explicitly; the other two need a matching code, so it
    // cannot reach them.
    c.ReportaErro(46, !r.cnae().isEmpty() && !r.agentOrPartsTrade() && resale, {},
                  {u"dbc03ACnae"_s, u"dbc006V0021"_s});
    c.ReportaErro(46, r.agent() && commission, {}, {u"dbc03ACnae"_s, u"dbc006V0021A"_s});
    // Parts trade fails only when both amounts are residual. With 021 = 50 and 021A = 5000 it
    // passes, because commission alone can sustain it.
    c.ReportaErro(46, r.cnae() == u"4530" && resale && commission, {},
                  {u"dbc03ACnae"_s, u"dbc006V0021"_s, u"dbc006V0021A"_s});
}

void rule328(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Looks at net revenue, code 030, and applies the same bound of 100 as rule046, but regardless
    // of the activity code.
    c.ReportaErro(328, residual(r.v("V0030")) && !r.linked(), {}, {u"dbc006V0030"_s});
}

void rule329(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict commissionAbove =
        amountAbove({u"Código 021A"_s, r.v("V021A")}, {u"Código 021"_s, r.v("V0021")});
    // Agents and parts trade are left out because commission may well be their main income. A shop
    // with code 4711, status 01, 021 = 300 and 021A = 500 is reported.
    c.ReportaJustificativa(
        329,
        commissionAbove.onlyIf(isOneOf(r.sitCad(), {"01", "02", "04"}) && !r.agentOrPartsTrade()),
        {}, {u"dbC004SitCad"_s, u"dbc006V0021"_s, u"dbc006V0021A"_s});
}

// Tax regime and taxes.
void rule043(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Regime "3" is Simples Nacional, whose tax is expected under code 029. No revenue test is
    // made, so the rule also applies to a company that declared no sales.
    c.ReportaJustificativa(43, r.simples() == u"3" && r.v("V0029") == 0, {},
                           {u"dbC004Simples"_s, u"dbC006V0029"_s});
}

// ICMS is expected only where goods are resold, hence the test on code 021. Rule301 does the same
// for commission revenue with code 029, and a company with both revenues and neither tax meets
// both rules.
void rule044(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(44, r.taxedOnProfit() && r.v("V0027") == 0 && r.v("V0021") != 0, {},
                           {u"dbC004Simples"_s, u"dbC006V0021"_s, u"dbC006V0027"_s});
}

// Does not look at revenue, unlike rule044. A company taxed on profit without code 028 also meets
// rule306, whose condition is wider.
void rule045(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(45, r.taxedOnProfit() && r.v("V0028") == 0, {},
                           {u"dbC004Simples"_s, u"dbC006V0028"_s});
}

// Counterpart of rule044 for commission: the service tax goes under code 029, so that code is
// tested instead of 027.
void rule301(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(301, r.taxedOnProfit() && r.v("V021A") != 0 && r.v("V0029") == 0, {},
                           {u"dbc004SIMPLES"_s, u"dbc006V0021A"_s, u"dbc006V0029"_s});
}

// Covers every regime value other than "3", an empty one included. A company with no regime filled
// in and no code 028 therefore meets this rule but not rule045.
void rule306(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(306, r.simples() != u"3" && r.v("V0028") == 0, {},
                           {u"dbc006V0028"_s, u"dbc004SIMPLES"_s});
}

// Only regime "2" counts here, not the pair that taxedOnProfit() accepts. Code 100 holds the IRPJ
// and CSLL expense.
void rule252(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaJustificativa(252, r.simples() == u"2" && r.v("V0100") == 0, {},
                           {u"dbC004Simples"_s, u"dbc017V0100"_s});
}

void rule086(TCriticaCQOV& c)
{
    const Revenue r(c);
    const double g = r.gross();
    const Verdict share =
        shareAbove({u"Código 028"_s, r.v("V0028")}, percent(2), {grossLabel(), g});
    // The share has no meaning on a gross revenue of 0, so the verdict is dropped then. With gross
    // revenue of 50,000 the 2% bound is 1,000, and a code 028 of 1,200 is reported.
    c.ReportaJustificativa(86, share.onlyIf(g != 0), {},
                           grossFields() + QStringList{u"dbC006V0028"_s});
}

void rule237(TCriticaCQOV& c)
{
    const Revenue r(c);
    const double taxes = r.taxes();
    const Verdict share = shareAbove({u"Soma dos códigos 027 a 029"_s, taxes}, percent(35),
                                     {grossLabel(), r.gross()});
    // Gated on the taxes, not on gross revenue as in rule086, so zero revenue does not switch the
    // check off. For gross revenue of 100,000 the bound is 35,000: taxes of 20,000, 10,000 and
    // 6,000 add up to 36,000 and are reported. Cancellations in code 026 are not part of the sum.
    c.ReportaJustificativa(237, share.onlyIf(taxes != 0), {},
                           grossFields() +
                               QStringList{u"dbC006V0027"_s, u"dbC006V0028"_s, u"dbC006V0029"_s});
}

void rule338(TCriticaCQOV& c)
{
    const Revenue r(c);
    // The ceiling is also written out in the catalogue title of code 338, so a new limit has to be
    // entered in both places.
    c.ReportaJustificativa(
        338,
        regimeThreshold(r, u"Limite do Simples Nacional"_s, 4800000).onlyIf(r.simples() == u"3"),
        {}, regimeThresholdFields());
}

void rule339(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Same comparison as rule338 with the higher ceiling and regime "2". The two regimes exclude
    // each other, so only one of these rules can hold. The catalogue title of code 339 repeats the
    // amount.
    c.ReportaJustificativa(
        339,
        regimeThreshold(r, u"Limite do lucro presumido"_s, 78000000).onlyIf(r.simples() == u"2"),
        {}, regimeThresholdFields());
}

// Gross and net revenue.
void rule047(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Either class of trade is enough: 038 is the retail side and 039 the wholesale side.
    const bool netResale = r.v("V0038") != 0 || r.v("V0039") != 0;
    // Comparing two booleans with != catches both directions. 021 = 500 with neither class filled
    // is reported, and so is a class filled with 021 = 0; both present or both absent pass.
    c.ReportaErro(47, (r.v("V0021") != 0) != netResale, {},
                  {u"dbc006V0021"_s, u"dbc008V0038"_s, u"dbc008V0039"_s});
}

// When other activities exist, total net revenue must hold more than the resale part. With 030 =
// 900 and 040 = 950 the part exceeds the whole and is reported.
void rule080(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict netAbove =
        amountAbove({u"Código 040"_s, r.v("V0040")}, {u"Código 030"_s, r.v("V0030")});
    c.ReportaErro(80, netAbove.onlyIf(r.otherActivities() != 0), {},
                  {u"dbC006V0022"_s, u"dbC006V0023"_s, u"dbC006V0024"_s, u"dbC006V0025"_s,
                   u"dbC006V0030"_s, u"dbC008V0040"_s});
}

// Handles the companies that rule080 skips. If resale is the only revenue, total net and net
// resale are the same money, so 030 = 900 with 040 = 880 is reported. Commission must be 0 as
// well, because it would enter code 030 but not code 040.
void rule081(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict netDiffers =
        sumDiffers({u"Código 040"_s, r.v("V0040")}, {u"Código 030"_s, r.v("V0030")});
    c.ReportaErro(
        81, netDiffers.onlyIf(r.v("V0021") != 0 && r.v("V021A") == 0 && r.otherActivities() == 0),
        {}, grossFields() + QStringList{u"dbC006V0030"_s, u"dbC008V0040"_s});
}

// Deductions have to lower the net amount, so 021 = 1000 and 040 = 1000 contradict a declared code
// 027 of 120. Without deductions the two may be equal, which is why the verdict depends on them.
void rule082(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict netEqual =
        amountsEqual({u"Código 040"_s, r.v("V0040")}, {u"Código 021"_s, r.v("V0021")});
    c.ReportaErro(82, netEqual.onlyIf(r.v("V0021") != 0 && r.deductions() != 0), {},
                  deductionFields());
}

// Catches net resale revenue that was filled in with the total of all activities. 021 = 800 and
// 022 = 200 give a gross of 1000, and 040 = 1000 is reported. With resale as the only revenue,
// equality can be correct, so the verdict needs some commission or other activity.
void rule083(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict netEqual =
        amountsEqual({grossLabel(), r.gross()}, {u"Código 040"_s, r.v("V0040")});
    c.ReportaErro(83, netEqual.onlyIf(r.v("V021A") + r.otherActivities() != 0), {},
                  {u"dbC006V0021"_s, u"dbc006V0021A"_s, u"dbC006V0022"_s, u"dbC006V0023"_s,
                   u"dbC006V0024"_s, u"dbC006V0025"_s, u"dbC008V0040"_s});
}

void rule084(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Compares the largest single activity, not their sum. 022 = 400 and 023 = 400 pass against
    // 021 + 021A = 500 although together they make 800; 022 = 600 alone is reported.
    const Verdict otherAbove = amountAbove(
        largestOf(r, u"Maior dos códigos 022 a 025"_s, {"V0022", "V0023", "V0024", "V0025"}),
        {u"Soma dos códigos 021 + 021A"_s, r.v("V0021") + r.v("V021A")});
    c.ReportaJustificativa(84, otherAbove, {}, grossFields());
}

// Upper bound for net resale revenue. It has no precondition, so 040 = 10 with 021 = 0 is reported
// too. Commission is not added to the gross side, because code 040 covers resale only.
void rule087(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaErro(87, amountAbove({u"Código 040"_s, r.v("V0040")}, {u"Código 021"_s, r.v("V0021")}),
                  {}, {u"dbC006V0021"_s, u"dbC008V0040"_s});
}

// Lower bound that goes with rule087. 021 = 1000 with deductions of 150 leaves 850, so 040 = 800
// is reported, while values between 850 and 1000 satisfy both rules. The expected minimum is
// passed as the first figure because the helper tests whether the first exceeds the second.
void rule088(TCriticaCQOV& c)
{
    const Revenue r(c);
    c.ReportaErro(88,
                  amountAbove({u"Código 021 menos deduções (códigos 026 a 029)"_s,
                               r.v("V0021") - r.deductions()},
                              {u"Código 040"_s, r.v("V0040")}),
                  {}, deductionFields());
}

// Sales classes and destination of sales.
void rule048(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Works in both directions like rule047: resale without a destination, or a destination
    // without resale. It reads V0045, whereas rule092 adds codes 041 to 044 itself.
    c.ReportaErro(48, (r.v("V0021") != 0) != (r.v("V0045") != 0), {},
                  {u"dbc006V0021"_s, u"dbc009V0041"_s});
}

void rule092(TCriticaCQOV& c)
{
    const Revenue r(c);
    const Verdict total = sumDiffers({u"Soma dos códigos 041 a 044"_s,
                                      r.v("V0041") + r.v("V0042") + r.v("V0043") + r.v("V0044")},
                                     {u"Total esperado"_s, 100});
    // Applies only with resale revenue, so a company that sells no goods is not asked for
    // percentages. Shares of 40, 30, 20 and 0 make 90 and are reported.
    c.ReportaErro(
        92, total.onlyIf(r.v("V0021") != 0), {},
        {u"dbC006V0021"_s, u"dbc009V0041"_s, u"dbc009V0042"_s, u"dbc009V0043"_s, u"dbc009V0044"_s});
}

void rule089(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Wholesale only means 039 filled and 038 empty. A company that also sells at retail may use
    // the systems of codes 116 and 118, so any amount in 038 turns the rule off.
    c.ReportaErro(
        89, r.v("V0039") != 0 && r.v("V0038") == 0 && (r.v("V0116") != 0 || r.v("V0118") != 0), {},
        {u"dbC008V0038"_s, u"dbC008V0039"_s, u"dbC020V0116"_s, u"dbC020V0118"_s});
}

void rule090(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Takes resale revenue with no wholesale amount as the sign of a retailer; code 038 itself is
    // not read. The finding can be justified, unlike the one in rule089.
    c.ReportaJustificativa(90, r.v("V0021") != 0 && r.v("V0039") == 0 && r.v("V0041") != 0, {},
                           {u"dbC006V0021"_s, u"dbC008V0039"_s, u"dbC009V0041"_s});
}

// Motor-vehicle and motorcycle trade sells to both kinds of customer.
void rule250(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Only these three codes are exempt. The agents in the same branches, 4512 and 4542, are still
    // checked.
    const bool vehicles = isOneOf(r.cnae(), {"4511", "4541", "4530"});
    // Reported when exactly one side is empty: retail sales without the general public as a
    // destination, or the reverse. With both empty the tests are equal and nothing is found.
    c.ReportaJustificativa(250, !vehicles && (r.v("V0038") == 0) != (r.v("V0044") == 0), {},
                           {u"dbC03ACnae"_s, u"dbc008V0038"_s, u"dbc009V0044"_s});
}

void rule251(TCriticaCQOV& c)
{
    const Revenue r(c);
    const bool vehicles = isOneOf(r.cnae(), {"4511", "4541", "4530"});
    // One of the three destinations is enough to match wholesale, so they are added before the
    // test against 0. For 042 = 60 and the others empty, the sum of 60 counts as present.
    const double institutional = r.v("V0041") + r.v("V0042") + r.v("V0043");
    // Wholesale twin of rule250, with the same vehicle exemption and the same test for exactly one
    // empty side.
    c.ReportaJustificativa(
        251, !vehicles && (r.v("V0039") == 0) != (institutional == 0), {},
        {u"dbC03ACnae"_s, u"dbc008V0039"_s, u"dbc009V0041"_s, u"dbc009V0042"_s, u"dbc009V0043"_s});
}

// Commercialization system.
void rule117(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Value "01" of OUTFORMASLIG excuses the company here. This is a different exemption from
    // linked(), which needs "03" and an 8-character root, so a linked company with resale revenue
    // is still checked.
    c.ReportaErro(117,
                  r.commercializationSystem() == 0 && r.v("V0021") != 0 &&
                      r.registration("OUTFORMASLIG") != u"01",
                  {},
                  {u"dbC006V0021"_s, u"dbC020V0115"_s, u"dbC020V0116"_s, u"dbC020V0117"_s,
                   u"dbC020V0118"_s, u"dbC020V0119"_s, u"dbC020V0120"_s, u"dbC020V0121"_s});
}

void rule118(TCriticaCQOV& c)
{
    const Revenue r(c);
    // One remote channel among mail, internet and telephone is enough to expect communication
    // expenses under code 082.
    const bool remote = r.v("V0117") != 0 || r.v("V0119") != 0 || r.v("V0120") != 0;
    c.ReportaJustificativa(
        118, remote && r.v("V0082") == 0, {},
        {u"dbC015V0082"_s, u"dbC020V0117"_s, u"dbC020V0119"_s, u"dbC020V0120"_s});
}

void rule119(TCriticaCQOV& c)
{
    const Revenue r(c);
    // The description is text, so it is tested for being blank instead of being read as a number
    // through v().
    const bool described = !c.emp().isBlank(QStringLiteral("V0121A1"));
    // Percentage and description must come together. 121 = 15 without a description is reported,
    // and so is a description with 121 = 0.
    c.ReportaErro(119, (r.v("V0121") != 0) != described, {},
                  {u"dbc020V0121A1"_s, u"dbc020V0121"_s});
}

void rule120(TCriticaCQOV& c)
{
    const Revenue r(c);
    const double total = r.v("V0122");
    const Verdict percentages = sumDiffers({u"Código 122"_s, total}, {u"Total esperado"_s, 100});
    // A total of 0 is left alone here; rule117 deals with a chapter that has no entries. With
    // resale revenue present, a total of 95 is reported.
    c.ReportaErro(120, percentages.onlyIf(total != 0 && r.v("V0021") != 0), {},
                  {u"dbc006V0021"_s, u"dbC020V0122"_s});
}

void rule319(TCriticaCQOV& c)
{
    const Revenue r(c);
    // An agent that lives on commission alone sells no goods of its own, so any total in V0122
    // contradicts its activity. The activity test is the exact list of agent(), not the prefix
    // test of commissionOnlyAgent().
    c.ReportaErro(319, r.agent() && r.v("V0021") == 0 && r.v("V021A") != 0 && r.v("V0122") != 0, {},
                  {u"dbC03ACnae"_s, u"dbc006V0021"_s, u"dbc006V0021A"_s, u"dbc020V0115"_s,
                   u"dbc020V0116"_s, u"dbc020V0117"_s, u"dbc020V0118"_s, u"dbc020V0119"_s,
                   u"dbc020V0120"_s, u"dbc020V0121"_s});
}

// Representatives and agents.
void rule326(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Code 021 belongs to the group here, unlike in rule084, because an agent's commission is
    // expected to exceed resale as well. With 021A = 500, 021 = 200 and 025 = 650, the largest is
    // 650 and the rule reports it.
    const Verdict otherAbove = amountAbove(largestOf(r, u"Maior dos códigos 021 a 025"_s,
                                                     {"V0021", "V0022", "V0023", "V0024", "V0025"}),
                                           {u"Código 021A"_s, r.v("V021A")});
    // Parts trade is not included, since agent() does not accept 4530.
    c.ReportaJustificativa(326, otherAbove.onlyIf(r.agent()), {},
                           QStringList{u"dbC03ACnae"_s} + grossFields());
}

void rule331(TCriticaCQOV& c)
{
    const Revenue r(c);
    // Purchases count only together with resale revenue, while an opening stock counts by itself.
    // An agent with 021 = 0 and V0046 = 80 passes here, but meets rule332 if it declared
    // commission.
    const bool resells = (r.v("V0021") != 0 && r.v("V0046") != 0) || r.v("V0050") != 0;
    c.ReportaJustificativa(331, r.agent() && resells, {},
                           {u"dbc006V0021"_s, u"dbc010V0046"_s, u"dbc011V0050"_s});
}

// The rule book's functions take only the critique, so this and the next three functions exist to
// fix the table row. Index 0 is the row of code 332.
void rule332(TCriticaCQOV& c)
{
    reportAgentHolding(c, agentHoldings[0]);
}

void rule333(TCriticaCQOV& c)
{
    reportAgentHolding(c, agentHoldings[1]);
}

void rule334(TCriticaCQOV& c)
{
    reportAgentHolding(c, agentHoldings[2]);
}

void rule335(TCriticaCQOV& c)
{
    reportAgentHolding(c, agentHoldings[3]);
}

} // namespace

// The rules above are local to this source file, so the rest of the program reaches them only
// through this book. A rule function that has no line in the table is never run.
const RuleBook& revenueRuleBook()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls reuse it. The catalogue is passed as a function, not as a finished
    // list, because its texts depend on the year. Each line pairs a code with its group and
    // function; the code must equal the one the function reports.
    static const RuleBook book{
        catalogue,
        {
            {35, RuleGroup::Cruzada, rule035},         {36, RuleGroup::Cruzada, rule036},
            {37, RuleGroup::Cruzada, rule037},         {254, RuleGroup::Cruzada, rule254},
            {46, RuleGroup::Economica, rule046},       {328, RuleGroup::Economica, rule328},
            {329, RuleGroup::Economica, rule329},      {43, RuleGroup::Cruzada, rule043},
            {44, RuleGroup::Cruzada, rule044},         {45, RuleGroup::Cruzada, rule045},
            {301, RuleGroup::Complementares, rule301}, {306, RuleGroup::Complementares, rule306},
            {252, RuleGroup::Economica, rule252},      {86, RuleGroup::Economica, rule086},
            {237, RuleGroup::Economica, rule237},      {338, RuleGroup::Economica, rule338},
            {339, RuleGroup::Economica, rule339},      {47, RuleGroup::Economica, rule047},
            {80, RuleGroup::Economica, rule080},       {81, RuleGroup::Economica, rule081},
            {82, RuleGroup::Economica, rule082},       {83, RuleGroup::Economica, rule083},
            {84, RuleGroup::Economica, rule084},       {87, RuleGroup::Economica, rule087},
            {88, RuleGroup::Economica, rule088},       {48, RuleGroup::Economica, rule048},
            {92, RuleGroup::Economica, rule092},       {89, RuleGroup::Economica, rule089},
            {90, RuleGroup::Economica, rule090},       {250, RuleGroup::Economica, rule250},
            {251, RuleGroup::Economica, rule251},      {117, RuleGroup::Economica, rule117},
            {118, RuleGroup::Economica, rule118},      {119, RuleGroup::Economica, rule119},
            {120, RuleGroup::Economica, rule120},      {319, RuleGroup::Economica, rule319},
            {326, RuleGroup::Economica, rule326},      {331, RuleGroup::Economica, rule331},
            {332, RuleGroup::Economica, rule332},      {333, RuleGroup::Economica, rule333},
            {334, RuleGroup::Economica, rule334},      {335, RuleGroup::Economica, rule335},
        },
    };
    return book;
}
