#pragma once

#include "core/store/door/CompanyRecords.h"
#include "formats/archive/BackupCompany.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The rows of a backup archive's five JSON entries (BkpRstInfCadc …), read
// once from the file and kept in memory. The table files inside the archive
// come from outside the store and are never opened.
class BackupArchive
{
public:
    // A registration row of the archive, as the selection lists it and with
    // the keys that decide whether it can be taken in.
    struct Company {
        CompanyRecords::CompanyRow row;
        BackupCompany::Keys keys;
        std::optional<CnpjRoot> root; // when the keys are a stored company's
    };

    // The archive's message, or the reason its JSON entries cannot be used;
    // empty when the five tables are read.
    QString read(const QString& path);

    // The file's name, as the history tells where a company came from.
    const QString& fileName() const { return m_fileName; }
    // A copy's rows, in its schema's field order.
    QList<QVariantList> rows(const QString& copyName) const { return m_rows.value(copyName); }
    // Every registration row, in the archive's order.
    const QList<Company>& companies() const { return m_companies; }
    // The company's first registration row, keyed by upper-case field name.
    QVariantMap registration(const CnpjRoot& root) const;

    // "A cópia de segurança está danificada: o arquivo " + entry + " " + reason.
    static QString damaged(const QString& entry, const QString& reason);

private:
    QString readTable(const QString& copyName, const QString& table, const QByteArray& json);

    QString m_fileName;
    QHash<QString, QList<QVariantList>> m_rows;
    QList<Company> m_companies;
    QHash<QString, qsizetype> m_firstRow; // root -> its first registration row
};
