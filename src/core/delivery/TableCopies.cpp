/*
 * Makes scratch copies of store tables and turns them into JSON files, reporting failures through
 * return values without showing a message. The calls build on each other: copyFiles puts the pairs
 * on disk, attach opens them on one connection, keepOnly deletes rows there and writeJson reads
 * what is left. The list of Copy entries ties the steps together, because its name serves as file
 * name, schema name and JSON name. No step undoes its work on failure; removeFiles does the
 * clearing.
 */
#include "core/delivery/TableCopies.h"

#include "formats/table/TableJson.h"
#include "formats/table/QuestionnaireTables.h"
#include "core/store/SqlDatabase.h"
#include "core/store/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Writes folder/<attachedName>.json from the table of that structure in the file
// attached to db as attachedName, rows in the order of the table's key.
QString writeTableJson(SqlDatabase& db, const QString& attachedName, const TableSchema& schema,
                       const QString& folder)
{
    // Names come from the program's own schemas, never from data.
    QString sql = QStringLiteral("SELECT %1 FROM \"%2\".%3")
                      .arg(schema.fieldNames().join(u','), attachedName, schema.name);
    // Without an index the query has no ORDER BY, and SQLite then promises no row order.
    if (!schema.indexes.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + schema.indexes.first().fields.join(u',');
    SqlStatement query = db.prepare(sql);
    if (!query.isValid())
        return query.error();
    TableJson::Rows rows;
    // An error in the middle of the rows returns before the write below, so a partly read table
    // never becomes a JSON file.
    for (SqlStatement::Step step = query.step(); step != SqlStatement::Step::Done; step = query.step()) {
        if (step == SqlStatement::Step::Error)
            return db.lastError();
        QVariantList row;
        row.reserve(schema.fields.size());
        // Column f of the result is field f of the schema, because the SELECT list was built from
        // the schema's own field names.
        for (int f = 0; f < schema.fields.size(); ++f)
            row.append(query.value(f));
        rows.append(row);
    }
    return TableJson::write(folder, attachedName, schema.fields, rows);
}

} // namespace

namespace TableCopies
{

namespace
{

bool removeFile(const QString& path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

} // namespace

CopyFailure copyFiles(const QString& storeFolder, const QList<Copy>& copies)
{
    using namespace QuestionnaireTables;
    const QDir folder(storeFolder);
    for (const QString& suffix : {dataSuffix, indexSuffix}) {
        for (const Copy& copy : copies) {
            const QString source = folder.filePath(copy.table + suffix);
            const QString target = folder.filePath(copy.name + suffix);
            if (!QFileInfo::exists(source))
                return {CopyFailure::MissingTable, source};
            // QFile::copy refuses to overwrite, so an earlier copy has to go first; one that
            // cannot be deleted counts as not copied.
            if (!removeFile(target) || !QFile::copy(source, target))
                return {CopyFailure::NotCopied, target};
            // A copy of a read-only store file must still take the reducing deletes.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner |
                                              QFile::ReadOwner);
        }
    }
    return {};
}

bool attach(SqlDatabase& db, const QString& storeFolder, const QList<Copy>& copies,
            const QString& key)
{
    // Closing first drops whatever an earlier run attached, which frees the schema names and the
    // files.
    db.close();
    if (!db.open(QStringLiteral(":memory:"), QString()))
        return false;
    for (const Copy& copy : copies) {
        const QString file = TableFiles::dataFile(storeFolder, copy.name);
        if (!QFileInfo::exists(file) || !db.attach(file, copy.name, key))
            return false;
        // Scratch copies: a crash loses nothing worth a disk flush.
        db.exec(QStringLiteral("PRAGMA \"%1\".synchronous = OFF").arg(copy.name));
        // The rollback journal stays in memory, so the deletes create no journal file beside the
        // copy.
        db.exec(QStringLiteral("PRAGMA \"%1\".journal_mode = MEMORY").arg(copy.name));
    }
    return true;
}

StoreResult keepOnly(SqlDatabase& db, const QList<Copy>& copies, const QStringList& roots,
                     QString* failedTable)
{
    // The always true first term lets each root be added with And. Two roots give "Where 1 <> 0
    // And Empresa IS NOT :pempresa1 And Empresa IS NOT :pempresa2"; an empty list leaves only the
    // first term and empties every copy. IS NOT also matches a null Empresa, which <> would leave
    // in place.
    QString condition = QStringLiteral(" Where 1 <> 0");
    for (qsizetype n = 1; n <= roots.size(); ++n)
        condition += QStringLiteral(" And Empresa IS NOT :pempresa%1").arg(n);
    for (const Copy& copy : copies) {
        SqlStatement remove = db.prepare(
            QStringLiteral("Delete From \"%1\".%2").arg(copy.name, copy.table) + condition);
        bool bound = remove.isValid();
        for (qsizetype n = 1; bound && n <= roots.size(); ++n)
            bound = remove.bind(QStringLiteral("pempresa%1").arg(n), roots.at(n - 1));
        // A statement that failed to prepare holds its own error, while a failed bind is read from
        // the connection.
        StoreResult result =
            bound ? remove.run()
                  : StoreResult::failure(remove.isValid() ? db.lastError() : remove.error());
        if (!result) {
            if (failedTable)
                *failedTable = copy.table;
            return result;
        }
    }
    return StoreResult::success();
}

QString writeJson(SqlDatabase& db, const QList<Copy>& copies, const QString& folder)
{
    for (const Copy& copy : copies) {
        const TableSchema* schema = QuestionnaireTables::schema(copy.table);
        if (!schema)
            return QStringLiteral("A tabela %1 não existe").arg(copy.table);
        if (const QString error = writeTableJson(db, copy.name, *schema, folder);
            !error.isEmpty())
            return error;
    }
    return QString();
}

void removeFiles(const QString& storeFolder, const QList<Copy>& copies, const QStringList& suffixes)
{
    const QDir folder(storeFolder);
    for (const Copy& copy : copies) {
        // The result is ignored so that one locked file does not keep the others from being
        // removed.
        for (const QString& suffix : suffixes)
            removeFile(folder.filePath(copy.name + suffix));
    }
}

} // namespace TableCopies
