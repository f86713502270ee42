#pragma once

#include "core/critique/RuleBook.h"

// Persons employed against the company's situation, revenue and payroll, and
// the payroll charges against each other and against the tax regime.
const RuleBook& personnelRuleBook();
