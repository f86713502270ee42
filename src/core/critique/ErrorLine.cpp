/*
 * Gives the error kinds their text names and puts the error list in order.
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
    // The stable sort keeps lines whose texts differ at most in case in the order they came in.
    std::stable_sort(lines.begin(), lines.end(), [](const ErrorLine& a, const ErrorLine& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
}
