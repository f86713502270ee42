#pragma once

#include "core/critique/RuleBook.h"

// Revenues, sales and taxes checked against each other and against the
// company's situation, tax regime and activity.
const RuleBook& revenueRuleBook();
