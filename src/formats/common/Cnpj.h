#pragma once

#include <QString>
#include <optional>

class CnpjRoot;

// The CNPJ: root (8 digits) + suffix (4) + check digits (2), always handled
// as text so leading zeros survive. A value of this class is a whole CNPJ in
// the strict form a questionnaire is registered with; the static functions
// work on text that has not been checked yet.
class Cnpj
{
public:
    // Strict form: 14 digits, check digits right, not all zeros.
    static std::optional<Cnpj> parse(const QString& digits);

    CnpjRoot root() const;
    QString suffix() const { return m_digits.mid(8, 4); }
    QString checkDigits() const { return m_digits.mid(12, 2); }
    const QString& digits() const { return m_digits; }
    QString formatted() const { return format(m_digits); }

    // The text without every character outside "0".."9", order kept.
    static QString digitsOnly(const QString& text);
    // True when every character is a decimal digit; true for the empty text.
    static bool allDigits(const QString& text);
    // Trimmed, not empty and every character a decimal digit.
    static bool strictlyNumeric(const QString& text);
    // "99.999.999/9999-99"; a shorter text leaves its parts empty, separators kept.
    static QString format(const QString& cnpj);

    // The modulo-11 digit of a digit text (12 or 13 digits for a CNPJ); a null
    // character when the text is empty or holds anything but digits.
    static QChar checkDigit(const QString& digits);
    // The two check digits of root + suffix (12 digits); empty for any other text.
    static QString checkDigits(const QString& rootAndSuffix);

    // Strict form used when a questionnaire is registered: 14 digits, digits
    // right, and not all zeros.
    static bool isValidForRegistration(const QString& cnpj);
    // Lenient form used by the critique, the receipt and the import: an absent
    // CNPJ is valid, the all-zero one too; characters after the 14th are ignored.
    static bool isValid(const QString& cnpj);

private:
    explicit Cnpj(QString digits) : m_digits(std::move(digits)) {}
    QString m_digits;
};

// The root of a CNPJ: the eight digits that name a company in the store and in
// every file the program writes for it. Made only from text that is exactly
// eight decimal digits, so a value of this type needs no further check.
class CnpjRoot
{
public:
    static std::optional<CnpjRoot> parse(const QString& text);

    const QString& text() const { return m_text; }
    friend bool operator==(const CnpjRoot&, const CnpjRoot&) = default;

private:
    explicit CnpjRoot(QString text) : m_text(std::move(text)) {}
    QString m_text;
};
