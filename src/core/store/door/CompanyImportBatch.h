#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/door/RegionalizationCopy.h"
#include "core/store/sql/SqlDatabase.h"

#include <QVariantList>
#include <array>
#include <memory>

class Transaction;

// The layout import's writes through the door: each company's rows of
// InfCadc, InfEmpc and InfRegc and its previous-year regionalization as one
// step (a savepoint of its own), in batches of many companies committed
// together. The statements are prepared once and the rows bound by
// position: hundreds of values make a row, and thousands of rows a file.
class CompanyImportBatch
{
public:
    enum Table { Cad, Emp, Reg, TableCount };

    explicit CompanyImportBatch(CompanyRecords& records);
    ~CompanyImportBatch();
    CompanyImportBatch(const CompanyImportBatch&) = delete;
    CompanyImportBatch& operator=(const CompanyImportBatch&) = delete;

    static const TableSchema& schema(Table table);

    // The first statement that could not be prepared; success when all were.
    StoreResult prepared() const;

    // Whether the company has its registration row; the failure otherwise.
    StoreResult isRegistered(const CnpjRoot& root, bool& registered);

    // Starts the company's step, and a batch when none is open.
    StoreResult beginCompany();
    // The values in the table's field order; a text longer than its field is
    // kept as the table would keep it.
    StoreResult insert(Table table, const QVariantList& row);
    StoreResult copyPreviousRegionalization(const CnpjRoot& root);
    StoreResult endCompany();
    // Takes back what the company's step wrote.
    void undoCompany();
    // A failure can make the engine roll the whole batch back by itself (a
    // full disk, an I/O error): true when it did; the batch is then over and
    // the next step starts a new one.
    bool batchLost();
    // Commits the batch in progress; success when none is open. The batch is
    // over either way.
    StoreResult commit();

private:
    SqlDatabase& m_db;
    std::array<SqlStatement, TableCount> m_inserts;
    SqlStatement m_registered;
    SqlStatement m_savepoint;
    SqlStatement m_release;
    SqlStatement m_rollback;
    RegionalizationCopy m_regionalization;
    std::unique_ptr<Transaction> m_batch;
};
