#pragma once

#include "SqlDatabase.h"
#include "TableSchema.h"

// Repair of one table's file pair in the store folder. The table must not be
// attached to any connection while it runs.
namespace TableRepair
{

// Rewrites the table into a fresh file from the rows it can read, indexes
// rebuilt from those rows, and rewrites T.idx from the table's definition.
// The previous files stay beside them as T.dbk and T.ibk. When any row
// cannot be read, or anything else fails, the table's files stay as they were.
StoreResult rebuild(const QString& folder, const TableSchema& schema, const QString& key);

// A repair cut short between its renames leaves T.dbk without T.dat: puts the
// previous files back so the data is not lost. True when it did.
bool restoreInterrupted(const QString& folder, const QString& table);

} // namespace TableRepair
