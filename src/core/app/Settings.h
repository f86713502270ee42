#pragma once

#include <QString>

// Values that change per installation or must not be built in. They live in
// qovcom.ini beside the executable; tests point the program at another file.
class Settings
{
public:
    static Settings fromFile(const QString& iniPath);
    // qovcom.ini in the folder of the running executable.
    static Settings beside(const QString& executableFolder);

    QString storePassword() const { return m_storePassword; }
    QString packageTagKey() const { return m_packageTagKey; }
    QString companySearchHost() const { return m_companySearchHost; }
    QString organisationWebAddress() const { return m_organisationWebAddress; }
    // The survey's delivery web address, linked from the delivery window.
    QString deliveryAddress() const { return m_deliveryAddress; }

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
