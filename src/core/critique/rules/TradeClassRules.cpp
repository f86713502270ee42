/*
 * Compares a company's CNAE class with its retail and wholesale sales, and with the list of
 * classes the survey accepts. The rule book pairs the numbers 20, 21 and 307 with one function
 * each, and the catalogue holds their texts under the same numbers. Rules 20 and 21 share two
 * figures and put them to the same comparison in opposite directions, then narrow the verdict to
 * the classes concerned. Rule 307 needs no amounts: it looks up the class together with its check
 * digit.
 */
#include "core/critique/rules/TradeClassRules.h"

#include "core/critique/TCriticaCQOV.h"
#include "core/critique/rules/ComparedAmounts.h"
#include "core/critique/rules/RuleText.h"

using namespace Qt::StringLiterals;

// Serves both rule 307's lookup and its help text, so a class added here is accepted and shown to
// the user at once. Entries need all five digits, because the lookup compares whole strings.
const QStringList& tradeClasses()
{
    static const QStringList classes{
        u"45111"_s, u"45129"_s, u"45307"_s, u"45412"_s, u"45421"_s, u"46117"_s, u"46125"_s,
        u"46133"_s, u"46141"_s, u"46150"_s, u"46168"_s, u"46176"_s, u"46184"_s, u"46192"_s,
        u"46214"_s, u"46222"_s, u"46231"_s, u"46311"_s, u"46320"_s, u"46338"_s, u"46346"_s,
        u"46354"_s, u"46362"_s, u"46371"_s, u"46397"_s, u"46419"_s, u"46427"_s, u"46435"_s,
        u"46443"_s, u"46451"_s, u"46460"_s, u"46478"_s, u"46494"_s, u"46516"_s, u"46524"_s,
        u"46613"_s, u"46621"_s, u"46630"_s, u"46648"_s, u"46656"_s, u"46699"_s, u"46711"_s,
        u"46729"_s, u"46737"_s, u"46745"_s, u"46796"_s, u"46818"_s, u"46826"_s, u"46834"_s,
        u"46842"_s, u"46851"_s, u"46869"_s, u"46877"_s, u"46893"_s, u"46915"_s, u"46923"_s,
        u"46931"_s, u"47113"_s, u"47121"_s, u"47130"_s, u"47211"_s, u"47229"_s, u"47237"_s,
        u"47245"_s, u"47296"_s, u"47318"_s, u"47326"_s, u"47415"_s, u"47423"_s, u"47431"_s,
        u"47440"_s, u"47512"_s, u"47521"_s, u"47539"_s, u"47547"_s, u"47555"_s, u"47563"_s,
        u"47571"_s, u"47598"_s, u"47610"_s, u"47628"_s, u"47636"_s, u"47717"_s, u"47725"_s,
        u"47733"_s, u"47741"_s, u"47814"_s, u"47822"_s, u"47831"_s, u"47849"_s, u"47857"_s,
        u"47890"_s,
    };
    return classes;
}

namespace
{

// Rules 20 and 21 both hand over these controls, since either the class or one of the two sales
// amounts may be what needs correcting.
const QStringList salesControls{u"dbc03ACNAE"_s, u"dbC008V0038"_s, u"dbC008V0039"_s};

QList<CatalogueEntry> catalogue(const QString&)
{
    // Each number must match the one its rule function reports and the one listed in
    // tradeClassRuleBook().
    return {
        {20, u"Código CNAE de comércio varejista incompatível com classe de comércio"_s,
         u"O código CNAE informado (capítulo 03 item 16) é de comércio varejista, mas a receita de vendas no varejo (capítulo 08 código 038) é menor que as vendas no atacado(capítulo 08 código 39)\r\nCaso as informações estejam corretas, clicar em \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa."_s},
        {21, u"Código CNAE de comércio atacadista incompatível com classe de comércio"_s,
         u"O código CNAE informado (capítulo 03 item 16) é de comércio atacadista, mas a receita de vendas no atacado (capítulo 08 código 039) é menor que as vendas no varejo (capítuo 08 código 038)\r\nCaso as informações estejam corretas, clicar em \"JUSTIFIQUE\", e o sistema abrirá um campo específico para que seja feita a justificativa"_s},
        {307,
         u"CNAE informada incompatível com grupo de atividades incluídas na Morvandia de Comércio - QOV"_s,
         RuleText::withClosing(
             RuleText::withClosing(
                 u"CNAE informada incompatível com grupo de atividades incluídas na Morvandia de Comércio - QOV. A CNAE deve ser uma dessas:"_s,
                 tradeClasses().join(u", "_s)),
             RuleText::justifyIfCorrect())},
    };
}

Figure retailFigure(const TCriticaCQOV& c)
{
    return {u"Código 038"_s, c.emp().number(u"V0038"_s)};
}

Figure wholesaleFigure(const TCriticaCQOV& c)
{
    return {u"Código 039"_s, c.emp().number(u"V0039"_s)};
}

// More wholesale than retail sales, and the other way round.
Verdict wholesaleSales(const TCriticaCQOV& c)
{
    return ComparedAmounts::amountAbove(wholesaleFigure(c), retailFigure(c));
}

Verdict retailSales(const TCriticaCQOV& c)
{
    return ComparedAmounts::amountAbove(retailFigure(c), wholesaleFigure(c));
}

// Retail class with more wholesale than retail sales.
void rule020(TCriticaCQOV& c)
{
    // The first two digits decide: class 4711 gives "47" and is tested, 4623 gives "46" and is
    // left to rule 21.
    const bool retail = c.cad().text(u"CNAE"_s).left(2) == u"47"_s;
    c.ReportaJustificativa(20, wholesaleSales(c).onlyIf(retail), {}, salesControls);
}

// Wholesale class (commission agents, 461x, aside) with more retail than wholesale sales.
void rule021(TCriticaCQOV& c)
{
    // Class 4623 is tested, while 4612 is passed over because of its "461" prefix. Rule 307 still
    // accepts the 461 classes, as they are in the list.
    const QString cnae = c.cad().text(u"CNAE"_s);
    const bool wholesale = cnae.startsWith(u"46"_s) && !cnae.startsWith(u"461"_s);
    c.ReportaJustificativa(21, retailSales(c).onlyIf(wholesale), {}, salesControls);
}

// The condition is true when the joined code is not in the list, which includes an empty class or
// a missing check digit.
void rule307(TCriticaCQOV& c)
{
    // Both parts are trimmed before joining, as a blank between them would defeat the exact match:
    // "4711 " and "3" become "47113", which is listed.
    const QString cnae = c.cad().text(u"CNAE"_s).trimmed() + c.cad().text(u"DVCNAE"_s).trimmed();
    c.ReportaJustificativa(307, !tradeClasses().contains(cnae), {},
                           {u"dbc03aCNAE"_s, u"dbc03aDVCNAE"_s});
}

} // namespace

const RuleBook& tradeClassRuleBook()
{
    static const RuleBook book{catalogue,
                               {
                                   {20, RuleGroup::Cruzada, rule020},
                                   {21, RuleGroup::Cruzada, rule021},
                                   {307, RuleGroup::Economica, rule307},
                               }};
    return book;
}
