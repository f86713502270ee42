#pragma once

#include "core/critique/RuleBook.h"

#include <QList>
#include <QString>
#include <optional>

// Regionalization chapters against the economic chapters and against each
// other, and the comparisons with the previous year.
const RuleBook& regionalRuleBook();

// A per-state rule family: enabled by its base code, it reports base + i - 1
// for the unit of index i in the federative-unit order.
struct StateFamily {
    qint32 base;
    // What its help is filled with, in order: 0 stands for the unit's
    // abbreviation, any other value v for the variable number v + i.
    QList<int> helpValues;
};

const QList<StateFamily>& stateFamilies();

// The family a reported code belongs to and the unit's index (1..27);
// nothing for a code outside every family.
struct StateFamilyCode {
    const StateFamily* family;
    int unit;
};
std::optional<StateFamilyCode> stateFamilyOf(qint32 code);
