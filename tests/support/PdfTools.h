#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// What one of Poppler's tools (pdftotext, pdfinfo) prints for a PDF a test
// wrote: tool OPTIONS... PDF AFTER...
inline QString popplerOutput(const QString& tool, const QStringList& options, const QString& pdf,
                             const QStringList& after = {})
{
    QProcess p;
    p.start(tool, options + QStringList{pdf} + after);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A Windows build's tests have no PDF reader: under Wine a program cannot read
// the output of this machine's tools, nor wait for them. The Windows smoke run
// reads its PDF from outside.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_PDF_READER() GTEST_SKIP() << "no PDF reader beside a Windows build"
#else
#define SKIP_WITHOUT_PDF_READER() static_cast<void>(0)
#endif
