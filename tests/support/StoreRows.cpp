/*
 * Selects from a named table the rows whose EMPRESA equals the given root, and returns their count
 * or the first one's values.
 */
#include "StoreRows.h"

namespace StoreRows
{

int count(SqlDatabase& db, const QString& table, const QString& root)
{
    SqlStatement q =
        db.prepare(QStringLiteral("select count(*) from %1 where EMPRESA = :pEmpresa").arg(table));
    q.bind(QStringLiteral("pEmpresa"), root);
    // -1 means the statement gave no row at all; a company without rows gives 0.
    return q.step() == SqlStatement::Step::Row ? q.value(0).toInt() : -1;
}

QVariantMap first(SqlDatabase& db, const QString& table, const QString& root,
                  const QString& condition)
{
    // The condition lands right after the EMPRESA test, so it must bring its own "and" or "order
    // by".
    SqlStatement q = db.prepare(
        QStringLiteral("select * from %1 where EMPRESA = :pEmpresa %2").arg(table, condition));
    q.bind(QStringLiteral("pEmpresa"), root);
    QVariantMap values;
    if (q.step() == SqlStatement::Step::Row) {
        for (int c = 0; c < q.columnCount(); ++c)
            values.insert(q.columnName(c).toUpper(), q.value(c));
    }
    return values;
}

} // namespace StoreRows
