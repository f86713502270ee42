/*
 * Converts numbers and dates to and from the program's fixed text forms. Formatting goes through
 * the C locale and then exchanges the separators; parsing checks the text against a strict pattern
 * before converting it, so half-valid input is refused instead of being read in part.
 */
#include "core/app/NumberFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace NumberFormat
{

QString formatNumber(double value, int decimals, bool thousands)
{
    if (!std::isfinite(value))
        return QString();
    // The C locale gives "," groups and "." decimals: swap them for ours.
    QLocale c = QLocale::c();
    c.setNumberOptions(thousands ? QLocale::NumberOptions{} : QLocale::OmitGroupSeparator);
    QString text = c.toString(value, 'f', decimals);
    // One pass over the characters, so no separator is exchanged twice: 1234.5 with two decimals
    // goes from "1,234.50" to "1.234,50".
    for (QChar& ch : text) {
        if (ch == u',')
            ch = thousandsSeparator;
        else if (ch == u'.')
            ch = decimalSeparator;
    }
    // No "-0,00": a value that rounds to zero has no sign.
    if (text.startsWith(u'-') && std::all_of(text.cbegin() + 1, text.cend(), [](QChar ch) {
            return ch == u'0' || ch == u'.' || ch == u',';
        }))
        text.remove(0, 1);
    return text;
}

QString formatCurrency(double value)
{
    return currencySymbol + formatNumber(value, 2);
}

std::optional<double> parseNumber(const QString& text)
{
    // Points are accepted only between full groups of three: "1.234" is 1234, while "1.23" and
    // "1234.567" are refused. A comma needs digits on both sides.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?\\s*$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString plain = match.captured(2).remove(thousandsSeparator);
    if (!match.captured(3).isEmpty())
        plain += u'.' + match.captured(3);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return match.captured(1) == u"-" ? -value : value;
}

QString formatDate(const QDate& date)
{
    return date.toString(shortDateFormat);
}

QDate parseDate(const QString& text)
{
    // Text that does not fit the format gives an invalid QDate, which formatDate() turns into an
    // empty text.
    return QDate::fromString(text.trimmed(), shortDateFormat);
}

} // namespace NumberFormat
