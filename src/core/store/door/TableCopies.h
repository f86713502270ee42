#pragma once

#include "core/store/sql/SqlDatabase.h"
#include "formats/common/Cnpj.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// Removes folder/<copy name><suffix> for every copy and suffix; a missing file is fine.
void removeFiles(const QString& storeFolder, const QList<Copy>& copies,
                 const QStringList& suffixes);

// The copies attached on a connection of their own, where an operation reduces
// them to its companies and reads them out; nothing done here reaches the store.
class Attached
{
public:
    // Opens on no main file and attaches every copy; false when a copy is
    // missing (attaching it would create it empty) or does not open.
    bool attach(const QString& storeFolder, const QList<Copy>& copies, const QString& key);
    void close();

    // Deletes every row whose company is not one of the roots (rows without a
    // company included); every root is a bound parameter. The first failing
    // copy's result, its store table in failedTable.
    StoreResult keepOnly(const QList<CnpjRoot>& roots, QString* failedTable = nullptr);
    // Writes folder/<copy name>.json of each copy, rows in the order of the
    // table's key; the message on failure, else empty.
    QString writeJson(const QString& folder);

    // Rebuilds the indexes and compacts the pages of every copy, in place.
    void rebuild();
    // Every copy passes the engine's integrity check.
    bool intact();
    // The rows of the table's copy that hold a company; none when the first
    // such row is not of the year; nothing when the copy cannot be read.
    std::optional<qint64> companyRowCount(const QString& table, const QString& year);

private:
    SqlDatabase m_db;
    QList<Copy> m_copies;
};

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
