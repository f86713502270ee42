/*
 * Cross-multiplies cents by the limit's two parts instead of dividing; the ratio test settles a
 * zero base first, then reuses the portion test.
 */
#include "core/critique/rules/LimitComparison.h"

#include <QtMath>

namespace LimitComparison
{

namespace
{

qint64 cents(double amount)
{
    return qRound64(amount * 100);
}

} // namespace

std::strong_ordering comparePortion(double value, Fraction limit, double base)
{
    // 2.00 against 2 % of 100.00 gives 200 * 100 and 10000 * 2, both 20000, hence equal.
    return cents(value) * limit.denominator <=> cents(base) * limit.numerator;
}

std::partial_ordering compareRatio(double value, double base, Fraction limit)
{
    const qint64 baseCents = cents(base);
    if (baseCents == 0)
        return std::partial_ordering::unordered;
    // Dividing by a negative base turns the comparison round.
    const std::strong_ordering portion = comparePortion(value, limit, base);
    return baseCents > 0 ? portion : 0 <=> portion;
}

} // namespace LimitComparison
