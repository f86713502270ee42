/*
 * Looks for an installed calculator and returns its path or the message to show. The two searches
 * take the Windows folder or the finder function as an argument, and locate() supplies the real
 * one for the platform. In each result exactly one of the two strings is filled.
 */
#include "core/app/SystemCalculator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace SystemCalculator
{

const QStringList& desktopCalculators()
{
    static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("xcalc")};
    return names;
}

Search inWindowsFolder(const QString& windowsFolder)
{
    if (windowsFolder.isEmpty())
        return {QString(), windowsFolderMissing};
    // For "C:\Windows" this tries C:\Windows\CALC.EXE, then C:\Windows\SYSTEM32\CALC.EXE. Only the
    // existence test uses the slash form; the returned path keeps its backslashes.
    for (const QString& candidate : {windowsFolder + QStringLiteral("\\CALC.EXE"),
                                     windowsFolder + QStringLiteral("\\SYSTEM32\\CALC.EXE")}) {
        // Qt takes "/" on every platform, so the search also runs where "\\" is no separator.
        if (QFileInfo::exists(QString(candidate).replace(u'\\', u'/')))
            return {candidate, QString()};
    }
    return {QString(), notFound};
}

Search onPath(const std::function<QString(const QString&)>& findExecutable)
{
    for (const QString& name : desktopCalculators()) {
        const QString program = findExecutable(name);
        if (!program.isEmpty())
            return {program, QString()};
    }
    return {QString(), notFound};
}

Search locate()
{
#ifdef Q_OS_WIN
    // An unset SystemRoot reads as an empty string, which inWindowsFolder reports as
    // windowsFolderMissing.
    return inWindowsFolder(QDir::toNativeSeparators(qEnvironmentVariable("SystemRoot")));
#else
    return onPath([](const QString& name) { return QStandardPaths::findExecutable(name); });
#endif
}

} // namespace SystemCalculator
