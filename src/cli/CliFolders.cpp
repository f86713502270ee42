/*
 * Chooses between the folders named by options and the program's own, which are prepared before
 * their path or settings are handed out. Preparation failures go straight to err and do not stop
 * the caller.
 */
#include "cli/CliFolders.h"

#include "core/app/DataFolders.h"
#include "formats/package/TCustomPacker.h"

#include <QCoreApplication>

namespace
{

// Located once, on the first call. The application object has to exist by then, since
// applicationDirPath depends on it.
const DataFolders& programFolders()
{
    static const DataFolders folders = DataFolders::locate(QCoreApplication::applicationDirPath());
    return folders;
}

// An empty string means success and prints nothing.
void report(const QString& failure, QTextStream& err)
{
    if (!failure.isEmpty())
        err << "qovinfc-cli: " << failure << '\n';
}

} // namespace

namespace CliFolders
{

QString store(const CliOptions& options, QTextStream& err)
{
    // A folder given with --db is returned as it stands, with no preparation and no check that it
    // exists.
    if (options.values.contains(QStringLiteral("db")))
        return options.values.value(QStringLiteral("db"));
    report(programFolders().prepareStore(), err);
    return programFolders().storeFolder();
}

Settings settings(const CliOptions& options, QTextStream& err)
{
    if (options.values.contains(QStringLiteral("settings")))
        return Settings::fromFile(options.values.value(QStringLiteral("settings")));
    return programSettings(err);
}

Settings programSettings(QTextStream& err)
{
    report(programFolders().prepareSettings(), err);
    return programFolders().settings();
}

QString workFolder()
{
    return programFolders().workFolder();
}

QString tagKeyRefusal()
{
    return QStringLiteral("A chave das marcas do pacote (package/tagKey em %1) deve ter %2 "
                          "caracteres de um byte.")
        .arg(Settings::fileName)
        .arg(TCustomPacker::tagKeyLength);
}

} // namespace CliFolders
