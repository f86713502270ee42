#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the built command-line program.
struct CliRun {
    int status;
    QString out;
    QString err;
};

// What a program wrote, its lines ended by "\n" (on Windows the C runtime ends
// them with "\r\n").
inline QString programText(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline CliRun cli(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(QOV_BIN_DIR "/qovinfc-cli"), arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), programText(p.readAllStandardOutput()),
            programText(p.readAllStandardError())};
}
