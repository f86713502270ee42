/*
 * Decides which folders the program uses and brings the user's store and settings up to date.
 * locate fixes the folders once, and the other methods only derive paths from them or act on them.
 * prepareStore and prepareSettings return at once for a portable copy; otherwise they create or
 * refresh the user's files and give back an error text, empty on success. New content is first
 * written under a partial name and then renamed, so an interruption leaves the old state or the
 * new one under the final name.
 */
#include "core/app/DataFolders.h"

#include "core/app/PrivateFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#ifndef QOV_SHIPPED_FROM_BIN
// Relative to the executable's folder: /opt/q/bin leads to /opt/q/share/qovinfc. A definition
// given by the build takes precedence, as it does for the administrator's folder below.
#define QOV_SHIPPED_FROM_BIN "../share/qovinfc"
#endif
#ifndef QOV_ADMINISTRATOR_SETTINGS
#define QOV_ADMINISTRATOR_SETTINGS "/etc/qovinfc"
#endif

namespace
{

const QString userFolderName = QStringLiteral("qovinfc");
// Marks unfinished files and also the unfinished store folder; whatever bears it may be deleted on
// the next attempt.
const QString partialSuffix = QStringLiteral(".partial");

QString cannotCreate(const QString& path)
{
    return QStringLiteral("Não foi possível criar %1").arg(QDir::toNativeSeparators(path));
}

// Windows takes a narrow path in the ANSI code page, which cannot spell every user's folder.
std::filesystem::path nativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The copy is the user's alone to read and write, whatever the shipped file
// allowed. Written under another name and renamed, so that a program that
// has the old file open keeps reading it whole.
bool copyPrivately(const QString& from, const QString& to)
{
    const QString partial = to + partialSuffix;
    // QFile::copy refuses an existing target, so a leftover of an interrupted run would block
    // every later copy.
    QFile::remove(partial);
    std::error_code failure;
    // Permissions are narrowed before the rename, so the file never stands under its final name
    // with wider ones.
    if (QFile::copy(from, partial) && PrivateFiles::makePrivate(partial)) {
        // Replaces the old file in one step, which QFile::rename refuses to do.
        std::filesystem::rename(nativePath(partial), nativePath(to), failure);
        if (!failure)
            return true;
    }
    // Whichever step failed, the file at the final name is still the old one.
    QFile::remove(partial);
    return false;
}

bool sameContent(const QString& first, const QString& second)
{
    QFile a(first);
    QFile b(second);
    // A file that cannot be opened counts as different, which makes prepareStore copy it again.
    // Equal sizes are settled here, so the loop needs to watch the end of only one file.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
        return false;
    constexpr qint64 chunk = 1 << 16;
    // Reads pieces of 65536 bytes instead of whole files; two files of 150000 bytes take at most
    // three rounds.
    while (!a.atEnd()) {
        if (a.read(chunk) != b.read(chunk))
            return false;
    }
    return true;
}

bool isQuestionnaireFile(const QString& name)
{
    // Only the last suffix is cut off, and the rest must name a store table. Suffix and name are
    // both compared without regard to case, as copies may be spelled differently.
    const QString table = QFileInfo(name).completeBaseName();
    const bool tableFile = name.endsWith(QuestionnaireTables::dataSuffix, Qt::CaseInsensitive) ||
                           name.endsWith(QuestionnaireTables::indexSuffix, Qt::CaseInsensitive);
    return tableFile && QuestionnaireTables::storeTables().contains(table, Qt::CaseInsensitive);
}

} // namespace

DataFolders DataFolders::locate(const QString& executableFolder)
{
    // The generic locations, so that the window and the command line (two
    // programs with two names) share one store.
    const UserFolders user{
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(userFolderName),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(userFolderName),
        QStringLiteral(QOV_ADMINISTRATOR_SETTINGS)};
    return locate(executableFolder, user,
                  [](const QString& folder) { return QFileInfo(folder).isWritable(); });
}

// With executable folder /opt/q/bin: if it holds db, it is itself the shipped folder, and the copy
// is portable when the folder is writable. Without db, an existing /opt/q/share/qovinfc becomes
// the shipped folder and the copy is not portable. With neither, the executable's folder is taken
// again and being writable decides.
DataFolders DataFolders::locate(const QString& executableFolder, const UserFolders& user,
                                const WritableCheck& writable)
{
    const QDir beside(executableFolder);
    const QString installed =
        QDir::cleanPath(beside.filePath(QStringLiteral(QOV_SHIPPED_FROM_BIN)));
    const bool storeBeside = beside.exists(storeFolderName);
    DataFolders folders;
    folders.m_shippedFolder =
        storeBeside || !QDir(installed).exists() ? executableFolder : installed;
    // The write check is asked only when the shipped folder is the executable's own; otherwise the
    // copy is installed whatever the answer would be.
    folders.m_portable = folders.m_shippedFolder == executableFolder && writable(executableFolder);
    folders.m_workFolder = folders.m_portable ? executableFolder : user.data;
    folders.m_configFolder = folders.m_portable ? executableFolder : user.config;
    // Left empty for a portable copy, which reads no administrator's file.
    folders.m_administratorFolder = folders.m_portable ? QString() : user.administrator;
    folders.m_userDataFolder = user.data;
    return folders;
}

QString DataFolders::storeFolder() const
{
    return QDir(m_workFolder).filePath(storeFolderName);
}

QString DataFolders::settingsFile() const
{
    return QDir(m_configFolder).filePath(Settings::fileName);
}

QStringList DataFolders::settingsFiles() const
{
    if (m_portable)
        return {settingsFile()};
    // The order is the precedence, as later files win. The user's file must stay last, because
    // prepareSettings removes the last entry to get the defaults.
    QStringList files{QDir(m_shippedFolder).filePath(Settings::fileName)};
    if (!m_administratorFolder.isEmpty())
        files << QDir(m_administratorFolder).filePath(Settings::fileName);
    return files << settingsFile();
}

QString DataFolders::prepareStore() const
{
    if (m_portable)
        return {};
    const QString target = storeFolder();
    const QDir shipped(QDir(m_shippedFolder).filePath(storeFolderName));
    // The final name exists only once a layout was completed, so its absence is enough to tell a
    // first start.
    if (!QFileInfo::exists(target)) {
        // Laid out under another name and renamed when complete, so that an
        // interrupted first start is laid out again on the next.
        const QString partial = target + partialSuffix;
        // Clears what an interrupted start left, so the new layout holds nothing but files copied
        // now.
        QDir(partial).removeRecursively();
        // Each step is chained to the one before, so after the first failure no further file is
        // copied and the rename below is not tried.
        bool laidOut = PrivateFiles::makeFolder(m_workFolder) && PrivateFiles::makeFolder(partial);
        for (const QString& name : shipped.entryList(QDir::Files)) {
            laidOut =
                laidOut && copyPrivately(shipped.filePath(name), QDir(partial).filePath(name));
        }
        if (!laidOut || !QDir().rename(partial, target)) {
            QDir(partial).removeRecursively();
            return cannotCreate(target);
        }
        return {};
    }
    // A store of an earlier start: the shipped reference data reach it, a
    // questionnaire table only when it is missing.
    const QDir store(target);
    // Goes by the shipped names only; files that exist just in the user's store are left as they
    // are.
    for (const QString& name : shipped.entryList(QDir::Files)) {
        const bool present = store.exists(name);
        // A questionnaire table that is present is skipped without being compared, since it holds
        // the user's data. Other files are skipped only when identical. After a failed copy the
        // files already replaced stay, and the next start passes over them here and goes on with
        // the rest.
        if (present && (isQuestionnaireFile(name) ||
                        sameContent(shipped.filePath(name), store.filePath(name))))
            continue;
        if (!copyPrivately(shipped.filePath(name), store.filePath(name)))
            return cannotCreate(store.filePath(name));
    }
    // Runs on every start that finds an existing store, so permissions loosened since the last one
    // are narrowed again.
    if (!PrivateFiles::tighten(m_workFolder))
        return QStringLiteral("Não foi possível proteger %1").arg(QDir::toNativeSeparators(target));
    return {};
}

QString DataFolders::prepareSettings() const
{
    if (m_portable)
        return {};
    const QString user = settingsFile();
    QStringList defaults = settingsFiles();
    // Takes off the user's own file, leaving the shipped and administrator's files as the defaults
    // to compare with.
    defaults.removeLast();
    // The folder must exist before the user's file is worked on, and tightening comes last so that
    // it covers what the step before left. A failure of any of the three gives the same message.
    if (!PrivateFiles::makeFolder(m_configFolder) || !Settings::keepOnlyChanges(user, defaults) ||
        !PrivateFiles::tighten(m_configFolder))
        return cannotCreate(user);
    return {};
}

// The paths are spelled out in the text, so a change to the folder names or to the two macros at
// the top has to be repeated here for both platforms.
QString DataFolders::explanation()
{
#ifdef Q_OS_WIN
    return QStringLiteral(
        "Arquivos:\n"
        "  Numa pasta que pode ser gravada, com o armazenamento db\\ ao lado do executável, o\n"
        "  programa usa db\\ e qovcom.ini dessa pasta (cópia portátil). Instalado, usa\n"
        "  %LOCALAPPDATA%\\qovinfc\\db e %LOCALAPPDATA%\\qovinfc\\qovcom.ini, criados na primeira\n"
        "  execução a partir das cópias instaladas em share\\qovinfc; o transmissor\n"
        "  Velonet.Transmissor.exe é procurado na pasta do executável e depois em\n"
        "  %LOCALAPPDATA%\\qovinfc. Nada é gravado na pasta de instalação.\n");
#else
    return QStringLiteral(
        "Arquivos:\n"
        "  Numa pasta que pode ser gravada, com o armazenamento db/ ao lado do executável, o\n"
        "  programa usa db/ e qovcom.ini dessa pasta (cópia portátil). Instalado, usa\n"
        "  $XDG_DATA_HOME/qovinfc/db (normalmente ~/.local/share/qovinfc/db), criado na\n"
        "  primeira execução a partir da cópia instalada em share/qovinfc e acessível só ao\n"
        "  usuário; as tabelas de referência e os textos instalados substituem os do usuário\n"
        "  quando mudam, os questionários nunca. As configurações são as de\n"
        "  share/qovinfc/qovcom.ini, com as de /etc/qovinfc/qovcom.ini por cima e, por cima\n"
        "  de tudo, as que o usuário mudou em $XDG_CONFIG_HOME/qovinfc/qovcom.ini\n"
        "  (normalmente ~/.config/qovinfc/qovcom.ini). O transmissor Velonet.Transmissor.exe\n"
        "  é procurado em ~/.local/share/qovinfc. Nada é gravado na pasta de instalação.\n");
#endif
}
