/*
 * Narrows file permissions to the owner, both for what the process will create and for what is
 * already on disk. restrictNewFiles() works through the process umask, while the other functions
 * set permissions on given paths and report failure by returning false. The permission sets below
 * are shared by them.
 */
#include "core/app/PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

constexpr QFile::Permissions privateFolder = QFile::ReadOwner | QFile::WriteOwner |
                                             QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser |
                                             QFile::ExeUser;
constexpr QFile::Permissions privateFile =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
constexpr QFile::Permissions othersAccess = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

namespace PrivateFiles
{

void restrictNewFiles()
{
#ifdef Q_OS_UNIX
    ::umask(S_IRWXG | S_IRWXO);
#endif
}

bool makeFolder(const QString& folder)
{
    // mkpath() also succeeds when the folder exists, so an existing folder is tightened too.
    // Parents it creates get whatever the umask leaves them.
    return QDir().mkpath(folder) && QFile::setPermissions(folder, privateFolder);
}

bool tighten(const QString& folder)
{
    // A missing folder holds nothing to tighten and counts as success.
    if (!QFileInfo(folder).isDir())
        return true;
    bool all = QFile::setPermissions(folder, privateFolder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        // Setting permissions follows a link, so without this the link's target, perhaps outside
        // the folder, would be changed.
        if (entry.isSymLink())
            continue;
        // A program the user put there (the transmitter) stays one.
        const QFile::Permissions own = entry.permissions() & ~othersAccess;
        // The call stands before "&& all" so that one failure does not keep later entries from
        // being tightened. A file with 0755 becomes 0700, one with 0644 becomes 0600.
        all = QFile::setPermissions(entry.filePath(),
                                    own | (entry.isDir() ? privateFolder : privateFile)) &&
              all;
    }
    return all;
}

bool makePrivate(const QString& file)
{
    return QFile::setPermissions(file, privateFile);
}

} // namespace PrivateFiles
