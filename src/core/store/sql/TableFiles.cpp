/*
 * Names the two files of a table and creates them so that the data file appears under its final
 * name only when complete. The database is built in a temporary file, then the definition is
 * written, and renaming the data file is the last step.
 */
#include "core/store/sql/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace TableFiles
{

QString dataFile(const QString& folder, const QString& table)
{
    return QDir(folder).filePath(table + QStringLiteral(".dat"));
}

QString indexFile(const QString& folder, const QString& table)
{
    return QDir(folder).filePath(table + QStringLiteral(".idx"));
}

// One half of a pair is enough to count as existing, so create also refuses a lone .idx.
bool exists(const QString& folder, const QString& table)
{
    return QFile::exists(dataFile(folder, table)) || QFile::exists(indexFile(folder, table));
}

StoreResult writeDefinition(const QString& path, const QStringList& statements)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return StoreResult::failure(file.errorString());
    // The write needs no check of its own: QSaveFile remembers a failed write and commit then
    // fails.
    file.write(statements.join(QStringLiteral(";\n")).toUtf8() + ";\n");
    return file.commit() ? StoreResult::success() : StoreResult::failure(file.errorString());
}

StoreResult create(const QString& folder, const TableSchema& schema, const QString& key)
{
    if (exists(folder, schema.name))
        return StoreResult::failure(QStringLiteral("A tabela %1 já existe").arg(schema.name));
    // Built under a temporary name and renamed, so a failure leaves no half table.
    const QString finalData = dataFile(folder, schema.name);
    const QString partialData = finalData + QStringLiteral(".tmp");
    // Clears what an interrupted run left, which would otherwise be opened as an existing
    // database.
    QFile::remove(partialData);
    {
        // The inner scope ends the connection before the file is renamed.
        SqlDatabase db;
        StoreResult r = db.open(partialData, key);
        // A failed open also lands here: r is tested before each statement, so none runs.
        for (const QString& statement : schema.createStatements()) {
            if (!r)
                break;
            r = db.exec(statement);
        }
        if (!r) {
            db.close();
            QFile::remove(partialData);
            return r;
        }
    }
    if (!writeDefinition(indexFile(folder, schema.name), schema.createStatements()) ||
        !QFile::rename(partialData, finalData)) {
        QFile::remove(partialData);
        QFile::remove(indexFile(folder, schema.name));
        return StoreResult::failure(
            QStringLiteral("Não foi possível criar a tabela %1").arg(schema.name));
    }
    return StoreResult::success();
}

} // namespace TableFiles
