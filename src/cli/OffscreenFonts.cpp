/*
 * Changes only the process environment, so it has to run before the GUI application is created and
 * loads its platform plugin.
 */
#include "cli/OffscreenFonts.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QDir>
#include <QString>
#include <windows.h>
#endif

void pointOffscreenAtSystemFonts()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen") ||
        !qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        return;
    wchar_t folder[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    // On success the length leaves out the terminating null; a buffer that is too small gives the
    // size needed instead, and then folder holds no path.
    if (length == 0 || length >= MAX_PATH)
        return;
    const QString fonts = QDir(QString::fromWCharArray(folder, int(length))).filePath("Fonts");
    qputenv("QT_QPA_FONTDIR", QDir::toNativeSeparators(fonts).toLocal8Bit());
#endif
}
