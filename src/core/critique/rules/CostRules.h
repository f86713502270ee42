#pragma once

#include "core/critique/RuleBook.h"

// Purchases, stocks and the cost of goods resold, the result of the year, the
// value added, operating expenses and fixed assets.
const RuleBook& costRuleBook();
