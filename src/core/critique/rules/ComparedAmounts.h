#pragma once

#include "core/critique/ComparedFigures.h"
#include "core/critique/rules/LimitComparison.h"

#include <initializer_list>
#include <optional>

// The comparisons of amounts the rules make, each returning its verdict with
// the figures it compared: the operands as given and the difference, share or
// ratio it worked out from them. A verdict that passes carries no figures: most
// comparisons of a run pass, and only the lines reported show them.
namespace ComparedAmounts
{

// Fails when the sum is not the total; shows both and the difference.
Verdict sumDiffers(const Figure& sum, const Figure& total);
// The same, showing the sum's share of the total as well (none when the total is 0).
Verdict sumDiffersWithShare(const Figure& sum, const Figure& total);

// Fails when the amount is above the limit; shows both and the difference.
Verdict amountAbove(const Figure& amount, const Figure& limit);

// Fails when the amount is not above the limit; shows both and the difference.
Verdict amountAtMost(const Figure& amount, const Figure& limit);

// Fails when the amounts are equal; shows both and the difference.
Verdict amountsEqual(const Figure& amount, const Figure& other);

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
// Fails when numerator / denominator is exactly the value; with a base of 0
// there is no ratio and it does not fail. Shows both and the ratio.
Verdict ratioEquals(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                    LimitComparison::Fraction value);

// The figure of a share or ratio verdict's share ("Percentual") or ratio,
// for a message that quotes it; nullopt when the verdict has none.
std::optional<double> shareOf(const Verdict& verdict);
std::optional<double> ratioOf(const Verdict& verdict, const QString& ratioLabel);

// The presence checks run for every federative unit: they take their amounts
// without allocating.

// Fails when every amount of `present` is not 0 and every one of `absent` is
// 0; shows them all.
Verdict presentWithout(std::initializer_list<Figure> present, std::initializer_list<Figure> absent);

// Fails when exactly one of the two amounts is 0; shows both.
Verdict presenceDiffers(const Figure& amount, const Figure& other);

// Fails when any of the verdicts fails; shows the figures of those that fail.
Verdict anyFails(std::initializer_list<Verdict> verdicts);

} // namespace ComparedAmounts
