// The door's copying in of companies from an archive's tables.
#include "core/store/door/CompanyRecords.h"

#include "core/store/door/CopiedRows.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

// Loads rows into a temporary table that the copy functions then read as their source. Each row
// must follow the order of the schema's fields. The columns are declared without types, so SQLite
// converts none of the values. No transaction is opened here, and after a failure the table may
// hold part of the rows.
StoreResult CompanyRecords::loadArchiveTable(const QString& name, const TableSchema& schema,
                                             const QList<QVariantList>& rows)
{
    // A table left by an earlier load under the same name would make the creation fail.
    dropArchiveTable(name);
    // Temporary tables are to be held in memory instead of a file. The setting comes before the
    // creation because changing it discards existing temporary tables; repeating the same value
    // does not.
    m_db.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // Names come from the program's own schemas; the values are bound.
    const QStringList names = schema.fieldNames();
    // Parameters are numbered by position, so three fields give :p0, :p1 and :p2, bound below
    // without the colon. A row shorter than the schema yields an invalid QVariant for each missing
    // field.
    QStringList parameters;
    for (int f = 0; f < names.size(); ++f)
        parameters << QStringLiteral(":p%1").arg(f);
    if (StoreResult created = m_db.exec(QStringLiteral("CREATE TEMP TABLE \"%1\" (%2)")
                                            .arg(name, names.join(QStringLiteral(", "))));
        !created)
        return created;
    SqlStatement insert = m_db.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(CopiedRows::archiveTable(name), names.join(u','), parameters.join(u',')));
    if (!insert.isValid())
        return StoreResult::failure(insert.error());
    for (const QVariantList& row : rows) {
        insert.reset();
        for (int f = 0; f < names.size(); ++f)
            insert.bind(QStringLiteral("p%1").arg(f), row.value(f));
        if (StoreResult inserted = insert.run(); !inserted)
            return inserted;
    }
    return StoreResult::success();
}

void CompanyRecords::dropArchiveTable(const QString& name)
{
    m_db.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(CopiedRows::archiveTable(name)));
}

std::optional<bool> CompanyRecords::archiveHoldsRows(const QString& archiveTable,
                                                     const CnpjRoot& root)
{
    return holdsRows(CopiedRows::archiveTable(archiveTable), root);
}

// The result follows the field order of the target table and leaves out fields the source lacks.
// Both tables must have a known schema, since neither pointer is tested.
QList<CompanyRecords::CopiedColumn> CompanyRecords::sameFields(const QString& table,
                                                               const QString& sourceTable)
{
    QList<CopiedColumn> columns;
    const TableSchema* from = QuestionnaireTables::schema(sourceTable);
    for (const QString& name : QuestionnaireTables::schema(table)->fieldNames()) {
        if (from->indexOf(name) >= 0)
            columns.append({name, name, {}});
    }
    return columns;
}

QList<CompanyRecords::CopiedColumn>
CompanyRecords::previousRegionalization(const QString& surveyYear)
{
    using namespace QuestionnaireTables;
    QList<CopiedColumn> columns = sameFields(InfRegc_Imp, InfRegc);
    for (CopiedColumn& column : columns) {
        // The survey year is not taken from the source row: the source name is emptied and the
        // given year stands as the value.
        if (column.name == QuestionnaireColumns::ANOPESQ)
            column = {column.name, QString(), surveyYear};
    }
    return columns;
}

// The same column list builds the statement and binds its values, so the two cannot differ. False
// covers a failed bind as well as a failed run.
bool CompanyRecords::copyIn(const QString& table, const QList<CopiedColumn>& columns,
                            const QString& archiveTable, const CnpjRoot& root)
{
    SqlStatement insert = m_db.prepare(
        CopiedRows::insertSelect(table, columns, CopiedRows::archiveTable(archiveTable)));
    return CopiedRows::bind(insert, columns, root) && insert.run();
}

// Both questions are answered before anything changes, and an unanswered one counts as a failure.
// The company is skipped when the archive has no rows of it, or when the store has some and
// overwriting was not allowed.
CompanyRecords::Copied CompanyRecords::copyTable(const QString& table,
                                                 const QList<CopiedColumn>& columns,
                                                 const QString& archiveTable, const CnpjRoot& root,
                                                 bool overwritten)
{
    const std::optional<bool> inArchive = archiveHoldsRows(archiveTable, root);
    const std::optional<bool> inStore = holdsRows(table, root);
    if (!inArchive || !inStore)
        return Copied::Failed;
    if (!*inArchive || (*inStore && !overwritten))
        return Copied::Skipped;
    // Old rows are deleted before the copy, so the two sets never mix. No transaction is opened
    // here: the deletion is undone along with a failed copy only inside the caller's.
    if ((*inStore && !deleteRows(table, root)) || !copyIn(table, columns, archiveTable, root))
        return Copied::Failed;
    // inStore still holds the answer from before the deletion, which is what tells a replacement
    // from an addition.
    return *inStore ? Copied::Replaced : Copied::Added;
}
