/*
 * Checks the staff figures of a declaration against its payroll, payroll charges, revenue and
 * registration data. Every rule function wraps the critique in a Personnel reader, works out a
 * condition or a Verdict, and hands it to the critique with the rule number, an optional message
 * with figures and the form fields concerned. An empty message is passed where no figure is
 * quoted. The rules keep no state between calls, and the book at the end ties each number to its
 * group and function, next to the catalogue that holds the texts. A number therefore has to agree
 * in three places: the catalogue entry, the table row and the call that reports it.
 */
#include "core/critique/rules/PersonnelRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/ComparedAmounts.h"
#include "core/critique/rules/LimitComparison.h"
#include "core/critique/rules/RuleText.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace
{

using LimitComparison::Fraction;
using LimitComparison::percent;
using LimitComparison::times;
using RuleText::justifyIfCorrect;
using RuleText::justifyIfCorrectSingular;
using RuleText::rectify;
using RuleText::withClosing;

// The minimum salary of the reference year times 13, in reais.
constexpr int annualMinimumSalary = 17160;

// What the personnel rules read, with the headcounts and sums they share.
class Personnel
{
public:
    // Keeps a reference to the critique, which must outlive this object. Each rule builds one on
    // its own stack from the critique it was given, so that holds.
    explicit Personnel(const TCriticaCQOV& critique) : m_critique(critique) {}

    // Nothing is cached: every call looks the variable up again by its name. The rules compare the
    // result with exactly 0 to decide whether an amount was declared.
    double v(const char* variable) const { return m_critique.emp().number(variable); }
    // Read as text and not as a number, so the leading zero counts: the rules test it against
    // "01".
    QString sitCad() const { return m_critique.cad().text(QStringLiteral("SITCAD")); }
    QString simples() const { return m_critique.cad().text(QStringLiteral("SIMPLES")); }
    // Not in the Simples Nacional, and the regime is declared.
    bool outsideSimples() const
    {
        // The accepted codes are listed instead of testing for "not 3", the code the messages give
        // to the Simples. A blank or unknown code thus returns false, and rules 106, 109 and 111
        // stay silent until the regime is declared.
        const QString s = simples();
        return s == u"1" || s == u"2" || s == u"4";
    }

    // Salaried persons at 31-03, 30-06, 30-09 and 31-12.
    double q1() const { return v("V0001") + v("V0002"); }
    double q2() const { return v("V0006") + v("V0007"); }
    double q3() const { return v("V0011") + v("V0012"); }
    double q4() const { return v("V0016") + v("V0017"); }
    // A sum of four quarterly counts, not a headcount: 10 persons employed all year give 40.
    // Whoever divides by it must scale the other side by 4, as averageOutside does.
    double salaried() const { return q1() + q2() + q3() + q4(); }
    // The average salary per salaried person in annual minimum salaries,
    // against bounds, compared exactly; with nobody salaried the average is 0.
    Verdict averageOutside(std::optional<Fraction> low, Fraction high) const
    {
        // Multiplying the salaries by 4 has the same effect as dividing the summed headcount by 4,
        // without a division that could leave fractions. With 10 persons in each quarter and
        // salaries of 171600, this is 686400 against 40 × 17160 = 686400, an average of 1 minimum
        // salary.
        const Figure salaries{u"Código 061 × 4"_s, v("V0061") * 4};
        const Figure base{u"Pessoal assalariado (soma dos trimestres) × salário mínimo anual"_s,
                          salaried() * annualMinimumSalary};
        // Decides the case of salaries declared with nobody salaried, where the base is 0. Read as
        // 0, the average falls below a lower bound and so fails it, but can't exceed an upper one.
        const auto zero = ComparedAmounts::ZeroBase::ReadsAsZero;
        // Without a lower bound only the upper one is tested. Both branches pass the same label,
        // which averageText needs to get the ratio back out of the verdict.
        return low ? ComparedAmounts::ratioOutside(salaries, base, averageLabel(), *low, high, zero)
                   : ComparedAmounts::ratioAbove(salaries, base, averageLabel(), high, zero);
    }
    // The average of a verdict of averageOutside, as its message quotes it.
    static QString averageText(const Verdict& verdict)
    {
        // A verdict that yields no ratio is quoted as 0, in line with the way averageOutside reads
        // a zero base.
        return RuleText::twoDecimals(ComparedAmounts::ratioOf(verdict, averageLabel()).value_or(0));
    }
    double gross() const
    {
        // Code 024 counts towards the gross revenue here, whereas rule085 leaves it out of the
        // other activities.
        return v("V0021") + v("V021A") + v("V0022") + v("V0023") + v("V0024") + v("V0025");
    }
    // Salaries and owners' withdrawals.
    double salariesAndWithdrawals() const { return v("V0061") + v("V0063"); }

private:
    // Shared by averageOutside, which stores the ratio under this label, and averageText, which
    // asks for it by the same label. Two separate literals could drift apart and the message would
    // lose its average.
    static QString averageLabel() { return u"Média em salários mínimos"_s; }

    const TCriticaCQOV& m_critique;
};

// The fields behind salaried() plus code 061, for the rules that weigh headcounts against
// salaries. The list is built on the first call and returned by reference, so a rule that needs
// one more field has to add it to a copy, as rule285 does with operator+.
const QStringList& salariedAndSalaryFields()
{
    static const QStringList fields{u"dbC005V0001"_s, u"dbC005V0002"_s, u"dbC005V0006"_s,
                                    u"dbC005V0007"_s, u"dbC005V0011"_s, u"dbC005V0012"_s,
                                    u"dbC005V0016"_s, u"dbC005V0017"_s, u"dbC014V0061"_s};
    return fields;
}

// For rules 106 and 109, whose conditions read exactly these fields. Rule 111 names its own list
// because it looks at code 066 and not at the salaries.
const QStringList& socialSecurityFields()
{
    static const QStringList fields{u"dbC004Simples"_s, u"dbC014V0061"_s, u"dbC014V0063"_s,
                                    u"dbC014V0064"_s};
    return fields;
}

// For rules 102, 107, 108 and 110, which all compare code 065 with code 061 and nothing else.
const QStringList& fgtsFields()
{
    static const QStringList fields{u"dbC014V0061"_s, u"dbC014V0065"_s};
    return fields;
}

// The limits are written out in these texts (0,8, 30 and 120 salaries, 6%, 16%, 40% and 2%) and
// again as fractions in the rule functions. A change to one has to be made in the other, or the
// user reads a limit that isn't the one applied.
QList<CatalogueEntry> catalogue(const QString& year)
{
    const QString br = RuleText::lineBreak();
    // A whole number of reais, which is why messages 104 and 105 append ",00" as plain text. They
    // present it as the amount for the year passed in, so the constant has to be updated together
    // with the reference year.
    const QString minimum = QString::number(annualMinimumSalary);
    return {
        {75, "Empresa comercial sem Pessoal Ocupado na atividade comercial",
         "Empresa com Situação Cadastral em operação (capítulo 04 item 01 = 01) sem registro de "
         "Pessoal Ocupado ligado à atividade comercial (capítulo 05 Códigos 001, 006, 011 e "
         "016)\r\nCaso as informações estejam corretas, clicar no botão \"CONFIRMA\" e o sistema "
         "abrirá um campo específico para que seja feita a confirmação dos dados."},
        {311, "Empresa em operação com ausência de Pessoal Ocupado em alguns meses do ano ",
         withClosing("Empresa em operação com ausência de Pessoal Ocupado em alguns meses do ano ",
                     justifyIfCorrectSingular())},
        {76, "Pessoal assalariado sem despesas com salários",
         "Há registro de Pessoal Assalariado (capítulo 05 códigos 001 ou 002 ou 006 ou 007 ou 011 "
         "ou 012 ou 016 ou 017), sem registro de Salários e Outras Remunerações (capítulo 13 "
         "código 061)."},
        {85, "Empresa Mista sem Pessoal Ocupado nas outras atividades",
         withClosing("Há registro de Receita Bruta de Outras Atividades (capítulo 06 códigos 022, "
                     "023, 025) sem registro de Pessoal Ocupado não ligado à atividade comercial "
                     "(capítulo 05 códigos 002, 007, 012 e 017)",
                     justifyIfCorrect())},
        {285, "Variação do Pessoal Ocupado incompatível com Indenizações por Dispensa",
         withClosing("Há uma redução no número de pessoas ocupadas (capítulo 05) sem registro de "
                     "indenizações pagas por dispensa (capítulo 13 código 067)",
                     justifyIfCorrect())},
        {104, "Número de Salários mínimo médio incompatível",
         "O Salário Médio Mensal pago para cada empregado é menor que 0,8 salários mínimos ou "
         "maior que 30 salários mínimos.\r\nObs.: O valor do salário mínimo anual, que é utilizado "
         "no cálculo da média salarial é igual a R$ " +
             minimum + ",00, e corresponde a soma dos salários mínimos vigentes em " + year +
             ", incluindo o 13º salário. " + br +
             "Rever o preenchimento dos capítulos 05 e 13 (código 061) . Caso as informações "
             "estejam corretas, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo "
             "específico para que seja feita a justificativa."},
        {105, "Salário médio maior que 120 Salários Mínimos",
         "Salário médio mensal pago para cada empregado, é superior a 120 salários "
         "mínimos.\r\nRever o preenchimento dos capítulos 05 e 13 (código 061). Caso as "
         "informações estejam corretas, favor entrar em contato com a Unidade Regional do KVEX  do "
         "seu Estado, através do telefone que consta no HELP.\r\nO valor do salário mínimo anual "
         "de " +
             year + ", mais o 13º salário é igual a R$ " + minimum + ",00."},

        {100, "Salários, Participações e retiradas maior que as receitas",
         withClosing("A soma dos registros de Salários, Participações e Retiradas e Outras "
                     "Remunerações (capítulo 13 códigos 061, 062 e 063) não deve ser maior que a "
                     "soma de Receita Bruta (capítulo 06 códigos 021 + 021A + 022 a 025) mais o "
                     "total das Outras Receitas (capítulo 07 código 037)",
                     justifyIfCorrect())},
        {101, "Despesas com Previdência maior que Salários e Retiradas",
         withClosing("O registro de gastos com Previdência Social (capítulo 13 código 064) não "
                     "pode ser maior que a soma de Salários e Retiradas (código 061), mais as "
                     "Retiradas Pró-labore (código 063).",
                     rectify())},
        {102, "Despesas com FGTS maior  que Salários",
         withClosing("O registro de gastos com FGTS (código 065) não pode ser maior que os gastos "
                     "com Salários.",
                     rectify())},
        {103, "Despesas com FGTS mais Previdência maior que Salários e Retiradas",
         withClosing(
             "A soma dos gastos com FGTS (código 065) mais Previdência Social (código 064), é "
             "superior a soma dos gastos com Salários e Outras Remunerações (código  061) mais "
             "gastos com Retiradas Pró-labore (código 063) do capítulo 13",
             rectify())},
        {106, "Despesas com Previdência Social incompatível com Salários e Retiradas",
         withClosing("A empresa não é optante do \"Simples\" (capítulo 04 item 05 diferente de 3) "
                     "e o registro de Contribuições para a Previdência (código 064) está fora do "
                     "intervalo de 6% à 40% do somatório de Salários e Outras Remunerações mais "
                     "Retiradas Pró-labore do proprietário (códigos 061 + 063) do capítulo 13. ",
                     justifyIfCorrect())},
        {109, "Ausência de Contribuições para a Previdência Social",
         withClosing("A empresa não é optante do \"Simples\" (capítulo 04 item 05 diferente de 3), "
                     "tem  registro de Salários (código  061) e Retiradas  Pró-labore (código   "
                     "063)  e não tem  gastos com Contribuições para a Previdência Social (código "
                     "064) do capítulo 13. Esclarecemos que o valor a ser registrado, de acordo "
                     "com o regime de competência, é o valor pago ou devido.",
                     justifyIfCorrect())},
        {111, "Sem despesas com Previdência Social e com despesas com Previdência Privada",
         withClosing("A empresa não é optante do \"Simples\" (capítulo 04 item 05 diferente de 3), "
                     "não  informa gastos com Previdência Social (código  064) e informa gastos "
                     "com Previdência Privada (código 066) do capítulo 13.",
                     rectify())},
        {107, "FGTS Incompatível com Salários",
         "O registro do FGTS (código 065), está fora do intervalo de 6% à 16% do registro de "
         "Salários e Outras Remunerações (código 061) do capítulo 13.\r\nCaso as informações "
         "estejam corretas, clicar no botão \"JUSTIFIQUE\", e o sistema abrirá um campo específico "
         "para que seja feita a justificativa\r\nATENÇÃO : A multa de \"50%\"  sobre o saldo do "
         "FGTS, paga por dispensa,  deve ser registrada no código 067."},
        {108, "Ausência de FGTS",
         withClosing("Há registro de Salários e Outras Remunerações (código 061) sem gastos com "
                     "FGTS (código 065) do capítulo 13. Esclarecemos que o valor a ser registrado, "
                     "de acordo com o regime de competência, é o valor pago ou devido. Lembramos "
                     "que a opção pelo \"SIMPLES\" não desobriga a empresa do recolhimento do FGTS",
                     justifyIfCorrect())},
        {110, "Despesas com FGTS sem despesas com Salários e Participações",
         "Há registro de FGTS (código 065) sem registro de Salários e Outras Remunerações (código "
         "061) do capítulo 13\r\nRetifique as informações registradas"},
        {305, "PIS sobre folha de pagamento incompatível com salários ",
         "O valor do PIS sobre folha de pagamento (código 068A) é maior que 2% dos salários "
         "(código 061).\r\nCaso as informações estejam corretas, clicar no botão \"JUSTIFIQUE\", e "
         "o sistema  abrirá um campo específico para que seja feita a justificativa."},
    };
}

// Messages with numbers are composed only for a rule that fires: most don't,
// and the critique runs often.
QString percentMessage(const char* text, double percent)
{
    // The text goes through fromUtf8 because the callers' literals hold accented letters. The
    // figure is printed as it comes, with the sign after it, so it must already be in percent: 5
    // for five percent, not 0.05.
    return QString::fromUtf8(text) + QStringLiteral(" (") + RuleText::twoDecimals(percent) +
           QStringLiteral("%)");
}

// Persons employed.
void rule075(TCriticaCQOV& c)
{
    const Personnel p(c);
    // One quarter at 0 is enough, even if the other three have staff. The condition below also
    // asks for declared salaries, so a company in operation with no payroll at all isn't asked to
    // confirm.
    const bool missingInTrade =
        p.v("V0001") == 0 || p.v("V0006") == 0 || p.v("V0011") == 0 || p.v("V0016") == 0;
    c.ReportaConfirmacao(75, p.sitCad() == u"01" && p.v("V0061") != 0 && missingInTrade, {},
                         {u"dbc004SitCad"_s, u"dbC005V0001"_s, u"dbC005V0006"_s, u"dbC005V0011"_s,
                          u"dbC005V0016"_s});
}

void rule311(TCriticaCQOV& c)
{
    const Personnel p(c);
    // Here too a single empty code out of the four is enough. Unlike rule075, this one doesn't
    // depend on salaries, so both can fire for the same company.
    const bool missingSomewhere =
        p.v("V0005") == 0 || p.v("V0010") == 0 || p.v("V0015") == 0 || p.v("V0020") == 0;
    c.ReportaJustificativa(311, p.sitCad() == u"01" && missingSomewhere, {},
                           {u"dbc004SITCAD"_s, u"dbc005V0005"_s, u"dbc005V0010"_s, u"dbc005V0015"_s,
                            u"dbc005V0020"_s});
}

void rule076(TCriticaCQOV& c)
{
    const Personnel p(c);
    // One salaried person in one quarter is enough to expect salaries. The reverse case, salaries
    // with nobody salaried, is caught by rule104 through its average of 0.
    c.ReportaErro(76, p.v("V0061") == 0 && p.salaried() != 0, {}, salariedAndSalaryFields());
}

void rule085(TCriticaCQOV& c)
{
    const Personnel p(c);
    // Codes 022, 023 and 025 are the ones the message lists as other activities. Code 024 is left
    // out, so revenue declared there alone doesn't trigger the rule.
    const bool otherActivities = p.v("V0022") + p.v("V0023") + p.v("V0025") != 0;
    // Summed over the four quarters, so staff outside trade in just one of them satisfies the
    // rule.
    const bool nobodyOutsideTrade = p.v("V0002") + p.v("V0007") + p.v("V0012") + p.v("V0017") == 0;
    c.ReportaJustificativa(85, otherActivities && nobodyOutsideTrade, {},
                           {u"dbC005V0002"_s, u"dbC005V0007"_s, u"dbC005V0012"_s, u"dbC005V0017"_s,
                            u"dbC006V0022"_s, u"dbC006V0023"_s, u"dbC006V0025"_s});
}

void rule285(TCriticaCQOV& c)
{
    const Personnel p(c);
    const Figure q1{u"Soma dos códigos 001 + 002"_s, p.q1()};
    const Figure q2{u"Soma dos códigos 006 + 007"_s, p.q2()};
    const Figure q3{u"Soma dos códigos 011 + 012"_s, p.q3()};
    const Figure q4{u"Soma dos códigos 016 + 017"_s, p.q4()};
    using ComparedAmounts::amountAbove;
    // Each quarter is compared with the next, not the first with the last. Headcounts of 10, 8, 9
    // and 12 fail on the step from 10 to 8, although the year ends higher than it began.
    const Verdict falls =
        ComparedAmounts::anyFails({amountAbove(q1, q2), amountAbove(q2, q3), amountAbove(q3, q4)});
    // Any amount under code 067 silences the rule, however large the reduction. Hires and
    // dismissals within one quarter that cancel out don't show in these counts.
    c.ReportaJustificativa(285, falls.onlyIf(p.v("V0067") == 0), {},
                           salariedAndSalaryFields() + QStringList{u"dbC014V0067"_s});
}

void rule104(TCriticaCQOV& c)
{
    const Personnel p(c);
    // The bound 0.8 is given as 8/10 because it has no exact binary form. With 10 persons all year
    // and salaries of 120000, the average is 480000 / 686400, about 0.70, and the rule fires.
    // Without salaries it stays silent, since rule076 covers that case.
    const Verdict verdict = p.averageOutside(times(8, 10), times(30)).onlyIf(p.v("V0061") != 0);
    const bool fires = verdict.fails;
    c.ReportaJustificativa(
        104, verdict,
        fires ? QStringLiteral("Número de Salário Mínimos médio Incompatível. Média Salarial "
                               "informada representa (%1) salários")
                    .arg(Personnel::averageText(verdict))
              : QString(),
        salariedAndSalaryFields());
}

void rule105(TCriticaCQOV& c)
{
    const Personnel p(c);
    // Has no lower bound, so salaries with nobody salaried are left to rule104. An average above
    // 120 is also above 30, which means both rules fire for it: one asks for a justification, the
    // other reports an error.
    const Verdict verdict = p.averageOutside(std::nullopt, times(120)).onlyIf(p.v("V0061") != 0);
    if (verdict.fails)
        c.ReportaErro(105, verdict,
                      QStringLiteral("Salário médio maior que 120 Salários Mínimos. Média "
                                     "Salarial informada representa (%1) salários")
                          .arg(Personnel::averageText(verdict)),
                      salariedAndSalaryFields());
}

// Payroll and its charges.
void rule100(TCriticaCQOV& c)
{
    const Personnel p(c);
    c.ReportaJustificativa(
        100,
        ComparedAmounts::amountAbove(
            {u"Soma dos códigos 061 + 062 + 063"_s, p.v("V0061") + p.v("V0062") + p.v("V0063")},
            {u"Receita bruta (códigos 021 + 021A + 022 a 025) + código 037"_s,
             p.gross() + p.v("V0037")}),
        {},
        {u"dbC006V0021"_s, u"dbc006V0021A"_s, u"dbC006V0022"_s, u"dbC006V0023"_s, u"dbC006V0024"_s,
         u"dbC006V0025"_s, u"dbC007V0037"_s, u"dbC014V0061"_s, u"dbC014V0062"_s, u"dbC014V0063"_s});
}

// The base includes the withdrawals of code 063, so a company that pays only its owners is
// measured against those. Rule106 tests the same share within narrower limits, but only outside
// the Simples.
void rule101(TCriticaCQOV& c)
{
    const Personnel p(c);
    c.ReportaErro(
        101,
        ComparedAmounts::amountAbove({u"Código 064"_s, p.v("V0064")},
                                     {u"Soma dos códigos 061 + 063"_s, p.salariesAndWithdrawals()}),
        {}, {u"dbC014V0061"_s, u"dbC014V0063"_s, u"dbC014V0064"_s});
}

// The base is code 061 alone, without the owners' withdrawals that rules 101 and 103 add.
void rule102(TCriticaCQOV& c)
{
    const Personnel p(c);
    c.ReportaErro(102,
                  ComparedAmounts::amountAbove({u"Código 065"_s, p.v("V0065")},
                                               {u"Código 061"_s, p.v("V0061")}),
                  {}, fgtsFields());
}

// Catches charges that pass rules 101 and 102 one by one but not together: with salaries of 1000
// and no withdrawals, 600 under code 064 and 500 under code 065 are each below 1000, yet their sum
// of 1100 is above it.
void rule103(TCriticaCQOV& c)
{
    const Personnel p(c);
    c.ReportaErro(
        103,
        ComparedAmounts::amountAbove({u"Soma dos códigos 064 + 065"_s, p.v("V0064") + p.v("V0065")},
                                     {u"Soma dos códigos 061 + 063"_s, p.salariesAndWithdrawals()}),
        {}, {u"dbC014V0061"_s, u"dbC014V0063"_s, u"dbC014V0064"_s, u"dbC014V0065"_s});
}

void rule106(TCriticaCQOV& c)
{
    const Personnel p(c);
    const double w = p.salariesAndWithdrawals();
    const double contributions = p.v("V0064");
    // Both amounts must be nonzero: a zero base has no share to quote, and missing contributions
    // belong to rule109. With salaries and withdrawals of 100000, contributions of 5000 are 5% and
    // fire the rule.
    const Verdict verdict =
        ComparedAmounts::shareOutside({u"Código 064"_s, contributions}, percent(6), percent(40),
                                      {u"Soma dos códigos 061 + 063"_s, w})
            .onlyIf(p.outsideSimples() && w != 0 && contributions != 0);
    // Guards the dereference of shareOf below: the share is read only from a verdict that fires,
    // and onlyIf has then already required a nonzero base.
    const bool fires = verdict.fails;
    c.ReportaJustificativa(
        106, verdict,
        fires ? percentMessage("Despesas com Previdência incompatível com Salários e Retiradas",
                               *ComparedAmounts::shareOf(verdict))
              : QString(),
        socialSecurityFields());
}

void rule109(TCriticaCQOV& c)
{
    const Personnel p(c);
    // The counterpart of rule106 for contributions of 0, so the two can't fire together. The test
    // is on the sum, so either salaries or withdrawals alone are enough.
    c.ReportaJustificativa(
        109, p.outsideSimples() && p.salariesAndWithdrawals() != 0 && p.v("V0064") == 0, {},
        socialSecurityFields());
}

void rule111(TCriticaCQOV& c)
{
    const Personnel p(c);
    // Doesn't look at salaries or withdrawals. When these are declared as well, rule109 fires
    // alongside it.
    c.ReportaErro(111, p.outsideSimples() && p.v("V0064") == 0 && p.v("V0066") != 0, {},
                  {u"dbC004Simples"_s, u"dbC014V0064"_s, u"dbC014V0066"_s});
}

void rule107(TCriticaCQOV& c)
{
    const Personnel p(c);
    const double salaries = p.v("V0061");
    const double fgts = p.v("V0065");
    // Rules 107, 108 and 110 split the cases between them: both amounts declared are tested here,
    // salaries alone go to rule108 and FGTS alone to rule110. With neither declared, none fires.
    // For salaries of 100000 the range runs from 6000 to 16000.
    const Verdict verdict = ComparedAmounts::shareOutside({u"Código 065"_s, fgts}, percent(6),
                                                          percent(16), {u"Código 061"_s, salaries})
                                .onlyIf(fgts != 0 && salaries != 0);
    const bool fires = verdict.fails;
    c.ReportaJustificativa(
        107, verdict,
        fires ? percentMessage("FGTS Incompatível com Salários", *ComparedAmounts::shareOf(verdict))
              : QString(),
        fgtsFields());
}

void rule108(TCriticaCQOV& c)
{
    const Personnel p(c);
    // Has no condition on the Simples, unlike rule109, since the message reminds the user that the
    // regime doesn't release a company from paying FGTS.
    c.ReportaJustificativa(108, p.v("V0061") != 0 && p.v("V0065") == 0, {}, fgtsFields());
}

void rule110(TCriticaCQOV& c)
{
    const Personnel p(c);
    c.ReportaErro(110, p.v("V0065") != 0 && p.v("V0061") == 0, {}, fgtsFields());
}

void rule305(TCriticaCQOV& c)
{
    const Personnel p(c);
    const double pis = p.v("V0068A");
    // Only an upper limit applies: for salaries of 100000, an amount above 2000 under code 068A
    // fires the rule. A low share is accepted, and an amount of 0 is skipped by onlyIf.
    const Verdict share = ComparedAmounts::shareAbove({u"Código 068A"_s, pis}, percent(2),
                                                      {u"Código 061"_s, p.v("V0061")});
    c.ReportaJustificativa(305, share.onlyIf(pis != 0), {}, {u"dbc014V0061"_s, u"dbc014V0068A"_s});
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const RuleBook& personnelRuleBook()
{
    // The catalogue goes in as a function, not as finished texts, because they depend on the year.
    // The group can't be derived from the fields a rule reads: 311 tests SITCAD just as 75 does,
    // but is listed as Economica, not Cruzada. A new rule needs its group chosen here.
    static const RuleBook book{
        catalogue,
        {
            {75, RuleGroup::Cruzada, rule075},
            {311, RuleGroup::Economica, rule311},
            {76, RuleGroup::Economica, rule076},
            {85, RuleGroup::Economica, rule085},
            {285, RuleGroup::Economica, rule285},
            {104, RuleGroup::Economica, rule104},
            {105, RuleGroup::Economica, rule105},
            {100, RuleGroup::Economica, rule100},
            {101, RuleGroup::Economica, rule101},
            {102, RuleGroup::Economica, rule102},
            {103, RuleGroup::Economica, rule103},
            {106, RuleGroup::Cruzada, rule106},
            {109, RuleGroup::Cruzada, rule109},
            {111, RuleGroup::Cruzada, rule111},
            {107, RuleGroup::Economica, rule107},
            {108, RuleGroup::Economica, rule108},
            {110, RuleGroup::Economica, rule110},
            {305, RuleGroup::Economica, rule305},
        },
    };
    return book;
}
