#pragma once

#include "core/store/sql/SqlDatabase.h"

#include <QString>
#include <QStringList>

// Opens the store's files on one connection: the reference file as main and
// every questionnaire table attached by name. The program's store opens its
// connection this way, and so does work that runs on a thread of its own.
namespace StoreConnection
{

inline const QString referenceFile = QStringLiteral("Referencia");
// The store's data files, the reference file first, present or not.
QStringList dataFiles(const QString& storeFolder);
// What the user is told when another program keeps a table locked.
QString inUseMessage(const QString& table);

// Fails, with the message the user is given, when the folder cannot be read or
// when not one file takes the password. Files that fail one by one stay
// unattached: the data sets over them fail later with their own message.
StoreResult open(SqlDatabase& db, const QString& storeFolder, const QString& tablePassword);

// As open, but every table must open: work that writes on a connection of its
// own is not started over a table that another program holds, nor without one.
StoreResult openEveryTable(SqlDatabase& db, const QString& storeFolder,
                           const QString& tablePassword);

} // namespace StoreConnection
