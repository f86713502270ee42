#include "RuleBook.h"

#include "rules/PersonnelRules.h"
#include "rules/RevenueRules.h"

const QList<const RuleBook*>& ruleBooks()
{
    static const QList<const RuleBook*> books{
        &revenueRuleBook(),
        &personnelRuleBook(),
    };
    return books;
}

bool isComplementaryCode(qint32 code)
{
    return (code >= 331 && code <= 336) || code == 338 || code == 339;
}
