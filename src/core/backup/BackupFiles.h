#pragma once

#include "core/store/door/TableCopies.h"

#include <QString>
#include <QStringList>

// Names shared by the backup and its restore. Next year's edition reads the
// archives, so the names and their order do not change.
namespace BackupFiles
{

// The five tables and their copies' names, in archive order
// ("BkpRstInfregc_Imp" keeps its lower-case r).
const QList<TableCopies::Copy>& copies();
// The copy of a store table ("BkpRstInfCadc" for "InfCadc").
QString copyName(const QString& table);
// The 15 entries in order: .dat, .json and .idx of each copy.
const QStringList& entryNames();
// "BkpQovCom" + the year's last two digits + "_" + root + ".dat".
QString archiveName(const QString& year, const CnpjRoot& root);
// The file dialog's pattern for the year's archives ("BkpQovCom23*.dat").
QString archivePattern(const QString& year);
// Whether a file's name is an archive's of any year ("BkpQovCom??_*.dat"),
// the rule a file manager also opens them by.
bool isArchiveName(const QString& fileName);
// .dat, .idx and .json: what a copy leaves in the store folder.
const QStringList& scratchSuffixes();
// The copies' .dat, .idx and .json files left in the store folder.
void removeScratchFiles(const QString& storeFolder);

} // namespace BackupFiles
