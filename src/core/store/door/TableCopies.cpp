/*
 * Makes file copies of store tables and works on them apart from the store. copyFiles() creates
 * the files, and Attached::attach() opens them on an in-memory connection and remembers the list
 * that its other methods walk. A copy changes its file and schema name but keeps the table name
 * inside, so statements address it as "GInfCadc".InfCadc. removeFiles() clears the files by
 * suffix.
 */
#include "core/store/door/TableCopies.h"

#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace
{

// Writes folder/<attachedName>.json from the table of that structure in the file
// attached to db as attachedName, rows in the order of the table's key.
QString writeTableJson(SqlDatabase& db, const QString& attachedName, const TableSchema& schema,
                       const QString& folder)
{
    // Names come from the program's own schemas, never from data.
    QString sql = QStringLiteral("SELECT %1 FROM \"%2\".%3")
                      .arg(schema.fieldNames().join(u','), attachedName, schema.name);
    // The first index of the schema serves as the table's key; a schema without indexes leaves the
    // order to the engine.
    if (!schema.indexes.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + schema.indexes.first().fields.join(u',');
    SqlStatement query = db.prepare(sql);
    if (!query.isValid())
        return query.error();
    // All rows are gathered before anything is written, so a read that fails midway writes no
    // JSON.
    TableJson::Rows rows;
    for (SqlStatement::Step step = query.step(); step != SqlStatement::Step::Done;
         step = query.step()) {
        if (step == SqlStatement::Step::Error)
            return db.lastError();
        QVariantList row;
        row.reserve(schema.fields.size());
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

// True means the path is free afterwards, whether the file was removed or was never there.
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
            // The first problem ends the work; copies made up to then stay on disk for the caller
            // to remove.
            if (!QFileInfo::exists(source))
                return {CopyFailure::MissingTable, source};
            // QFile::copy refuses to overwrite, so an earlier copy has to go first.
            if (!removeFile(target) || !QFile::copy(source, target))
                return {CopyFailure::NotCopied, target};
            // A copy of a read-only store file must still take the reducing deletes.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner |
                                              QFile::ReadOwner);
        }
    }
    return {};
}

bool Attached::attach(const QString& storeFolder, const QList<Copy>& copies, const QString& key)
{
    // Drops whatever an earlier attach left open, so the object can be used again with another
    // list.
    m_db.close();
    m_copies = copies;
    if (!m_db.open(QStringLiteral(":memory:"), QString()))
        return false;
    // A false return midway leaves the earlier copies attached until close() or the next attach().
    for (const Copy& copy : copies) {
        const QString file = TableFiles::dataFile(storeFolder, copy.name);
        if (!QFileInfo::exists(file) || !m_db.attach(file, copy.name, key))
            return false;
        // Scratch copies: a crash loses nothing worth a disk flush.
        m_db.exec(QStringLiteral("PRAGMA \"%1\".synchronous = OFF").arg(copy.name));
        m_db.exec(QStringLiteral("PRAGMA \"%1\".journal_mode = MEMORY").arg(copy.name));
    }
    return true;
}

void Attached::close()
{
    m_db.close();
}

StoreResult Attached::keepOnly(const QList<CnpjRoot>& roots, QString* failedTable)
{
    // The always-true start lets each root add its own "And". Two roots give "Where 1 <> 0 And
    // Empresa IS NOT :pEmpresa1 And Empresa IS NOT :pEmpresa2"; an empty list leaves only the
    // start and deletes every row.
    QString condition = QStringLiteral(" Where 1 <> 0");
    // IS NOT treats null as an ordinary value, so rows without a company are deleted too; with <>
    // the comparison would yield null and they would stay.
    for (qsizetype n = 1; n <= roots.size(); ++n)
        condition += QStringLiteral(" And Empresa IS NOT :pEmpresa%1").arg(n);
    for (const Copy& copy : std::as_const(m_copies)) {
        SqlStatement remove = m_db.prepare(
            QStringLiteral("Delete From \"%1\".%2").arg(copy.name, copy.table) + condition);
        bool bound = remove.isValid();
        for (qsizetype n = 1; bound && n <= roots.size(); ++n)
            bound = remove.bind(QStringLiteral("pEmpresa%1").arg(n), roots.at(n - 1).text());
        // A statement that was not prepared carries its own error, while a failed bind is reported
        // through the connection.
        StoreResult result =
            bound ? remove.run()
                  : StoreResult::failure(remove.isValid() ? m_db.lastError() : remove.error());
        // Copies handled before the failing one remain reduced; there is no transaction around the
        // loop.
        if (!result) {
            if (failedTable)
                *failedTable = copy.table;
            return result;
        }
    }
    return StoreResult::success();
}

QString Attached::writeJson(const QString& folder)
{
    for (const Copy& copy : std::as_const(m_copies)) {
        // The schema is looked up by store table, while the JSON file takes the copy's name.
        const TableSchema* schema = QuestionnaireTables::schema(copy.table);
        if (!schema)
            return QStringLiteral("A tabela %1 não existe").arg(copy.table);
        if (const QString error = writeTableJson(m_db, copy.name, *schema, folder);
            !error.isEmpty())
            return error;
    }
    return QString();
}

// Meant to follow keepOnly(): deleted rows leave free pages in the file, and VACUUM gives them
// back.
void Attached::rebuild()
{
    for (const Copy& copy : std::as_const(m_copies)) {
        m_db.exec(QStringLiteral("REINDEX \"%1\".%2").arg(copy.name, copy.table));
        m_db.exec(QStringLiteral("VACUUM \"%1\"").arg(copy.name));
    }
}

bool Attached::intact()
{
    for (const Copy& copy : std::as_const(m_copies)) {
        SqlStatement check =
            m_db.prepare(QStringLiteral("PRAGMA \"%1\".integrity_check").arg(copy.name));
        // The engine answers a single row "ok" when it finds no problem and describes the problems
        // otherwise, so the first row decides.
        if (check.step() != SqlStatement::Step::Row ||
            check.value(0).toString() != QStringLiteral("ok"))
            return false;
    }
    return true;
}

// For year "2020", three company rows whose first is of 2020 give 3; if the first is of 2019 the
// result is 0, whatever the others hold.
std::optional<qint64> Attached::companyRowCount(const QString& table, const QString& year)
{
    const auto copy = std::find_if(m_copies.cbegin(), m_copies.cend(),
                                   [&table](const Copy& c) { return c.table == table; });
    if (copy == m_copies.cend())
        return std::nullopt;
    SqlStatement query =
        m_db.prepare(QStringLiteral("SELECT * FROM \"%1\".%2  WHERE  (EMPRESA IS NOT NULL)     ")
                         .arg(copy->name, copy->table));
    if (!query.isValid())
        return std::nullopt;
    qint64 count = 0;
    QString firstYear;
    // The year column is found by name because the query selects every field. If it is absent,
    // firstYear stays empty and the result is 0.
    int yearColumn = -1;
    for (int column = 0; column < query.columnCount(); ++column) {
        if (query.columnName(column).compare(QStringLiteral("anopesq"), Qt::CaseInsensitive) == 0)
            yearColumn = column;
    }
    for (SqlStatement::Step step = query.step(); step != SqlStatement::Step::Done;
         step = query.step()) {
        if (step == SqlStatement::Step::Error)
            return std::nullopt;
        // The old count is compared, so the year is taken from the first row only while every row
        // is counted.
        if (count++ == 0 && yearColumn >= 0)
            firstYear = query.value(yearColumn).toString();
    }
    if (firstYear.isEmpty() || firstYear != year)
        return 0;
    return count;
}

void removeFiles(const QString& storeFolder, const QList<Copy>& copies, const QStringList& suffixes)
{
    const QDir folder(storeFolder);
    for (const Copy& copy : copies) {
        // A file that cannot be removed is passed over and the remaining ones are still tried.
        for (const QString& suffix : suffixes)
            removeFile(folder.filePath(copy.name + suffix));
    }
}

} // namespace TableCopies
