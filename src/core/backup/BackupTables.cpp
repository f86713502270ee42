#include "core/backup/BackupTables.h"

#include "core/backup/BackupFiles.h"
#include "formats/archive/TZLBArchive.h"
#include "formats/table/TableJson.h"
#include "formats/table/QuestionnaireTables.h"
#include "core/store/SqlDatabase.h"

BackupTables::BackupTables(SqlDatabase& db) : m_db(db) {}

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
        m_db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.\"%1\"").arg(copy.name));
}

QString BackupTables::load(const QString& archivePath)
{
    drop();
    TZLBArchive archive;
    if (const QString error = archive.openArchive(archivePath); !error.isEmpty())
        return error;
    // Temporary tables in memory: the rows are never written unencrypted to disk.
    m_db.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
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

    // Names come from the program's own schemas; the values are bound.
    const QStringList names = schema.fieldNames();
    QStringList parameters;
    for (int f = 0; f < names.size(); ++f)
        parameters << QStringLiteral(":p%1").arg(f);
    StoreResult created = m_db.exec(QStringLiteral("CREATE TEMP TABLE \"%1\" (%2)")
                                        .arg(copyName, names.join(QStringLiteral(", "))));
    if (!created)
        return created.message;
    SqlStatement insert = m_db.prepare(QStringLiteral("INSERT INTO temp.\"%1\" (%2) VALUES (%3)")
                                           .arg(copyName, names.join(u','), parameters.join(u',')));
    if (!insert.isValid())
        return insert.error();
    for (const QVariantList& row : read.rows) {
        insert.reset();
        for (int f = 0; f < names.size(); ++f)
            insert.bind(QStringLiteral("p%1").arg(f), row.value(f));
        if (StoreResult inserted = insert.run(); !inserted)
            return inserted.message;
    }
    return QString();
}
