#pragma once

#include "core/store/sql/SqlDatabase.h"

// Lays out a store folder: the reference tables generated from the data
// sources, and the questionnaire tables, created empty where missing.
namespace StoreLayout
{

// Reference sources are UTF-8 TSV files named after their table. The first
// line names the columns with their types ("UF:t2", "VALOR" for a number,
// "N:i" for an integer); lines starting with "#index " list the columns of
// an index; every other line is a row.
StoreResult buildReferenceTables(const QString& storeFolder, const QString& sourceFolder,
                                 const QString& key);

// Writes the text files the program reads from the store folder ("SrcReg.dat",
// "srcjust.dat" ...): every "NAME.txt" of the source folder, kept as UTF-8 for
// editing, becomes "NAME.dat" in Windows-1252 with CR LF line ends. A
// character that Windows-1252 cannot hold stops the build instead of turning
// into '?'.
StoreResult writeTextFiles(const QString& storeFolder, const QString& sourceFolder);

// Creates every questionnaire table that does not exist yet; existing ones are
// left as they are, data included.
StoreResult createMissingQuestionnaireTables(const QString& storeFolder, const QString& key);

} // namespace StoreLayout
