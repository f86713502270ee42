/*
 * Reads the per-installation values from an INI file into a Settings object and builds the
 * company-search address from the configured host. A missing file or key gives empty strings, not
 * an error, so callers must expect empty values.
 */
#include "core/app/Settings.h"

#include <QDir>
#include <QSettings>

Settings Settings::fromFile(const QString& iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    Settings s;
    s.m_storePassword = ini.value(QStringLiteral("store/password")).toString();
    s.m_packageTagKey = ini.value(QStringLiteral("package/tagKey")).toString();
    s.m_companySearchHost = ini.value(QStringLiteral("web/companySearchHost")).toString();
    s.m_organisationWebAddress = ini.value(QStringLiteral("web/organisationAddress")).toString();
    s.m_deliveryAddress = ini.value(QStringLiteral("web/deliveryAddress")).toString();
    return s;
}

Settings Settings::beside(const QString& executableFolder)
{
    return fromFile(QDir(executableFolder).filePath(fileName));
}

QString Settings::companySearchAddress() const
{
    QString host = m_companySearchHost;
    // Trailing slashes go first because the fixed path brings its own: "host//" becomes "host"
    // before the path is added.
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + QStringLiteral("/UploadPesquisa/PesquisarEmpresa");
}
