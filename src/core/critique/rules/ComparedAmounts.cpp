/*
 * Compares amounts, shares and ratios and returns a Verdict that says whether the check fails and,
 * if so, which figures to show. The function names state the condition that makes a check fail,
 * not the one that is wanted. Each comparison goes through decide(), which builds the figures only
 * on failure; anyFails() then merges several verdicts into one. shareOf() and ratioOf() read a
 * value back from a verdict by its label, so those labels are part of the contract.
 */
#include "core/critique/rules/ComparedAmounts.h"

#include "core/app/NumberFormat.h"

#include <algorithm>
#include <optional>

namespace ComparedAmounts
{

namespace
{

double valueOf(LimitComparison::Fraction fraction)
{
    // Both parts become double before the division; a fraction of whole numbers such as 1/2 gives
    // 0.5 and not 0.
    return double(fraction.numerator) / double(fraction.denominator);
}

const QString& shareLabel()
{
    // share() writes this label and shareOf() searches for it, so both must take it from here.
    static const QString label = QStringLiteral("Percentual");
    return label;
}

Figure difference(const Figure& amount, const Figure& other)
{
    // The sign is kept: 90 against 100 gives -10. The style follows the first amount.
    return {QStringLiteral("Diferença"), amount.value - other.value, amount.style};
}

// The part's share of a base that is not 0.
Figure share(const Figure& part, const Figure& base)
{
    return {shareLabel(), part.value / base.value * 100, Figure::Style::Percent};
}

// The comparisons run on every run and most pass: a verdict gets its figures
// only when it fails.
template <typename Figures> Verdict decide(bool fails, Figures figures)
{
    return fails ? Verdict{true, figures()} : Verdict{};
}

} // namespace

// Both amounts and their difference.
QList<Figure> differenceFigures(const Figure& amount, const Figure& other)
{
    return {amount, other, difference(amount, other)};
}

Verdict sumDiffers(const Figure& sum, const Figure& total)
{
    // The comparison is exact, with no tolerance for rounding.
    return decide(sum.value != total.value, [&] { return differenceFigures(sum, total); });
}

Verdict sumDiffersWithShare(const Figure& sum, const Figure& total)
{
    return decide(sum.value != total.value, [&] {
        QList<Figure> figures = differenceFigures(sum, total);
        // A total of 0 has no share, so the figure is left out and shareOf() then returns no
        // value.
        if (total.value != 0)
            figures.append(share(sum, total));
        return figures;
    });
}

Verdict amountAbove(const Figure& amount, const Figure& limit)
{
    // An amount equal to the limit passes.
    return decide(amount.value > limit.value, [&] { return differenceFigures(amount, limit); });
}

Verdict amountAtMost(const Figure& amount, const Figure& limit)
{
    // The reverse of amountAbove(): the check fails at the limit and below it, so only a larger
    // amount passes.
    return decide(amount.value <= limit.value, [&] { return differenceFigures(amount, limit); });
}

Verdict amountsEqual(const Figure& amount, const Figure& other)
{
    return decide(amount.value == other.value, [&] { return differenceFigures(amount, other); });
}

namespace
{

QString percentOf(LimitComparison::Fraction limit)
{
    const double percent = valueOf(limit) * 100;
    // Whole percentages are shown without decimals and others with two: 1/2 gives 50 and needs
    // none, 1/8 gives 12.5 and gets two.
    return NumberFormat::formatNumber(percent, percent == qRound(percent) ? 0 : 2) + u'%';
}

// The part and the base, the limits as amounts of the base, and the share.
QList<Figure> shareFigures(const Figure& part, const Figure& base,
                           const QList<std::pair<QString, LimitComparison::Fraction>>& limits)
{
    QList<Figure> figures{part, base};
    // Each limit is shown as an amount that can be set beside the part: 1/4 of a base of 200
    // appears as 50, with 25% in its label.
    for (const auto& [name, limit] : limits)
        figures.append(
            {name + QStringLiteral(" (") + percentOf(limit) + u')', valueOf(limit) * base.value});
    if (base.value != 0)
        figures.append(share(part, base));
    return figures;
}

} // namespace

Verdict shareAbove(const Figure& part, LimitComparison::Fraction limit, const Figure& base)
{
    // A part exactly at the limit passes: with 1/4 of 100, 25 is accepted and 26 fails.
    return decide(LimitComparison::comparePortion(part.value, limit, base.value) > 0, [&] {
        return shareFigures(part, base, {{QStringLiteral("Limite"), limit}});
    });
}

Verdict shareOutside(const Figure& part, LimitComparison::Fraction low,
                     LimitComparison::Fraction high, const Figure& base)
{
    using LimitComparison::comparePortion;
    // Both bounds belong to the accepted range. For 1/10 to 1/2 of 200, parts from 20 to 100 pass.
    return decide(comparePortion(part.value, low, base.value) < 0 ||
                      comparePortion(part.value, high, base.value) > 0,
                  [&] {
                      return shareFigures(
                          part, base,
                          {{QStringLiteral("Mínimo"), low}, {QStringLiteral("Máximo"), high}});
                  });
}

namespace
{

// The ratio against an upper bound and, when given, a lower one.
Verdict ratioBetween(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                     std::optional<LimitComparison::Fraction> low, LimitComparison::Fraction high,
                     ZeroBase zeroBase)
{
    const std::partial_ordering againstHigh =
        LimitComparison::compareRatio(numerator.value, denominator.value, high);
    // An unordered result means that there is no ratio to compare. It needs its own branch because
    // comparing it with < 0 or > 0 is false both times, and the check would pass unnoticed.
    const bool noRatio = againstHigh == std::partial_ordering::unordered;
    // Under NoRatio the check does not apply and passes without figures. Otherwise the ratio is
    // taken as 0.
    if (noRatio && zeroBase == ZeroBase::NoRatio)
        return {};
    // With the ratio taken as 0, a lower bound of 1/2 makes the check fail, while an upper bound
    // of 2 with no lower one lets it pass.
    const bool fails = noRatio ? (low && 0 < valueOf(*low)) || 0 > valueOf(high)
                               : (low && LimitComparison::compareRatio(
                                             numerator.value, denominator.value, *low) < 0) ||
                                     againstHigh > 0;
    return decide(fails, [&] {
        // Shows the same 0 that was judged, and avoids dividing when there is no ratio.
        const double ratio = noRatio ? 0 : numerator.value / denominator.value;
        QList<Figure> figures{numerator, denominator, {ratioLabel, ratio, Figure::Style::Decimal}};
        if (low)
            figures.append({QStringLiteral("Mínimo"), valueOf(*low), Figure::Style::Decimal});
        figures.append({QStringLiteral("Máximo"), valueOf(high), Figure::Style::Decimal});
        return figures;
    });
}

} // namespace

Verdict ratioOutside(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                     LimitComparison::Fraction low, LimitComparison::Fraction high,
                     ZeroBase zeroBase)
{
    return ratioBetween(numerator, denominator, ratioLabel, low, high, zeroBase);
}

Verdict ratioAbove(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                   LimitComparison::Fraction limit, ZeroBase zeroBase)
{
    return ratioBetween(numerator, denominator, ratioLabel, std::nullopt, limit, zeroBase);
}

Verdict ratioEquals(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                    LimitComparison::Fraction value)
{
    const std::partial_ordering ordering =
        LimitComparison::compareRatio(numerator.value, denominator.value, value);
    // An unordered result is not equal to 0, so a missing ratio passes and the division below runs
    // only after a real match.
    return decide(ordering == 0, [&] {
        return QList<Figure>{
            numerator,
            denominator,
            {ratioLabel, numerator.value / denominator.value, Figure::Style::Decimal}};
    });
}

namespace
{

std::optional<double> valueLabelled(const Verdict& verdict, const QString& label)
{
    // The first match wins, which matters after anyFails() has joined figures with equal labels. A
    // passed verdict has no figures and gives no value.
    for (const Figure& figure : verdict.figures) {
        if (figure.label == label)
            return figure.value;
    }
    return std::nullopt;
}

bool isZero(const Figure& figure)
{
    return figure.value == 0;
}

} // namespace

std::optional<double> shareOf(const Verdict& verdict)
{
    return valueLabelled(verdict, shareLabel());
}

std::optional<double> ratioOf(const Verdict& verdict, const QString& ratioLabel)
{
    // The label must be the same text that was given to the ratio function.
    return valueLabelled(verdict, ratioLabel);
}

Verdict presentWithout(std::initializer_list<Figure> present, std::initializer_list<Figure> absent)
{
    // Fails only if no amount in the first list is 0 and all in the second are: {10, 5} with {0}
    // fails, {10, 0} with {0} passes. An empty list meets its own half of the condition.
    const bool fails = std::none_of(present.begin(), present.end(), isZero) &&
                       std::all_of(absent.begin(), absent.end(), isZero);
    return decide(fails, [&] { return QList<Figure>(present) + QList<Figure>(absent); });
}

Verdict presenceDiffers(const Figure& amount, const Figure& other)
{
    // Only being zero or not is compared, so 5 and 900 agree, as do two zeros.
    return decide(isZero(amount) != isZero(other), [&] { return QList<Figure>{amount, other}; });
}

Verdict anyFails(std::initializer_list<Verdict> verdicts)
{
    // Starts as passed, so an empty list passes. Figures are joined in the order given, and one
    // that appears in two failing verdicts is listed twice.
    Verdict result;
    for (const Verdict& verdict : verdicts) {
        if (verdict.fails) {
            result.fails = true;
            result.figures += verdict.figures;
        }
    }
    return result;
}

} // namespace ComparedAmounts
