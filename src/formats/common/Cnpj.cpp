/*
 * Validates and formats CNPJ text. The strict and lenient checks share checkDigitsMatch, which
 * recomputes both check digits from the first twelve characters. Cnpj and CnpjRoot have private
 * constructors, so their values come out of parse already checked.
 */
#include "formats/common/Cnpj.h"

#include <algorithm>

namespace
{

bool isDecimal(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
    return c >= u'0' && c <= u'9';
}

// Characters 13 and 14 of a text whose first twelve are digits.
bool checkDigitsMatch(const QString& cnpj)
{
    // With 14 characters mid gives exactly two, so the empty result checkDigits returns for
    // non-digits cannot match.
    return cnpj.size() >= 14 && cnpj.mid(12, 2) == Cnpj::checkDigits(cnpj.left(12));
}

} // namespace

std::optional<Cnpj> Cnpj::parse(const QString& digits)
{
    if (!isValidForRegistration(digits))
        return std::nullopt;
    return Cnpj(digits);
}

CnpjRoot Cnpj::root() const
{
    // Dereferenced without a test because parse let only digits into m_digits.
    return *CnpjRoot::parse(m_digits.left(8));
}

std::optional<CnpjRoot> CnpjRoot::parse(const QString& text)
{
    if (text.size() != 8 || !Cnpj::allDigits(text))
        return std::nullopt;
    return CnpjRoot(text);
}

QString Cnpj::digitsOnly(const QString& text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (isDecimal(c))
            digits += c;
    }
    return digits;
}

bool Cnpj::allDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), isDecimal);
}

bool Cnpj::strictlyNumeric(const QString& text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && allDigits(trimmed);
}

QString Cnpj::format(const QString& cnpj)
{
    return cnpj.mid(0, 2) + u'.' + cnpj.mid(2, 3) + u'.' + cnpj.mid(5, 3) + u'/' + cnpj.mid(8, 4) +
           u'-' + cnpj.mid(12, 2);
}

QChar Cnpj::checkDigit(const QString& digits)
{
    if (digits.isEmpty() || !allDigits(digits))
        return {};
    int sum = 0;
    for (qsizetype p = 0; p < digits.size(); ++p) {
        // k counts from the right end; the weights run 2..9 and start again at 2.
        const int k = int(digits.size() - p);
        // For "12" the 1 weighs 3 and the 2 weighs 2, so the sum is 7 and the digit 11 - 7 = 4.
        // Twelve digits start at weight 5, since k = 12 gives 12 - 7.
        const int weight = k + 1 < 10 ? k + 1 : k - 7;
        sum += (digits[p].unicode() - u'0') * weight;
    }
    const int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return QChar(u'0' + (r < 2 ? 0 : 11 - r));
}

QString Cnpj::checkDigits(const QString& rootAndSuffix)
{
    if (rootAndSuffix.size() != 12 || !allDigits(rootAndSuffix))
        return {};
    const QChar first = checkDigit(rootAndSuffix);
    // The second digit is computed over thirteen digits, the first check digit included.
    return QString(first) + checkDigit(rootAndSuffix + first);
}

bool Cnpj::isValidForRegistration(const QString& cnpj)
{
    // Zeros need their own test: their sum is 0, so their check digits 00 are right.
    return cnpj.size() == 14 && allDigits(cnpj) && cnpj != QStringLiteral("00000000000000") &&
           checkDigitsMatch(cnpj);
}

bool Cnpj::isValid(const QString& cnpj)
{
    const QString trimmed = cnpj.trimmed();
    if (trimmed.isEmpty())
        return true;
    // Trimming only lets blank text pass. This looks at the untrimmed text, so a leading or
    // trailing space also makes a number invalid.
    if (std::any_of(cnpj.begin(), cnpj.end(),
                    [](QChar c) { return c == u' ' || c.category() == QChar::Other_Control; }))
        return false;
    if (trimmed.size() < 14 || !allDigits(cnpj.left(12)))
        return false;
    return checkDigitsMatch(cnpj);
}
