#pragma once

#include "core/store/SqlDatabase.h"

#include <QList>
#include <QString>
#include <QStringList>

// Work copies of questionnaire tables (delivery, backup): a file copy of a
// store table's pair under another name, attached on the operation's own
// connection, reduced to some companies and written out as table JSON.
namespace TableCopies
{

struct Copy {
    QString table; // the store table ("InfCadc"), also the table's name inside the copy
    QString name;  // the copy's file and schema name ("GInfCadc")
};

struct CopyFailure {
    enum Kind { None, MissingTable, NotCopied } kind = None;
    QString path; // the missing store file or the copy that could not be written
    explicit operator bool() const { return kind != None; }
};

// Copies each table's .dat, then each table's .idx, over any earlier copy.
CopyFailure copyFiles(const QString& storeFolder, const QList<Copy>& copies);

// Opens db on no main file and attaches every copy; false when a copy is
// missing (attaching it would create it empty) or does not open.
bool attach(SqlDatabase& db, const QString& storeFolder, const QList<Copy>& copies,
            const QString& key);

// Deletes every row whose company is not one of the roots (rows without a
// company included); every root is a bound parameter. The first failing
// copy's result.
StoreResult keepOnly(SqlDatabase& db, const QList<Copy>& copies, const QStringList& roots,
                     QString* failedTable = nullptr);

// Writes folder/<copy name>.json of each attached copy; the message on failure, else empty.
QString writeJson(SqlDatabase& db, const QList<Copy>& copies, const QString& folder);

// Removes folder/<copy name><suffix> for every copy and suffix; a missing file is fine.
void removeFiles(const QString& storeFolder, const QList<Copy>& copies,
                 const QStringList& suffixes);

// Removes the given scratch files on every way out of the scope that owns it.
class Cleanup
{
public:
    Cleanup(QString storeFolder, QList<Copy> copies, QStringList suffixes)
        : m_folder(std::move(storeFolder)), m_copies(std::move(copies)),
          m_suffixes(std::move(suffixes))
    {
    }
    ~Cleanup() { removeFiles(m_folder, m_copies, m_suffixes); }
    Cleanup(const Cleanup&) = delete;
    Cleanup& operator=(const Cleanup&) = delete;

private:
    QString m_folder;
    QList<Copy> m_copies;
    QStringList m_suffixes;
};

} // namespace TableCopies
