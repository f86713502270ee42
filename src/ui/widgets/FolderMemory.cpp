/*
 * Remembers one folder per kind of dialog in the user's settings and decides where the next dialog
 * starts. The remember functions store an absolute, cleaned path without judging it; startFolder
 * judges it on reading, and falls back to the documents folder when it no longer fits.
 */
#include "ui/widgets/FolderMemory.h"

#include "core/app/ProgramConstants.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace FolderMemory
{

namespace
{

struct Purpose {
    Kind kind;
    QStringView key;
};

// One remembered folder per kind; the dialogs of a kind share it.
constexpr Purpose purposes[] = {
    {Kind::Backups, u"pastas/copias"},
    {Kind::Packages, u"pastas/pacotes"},
    {Kind::LayoutFiles, u"pastas/leiautes"},
    {Kind::Reports, u"pastas/relatorios"},
};

QString keyOf(Kind kind)
{
    for (const Purpose& purpose : purposes) {
        if (purpose.kind == kind)
            return purpose.key.toString();
    }
    return QString();
}

#ifdef Q_OS_WIN
// Windows paths ignore case, so C:/App and c:/app must count as the same folder.
constexpr Qt::CaseSensitivity pathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity pathCase = Qt::CaseSensitive;
#endif

void remember(Kind kind, const QString& folder)
{
    QSettings settings(QSettings::UserScope, u"KVEX"_s, Program::applicationTitle);
    settings.setValue(keyOf(kind), QDir::cleanPath(folder));
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder stands in when the system names no documents folder or the named one does
    // not exist.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool isWithin(const QString& folder, const QString& outer)
{
    const QString cleanOuter = QDir::cleanPath(QFileInfo(outer).absoluteFilePath());
    // The added slash keeps siblings apart: with C:/App as outer, C:/App/data is within it,
    // C:/AppData is not.
    return folder.compare(cleanOuter, pathCase) == 0 ||
           folder.startsWith(cleanOuter + u'/', pathCase);
}

} // namespace

bool fitToStartIn(const QString& folder, const QStringList& programFolders)
{
    const QFileInfo info(folder);
    // The empty path covers a kind for which nothing has been stored yet.
    if (folder.isEmpty() || !info.isDir() || QDir(info.absoluteFilePath()).isRoot())
        return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    QStringList own = programFolders;
    own << QCoreApplication::applicationDirPath();
    for (const QString& outer : std::as_const(own)) {
        if (!outer.isEmpty() && isWithin(clean, outer))
            return false;
    }
    return true;
}

QString startFolder(Kind kind, const QStringList& programFolders)
{
    const QSettings settings(QSettings::UserScope, u"KVEX"_s, Program::applicationTitle);
    const QString last = settings.value(keyOf(kind)).toString();
    return fitToStartIn(last, programFolders) ? last : documentsFolder();
}

void rememberFile(Kind kind, const QString& file)
{
    // An empty name comes from a cancelled dialog and leaves the stored folder as it was.
    if (!file.isEmpty())
        remember(kind, QFileInfo(file).absolutePath());
}

void rememberFolder(Kind kind, const QString& folder)
{
    if (!folder.isEmpty())
        remember(kind, QFileInfo(folder).absoluteFilePath());
}

} // namespace FolderMemory
