/*
 * Looks for a calculator program and returns either its path or the message to show. locate()
 * picks the search for the platform and feeds it from the system; the two searches take the folder
 * or the finder as a parameter, so they can run without the real system.
 */
#include "core/app/SystemCalculator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace SystemCalculator
{

const QStringList& desktopCalculators()
{
    // Built at the first call and kept, so the returned reference stays valid. The order is the
    // order of preference.
    static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"), QStringLiteral("qalculate-gtk"),
                                   QStringLiteral("xcalc")};
    return names;
}

Search inWindowsFolder(const QString& windowsFolder)
{
    if (windowsFolder.isEmpty())
        return {QString(), windowsFolderMissing};
    // The folder itself is tried before SYSTEM32. The path is returned with its backslashes; the
    // slashes serve the existence check alone.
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
    // Stops at the first name that resolves, so later ones are not looked up.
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
    // The Windows folder as the system tells it; an unreadable one is empty.
    wchar_t folder[256];
    // With too small a buffer the call returns the size it needs, so 256 or more means the folder
    // was not delivered, and 0 is a failure. Both become an empty folder, which inWindowsFolder()
    // answers with windowsFolderMissing.
    const UINT length = GetWindowsDirectoryW(folder, 256);
    return inWindowsFolder(length > 0 && length < 256 ? QString::fromWCharArray(folder, int(length))
                                                      : QString());
#else
    return onPath([](const QString& name) { return QStandardPaths::findExecutable(name); });
#endif
}

} // namespace SystemCalculator
