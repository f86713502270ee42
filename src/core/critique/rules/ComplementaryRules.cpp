/*
 * Checks the registration answers of a questionnaire and reports each breach under its rule
 * number, with the on-screen controls concerned. A rule reads the registration row through
 * c.cad(), decides, and hands a condition or the raw text to a reporting method of TCriticaCQOV;
 * rule 230 also reads c.reg(). The rules keep no state between calls. complementaryRuleBook() ties
 * numbers to functions and to the texts of catalogue(), so a rule's number must agree in the book,
 * the catalogue and its reporting calls.
 */
#include "core/critique/rules/ComplementaryRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"

using namespace Qt::StringLiterals;

namespace
{

// The year is taken as four digits: mid(2, 2) keeps the last two, so "2023" puts "31-12-23" in the
// title of 34.
QList<CatalogueEntry> catalogue(const QString& year)
{
    return {
        {34, u"Situação Cadastral em 31-12-"_s + year.mid(2, 2) + u" inválida"_s,
         u"Preenchimento obrigatório. \r\nRegistrar o código da Situação Cadastral da empresa no capítulo 04 item 01."_s},
        {38,
         u"Mudança na Estrutura da Empresa ou Preenchimento de Outras Formas de ligação inválidos"_s,
         u"Preenchimento obrigatório\r\nSe a empresa não passou por mudança estrutural, registrar 00 (não houve mudança)\r\nCaso contrário, registrar 01, 02, 03, 3A ou 06 (Fusão, Cisão, Incorporação de, Incorporada por ou Alteração de CNPJ...)."_s},
        {39,
         u"CNPJ de Ligação da empresa sem preenchimento com mudança de estrutura da empresa ou com preenchimento de outras formas de ligação"_s,
         u"Preenchimento obrigatório se a empresa passou por Mudança de Estrutura\r\nSe a empresa passou por mudança de estrutura 01, 02, 03, 3A ou 06 (Fusão, Cisão, Incorporação de, Incorporada por  ou Alteração de CNPJ...), registrar o CNPJ da empresa sucessora/antecessora (capítulo 04 item 03)."_s},
        {40, u"CNPJ de Ligação da Empresa igual ao CNPJ da Empresa"_s,
         u"O CNPJ de ligação (capítulo 04 item 03) não pode ser igual ao CNPJ da empresa (capítulo 02 item 01)."_s},
        {41,
         u"Principais Mercadorias Comercializadas ou a base de comissão por ordem de participação na receita sem preenchimento"_s,
         u"Preenchimento obrigatório.\r\nRegistre as principais mercadorias comercializadas por ordem de participação na receita.\r\nObs.:  Se a atividade é auto explicativa (supermercado, farmácia, mercearia, posto de gasolina, açougue, ótica, boutique, papelaria, sapataria, padaria, loja de bijuterias, etc.), não é necessário descrever o produto, apenas a atividade."_s},
        {42, u"Forma de tributação utilizada pela empresa sem preenchimento"_s,
         u"Preenchimento obrigatório\r\nRegistrar a Forma de Tributação Utilizada pela Empresa para o Imposto de Renda (capítulo 04 item 05 códigos 1, 2, 3 ou 4)."_s},
        {230,
         u"Mudança na Estrutura da Empresa ou Preenchimento de Outras Formas de ligação sem preenchimento da Observação"_s,
         u"Há registro de Alteração de CNPJ por outros motivos (capítulo 04 Item 02 igual a 06 ou item 02A - igual a 01, 02 ou 03) sem esclarecimentos em \"OBSERVAÇÕES\""_s},
    };
}

// Code for "no change" in both MUDESTR and OUTFORMASLIG. It is a given answer, unlike a blank
// field, and rule 39 keeps the two apart.
const QString noChange = u"00"_s;

void rule034(TCriticaCQOV& c)
{
    c.ReportaObrigatorio(34, c.cad().text(u"SITCAD"_s), {}, {u"dbC004SitCad"_s});
}

// Asks for one missing answer at a time: while MUDESTR is blank only that field is reported, and
// OUTFORMASLIG is looked at once MUDESTR is filled.
void rule038(TCriticaCQOV& c)
{
    if (c.cad().isPresent(u"MUDESTR"_s)) {
        if (!c.cad().isPresent(u"OUTFORMASLIG"_s))
            c.ReportaObrigatorio(38, c.cad().text(u"OUTFORMASLIG"_s), {},
                                 {u"dbC004OutFormasLig"_s});
    } else {
        c.ReportaObrigatorio(38, c.cad().text(u"MUDESTR"_s), {}, {u"dbC004MudEstr"_s});
    }
}

// One of the three linked companies: its fields and the texts naming it.
struct Link {
    // links() fills this struct by position and every member is a QString, so two swapped texts
    // would still compile. Keep both orders the same.
    QString root, suffix, digits;
    QString number;       // "01", "02", "03"
    QString rootControl;  // where an incomplete CNPJ is shown
    QString digitControl; // where an invalid CNPJ is shown
    QString sameControl;  // where an equal root is shown
};

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Order matters: rule 39 takes entry 0 as the first link, and linkedCompanies() numbers its
// messages by position.
const QList<Link>& links()
{
    static const QList<Link> all{
        {u"RAIZLIG"_s, u"SUFLIG"_s, u"DVLIG"_s, u"01"_s, u"dbC004RaizLig"_s, u"dbC004DVLig"_s,
         u"dbc004RAIZLIG"_s},
        {u"RAIZLIG1"_s, u"SUFLIG1"_s, u"DVLIG1"_s, u"02"_s, u"dbC004RaizLig1"_s, u"dbC004DVLig1"_s,
         u"dbc004RAIZLIG1"_s},
        {u"RAIZLIG2"_s, u"SUFLIG2"_s, u"DVLIG2"_s, u"03"_s, u"dbC004RaizLig2"_s, u"dbC004DVLig2"_s,
         u"dbc004RAIZLIG2"_s},
    };
    return all;
}

// Joins the parts as they stand, so a gap inside the number stays in it. A full CNPJ has 8 + 4 + 2
// = 14 characters; callers trim the result to detect a blank link.
QString cnpjOf(const RowValues& cad, const Link& link)
{
    return cad.text(link.root) + cad.text(link.suffix) + cad.text(link.digits);
}

QString sameLinksMessage(const QString& first, const QString& second)
{
    return u"Dados Cadastrais Complementares - Campo \"CNPJ  Ligação %1\" igual ao \"CNPJ  Ligação %2\""_s
        .arg(first, second);
}

// Called by rule 39 once a change or link is declared. No check stops the ones after it, so one
// bad entry can give several reports under 39.
void linkedCompanies(TCriticaCQOV& c)
{
    const RowValues& cad = c.cad();
    c.ReportaDiferenteZero(
        39, cad.text(u"RAIZLIG"_s),
        u"Mudança Estrutural ou Outras formas de ligação entre empresas informada sem CNPJ de Ligação"_s,
        {u"dbC004RaizLig"_s});

    for (qsizetype k = 0; k < links().size(); ++k) {
        const Link& link = links()[k];
        const QString cnpj = cnpjOf(cad, link);
        // An unused link is skipped here; the requirement for the first one was handled by the
        // check above.
        if (cnpj.trimmed().isEmpty())
            continue;
        c.ReportaTamanho(39, cnpj, 14, 14,
                         c.TituloErro(39) + u". CNPJ de Ligação %1 incompleto."_s.arg(k + 1),
                         {link.rootControl});
        c.ReportaErro(
            39, !Cnpj::isValid(cnpj),
            u"Dados Cadastrais Complementares - Campo \"CNPJ de Ligação %1\" inválido"_s.arg(
                link.number),
            {link.digitControl});
    }

    // The company and the links are compared by their roots.
    const QString company = cad.text(QuestionnaireColumns::EMPRESA).trimmed();
    // Holds a root for every link, blank ones included, so that roots[0] to roots[2] line up with
    // links().
    QStringList roots;
    for (const Link& link : links()) {
        const QString root = cad.text(link.root).trimmed();
        roots << root;
        c.ReportaErro(
            39, root == company,
            u"Dados Cadastrais Complementares - Campo \"CNPJ  Ligação %1\" igual ao CNPJ da empresa"_s
                .arg(link.number),
            {link.sameControl});
    }

    // Links must be filled from the first on. With only the third filled, this check passes and
    // the next one fires, because it looks at the second.
    c.ReportaErro(
        39, cad.text(u"RAIZLIG"_s).isEmpty() && cad.isPresent(u"RAIZLIG1"_s),
        u"É necessário preencher o primeiro campo de CNPJ de ligação para preencher o segundo"_s,
        {u"dbc004RAIZLIG"_s});
    c.ReportaErro(
        39, cad.text(u"RAIZLIG1"_s).isEmpty() && cad.isPresent(u"RAIZLIG2"_s),
        u"É necessário preencher os dois primeiros campos de CNPJ de ligação para preencher o terceiro"_s,
        {u"dbc004RAIZLIG1"_s});

    // Two blank roots are equal as texts, so a pair is compared only when one side is known to be
    // filled: the first root here, the third below. A blank on the other side then cannot match.
    if (!roots[0].isEmpty())
        c.ReportaErro(39, roots[0] == roots[1], sameLinksMessage(u"01"_s, u"02"_s),
                      {u"dbc004RAIZLIG1"_s});
    if (!roots[2].isEmpty()) {
        c.ReportaErro(39, roots[0] == roots[2], sameLinksMessage(u"01"_s, u"03"_s),
                      {u"dbc004RAIZLIG2"_s});
        c.ReportaErro(39, roots[1] == roots[2], sameLinksMessage(u"02"_s, u"03"_s),
                      {u"dbc004RAIZLIG2"_s});
    }
}

// Covers two opposite cases. With both codes "00", a CNPJ in the first link is an error; with at
// least one filled code other than "00", the links are checked in full. MUDESTR "03" with
// OUTFORMASLIG "00" takes the second path, and two blank codes take neither.
void rule039(TCriticaCQOV& c)
{
    const QString change = c.cad().text(u"MUDESTR"_s);
    const QString otherLink = c.cad().text(u"OUTFORMASLIG"_s);
    c.ReportaErro(
        39,
        change == noChange && otherLink == noChange &&
            !cnpjOf(c.cad(), links()[0]).trimmed().isEmpty(),
        u"CNPJ de Ligação informado sem Mudança Estrutural nem Outras formas de ligação entre empresas"_s,
        {u"dbC004RaizLig"_s});
    const bool linkDeclared = (!change.isEmpty() && change != noChange) ||
                              (!otherLink.isEmpty() && otherLink != noChange);
    if (linkDeclared)
        linkedCompanies(c);
}

void rule040(TCriticaCQOV& c)
{
    c.ReportaErro(40, c.cad().text(u"RAIZLIG"_s) == c.cad().text(QuestionnaireColumns::EMPRESA), {},
                  {u"dbC004RaizLig"_s});
}

// One filled goods field, in whichever position, is enough to pass.
void rule041(TCriticaCQOV& c)
{
    const RowValues& cad = c.cad();
    c.ReportaErro(
        41, cad.isBlank(u"MERCADO1"_s) && cad.isBlank(u"MERCADO2"_s) && cad.isBlank(u"MERCADO3"_s),
        {}, {u"dbc004MERCADO1"_s});
}

void rule042(TCriticaCQOV& c)
{
    c.ReportaErro(42, !c.cad().isPresent(u"SIMPLES"_s), {}, {u"dbC004Simples"_s});
}

// A change of CNPJ for other reasons, or another form of link, must be explained.
void rule230(TCriticaCQOV& c)
{
    const bool explained = c.reg().isPresent(u"OBSGERAL"_s);
    const bool needsExplaining =
        c.cad().text(u"MUDESTR"_s) == u"06"_s || c.cad().text(u"OUTFORMASLIG"_s) != noChange;
    c.ReportaErro(230, !explained && needsExplaining, {}, {u"dbC004MudEstr"_s});
}

} // namespace

const RuleBook& complementaryRuleBook()
{
    // Built once, on the first call. The catalogue is passed as a function because its texts need
    // the year.
    static const RuleBook book{catalogue,
                               {
                                   {34, RuleGroup::Complementares, rule034},
                                   {38, RuleGroup::Complementares, rule038},
                                   {39, RuleGroup::Complementares, rule039},
                                   {40, RuleGroup::Complementares, rule040},
                                   {41, RuleGroup::Complementares, rule041},
                                   {42, RuleGroup::Complementares, rule042},
                                   {230, RuleGroup::Complementares, rule230},
                               }};
    return book;
}
