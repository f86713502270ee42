/*
 * Lends an archive's rows to the connection as tables for as long as the object lives. load fills
 * one table per copy and drops them all again if one fails; the destructor does the same at the
 * end.
 */
#include "core/backup/BackupTables.h"

#include "core/backup/BackupArchive.h"
#include "core/backup/BackupFiles.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/table/QuestionnaireTables.h"

BackupTables::BackupTables(CompanyRecords& records) : m_records(records) {}

BackupTables::~BackupTables()
{
    drop();
}

void BackupTables::drop()
{
    for (const TableCopies::Copy& copy : BackupFiles::copies())
        m_records.dropArchiveTable(copy.name);
}

QString BackupTables::load(const BackupArchive& archive)
{
    // Clears tables left by an earlier load, so each load starts afresh.
    drop();
    for (const TableCopies::Copy& copy : BackupFiles::copies()) {
        if (StoreResult loaded = m_records.loadArchiveTable(
                copy.name, *QuestionnaireTables::schema(copy.table), archive.rows(copy.name));
            !loaded) {
            drop();
            return loaded.message;
        }
    }
    return QString();
}
