/*
 * Reads the program's values from a stack of INI files and prunes a user's file of entries that
 * add nothing to the files beneath it. Both jobs open the existing files with openLayers() and
 * look keys up with layeredValue(). A Settings object is a copy of the values at loading time and
 * does not follow later changes to the files.
 */
#include "core/app/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>
#include <vector>

namespace
{

// The value of a key from the last file that holds it.
QVariant layeredValue(const std::vector<std::unique_ptr<QSettings>>& layers, const QString& key)
{
    // Searched from the back, because paths are given from the lowest layer to the highest. A key
    // present with an empty value still hides the lower layers.
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if ((*layer)->contains(key))
            return (*layer)->value(key);
    }
    return {};
}

std::vector<std::unique_ptr<QSettings>> openLayers(const QStringList& iniPaths)
{
    std::vector<std::unique_ptr<QSettings>> layers;
    for (const QString& path : iniPaths) {
        if (QFileInfo(path).isFile())
            layers.push_back(std::make_unique<QSettings>(path, QSettings::IniFormat));
    }
    return layers;
}

} // namespace

Settings Settings::fromFile(const QString& iniPath)
{
    return fromFiles({iniPath});
}

Settings Settings::fromFiles(const QStringList& iniPaths)
{
    const std::vector<std::unique_ptr<QSettings>> layers = openLayers(iniPaths);
    // A key that no layer holds becomes an empty string, so callers cannot tell it from one set to
    // nothing.
    const auto value = [&layers](const char* key) {
        return layeredValue(layers, QString::fromLatin1(key)).toString();
    };
    Settings s;
    s.m_storePassword = value("store/password");
    s.m_packageTagKey = value("package/tagKey");
    s.m_companySearchHost = value("web/companySearchHost");
    s.m_organisationWebAddress = value("web/organisationAddress");
    s.m_deliveryAddress = value("web/deliveryAddress");
    return s;
}

Settings Settings::beside(const QString& executableFolder)
{
    return fromFile(QDir(executableFolder).filePath(fileName));
}

bool Settings::keepOnlyChanges(const QString& userIni, const QStringList& defaultInis)
{
    if (!QFileInfo(userIni).isFile())
        return true;
    const std::vector<std::unique_ptr<QSettings>> defaults = openLayers(defaultInis);
    QSettings user(userIni, QSettings::IniFormat);
    bool pruned = false;
    // allKeys() returns a list of its own, so removing keys does not disturb the loop.
    for (const QString& key : user.allKeys()) {
        // A key the defaults lack gives an invalid QVariant, which differs from the user's text,
        // so the key stays.
        if (layeredValue(defaults, key) == user.value(key)) {
            user.remove(key);
            pruned = true;
        }
    }
    if (!pruned)
        return true;
    // Written out now rather than in the destructor, so that status() can report a failed write
    // and nothing is left pending that would recreate the file once removed.
    user.sync();
    if (user.status() != QSettings::NoError)
        return false;
    return !user.allKeys().isEmpty() || QFile::remove(userIni);
}

QString Settings::companySearchAddress() const
{
    QString host = m_companySearchHost;
    // Drops trailing slashes, since the path brings its own: "host//" becomes "host".
    while (host.endsWith(u'/'))
        host.chop(1);
    return host + QStringLiteral("/UploadPesquisa/PesquisarEmpresa");
}
