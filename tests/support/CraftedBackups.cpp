/*
 * Derives altered backup archives from an existing one. rebuild unpacks the source into a
 * temporary folder and packs a new archive entry by entry, in the order of
 * BackupFiles::entryNames(); withRegistration edits one table in memory and hands the new bytes to
 * rebuild. The archive calls return an error text, so a non-empty result becomes false.
 */
#include "CraftedBackups.h"

#include "core/backup/BackupFiles.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace CraftedBackups
{

bool rebuild(const QString& archive, const QString& target, const QString& entry,
             const std::optional<QByteArray>& content)
{
    TZLBArchive source;
    QTemporaryDir entries;
    if (!source.openArchive(archive).isEmpty() || !source.extractAll(entries.path()).isEmpty())
        return false;
    QFile::remove(target);
    TZLBArchive out;
    if (!out.createArchive(target).isEmpty())
        return false;
    for (const QString& name : BackupFiles::entryNames()) {
        const QString file = QDir(entries.path()).filePath(name);
        // Only a missing content drops the entry; an empty byte array keeps it with zero bytes.
        if (name == entry && !content)
            continue;
        if (name == entry) {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(*content) != content->size())
                return false;
        }
        if (!out.addFile(file).isEmpty())
            return false;
    }
    return true;
}

bool withRegistration(const QString& archive, const QString& target, const QString& root,
                      const QString& field, const QString& value)
{
    const QString entry = QStringLiteral("BkpRstInfCadc.json");
    TZLBArchive source;
    QByteArray json;
    // The entry's place in entryNames() serves as its index in the archive, so the source must
    // hold its entries in that same order.
    if (!source.openArchive(archive).isEmpty() ||
        !source.readEntry(int(BackupFiles::entryNames().indexOf(entry)), json).isEmpty())
        return false;
    const TableSchema& schema = *QuestionnaireTables::schema(QuestionnaireTables::InfCadc);
    TableJson::ReadResult read = TableJson::fromBytes(json, schema.fields);
    const int company = schema.indexOf(QStringLiteral("EMPRESA"));
    const int changed = schema.indexOf(field);
    if (!read.error.isEmpty() || changed < 0)
        return false;
    // A root that matches no row changes nothing, and the archive is still written.
    for (QVariantList& row : read.rows) {
        if (row.at(company).toString() == root)
            row[changed] = value;
    }
    return rebuild(archive, target, entry,
                   TableJson::toBytes(read.tableName, schema.fields, read.rows));
}

} // namespace CraftedBackups
