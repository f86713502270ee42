/*
 * Builds the text of a copying insert and binds its values, two steps that must receive the same
 * column list because a placeholder is named after its column's position.
 */
#include "core/store/door/CopiedRows.h"

namespace CopiedRows
{

namespace
{

QString parameter(qsizetype column)
{
    return QStringLiteral(":c%1").arg(column);
}

} // namespace

// A column with a source field selects that field, and one without selects its placeholder:
// sources "A" and "" give "Select A,:c1". The condition is appended after the substitution, so a
// percent sign in it is left alone.
QString insertSelect(const QString& table, const QList<CompanyRecords::CopiedColumn>& columns,
                     const QString& source, const QString& condition)
{
    QStringList names;
    QStringList expressions;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        names << columns[c].name;
        expressions << (columns[c].from.isEmpty() ? parameter(c) : columns[c].from);
    }
    return QStringLiteral("Insert Into %1 (%2) Select %3 from %4 Where Empresa = :pEmpresa")
               .arg(table, names.join(u','), expressions.join(u','), source) +
           condition;
}

bool bind(SqlStatement& statement, const QList<CompanyRecords::CopiedColumn>& columns,
          const CnpjRoot& root)
{
    bool bound = statement.bind(QStringLiteral("pEmpresa"), root.text());
    for (qsizetype c = 0; bound && c < columns.size(); ++c) {
        if (columns[c].from.isEmpty())
            bound = statement.bind(parameter(c), columns[c].value);
    }
    return bound;
}

QString archiveTable(const QString& name)
{
    return QStringLiteral("temp.\"%1\"").arg(name);
}

} // namespace CopiedRows
