#pragma once

#include <QString>

// The CNPJ: root (8 digits) + suffix (4) + check digits (2), always handled
// as text so leading zeros survive.
namespace Cnpj
{

// The text without every character outside "0".."9", order kept.
QString digitsOnly(const QString& text);
// True when every character is a decimal digit; true for the empty text.
bool allDigits(const QString& text);
// Trimmed, not empty and every character a decimal digit.
bool strictlyNumeric(const QString& text);
// "99.999.999/9999-99"; a shorter text leaves its parts empty, separators kept.
QString format(const QString& cnpj);

// The modulo-11 digit of a digit text (12 or 13 digits for a CNPJ); a null
// character when the text is empty or holds anything but digits.
QChar checkDigit(const QString& digits);
// The two check digits of root + suffix (12 digits); empty for any other text.
QString checkDigits(const QString& rootAndSuffix);

// Strict form used when a questionnaire is registered: 14 digits, digits
// right, and not all zeros.
bool isValidForRegistration(const QString& cnpj);
// Lenient form used by the critique, the receipt and the import: an absent
// CNPJ is valid, the all-zero one too; characters after the 14th are ignored.
bool isValid(const QString& cnpj);

} // namespace Cnpj
