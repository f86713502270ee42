// Lays out the shipped store beside the program: reference tables and text
// files from the data sources, empty questionnaire tables where none exist yet.
#include "core/app/Settings.h"
#include "core/store/repair/StoreLayout.h"
#include "core/store/sql/StoreConnection.h"
#include "core/store/sql/TableFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

static bool referenceTablesUpToDate(const QString& storeFolder, const QString& sourceFolder)
{
    const QFileInfo built(TableFiles::dataFile(storeFolder, StoreConnection::referenceFile));
    if (!built.exists())
        return false;
    const QFileInfoList sources =
        QDir(sourceFolder).entryInfoList({QStringLiteral("*.tsv")}, QDir::Files);
    return std::all_of(sources.begin(), sources.end(), [&](const QFileInfo& source) {
        return source.lastModified() <= built.lastModified();
    });
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        err << "usage: qovinfc-mkstore STORE_FOLDER REFERENCE_SOURCES SETTINGS_INI TEXT_SOURCES\n";
        return 64;
    }
    const QString storeFolder = args[1];
    const QString sourceFolder = args[2];
    // Read before anything is written, so a settings file without a password leaves the store
    // untouched.
    const QString key = Settings::fromFile(args[3]).storePassword();
    if (key.isEmpty()) {
        err << "qovinfc-mkstore: no store password in " << args[3] << '\n';
        return 1;
    }
    // No step sets this when the tables are up to date, so the default value has to count as
    // success for the later steps to run.
    StoreResult result;
    if (!referenceTablesUpToDate(storeFolder, sourceFolder))
        result = StoreLayout::buildReferenceTables(storeFolder, sourceFolder, key);
    // Each step runs only if the one before it succeeded, so the message printed at the end
    // belongs to the first failure.
    if (result)
        result = StoreLayout::writeTextFiles(storeFolder, args[4]);
    if (result)
        result = StoreLayout::createMissingQuestionnaireTables(storeFolder, key);
    if (!result) {
        err << "qovinfc-mkstore: " << result.message << '\n';
        return 1;
    }
    return 0;
}
