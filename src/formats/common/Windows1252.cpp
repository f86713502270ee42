/*
 * Converts between QString and single bytes, with one table of 32 characters for the range that
 * differs from Latin-1. Encoding searches the table and decoding indexes it, so a changed entry
 * acts in both directions. The '?' that encoding gives for a character without a byte is also how
 * holds detects one.
 */
#include "formats/common/Windows1252.h"

namespace Windows1252
{

namespace
{

// 0x80-0x9F; the rest of the byte range is Latin-1. Unassigned bytes keep their C1 code.
constexpr char16_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The place in the table gives the byte: 0x20AC stands at index 0, so it becomes 0x80.
    for (int i = 0; i < 32; ++i) {
        if (high[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray encode(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character and becomes one '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        bytes.append(encodeChar(c.unicode()));
    }
    return bytes;
}

bool holds(QStringView text)
{
    for (const QChar c : text) {
        // A real '?' encodes to itself, so it is let through before '?' is taken as failure.
        if (c != u'?' && encodeChar(c.unicode()) == '?')
            return false;
    }
    return true;
}

QString decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = (u >= 0x80 && u < 0xA0) ? QChar(high[u - 0x80]) : QChar(u);
    }
    return text;
}

} // namespace Windows1252
