#pragma once

#include "formats/table/TableSchema.h"

// The questionnaire tables of the store: structure, file names and the work
// tables that delivery and backup leave in the store folder.
namespace QuestionnaireTables
{

inline const QString InfCadc = QStringLiteral("InfCadc");
inline const QString InfEmpc = QStringLiteral("InfEmpc");
inline const QString InfRegc = QStringLiteral("InfRegc");
inline const QString InfJust = QStringLiteral("InfJust");
inline const QString InfRegc_Imp = QStringLiteral("InfRegc_Imp");
// The history of the company's changes: local, never delivered nor backed up.
inline const QString InfHist = QStringLiteral("InfHist");

// Repair and delivery go through these four, in this order.
const QStringList& questionnaireTables();
// The four plus the previous-year regionalization: the tables a backup carries.
const QStringList& companyTables();
// Those and the history: every table a company owns rows in.
const QStringList& storeTables();

inline const QString dataSuffix = QStringLiteral(".dat");
inline const QString indexSuffix = QStringLiteral(".idx");
inline const QString dataBackupSuffix = QStringLiteral(".dbk");
inline const QString indexBackupSuffix = QStringLiteral(".ibk");
inline const QString jsonSuffix = QStringLiteral(".json");

// Structure of a questionnaire table (case-insensitive name); nullptr when unknown.
const TableSchema* schema(const QString& table);

// Files of the delivery and backup work tables, deleted when the program closes.
const QStringList& workTableFiles();
// Deletes those present in the folder; a file that cannot be deleted is left.
void deleteWorkTableFiles(const QString& storeFolder);

// Builds a schema from a compact field list: "NAME:t8!" is text(8) required,
// "NAME:i" integer, "NAME" number, "V0001..V0059" a run of numbered number fields.
TableSchema schemaFromFieldList(const QString& table, const QString& fieldList,
                                const QList<IndexDef>& indexes);

} // namespace QuestionnaireTables
