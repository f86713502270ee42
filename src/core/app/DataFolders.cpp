#include "core/app/DataFolders.h"

#include "core/app/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef QOV_SHIPPED_FROM_BIN
#define QOV_SHIPPED_FROM_BIN "../share/qovinfc"
#endif

namespace
{

const QString userFolderName = QStringLiteral("qovinfc");
const QString partialSuffix = QStringLiteral(".partial");

QString cannotCreate(const QString& path)
{
    return QStringLiteral("Não foi possível criar %1").arg(QDir::toNativeSeparators(path));
}

// The copy must be the user's to write, whatever the shipped file allowed.
bool copyWritable(const QString& from, const QString& to)
{
    QFile::remove(to);
    return QFile::copy(from, to) &&
           QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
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
            .filePath(userFolderName)};
    return locate(executableFolder, user,
                  [](const QString& folder) { return QFileInfo(folder).isWritable(); });
}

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
    folders.m_portable = folders.m_shippedFolder == executableFolder && writable(executableFolder);
    folders.m_workFolder = folders.m_portable ? executableFolder : user.data;
    folders.m_configFolder = folders.m_portable ? executableFolder : user.config;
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

QString DataFolders::prepareStore() const
{
    const QString target = storeFolder();
    if (m_portable || QFileInfo::exists(target))
        return {};
    // Laid out under another name and renamed when complete, so that an
    // interrupted first start is laid out again on the next.
    const QString partial = target + partialSuffix;
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial))
        return cannotCreate(target);
    const QDir shipped(QDir(m_shippedFolder).filePath(storeFolderName));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        if (!copyWritable(shipped.filePath(name), QDir(partial).filePath(name))) {
            QDir(partial).removeRecursively();
            return cannotCreate(target);
        }
    }
    if (!QDir().rename(partial, target)) {
        QDir(partial).removeRecursively();
        return cannotCreate(target);
    }
    return {};
}

QString DataFolders::prepareSettings() const
{
    const QString target = settingsFile();
    if (m_portable || QFileInfo::exists(target))
        return {};
    const QString partial = target + partialSuffix;
    if (!QDir().mkpath(m_configFolder) ||
        !copyWritable(QDir(m_shippedFolder).filePath(Settings::fileName), partial) ||
        !QFile::rename(partial, target)) {
        QFile::remove(partial);
        return cannotCreate(target);
    }
    return {};
}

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
        "  $XDG_DATA_HOME/qovinfc/db (normalmente ~/.local/share/qovinfc/db) e\n"
        "  $XDG_CONFIG_HOME/qovinfc/qovcom.ini (normalmente ~/.config/qovinfc/qovcom.ini), "
        "criados\n"
        "  na primeira execução a partir das cópias instaladas em share/qovinfc; o transmissor\n"
        "  Velonet.Transmissor.exe é procurado em ~/.local/share/qovinfc. Nada é gravado na pasta\n"
        "  de instalação.\n");
#endif
}
