/*
 * Rebuilds one table by copying its rows into a temporary file pair and then exchanging that pair
 * with the current files by renames. The current files are not renamed until the copy has been
 * committed and checked, and a failed exchange is undone step by step. The backups made by the
 * exchange are also what an interrupted run is recovered from at the next start, so the order of
 * the renames matters to both functions.
 */
#include "TableRepair.h"

#include "QuestionnaireTables.h"
#include "TableFiles.h"
#include "Transaction.h"

#include <QFile>

namespace TableRepair
{

namespace
{

const QString previousSchema = QStringLiteral("previous");

// The data suffix is cut from the full path and the other put in its place, so T.dat gives T.dbk.
// The index backup is derived from the data path too.
QString backupOf(const QString& folder, const QString& table, const QString& suffix)
{
    return TableFiles::dataFile(folder, table).chopped(QuestionnaireTables::dataSuffix.size()) +
           suffix;
}

// Copies the rows in their stored order into a fresh file keyed like the
// original; the indexes are created after the rows, so they are built from them.
StoreResult writeFreshTable(const QString& freshPath, const QString& originalPath,
                            const TableSchema& schema, const QString& key)
{
    SqlDatabase db;
    if (StoreResult r = db.open(freshPath, key); !r)
        return r;
    if (StoreResult r = db.attach(originalPath, previousSchema, key); !r)
        return r;
    // The first statement must create the table and the rest its indexes; the copy below relies on
    // that order.
    const QStringList statements = schema.createStatements();
    const QString columns = schema.fieldNames().join(u',');
    {
        // The transaction has a block of its own because SQLite does not detach a database inside
        // one. Leaving the block without a commit rolls the copy back.
        Transaction transaction(db);
        StoreResult r = db.exec(statements.first());
        if (r)
            r = db.exec(
                QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 ORDER BY rowid")
                    .arg(schema.name, columns, previousSchema));
        for (qsizetype i = 1; r && i < statements.size(); ++i)
            r = db.exec(statements[i]);
        if (r)
            r = transaction.commit();
        if (!r)
            return r;
    }
    // A sound database answers with the single row "ok". Otherwise the first problem found becomes
    // the failure message, and the fresh file is not put to use.
    SqlStatement check = db.prepare(QStringLiteral("PRAGMA main.integrity_check"));
    if (check.step() != SqlStatement::Step::Row ||
        check.value(0).toString() != QStringLiteral("ok"))
        return StoreResult::failure(check.isValid() ? check.value(0).toString() : check.error());
    return db.detach(previousSchema);
}

// Renames in order; when one fails the earlier ones are undone.
bool renameAll(const QList<std::pair<QString, QString>>& moves)
{
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (QFile::rename(moves[i].first, moves[i].second))
            continue;
        // The undo runs backwards because later moves reuse names freed by earlier ones: the fresh
        // data file must leave the data name before the backup can return to it.
        for (qsizetype j = i - 1; j >= 0; --j)
            QFile::rename(moves[j].second, moves[j].first);
        return false;
    }
    return true;
}

} // namespace

StoreResult rebuild(const QString& folder, const TableSchema& schema, const QString& key)
{
    using namespace QuestionnaireTables;
    const QString data = TableFiles::dataFile(folder, schema.name);
    const QString index = TableFiles::indexFile(folder, schema.name);
    const QString freshData = data + QStringLiteral(".tmp");
    const QString freshIndex = index + QStringLiteral(".tmp");
    const auto discardFresh = [&] {
        QFile::remove(freshData);
        QFile::remove(freshData + QStringLiteral("-journal"));
        QFile::remove(freshIndex);
    };
    // Leftovers of an earlier run must go first, or creating the table would fail in a file that
    // already has it.
    discardFresh();
    StoreResult r = writeFreshTable(freshData, data, schema, key);
    if (r)
        r = TableFiles::writeDefinition(freshIndex, schema.createStatements());
    if (!r) {
        discardFresh();
        return r;
    }
    const QString dataBackup = backupOf(folder, schema.name, dataBackupSuffix);
    const QString indexBackup = backupOf(folder, schema.name, indexBackupSuffix);
    // QFile::rename does not overwrite, so the backups of the previous repair have to be removed
    // before the new ones can take their names.
    QFile::remove(dataBackup);
    QFile::remove(indexBackup);
    // The old data file moves first, so a stop right after it leaves a backup without a data file,
    // the state restoreInterrupted looks for. A missing index is no obstacle: its move is left
    // out.
    QList<std::pair<QString, QString>> moves{{data, dataBackup}};
    if (QFile::exists(index))
        moves.append({index, indexBackup});
    moves.append({{freshData, data}, {freshIndex, index}});
    if (!renameAll(moves)) {
        discardFresh();
        return StoreResult::failure(
            QStringLiteral("Não foi possível substituir os arquivos da tabela %1")
                .arg(schema.name));
    }
    return StoreResult::success();
}

bool restoreInterrupted(const QString& folder, const QString& table)
{
    using namespace QuestionnaireTables;
    const QString data = TableFiles::dataFile(folder, table);
    const QString dataBackup = backupOf(folder, table, dataBackupSuffix);
    // An existing data file is never replaced. The rename is part of the condition, so a failed
    // one also gives false.
    if (QFile::exists(data) || !QFile::exists(dataBackup) || !QFile::rename(dataBackup, data))
        return false;
    const QString index = TableFiles::indexFile(folder, table);
    // The index comes back only when none is there, and its failure does not change the answer,
    // which speaks of the data file alone.
    if (!QFile::exists(index))
        QFile::rename(backupOf(folder, table, indexBackupSuffix), index);
    return true;
}

} // namespace TableRepair
