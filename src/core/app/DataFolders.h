#pragma once

#include <QString>
#include <functional>

// Where the program reads and writes. A copy whose executable sits beside its
// store in a folder that can be written keeps everything there, as it always
// did (a portable copy, the build folder). An installed copy (no store beside
// the executable, or a folder that cannot be written) keeps the store and the
// settings in the user's data and configuration folders, laid out on the first
// start from the copies it ships with, and never writes beside itself.
class DataFolders
{
public:
    struct UserFolders {
        QString data;
        QString config;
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
    QString settingsFile() const;
    // The help page and documents the program ships with.
    QString documentsFolder() const { return m_shippedFolder; }

    // Copy the shipped store / settings into the user's folders when they are
    // not there yet; an existing one is never touched, a portable copy needs
    // nothing. The failure in the program's words, empty when all is in place.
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
};
