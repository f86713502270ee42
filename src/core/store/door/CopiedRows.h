#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/sql/SqlDatabase.h"

// The statement that copies a company's rows from one table into another,
// column by column: the source's field, or a bound value.
namespace CopiedRows
{

// "Insert Into table (…) Select … from source Where Empresa = :pEmpresa" and
// the further condition. Table and field names are the program's own.
QString insertSelect(const QString& table, const QList<CompanyRecords::CopiedColumn>& columns,
                     const QString& source, const QString& condition = QString());
// Binds the company and the columns' values.
bool bind(SqlStatement& statement, const QList<CompanyRecords::CopiedColumn>& columns,
          const CnpjRoot& root);

// An archive's table on the connection.
QString archiveTable(const QString& name);

} // namespace CopiedRows
