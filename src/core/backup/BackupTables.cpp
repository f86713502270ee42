#include "core/backup/BackupTables.h"

#include "core/backup/BackupFiles.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/table/QuestionnaireTables.h"
#include "formats/table/TableJson.h"

BackupTables::BackupTables(CompanyRecords& records) : m_records(records) {}

QString BackupTables::damaged(const QString& entry, const QString& reason)
{
    return QStringLiteral("A cópia de segurança está danificada: o arquivo %1 %2")
        .arg(entry, reason);
}

BackupTables::~BackupTables()
{
    drop();
}

void BackupTables::drop()
{
    for (const TableCopies::Copy& copy : BackupFiles::copies())
        m_records.dropArchiveTable(copy.name);
}

QString BackupTables::load(const QString& archivePath)
{
    drop();
    TZLBArchive archive;
    if (const QString error = archive.openArchive(archivePath); !error.isEmpty())
        return error;
    for (const TableCopies::Copy& copy : BackupFiles::copies()) {
        const QString entry = copy.name + QuestionnaireTables::jsonSuffix;
        int index = -1;
        for (int i = 0; i < archive.entries().size() && index < 0; ++i) {
            if (archive.entries().at(i).name.compare(entry, Qt::CaseInsensitive) == 0)
                index = i;
        }
        QString error;
        if (index < 0) {
            error = damaged(entry, QStringLiteral("não foi encontrado."));
        } else {
            QByteArray json;
            error = archive.readEntry(index, json);
            if (error.isEmpty())
                error = loadTable(copy.name, copy.table, json);
        }
        if (!error.isEmpty()) {
            drop();
            return error;
        }
    }
    return QString();
}

QString BackupTables::loadTable(const QString& copyName, const QString& table,
                                const QByteArray& json)
{
    const QString entry = copyName + QuestionnaireTables::jsonSuffix;
    const TableSchema& schema = *QuestionnaireTables::schema(table);
    const TableJson::ReadResult read = TableJson::fromBytes(json, schema.fields);
    if (!read.error.isEmpty())
        return damaged(entry, QStringLiteral("não pôde ser lido (%1).").arg(read.error));
    if (read.tableName.compare(copyName, Qt::CaseInsensitive) != 0)
        return damaged(entry, QStringLiteral("não contém a tabela %1.").arg(copyName));

    if (StoreResult loaded = m_records.loadArchiveTable(copyName, schema, read.rows); !loaded)
        return loaded.message;
    return QString();
}
