#include "core/critique/rules/WebAddressCheck.h"

namespace
{

// Punctuation and Windows-1252 symbols no site may hold, with DEL.
const QString& forbiddenCharacters()
{
    static const QString set =
        QStringLiteral("¤¶§!\"#$%'()*+,;<=>?[\\]^_`{|}~") + QChar(0x7F) +
        QStringLiteral("æÆ¡¢£¥ƒªº¿¬½¼«»¦ßµ±°•·€„…†‡ˆ‰‹Œ‘’“”—˜™›œ¨þ®¯²³´¸¹¾×ØÞ÷ø©");
    return set;
}

bool startsWith(const QString& text, const char* prefix)
{
    return text.startsWith(QLatin1StringView(prefix), Qt::CaseInsensitive);
}

// 1-based position of the first occurrence, 0 when absent.
qsizetype position(const QString& text, QChar ch)
{
    return text.indexOf(ch) + 1;
}

bool hasValidShape(const QString& s)
{
    if (s.size() <= 5)
        return false;
    for (const char edge : {'.', '-'}) {
        if (s.startsWith(QLatin1Char(edge)) || s.endsWith(QLatin1Char(edge)))
            return false;
    }
    if (s.contains(QStringLiteral("..")) || s.contains(QStringLiteral("--")))
        return false;
    for (const QChar ch : s) {
        if (forbiddenCharacters().contains(ch))
            return false;
    }
    return true;
}

} // namespace

bool isValidWebAddress(const QString& s)
{
    if (!hasValidShape(s))
        return false;
    const qsizetype length = s.size();
    const qsizetype at = position(s, u'@');
    const qsizetype dot = position(s, u'.');
    const qsizetype dash = position(s, u'-');

    if (startsWith(s, "www.") && length > 7)
        return true;
    // Only the prefixes ignore case: "WWW." inside the text is not a "www.".
    if (!s.contains(QStringLiteral("www.")) && dot > 0 && length > 3)
        return true;
    if (startsWith(s, "news:") && length > 7 && s.indexOf(u'.', 4) >= 0)
        return true;
    if (startsWith(s, "mailto:") && length > 12 && at > 8 && dot > 10 && dot - at > 1)
        return true;
    if (length > 6 && at > 1 && dot > 4 && dot - at > 1)
        return true;
    if (startsWith(s, "http://") && length > 10 && (dot > 8 || dash > 8))
        return true;
    // A dotted numeric address (192.168.0.1) has a "." and no "www.", so the
    // host-name pattern above has already accepted it.
    return startsWith(s, "ftp://") && length > 9 && (dot > 7 || dash > 7);
}
