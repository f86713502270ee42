#pragma once

#include <QString>

class CompanyRecords;

// The rows of a backup archive as tables of the connection (BkpRstInfCadc …),
// read from the archive's JSON entries by the table JSON reader. The table
// files inside the archive come from outside the store and are never opened.
// The tables are temporary: they live in memory on this connection and are
// dropped with the object.
class BackupTables
{
public:
    explicit BackupTables(CompanyRecords& records);
    ~BackupTables();
    BackupTables(const BackupTables&) = delete;
    BackupTables& operator=(const BackupTables&) = delete;

    // The archive's message, or the reason its JSON entries cannot be used;
    // empty when the five tables are loaded. Nothing is left behind on failure.
    QString load(const QString& archivePath);

    // "A cópia de segurança está danificada: o arquivo " + entry + " " + reason.
    static QString damaged(const QString& entry, const QString& reason);

private:
    QString loadTable(const QString& copyName, const QString& table, const QByteArray& json);
    void drop();

    CompanyRecords& m_records;
};
