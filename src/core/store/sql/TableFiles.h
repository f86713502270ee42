#pragma once

#include "core/store/sql/SqlDatabase.h"
#include "formats/table/TableSchema.h"

// A table is a pair of files in the store folder: T.dat (the encrypted table
// and its indexes) and T.idx (the statements that define it).
namespace TableFiles
{

QString dataFile(const QString& folder, const QString& table);
QString indexFile(const QString& folder, const QString& table);
bool exists(const QString& folder, const QString& table);

// Writes the definition file (.idx): the statements, each ended by ";".
StoreResult writeDefinition(const QString& path, const QStringList& statements);

// Creates the pair for an empty table. Refuses when either file exists, so a
// table with data is never overwritten.
StoreResult create(const QString& folder, const TableSchema& schema, const QString& key);

} // namespace TableFiles
