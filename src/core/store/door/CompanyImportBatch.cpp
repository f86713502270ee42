/*
 * Adds many companies through statements prepared once, inside a transaction that opens with the
 * first company and lasts until the commit. Each company sits in a savepoint, so one that fails
 * can be undone without losing those before it. A caller checks the preparation first, then for
 * each company begins, inserts and either ends or undoes, and commits at the end. If the engine
 * itself ends the transaction, the batch can be asked about it and forgets it.
 */
#include "core/store/door/CompanyImportBatch.h"

#include "core/app/ProgramConstants.h"
#include "core/store/sql/Transaction.h"
#include "formats/table/QuestionnaireTables.h"

#include <sqlite3.h>

namespace
{

// One name is enough because each company's savepoint is released before the next one begins.
const QString savepoint = QStringLiteral("linha_importada");

// Placeholders are positional: three fields give VALUES (?,?,?), filled in schema order by
// insert().
QString insertStatement(const QString& table, const QStringList& fields)
{
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, fields.join(u','), QStringList(fields.size(), QStringLiteral("?")).join(u','));
}

// The import leaves the general observation of last year's regionalization behind.
QList<CompanyRecords::CopiedColumn> regionalizationColumns()
{
    QList<CompanyRecords::CopiedColumn> columns =
        CompanyRecords::previousRegionalization(Program::surveyYear);
    columns.removeIf([](const CompanyRecords::CopiedColumn& column) {
        return column.name == QStringLiteral("OBSGERAL");
    });
    return columns;
}

} // namespace

CompanyImportBatch::CompanyImportBatch(CompanyRecords& records)
    : m_db(records.m_db),
      m_registered(m_db.prepare(QStringLiteral("SELECT 1 FROM InfCadc WHERE EMPRESA = :pEmpresa"))),
      m_savepoint(m_db.prepare(QStringLiteral("SAVEPOINT ") + savepoint)),
      m_release(m_db.prepare(QStringLiteral("RELEASE ") + savepoint)),
      m_rollback(m_db.prepare(QStringLiteral("ROLLBACK TO ") + savepoint)),
      m_regionalization(m_db, regionalizationColumns())
{
    for (int t = 0; t < TableCount; ++t) {
        const TableSchema& table = schema(Table(t));
        m_inserts[std::size_t(t)] = m_db.prepare(insertStatement(table.name, table.fieldNames()));
    }
}

// It is defined here because destroying the unique_ptr needs the full Transaction type. A batch
// still open at this point is rolled back.
CompanyImportBatch::~CompanyImportBatch() = default;

const TableSchema& CompanyImportBatch::schema(Table table)
{
    static const std::array<const TableSchema*, TableCount> schemas{
        QuestionnaireTables::schema(QuestionnaireTables::InfCadc),
        QuestionnaireTables::schema(QuestionnaireTables::InfEmpc),
        QuestionnaireTables::schema(QuestionnaireTables::InfRegc)};
    return *schemas[table];
}

// The constructor cannot return a failure, so statements that did not compile show up here; the
// first bad one is reported.
StoreResult CompanyImportBatch::prepared() const
{
    for (const SqlStatement* statement : {&m_inserts[Cad], &m_inserts[Emp], &m_inserts[Reg],
                                          &m_registered, &m_savepoint, &m_release, &m_rollback}) {
        if (!statement->isValid())
            return statement->failure();
    }
    return m_regionalization.prepared();
}

// The query runs on the batch's own connection, so it also sees companies inserted but not yet
// committed. On an error registered is false, so the result must be looked at before it.
StoreResult CompanyImportBatch::isRegistered(const CnpjRoot& root, bool& registered)
{
    m_registered.reset();
    m_registered.bind(QStringLiteral("pEmpresa"), root.text());
    const SqlStatement::Step found = m_registered.step();
    // Resetting at once ends the read, which would otherwise stay open during the writes that
    // follow.
    m_registered.reset();
    registered = found == SqlStatement::Step::Row;
    return found == SqlStatement::Step::Error ? m_registered.failure() : StoreResult::success();
}

// The transaction is kept only if BEGIN worked; otherwise m_batch stays empty and the next company
// tries again.
StoreResult CompanyImportBatch::beginCompany()
{
    if (!m_batch) {
        auto batch = std::make_unique<Transaction>(m_db);
        if (!batch->begun())
            return StoreResult::failure(m_db.lastError());
        m_batch = std::move(batch);
    }
    m_savepoint.reset();
    return m_savepoint.run();
}

// The row must follow the field order of the schema and be no longer than it, since its index
// picks both the field and the parameter, counted from 1.
StoreResult CompanyImportBatch::insert(Table table, const QVariantList& row)
{
    SqlStatement& statement = m_inserts[std::size_t(table)];
    const QList<FieldDef>& fields = schema(table).fields;
    statement.reset();
    for (qsizetype c = 0; c < row.size(); ++c) {
        const QVariant& value = row.at(c);
        // Text is cut to the size of its field, so a size of 3 turns "ABCD" into "ABC". Nulls take
        // the other branch, as toString() would make them strings.
        if (fields[c].type == FieldType::Text && !value.isNull())
            statement.bindAt(int(c + 1), value.toString().left(fields[c].size));
        else
            statement.bindAt(int(c + 1), value);
    }
    StoreResult done = statement.run();
    statement.reset();
    return done;
}

// The copied flag is dropped: the caller learns of failures, not of whether there was anything to
// copy.
StoreResult CompanyImportBatch::copyPreviousRegionalization(const CnpjRoot& root)
{
    bool copied = false;
    return m_regionalization.run(root, copied);
}

StoreResult CompanyImportBatch::endCompany()
{
    m_release.reset();
    StoreResult released = m_release.run();
    m_release.reset();
    return released;
}

// ROLLBACK TO undoes the changes but leaves the savepoint in place, so it must be released as well
// before the next company begins. Neither result is passed on.
void CompanyImportBatch::undoCompany()
{
    m_rollback.reset();
    m_rollback.run();
    m_release.reset();
    m_release.run();
}

bool CompanyImportBatch::batchLost()
{
    // Autocommit is off while a transaction is open. If it is on although a batch exists, SQLite
    // has already rolled the transaction back, as it may on a full disk, and the companies added
    // since the last commit are gone.
    if (!m_batch || sqlite3_get_autocommit(m_db.handle()) == 0)
        return false;
    m_batch.reset();
    return true;
}

// Without an open batch there is nothing to commit and the result is success. Afterwards m_batch
// is empty either way, so a later beginCompany opens a new transaction.
StoreResult CompanyImportBatch::commit()
{
    if (!m_batch)
        return StoreResult::success();
    StoreResult committed = m_batch->commit();
    m_batch.reset(); // rolls back what a failed commit left
    return committed;
}
