/*
 * Decides whether a justification is too poor to accept. The length and repetition tests look at
 * the text as typed, while the list comparison uses a trimmed, normalised form on both sides. The
 * store folder is the only state, and the list is read again for each comparison.
 */
#include "core/questionnaire/JustificationText.h"

#include "core/questionnaire/StoreTextFile.h"

#include <algorithm>

namespace
{

QChar normalised(QChar c)
{
    const char16_t code = c.unicode();
    // Small accented letters lie 0x20 above their capitals: "é" is 0xE9, becomes 0xC9 and falls in
    // the E range.
    const char16_t upper = (code >= 0xE0 && code <= 0xFE) ? char16_t(code - 0x20) : code;
    if (upper >= 0xC0 && upper <= 0xC6)
        return u'A';
    if (upper >= 0xC8 && upper <= 0xCB)
        return u'E';
    if (upper >= 0xCC && upper <= 0xCF)
        return u'I';
    if (upper >= 0xD2 && upper <= 0xD6)
        return u'O';
    if (upper >= 0xD9 && upper <= 0xDC)
        return u'U';
    if (upper == 0xD1)
        return u'N';
    if (upper == 0xC7)
        return u'C';
    if (code >= u'a' && code <= u'z')
        return QChar(char16_t(code - 0x20));
    if ((code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') || code == u' ' ||
        code == u'(' || code == u')' || code == u',' || code == u':')
        return c;
    return u' ';
}

bool hasThreeEqualNonDigits(const QString& text)
{
    // Case matters and blanks count: "aaa" and three blanks match, "AAa" and "111" do not.
    for (qsizetype i = 2; i < text.size(); ++i) {
        if (text[i] == text[i - 1] && text[i] == text[i - 2] &&
            !(text[i] >= u'0' && text[i] <= u'9'))
            return true;
    }
    return false;
}

} // namespace

JustificationText::JustificationText(QString storeFolder) : m_storeFolder(std::move(storeFolder)) {}

QString JustificationText::normalise(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = normalised(c);
    return result;
}

bool JustificationText::isUnacceptable(const QString& text, const QString& listFile) const
{
    // Blanks count towards the length, so four blanks pass the first test and are caught by the
    // second.
    return text.size() < 4 || hasThreeEqualNonDigits(text) || isListed(text, listFile);
}

bool JustificationText::isUnacceptable(const QString& text) const
{
    return isUnacceptable(text, commonListFile) || isUnacceptable(text, phraseListFile);
}

bool JustificationText::isListed(const QString& text, const QString& listFile) const
{
    const std::optional<QStringList> lines = readStoreTextLines(m_storeFolder, listFile);
    if (!lines)
        return false;
    // List lines are compared untrimmed: a line matches only a text of its length.
    const QString wanted = normalise(text.trimmed());
    return std::any_of(lines->begin(), lines->end(),
                       [&](const QString& line) { return normalise(line) == wanted; });
}
