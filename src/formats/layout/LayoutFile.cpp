#include "formats/layout/LayoutFile.h"

#include "formats/common/Windows1252.h"

namespace LayoutFile
{

QString decode(const QByteArray& bytes)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark))
        return QString::fromUtf8(bytes.constData() + byteOrderMark.size(),
                                 bytes.size() - byteOrderMark.size());
    return Windows1252::decode(bytes);
}

QStringList lines(const QString& text)
{
    // A line ends at its line feed; the carriage return before it belongs to the
    // terminator. A carriage return anywhere else stays in the line, where it ends
    // a value as any control character does.
    QStringList result;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (text.at(i) != u'\n')
            continue;
        const qsizetype end = i > start && text.at(i - 1) == u'\r' ? i - 1 : i;
        result << text.mid(start, end - start);
        start = i + 1;
    }
    if (start < size)
        result << text.mid(start);
    return result;
}

QStringList values(const QString& line)
{
    // The line is read as if it ended with ";": the last value is always closed.
    QStringList result;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u';' || c.unicode() < 32) {
            result << line.mid(start, i - start);
            start = i + 1;
        }
    }
    if (start < line.size() || !line.endsWith(u';'))
        result << line.mid(start);
    return result;
}

} // namespace LayoutFile
