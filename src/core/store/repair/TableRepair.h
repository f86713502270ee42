#pragma once

#include "core/store/sql/SqlDatabase.h"
#include "formats/table/TableSchema.h"

// Repair of one table's file pair in the store folder. The table must not be
// attached to any connection while it runs.
namespace TableRepair
{

struct Rebuilt {
    StoreResult result;
    // The rows could not all be read in one pass; they were salvaged.
    bool damaged = false;
    // Rows of the damaged table that could not be read; -1 when unknown.
    qint64 unreadableRows = 0;
    // The damaged original, kept beside the store under a dated name.
    QString damagedCopy;
};

// Rewrites the table into a fresh file from every row it can read (a
// damaged table range by range, skipping pages that fail), indexes rebuilt
// from those rows, and rewrites T.idx from the table's definition. The
// previous files stay beside them as T.dbk and T.ibk; a damaged original is
// also copied to T_danificado_<date-time>.dat, which the program never
// deletes. When anything fails, the table's files stay as they were.
Rebuilt rebuild(const QString& folder, const TableSchema& schema, const QString& key);

// Fails when another program holds the table's file with a write lock that
// does not clear within the connection's wait: its files cannot be replaced.
StoreResult checkNotHeld(const QString& folder, const QString& table, const QString& key);

// Puts a repair that was cut short (killed, power lost) back into a whole
// table: before its files were moved, the part-built copy is dropped; after
// the table was moved aside, the previous files come back; after the fresh
// table was moved in, its definition follows it. True when anything was done.
bool recoverInterrupted(const QString& folder, const QString& table);

} // namespace TableRepair
