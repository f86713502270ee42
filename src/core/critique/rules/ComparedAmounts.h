#pragma once

#include "core/critique/ComparedFigures.h"
#include "core/critique/rules/LimitComparison.h"

// The comparisons of amounts the rules make, each returning its verdict with
// the figures it compared: the operands as given and the difference, share or
// ratio it worked out from them.
namespace ComparedAmounts
{

// Fails when the sum is not the total; shows both and the difference.
Verdict sumDiffers(const Figure& sum, const Figure& total);

// Fails when the amount is above the limit; shows both and the difference.
Verdict amountAbove(const Figure& amount, const Figure& limit);

// Fails when the part is above limit × base; shows both, the limit and the
// part's share of the base.
Verdict shareAbove(const Figure& part, LimitComparison::Fraction limit, const Figure& base);

// Fails when the part is below low × base or above high × base: a share
// exactly at a bound is inside.
Verdict shareOutside(const Figure& part, LimitComparison::Fraction low,
                     LimitComparison::Fraction high, const Figure& base);

// What a ratio whose base is 0 (in cents) means to a rule.
enum class ZeroBase {
    NoRatio,     // nothing is compared: the rule does not fail
    ReadsAsZero, // the ratio is 0
};

// Fails when numerator / denominator is below low or above high, compared
// exactly; shows both, the ratio and the bounds.
Verdict ratioOutside(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                     LimitComparison::Fraction low, LimitComparison::Fraction high,
                     ZeroBase zeroBase = ZeroBase::NoRatio);
// Fails when numerator / denominator is above the limit.
Verdict ratioAbove(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                   LimitComparison::Fraction limit, ZeroBase zeroBase = ZeroBase::NoRatio);

} // namespace ComparedAmounts
