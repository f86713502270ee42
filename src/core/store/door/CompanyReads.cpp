/*
 * Reads company rows in two forms. The list goes through readCompanyRows, which turns each value
 * into text by its InfCadc field type; a single row and the printed justifications go through
 * readStoredRows, which keeps the values as the query gave them. Both key a row by upper-case
 * column name, so a field is found however the table spells it. A failed read is told apart from
 * an empty one: nothing for the list, a failure result for the rows.
 */
#include "core/store/door/CompanyRecords.h"

#include "core/store/sql/SqlDatabase.h"
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{

const QString companiesByRoot = u"SELECT DISTINCT * FROM INFCADC ORDER BY EMPRESA"_s;
const QString rootParameter = u"pEmpresa"_s;

QVariantMap rootParameters(const CnpjRoot& root)
{
    return {{rootParameter, root.text()}};
}

} // namespace

const QString& CompanyRecords::companyListStatement()
{
    // Kept in one place because openCompanyList loads its set with the same statement.
    static const QString asStored = u"Select * from InfCadc"_s;
    return asStored;
}

std::optional<QList<CompanyRecords::CompanyRow>> CompanyRecords::companies(ListOrder order) const
{
    return readCompanyRows(order == ListOrder::ByRoot ? companiesByRoot : companyListStatement());
}

std::optional<CompanyRecords::CompanyRow> CompanyRecords::find(const QList<CompanyRow>& companies,
                                                               const CnpjRoot& root)
{
    // A linear search on the exact root text; a row without EMPRESA counts as an empty string.
    const auto found = std::find_if(companies.begin(), companies.end(), [&root](const auto& row) {
        return row.value(QuestionnaireColumns::EMPRESA) == root.text();
    });
    if (found == companies.end())
        return std::nullopt;
    return *found;
}

StoreResult CompanyRecords::readRow(const QString& table, const CnpjRoot& root,
                                    StoredRow& row) const
{
    // The table names the program's own schemas, never data.
    Q_ASSERT(QuestionnaireTables::schema(table));
    QList<StoredRow> rows;
    const StoreResult result =
        readStoredRows(u"Select * from %1 Where Empresa=:pEmpresa"_s.arg(table), root, rows);
    // value(0) gives an empty map when the company has no row, so that case is a success with an
    // empty result. Further rows are dropped.
    row = rows.value(0);
    return result;
}

StoreResult CompanyRecords::readPrintedJustifications(const CnpjRoot& root,
                                                      QList<StoredRow>& rows) const
{
    // The inner join leaves out justifications whose company has no InfCadc row, so the list comes
    // out empty then.
    return readStoredRows(u"Select J.CODERRO, J.JUSTERRO, C.EMPRESA, C.SEDE, C.DVCNPJ, C.RAZAO\n"
                          "From InfJust J Join InfCadc C On C.EMPRESA = J.EMPRESA\n"
                          "Where J.EMPRESA = :pEmpresa Order by J.CODERRO"_s,
                          root, rows);
}

std::optional<QList<CompanyRecords::CompanyRow>>
CompanyRecords::readCompanyRows(const QString& sql, const QVariantMap& params) const
{
    // The list and the backup's list share InfCadc's structure.
    const TableSchema* schema = QuestionnaireTables::schema(QuestionnaireTables::InfCadc);
    QList<CompanyRow> rows;
    const bool read = readRows(m_db, sql, params, [&rows, schema](const SqlStatement& query) {
        CompanyRow row;
        for (int column = 0; column < query.columnCount(); ++column) {
            const QString name = query.columnName(column).toUpper();
            const int index = schema->indexOf(name);
            // A column the schema does not know (index below 0) is rendered as text instead of
            // being dropped.
            const FieldType type = index < 0 ? FieldType::Text : schema->fields.at(index).type;
            row.insert(name, TableJson::valueText(query.value(column), type));
        }
        rows.append(row);
    });
    // Rows read before a failure are discarded, so a partial list cannot pass for the whole.
    if (!read)
        return std::nullopt;
    return rows;
}

StoreResult CompanyRecords::readStoredRows(const QString& sql, const CnpjRoot& root,
                                           QList<StoredRow>& rows) const
{
    rows.clear();
    const bool read = readRows(m_db, sql, rootParameters(root), [&rows](const SqlStatement& query) {
        StoredRow row;
        for (int column = 0; column < query.columnCount(); ++column)
            row.insert(query.columnName(column).toUpper(), query.value(column));
        rows.append(row);
    });
    if (!read)
        return StoreResult::failure(m_db.lastError());
    return StoreResult::success();
}
