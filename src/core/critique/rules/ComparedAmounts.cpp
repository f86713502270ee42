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
    return double(fraction.numerator) / double(fraction.denominator);
}

const QString& shareLabel()
{
    static const QString label = QStringLiteral("Percentual");
    return label;
}

Figure difference(const Figure& amount, const Figure& other)
{
    return {QStringLiteral("Diferença"), amount.value - other.value, amount.style};
}

// The part's share of a base that is not 0.
Figure share(const Figure& part, const Figure& base)
{
    return {shareLabel(), part.value / base.value * 100, Figure::Style::Percent};
}

} // namespace

Verdict sumDiffers(const Figure& sum, const Figure& total)
{
    return {sum.value != total.value, {sum, total, difference(sum, total)}};
}

Verdict sumDiffersWithShare(const Figure& sum, const Figure& total)
{
    Verdict verdict = sumDiffers(sum, total);
    if (total.value != 0)
        verdict.figures.append(share(sum, total));
    return verdict;
}

Verdict amountAbove(const Figure& amount, const Figure& limit)
{
    return {amount.value > limit.value, {amount, limit, difference(amount, limit)}};
}

Verdict amountAtMost(const Figure& amount, const Figure& limit)
{
    return {amount.value <= limit.value, {amount, limit, difference(amount, limit)}};
}

Verdict amountsEqual(const Figure& amount, const Figure& other)
{
    return {amount.value == other.value, {amount, other, difference(amount, other)}};
}

namespace
{

QString percentOf(LimitComparison::Fraction limit)
{
    const double percent = valueOf(limit) * 100;
    return NumberFormat::formatNumber(percent, percent == qRound(percent) ? 0 : 2) + u'%';
}

// The part and the base, the limits as amounts of the base, and the share.
QList<Figure> shareFigures(const Figure& part, const Figure& base,
                           const QList<std::pair<QString, LimitComparison::Fraction>>& limits)
{
    QList<Figure> figures{part, base};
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
    return {LimitComparison::comparePortion(part.value, limit, base.value) > 0,
            shareFigures(part, base, {{QStringLiteral("Limite"), limit}})};
}

Verdict shareOutside(const Figure& part, LimitComparison::Fraction low,
                     LimitComparison::Fraction high, const Figure& base)
{
    using LimitComparison::comparePortion;
    return {comparePortion(part.value, low, base.value) < 0 ||
                comparePortion(part.value, high, base.value) > 0,
            shareFigures(part, base,
                         {{QStringLiteral("Mínimo"), low}, {QStringLiteral("Máximo"), high}})};
}

namespace
{

// The ratio against an upper bound and, when given, a lower one.
Verdict ratioBetween(const Figure& numerator, const Figure& denominator, const QString& ratioLabel,
                     std::optional<LimitComparison::Fraction> low, LimitComparison::Fraction high,
                     ZeroBase zeroBase)
{
    QList<Figure> figures{numerator, denominator};
    const std::partial_ordering againstHigh =
        LimitComparison::compareRatio(numerator.value, denominator.value, high);
    const bool noRatio = againstHigh == std::partial_ordering::unordered;
    if (noRatio && zeroBase == ZeroBase::NoRatio)
        return {false, figures};
    const double ratio = noRatio ? 0 : numerator.value / denominator.value;
    figures.append({ratioLabel, ratio, Figure::Style::Decimal});
    if (low)
        figures.append({QStringLiteral("Mínimo"), valueOf(*low), Figure::Style::Decimal});
    figures.append({QStringLiteral("Máximo"), valueOf(high), Figure::Style::Decimal});
    if (noRatio)
        return {(low && 0 < valueOf(*low)) || 0 > valueOf(high), figures};
    const bool belowLow =
        low && LimitComparison::compareRatio(numerator.value, denominator.value, *low) < 0;
    return {belowLow || againstHigh > 0, figures};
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
    if (ordering == std::partial_ordering::unordered)
        return {false, {numerator, denominator}};
    return {ordering == 0,
            {numerator,
             denominator,
             {ratioLabel, numerator.value / denominator.value, Figure::Style::Decimal}}};
}

namespace
{

std::optional<double> valueLabelled(const Verdict& verdict, const QString& label)
{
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
    return valueLabelled(verdict, ratioLabel);
}

Verdict presentWithout(std::initializer_list<Figure> present, std::initializer_list<Figure> absent)
{
    if (std::any_of(present.begin(), present.end(), isZero) ||
        !std::all_of(absent.begin(), absent.end(), isZero))
        return {};
    QList<Figure> figures(present);
    figures.append(QList<Figure>(absent));
    return {true, figures};
}

Verdict presenceDiffers(const Figure& amount, const Figure& other)
{
    if (isZero(amount) == isZero(other))
        return {};
    return {true, {amount, other}};
}

Verdict anyFails(std::initializer_list<Verdict> verdicts)
{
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
