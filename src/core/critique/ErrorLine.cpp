/*
 * Names, orders and matches error lines; the order rests on the text, the match on code and
 * fields.
 */
#include "core/critique/ErrorLine.h"

#include <algorithm>

QString errorKindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::Plain:
        break;
    case ErrorKind::Confirmable:
        return QStringLiteral("confirmable");
    case ErrorKind::Justifiable:
        return QStringLiteral("justifiable");
    }
    return QStringLiteral("plain");
}

void sortErrorLines(QList<ErrorLine>& lines)
{
    // Stable, so lines whose texts differ only in case keep the order they came in.
    std::stable_sort(lines.begin(), lines.end(), [](const ErrorLine& a, const ErrorLine& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
}

const ErrorLine* findSameError(const QList<ErrorLine>& lines, const ErrorLine& error)
{
    const QString code = error.code();
    for (const ErrorLine& line : lines) {
        // Field lists must agree in order too; the message may differ, for example in its amounts.
        if (line.code() == code && line.fields == error.fields)
            return &line;
    }
    return nullptr;
}
