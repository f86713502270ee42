#pragma once

#include <QString>
#include <QStringList>

// Values that change per installation or must not be built in. They live in
// qovcom.ini beside the executable; tests point the program at another file.
// An installed copy reads a layer of files, the later winning key by key: the
// shipped defaults, an administrator's file, the user's own changes.
class Settings
{
public:
    static Settings fromFile(const QString& iniPath);
    // Missing files are skipped.
    static Settings fromFiles(const QStringList& iniPaths);
    // qovcom.ini in the folder of the running executable.
    static Settings beside(const QString& executableFolder);

    QString storePassword() const { return m_storePassword; }
    QString packageTagKey() const { return m_packageTagKey; }
    QString companySearchHost() const { return m_companySearchHost; }
    QString organisationWebAddress() const { return m_organisationWebAddress; }
    // The survey's delivery web address, linked from the delivery window.
    QString deliveryAddress() const { return m_deliveryAddress; }

    // Drops from the user's file every key that holds the value the layers
    // below already give (an earlier version copied the whole shipped file),
    // so that a newer version's values reach the user; the file goes when
    // nothing is left. False when the file could not be written.
    static bool keepOnlyChanges(const QString& userIni, const QStringList& defaultInis);

    // Full address of the company-search page: host + fixed path.
    QString companySearchAddress() const;

    static inline const QString fileName = QStringLiteral("qovcom.ini");

private:
    QString m_storePassword;
    QString m_packageTagKey;
    QString m_companySearchHost;
    QString m_organisationWebAddress;
    QString m_deliveryAddress;
};
