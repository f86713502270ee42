#pragma once

#include "core/critique/RuleBook.h"

// The company's registration data (chapter 03A): CNPJ, names, head-office
// address and telephone, activity, CNAE, e-mail and site.
const RuleBook& companyRuleBook();
