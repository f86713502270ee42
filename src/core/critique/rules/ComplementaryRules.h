#pragma once

#include "core/critique/RuleBook.h"

// The complementary registration data (chapter 004): registration situation,
// structural change and linked companies, main goods, tax regime.
const RuleBook& complementaryRuleBook();
