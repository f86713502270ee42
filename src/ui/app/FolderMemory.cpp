/*
 * Stores one folder per purpose in the user's settings and offers it again as a starting point.
 * The remember functions write and startFolder reads, all through keyOf.
 */
#include "ui/app/FolderMemory.h"

#include "core/app/ProgramConstants.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace FolderMemory
{

namespace
{

// A purpose (a caption, a filter) may hold the settings' group separator.
QString keyOf(const QString& purpose)
{
    // "CSV/TXT" is kept under "pastas/CSV_TXT"; purposes that differ only in these characters
    // share one entry.
    return u"pastas/"_s + QString(purpose).replace(u'/', u'_').replace(u'\\', u'_');
}

void remember(const QString& purpose, const QString& folder)
{
    QSettings settings(QSettings::UserScope, u"KVEX"_s, Program::applicationTitle);
    settings.setValue(keyOf(purpose), folder);
}

} // namespace

QString startFolder(const QString& purpose, const QString& otherwise)
{
    const QSettings settings(QSettings::UserScope, u"KVEX"_s, Program::applicationTitle);
    const QString last = settings.value(keyOf(purpose)).toString();
    // A folder since deleted or on a removed drive falls back too.
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : otherwise;
}

void rememberFile(const QString& purpose, const QString& file)
{
    // An empty name, as from a cancelled dialog, keeps the earlier folder.
    if (!file.isEmpty())
        remember(purpose, QFileInfo(file).absolutePath());
}

void rememberFolder(const QString& purpose, const QString& folder)
{
    if (!folder.isEmpty())
        remember(purpose, QFileInfo(folder).absoluteFilePath());
}

} // namespace FolderMemory
