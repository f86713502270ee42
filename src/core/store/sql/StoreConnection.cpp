#include "core/store/sql/StoreConnection.h"

#include "core/app/Settings.h"
#include "core/store/sql/StoreKeys.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFileInfo>

namespace
{

// How the store's files took the password.
struct Opening {
    int opened = 0;
    bool inUse = false;
    QString firstFailed;
    StoreResult firstFailure;

    bool count(const QString& file, const StoreResult& result)
    {
        if (result) {
            ++opened;
        } else if (firstFailed.isEmpty()) {
            firstFailed = file;
            firstFailure = result;
        }
        inUse = inUse || result.inUse;
        return result.ok;
    }
};

QString wrongPasswordMessage(const QString& file)
{
    return QStringLiteral("A senha das tabelas não abre o banco de dados (arquivo %1).\r\n"
                          "Verifique a senha \"password\" da seção [store] do arquivo %2.")
        .arg(QDir::toNativeSeparators(file), Settings::fileName);
}

// Every saved value writes a history row in the same transaction. In the
// rollback journal that would make each save a commit over two files, with a
// super-journal and their syncs; written ahead, with normal syncing, the
// history adds no sync of its own, and a crash may cost its last rows but
// never damages it.
void keepHistoryCheap(SqlDatabase& db)
{
    db.exec(QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(QuestionnaireTables::InfHist));
    db.exec(QStringLiteral("PRAGMA %1.synchronous = NORMAL").arg(QuestionnaireTables::InfHist));
}

StoreResult openConnection(SqlDatabase& db, const QString& storeFolder,
                           const QString& tablePassword, bool everyTable)
{
    const QFileInfo folder(storeFolder);
    if (!folder.isDir() || !folder.isReadable() || !QDir(storeFolder).isReadable()) {
        return StoreResult::failure(
            QStringLiteral("Não foi possível conectar ao banco de dados: a pasta \"%1\" "
                           "não existe ou não pode ser lida.")
                .arg(QDir::toNativeSeparators(storeFolder)));
    }
    StoreKeys::instance().prepare(StoreConnection::dataFiles(storeFolder), tablePassword);

    // The reference file is the connection's main database: SQLite makes a
    // commit over several attached files atomic only when main is a real file.
    // Without a usable reference file the questionnaires still open, on an
    // in-memory main, and only the look-ups fail.
    const QString reference = TableFiles::dataFile(storeFolder, StoreConnection::referenceFile);
    Opening opening;
    if (!QFileInfo::exists(reference) ||
        !opening.count(reference, db.open(reference, tablePassword))) {
        if (StoreResult r = db.open(QStringLiteral(":memory:"), QString()); !r)
            return r;
    }

    // Never attach a missing file: attaching would create it empty.
    for (const QString& table : QuestionnaireTables::storeTables()) {
        const QString file = TableFiles::dataFile(storeFolder, table);
        // A store laid out before the history was kept gets its empty table,
        // once the password has opened the others.
        if (table == QuestionnaireTables::InfHist && opening.opened > 0 &&
            !TableFiles::exists(storeFolder, table))
            TableFiles::create(storeFolder, *QuestionnaireTables::schema(table), tablePassword);
        if (QFileInfo::exists(file) && opening.count(file, db.attach(file, table, tablePassword)) &&
            table == QuestionnaireTables::InfHist)
            keepHistoryCheap(db);
    }
    // Not one file opened: the password is wrong (or the store is in use),
    // which is said once instead of table by table later.
    if (opening.opened == 0 && !opening.firstFailed.isEmpty()) {
        db.close();
        return StoreResult::failure(
            opening.inUse
                ? StoreConnection::inUseMessage(QFileInfo(opening.firstFailed).completeBaseName())
                : wrongPasswordMessage(opening.firstFailed),
            opening.inUse);
    }
    if (everyTable && !opening.firstFailed.isEmpty()) {
        db.close();
        const QString table = QFileInfo(opening.firstFailed).completeBaseName();
        return StoreResult::failure(opening.firstFailure.inUse
                                        ? StoreConnection::inUseMessage(table)
                                        : table + QStringLiteral(": ") +
                                              opening.firstFailure.message,
                                    opening.firstFailure.inUse);
    }
    return StoreResult::success();
}

} // namespace

namespace StoreConnection
{

QStringList dataFiles(const QString& storeFolder)
{
    QStringList files{TableFiles::dataFile(storeFolder, referenceFile)};
    for (const QString& table : QuestionnaireTables::storeTables())
        files << TableFiles::dataFile(storeFolder, table);
    return files;
}

QString inUseMessage(const QString& table)
{
    return QStringLiteral("A tabela %1 está em uso por outro programa.\r\n"
                          "Aguarde o fim da outra operação e tente de novo.")
        .arg(table);
}

StoreResult open(SqlDatabase& db, const QString& storeFolder, const QString& tablePassword)
{
    return openConnection(db, storeFolder, tablePassword, false);
}

StoreResult openEveryTable(SqlDatabase& db, const QString& storeFolder,
                           const QString& tablePassword)
{
    return openConnection(db, storeFolder, tablePassword, true);
}

} // namespace StoreConnection
