#pragma once

#include "core/critique/RuleBook.h"

#include <QStringList>

// The CNAE class against the survey's classes of trade and against the
// retail and wholesale sales.
const RuleBook& tradeClassRuleBook();

// The classes of trade of the survey: the four-digit CNAE class followed by
// its check digit.
const QStringList& tradeClasses();
