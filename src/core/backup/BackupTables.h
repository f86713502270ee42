#pragma once

#include <QString>

class BackupArchive;
class CompanyRecords;

// The rows of a backup archive as tables of the connection (BkpRstInfCadc …),
// which the copy into the store reads. The tables are temporary: they live in
// memory on this connection and are dropped with the object.
class BackupTables
{
public:
    explicit BackupTables(CompanyRecords& records);
    ~BackupTables();
    BackupTables(const BackupTables&) = delete;
    BackupTables& operator=(const BackupTables&) = delete;

    // The engine's message, or empty when the five tables are loaded. Nothing
    // is left behind on failure.
    QString load(const BackupArchive& archive);

private:
    void drop();

    CompanyRecords& m_records;
};
