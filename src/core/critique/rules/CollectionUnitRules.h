#pragma once

#include "core/critique/RuleBook.h"

// The collection unit and the person who fills in the questionnaire
// (chapter 03B): suffix, address, telephones, e-mail.
const RuleBook& collectionUnitRuleBook();
