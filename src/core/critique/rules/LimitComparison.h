#pragma once

#include <QtGlobal>
#include <compare>

// Amounts compared with a limit that is a share or a ratio: 2 % of the gross
// revenue, 1.5 times last year's net revenue. The amounts are taken in whole
// cents (an amount finer than a cent is rounded to the cent first) and the
// limit as an exact fraction, so the comparison runs on integers and an amount
// exactly at the limit compares equal whatever the binary rounding of its cents.
namespace LimitComparison
{

// A limit as numerator / denominator, the denominator above 0.
struct Fraction {
    qint64 numerator;
    qint64 denominator;
};

constexpr Fraction percent(qint64 p)
{
    return {p, 100};
}

constexpr Fraction times(qint64 numerator, qint64 denominator = 1)
{
    return {numerator, denominator};
}

// value against limit × base.
std::strong_ordering comparePortion(double value, Fraction limit, double base);

// value / base against limit; unordered (neither below, equal nor above) when
// base is 0 in cents, as that ratio does not exist.
std::partial_ordering compareRatio(double value, double base, Fraction limit);

} // namespace LimitComparison
