#include "NumberFormat.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace NumberFormat {

QString formatNumber(double value, int decimals, bool thousands)
{
    if (!std::isfinite(value))
        return QString();
    // The C locale gives "," groups and "." decimals: swap them for ours.
    QLocale c = QLocale::c();
    c.setNumberOptions(thousands ? QLocale::NumberOptions{} : QLocale::OmitGroupSeparator);
    QString text = c.toString(value, 'f', decimals);
    for (QChar& ch : text) {
        if (ch == u',')
            ch = thousandsSeparator;
        else if (ch == u'.')
            ch = decimalSeparator;
    }
    if (text.startsWith(u'-') && text.mid(1).contains(QRegularExpression(QStringLiteral("^[0.,]+$"))))
        text.remove(0, 1); // no "-0,00"
    return text;
}

QString formatCurrency(double value)
{
    return currencySymbol + formatNumber(value, 2);
}

std::optional<double> parseNumber(const QString& text)
{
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
    return QDate::fromString(text.trimmed(), shortDateFormat);
}

} // namespace NumberFormat
