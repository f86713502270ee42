#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The program's fixed number and date conventions, whatever the system's
// regional settings: thousands ".", decimals ",", currency "R$ ", dates dd/mm/yyyy.
namespace NumberFormat
{

inline constexpr QChar thousandsSeparator = u'.';
inline constexpr QChar decimalSeparator = u',';
inline const QString currencySymbol = QStringLiteral("R$ ");
inline const QString shortDateFormat = QStringLiteral("dd/MM/yyyy");

// Fixed decimals, with or without thousands separators ("1.234,50").
QString formatNumber(double value, int decimals, bool thousands = true);
// "R$ 1.234,50".
QString formatCurrency(double value);
// Accepts "1.234,5", "1234,5", "-3"; nothing for anything else.
std::optional<double> parseNumber(const QString& text);
QString formatDate(const QDate& date);
QDate parseDate(const QString& text);

} // namespace NumberFormat
