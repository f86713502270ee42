#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/sql/SqlDatabase.h"

// The copy of a company's previous-year regionalization from the reference
// table Infregc_Imp_sel into its InfRegc_Imp row of the survey year, with the
// statements prepared once: the layout import copies it for every line.
class RegionalizationCopy
{
public:
    RegionalizationCopy(SqlDatabase& db, const QList<CompanyRecords::CopiedColumn>& columns);

    // The first statement that could not be prepared; success when all were.
    StoreResult prepared() const;
    // Replaces the company's row when the reference has one (copied is then
    // true); within the caller's transaction or savepoint.
    StoreResult run(const CnpjRoot& root, bool& copied);

private:
    QList<CompanyRecords::CopiedColumn> m_columns;
    SqlStatement m_found;
    SqlStatement m_remove;
    SqlStatement m_insert;
};
