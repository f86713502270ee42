/*
 * Runs the built qovinfc-cli with the given arguments, waits up to thirty seconds and returns its
 * exit code and both output streams as text.
 */
#pragma once

#include "ProgramText.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the built command-line program.
struct CliRun {
    int status;
    QString out;
    QString err;
};

inline CliRun cli(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(QOV_BIN_DIR "/qovinfc-cli"), arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), programText(p.readAllStandardOutput()),
            programText(p.readAllStandardError())};
}
