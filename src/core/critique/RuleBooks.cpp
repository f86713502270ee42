/*
 * Joins the rule books of all subjects into the one list from which the engine builds both its
 * catalogue and its rule groups, and tells which codes wait for the second registration pass.
 */
#include "core/critique/RuleBook.h"

#include "core/critique/rules/CollectionUnitRules.h"
#include "core/critique/rules/CompanyRules.h"
#include "core/critique/rules/ComplementaryRules.h"
#include "core/critique/rules/CostRules.h"
#include "core/critique/rules/PersonnelRules.h"
#include "core/critique/rules/RegionalRules.h"
#include "core/critique/rules/RevenueRules.h"
#include "core/critique/rules/TradeClassRules.h"

const QList<const RuleBook*>& ruleBooks()
{
    // Book order also decides which of two rules with equal positions runs first.
    static const QList<const RuleBook*> books{
        &tradeClassRuleBook(),    &companyRuleBook(),   &collectionUnitRuleBook(),
        &complementaryRuleBook(), &regionalRuleBook(),  &costRuleBook(),
        &revenueRuleBook(),       &personnelRuleBook(),
    };
    return books;
}

bool isComplementaryCode(qint32 code)
{
    return (code >= 331 && code <= 336) || code == 338 || code == 339;
}
