#pragma once

#include "core/app/Settings.h"

#include <QString>
#include <QStringList>
#include <functional>

// Where the program reads and writes. A copy whose executable sits beside its
// store in a folder that can be written keeps everything there, as it always
// did (a portable copy, the build folder). An installed copy (no store beside
// the executable, or a folder that cannot be written) keeps the store in the
// user's data folder, laid out on the first start from the copy it ships with
// and private to the user, and never writes beside itself; its settings are
// the shipped file, an administrator's file over it, and the user's changes.
class DataFolders
{
public:
    struct UserFolders {
        QString data;
        QString config;
        // Where an administrator's qovcom.ini overrides the shipped one.
        QString administrator = {};
    };
    using WritableCheck = std::function<bool(const QString& folder)>;

    // The user's folders from the platform, and the file system's own answer
    // to whether a folder can be written.
    static DataFolders locate(const QString& executableFolder);
    static DataFolders locate(const QString& executableFolder, const UserFolders& user,
                              const WritableCheck& writable);

    bool portable() const { return m_portable; }
    // Stands in for the executable's folder wherever the program writes or
    // looks for what the user puts there: the backup's temporary folder, the
    // transmitter.
    QString workFolder() const { return m_workFolder; }
    QString storeFolder() const;
    // The user's own data folder, a portable copy's too.
    QString userDataFolder() const { return m_userDataFolder; }
    // The user's own settings file (a portable copy's only one).
    QString settingsFile() const;
    // The files the settings are read from, the later winning.
    QStringList settingsFiles() const;
    Settings settings() const { return Settings::fromFiles(settingsFiles()); }
    // The help page and documents the program ships with.
    QString documentsFolder() const { return m_shippedFolder; }

    // A portable copy needs nothing. Otherwise the store is laid out from the
    // shipped copy when it is not there yet; an existing one gets the shipped
    // reference tables and texts wherever they differ, its questionnaire
    // tables are never touched, and everything in the data folder is made
    // the user's only. The settings file keeps only what the user changed.
    // The failure in the program's words, empty when all is in place.
    QString prepareStore() const;
    QString prepareSettings() const;

    // The rule above for the users, as both programs' "--help" gives it.
    static QString explanation();

    static inline const QString storeFolderName = QStringLiteral("db");

private:
    bool m_portable = true;
    QString m_shippedFolder;
    QString m_workFolder;
    QString m_configFolder;
    QString m_administratorFolder;
    QString m_userDataFolder;
};
