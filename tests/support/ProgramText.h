#pragma once

#include <QByteArray>
#include <QString>

// What a program wrote, its lines ended by "\n" (on Windows the C runtime ends
// them with "\r\n").
inline QString programText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
