#include "core/store/repair/TableRepair.h"

#include "core/store/sql/TableFiles.h"
#include "core/store/sql/Transaction.h"
#include "formats/common/Clock.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFile>
#include <limits>
#include <optional>

namespace TableRepair
{

namespace
{

const QString previousSchema = QStringLiteral("previous");

QString backupOf(const QString& folder, const QString& table, const QString& suffix)
{
    return TableFiles::dataFile(folder, table).chopped(QuestionnaireTables::dataSuffix.size()) +
           suffix;
}

// Reads a damaged table's rows range by range, in their stored order, and
// steps over the pages that cannot be read. The reader stays outside any
// transaction: SQLCipher leaves a file unreadable after a page fails until
// its read ends, so every read is short and ends before the next.
class RowSalvage
{
public:
    RowSalvage(SqlDatabase& reader, SqlDatabase& writer, const TableSchema& schema)
        : m_schema(schema)
    {
        const QString columns = schema.fieldNames().join(u',');
        QStringList values;
        for (int i = 0; i < schema.fields.size(); ++i)
            values << QStringLiteral(":v%1").arg(i);
        m_read = reader.prepare(
            QStringLiteral("SELECT rowid, %2 FROM %1 WHERE rowid >= :from ORDER BY rowid")
                .arg(schema.name, columns));
        m_probe = reader.prepare(
            QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= :from ORDER BY rowid LIMIT 1")
                .arg(schema.name));
        m_insert = writer.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(schema.name, columns, values.join(u',')));
    }

    // The rows copied to the writer; a failure only when it cannot take them.
    StoreResult run()
    {
        for (const SqlStatement* statement : {&m_read, &m_probe, &m_insert}) {
            if (!statement->isValid())
                return statement->failure();
        }
        qint64 from = std::numeric_limits<qint64>::min();
        for (;;) {
            m_read.reset();
            m_read.bind(QStringLiteral("from"), from);
            SqlStatement::Step step;
            while ((step = m_read.step()) == SqlStatement::Step::Row) {
                m_insert.reset();
                for (int i = 0; i < m_schema.fields.size(); ++i)
                    m_insert.bind(QStringLiteral("v%1").arg(i), m_read.value(i + 1));
                if (StoreResult r = m_insert.run(); !r)
                    return r;
                ++m_copied;
                from = m_read.value(0).toLongLong() + 1;
            }
            m_read.reset();
            if (step == SqlStatement::Step::Done)
                return StoreResult::success();
            const std::optional<qint64> next = firstReadableAfter(from);
            if (!next)
                return StoreResult::success();
            from = *next;
        }
    }

    qint64 copied() const { return m_copied; }

private:
    bool readableFrom(qint64 from)
    {
        m_probe.reset();
        m_probe.bind(QStringLiteral("from"), from);
        const bool readable = m_probe.step() != SqlStatement::Step::Error;
        m_probe.reset();
        return readable;
    }

    // Reading from `bad` fails: the first start after it that reads, found by
    // doubling the stride and then halving back to the damaged range's end.
    std::optional<qint64> firstReadableAfter(qint64 bad)
    {
        qint64 stride = 1;
        qint64 good = 0;
        for (;;) {
            if (stride > std::numeric_limits<qint64>::max() - bad)
                return std::nullopt;
            if (readableFrom(bad + stride)) {
                good = bad + stride;
                break;
            }
            bad += stride;
            stride *= 2;
        }
        while (good - bad > 1) {
            const qint64 middle = bad + (good - bad) / 2;
            (readableFrom(middle) ? good : bad) = middle;
        }
        return good;
    }

    const TableSchema& m_schema;
    SqlStatement m_read;
    SqlStatement m_probe;
    SqlStatement m_insert;
    qint64 m_copied = 0;
};

// How many rows the damaged table had, from the first of its indexes that
// can still be counted; nothing when none can.
std::optional<qint64> storedRowCount(SqlDatabase& reader, const TableSchema& schema)
{
    for (const IndexDef& index : schema.indexes) {
        SqlStatement count = reader.prepare(
            QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2").arg(schema.name, index.name));
        if (count.step() == SqlStatement::Step::Row)
            return count.value(0).toLongLong();
    }
    return std::nullopt;
}

// Fills the fresh table with every row of the original that can be read.
StoreResult salvageRows(SqlDatabase& db, const QString& originalPath, const TableSchema& schema,
                        const QString& key, Rebuilt& rebuilt)
{
    SqlDatabase reader;
    if (StoreResult r = reader.open(originalPath, key); !r)
        return r;
    RowSalvage salvage(reader, db, schema);
    if (StoreResult r = salvage.run(); !r)
        return r;
    const std::optional<qint64> stored = storedRowCount(reader, schema);
    rebuilt.unreadableRows = stored ? std::max<qint64>(0, *stored - salvage.copied()) : -1;
    return StoreResult::success();
}

// Copies the rows in their stored order into a fresh file keyed like the
// original; the indexes are created after the rows, so they are built from
// them. When the rows cannot be read in one pass they are salvaged.
StoreResult writeFreshTable(const QString& freshPath, const QString& originalPath,
                            const TableSchema& schema, const QString& key, Rebuilt& rebuilt)
{
    SqlDatabase db;
    if (StoreResult r = db.open(freshPath, key); !r)
        return r;
    if (StoreResult r = db.attach(originalPath, previousSchema, key); !r)
        return r;
    const QStringList statements = schema.createStatements();
    const QString columns = schema.fieldNames().join(u',');
    StoreResult r = db.exec(statements.first());
    if (r && !db.exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 ORDER BY rowid")
                          .arg(schema.name, columns, previousSchema))) {
        rebuilt.damaged = true;
        db.detach(previousSchema);
        // The failed copy left the fresh table empty.
        Transaction transaction(db);
        r = salvageRows(db, originalPath, schema, key, rebuilt);
        if (r)
            r = transaction.commit();
    }
    for (qsizetype i = 1; r && i < statements.size(); ++i)
        r = db.exec(statements[i]);
    if (!r)
        return r;
    SqlStatement check = db.prepare(QStringLiteral("PRAGMA main.integrity_check"));
    if (check.step() != SqlStatement::Step::Row ||
        check.value(0).toString() != QStringLiteral("ok"))
        return StoreResult::failure(check.isValid() ? check.value(0).toString() : check.error());
    return rebuilt.damaged ? StoreResult::success() : db.detach(previousSchema);
}

// Renames in order; when one fails the earlier ones are undone.
bool renameAll(const QList<std::pair<QString, QString>>& moves)
{
    for (qsizetype i = 0; i < moves.size(); ++i) {
        if (QFile::rename(moves[i].first, moves[i].second))
            continue;
        for (qsizetype j = i - 1; j >= 0; --j)
            QFile::rename(moves[j].second, moves[j].first);
        return false;
    }
    return true;
}

} // namespace

Rebuilt rebuild(const QString& folder, const TableSchema& schema, const QString& key)
{
    Rebuilt rebuilt;
    using namespace QuestionnaireTables;
    const QString data = TableFiles::dataFile(folder, schema.name);
    const QString index = TableFiles::indexFile(folder, schema.name);
    const QString freshData = data + QStringLiteral(".tmp");
    const QString freshIndex = index + QStringLiteral(".tmp");
    const auto discardFresh = [&] {
        QFile::remove(freshData);
        QFile::remove(freshData + QStringLiteral("-journal"));
        QFile::remove(freshIndex);
    };
    discardFresh();
    rebuilt.result = writeFreshTable(freshData, data, schema, key, rebuilt);
    if (rebuilt.result)
        rebuilt.result = TableFiles::writeDefinition(freshIndex, schema.createStatements());
    if (!rebuilt.result) {
        discardFresh();
        return rebuilt;
    }
    const QString dataBackup = backupOf(folder, schema.name, dataBackupSuffix);
    const QString indexBackup = backupOf(folder, schema.name, indexBackupSuffix);
    QFile::remove(dataBackup);
    QFile::remove(indexBackup);
    QList<std::pair<QString, QString>> moves{{data, dataBackup}};
    if (QFile::exists(index))
        moves.append({index, indexBackup});
    moves.append({{freshData, data}, {freshIndex, index}});
    if (!renameAll(moves)) {
        discardFresh();
        rebuilt.result = StoreResult::failure(
            QStringLiteral("Não foi possível substituir os arquivos da tabela %1")
                .arg(schema.name));
        return rebuilt;
    }
    // The damaged original stays beside the store for good: what could not be
    // read from it may still be recovered by other means.
    if (rebuilt.damaged) {
        const QString kept =
            QStringLiteral("%1_danificado_%2%3")
                .arg(data.chopped(dataSuffix.size()),
                     Clock::now().toString(QStringLiteral("yyyyMMdd-HHmmss")), dataSuffix);
        if (QFile::exists(kept) || !QFile::copy(dataBackup, kept))
            rebuilt.result = StoreResult::failure(
                QStringLiteral("Não foi possível guardar a tabela danificada %1").arg(schema.name));
        else
            rebuilt.damagedCopy = kept;
    }
    return rebuilt;
}

StoreResult checkNotHeld(const QString& folder, const QString& table, const QString& key)
{
    SqlDatabase probe;
    if (StoreResult r = probe.open(TableFiles::dataFile(folder, table), key); !r)
        return r;
    // Taking the write lock waits for another holder as every write does.
    if (StoreResult r = probe.exec(QStringLiteral("BEGIN IMMEDIATE")); !r)
        return r;
    return probe.exec(QStringLiteral("ROLLBACK"));
}

bool recoverInterrupted(const QString& folder, const QString& table)
{
    using namespace QuestionnaireTables;
    const QString data = TableFiles::dataFile(folder, table);
    const QString index = TableFiles::indexFile(folder, table);
    const QString freshData = data + QStringLiteral(".tmp");
    const QString freshIndex = index + QStringLiteral(".tmp");
    const QString dataBackup = backupOf(folder, table, dataBackupSuffix);
    const QString indexBackup = backupOf(folder, table, indexBackupSuffix);
    bool recovered = false;
    if (!QFile::exists(data)) {
        // Cut short after the table was moved aside: the previous files are whole.
        if (!QFile::exists(dataBackup) || !QFile::rename(dataBackup, data))
            return false;
        if (!QFile::exists(index))
            QFile::rename(indexBackup, index);
        recovered = true;
    } else if (!QFile::exists(index) && !QFile::exists(freshData)) {
        // Cut short after the fresh table was moved in: its definition follows it.
        recovered = QFile::rename(QFile::exists(freshIndex) ? freshIndex : indexBackup, index);
    }
    // A fresh table not moved in is only a part-built copy.
    for (const QString& partial : {freshData, freshData + QStringLiteral("-journal"), freshIndex})
        recovered = QFile::remove(partial) || recovered;
    return recovered;
}

} // namespace TableRepair
