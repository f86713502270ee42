#include "RuleBook.h"

#include "rules/CollectionUnitRules.h"
#include "rules/CompanyRules.h"
#include "rules/ComplementaryRules.h"
#include "rules/CostRules.h"
#include "rules/PersonnelRules.h"
#include "rules/RegionalRules.h"
#include "rules/RevenueRules.h"
#include "rules/TradeClassRules.h"

const QList<const RuleBook*>& ruleBooks()
{
    static const QList<const RuleBook*> books{
        &tradeClassRuleBook(),
        &companyRuleBook(),
        &collectionUnitRuleBook(),
        &complementaryRuleBook(),
        &regionalRuleBook(),
        &costRuleBook(),
        &revenueRuleBook(),
        &personnelRuleBook(),
    };
    return books;
}

bool isComplementaryCode(qint32 code)
{
    return (code >= 331 && code <= 336) || code == 338 || code == 339;
}
