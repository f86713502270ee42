/*
 * Writes and reads the change history kept in InfHist. Entries are appended in the order given, so
 * the row number serves as their sequence, both for listing the newest first and for finding what
 * came after the last package. Single events go through the same writer as field changes. Writing
 * opens no transaction, so a caller that needs the entries to stand or fall with its own changes
 * must provide one.
 */
#include "core/store/door/CompanyRecords.h"

#include "core/app/MachineIdentity.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/common/Clock.h"

using namespace Qt::StringLiterals;

namespace
{

// The width is fixed, and parsedTime reads by these positions: a change here must be made there
// too.
const QString timeFormat = u"yyyy-MM-dd HH:mm:ss.zzz"_s;

// The numbered parameters are bound by number in recordChanges, so a reordered column needs the
// matching change there.
const QString insertEntry =
    u"INSERT INTO InfHist (EMPRESA, DATAHORA, TIPO, TABELA, CAMPO, ANTES, DEPOIS, NOMEMAQ, "
    "ORIGEM) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"_s;

// history() reads these columns by index, from rowid at 0 to ORIGEM at 8.
const QString selectEntries =
    u"SELECT rowid, DATAHORA, TIPO, TABELA, CAMPO, ANTES, DEPOIS, NOMEMAQ, ORIGEM FROM InfHist "
    "WHERE EMPRESA = :pEmpresa AND rowid > :pDepois ORDER BY rowid DESC"_s;

const QString lastPackage =
    u"SELECT max(rowid) FROM InfHist WHERE EMPRESA = :pEmpresa AND TIPO = :pTipo"_s;

// By position: QDateTime::fromString costs more than the rest of a line read.
QDateTime parsedTime(const QString& text)
{
    // The hour, for example, takes two characters from position 11 and the milliseconds three from
    // 20. A part beyond the end of the text reads as 0, so an empty text gives an invalid date,
    // not an error.
    const auto number = [&text](int from, int size) {
        return QStringView(text).mid(from, size).toInt();
    };
    return QDateTime(QDate(number(0, 4), number(5, 2), number(8, 2)),
                     QTime(number(11, 2), number(14, 2), number(17, 2), number(20, 3)));
}

// A null has to stay null: toString() alone would turn it into a string, and a missing value could
// no longer be told from an empty one.
QVariant textOrNull(const QVariant& value)
{
    return value.isNull() ? QVariant() : QVariant(value.toString());
}

} // namespace

const QString& CompanyRecords::historyMachine()
{
    // The network look-up behind it is too slow for every field left.
    static const QString machine = MachineIdentity::current();
    return machine;
}

// An empty list succeeds without touching the table. The first failed insert ends the loop, and
// the entries before it stay unless the caller rolls them back.
StoreResult CompanyRecords::recordChanges(const CnpjRoot& root, QList<HistoryEntry> entries)
{
    if (entries.isEmpty())
        return StoreResult::success();
    SqlStatement insert = m_db.prepare(insertEntry);
    if (!insert.isValid())
        return insert.failure();
    // The time is taken once, so entries of one call that bring no time of their own share the
    // same stamp. Entries that carry a time or a machine keep theirs.
    const QDateTime now = Clock::now();
    for (HistoryEntry& entry : entries) {
        insert.reset();
        insert.bindAt(1, root.text());
        insert.bindAt(2, (entry.time.isValid() ? entry.time : now).toString(timeFormat));
        // The kind is stored as one letter, the character value of the enumerator; those values
        // are therefore part of the stored data.
        insert.bindAt(3, QString(QChar::fromLatin1(char(entry.kind))));
        insert.bindAt(4, entry.table);
        insert.bindAt(5, entry.field);
        insert.bindAt(6, textOrNull(entry.before));
        insert.bindAt(7, textOrNull(entry.after));
        insert.bindAt(8, entry.machine.isEmpty() ? historyMachine() : entry.machine);
        insert.bindAt(9, entry.origin);
        if (StoreResult r = insert.run(); !r)
            return r;
    }
    return StoreResult::success();
}

StoreResult CompanyRecords::recordEvent(const CnpjRoot& root, HistoryEntry::Kind kind,
                                        const QString& origin)
{
    HistoryEntry entry;
    entry.kind = kind;
    entry.origin = origin;
    return recordChanges(root, {entry});
}

// For callers without an open store: a local connection is opened for this one entry, and a failed
// open is returned as the result.
StoreResult CompanyRecords::recordEvent(const QString& storeFolder, const QString& tablePassword,
                                        const CnpjRoot& root, HistoryEntry::Kind kind,
                                        const QString& origin)
{
    SqlDatabase db;
    if (StoreResult opened = StoreConnection::open(db, storeFolder, tablePassword); !opened)
        return opened;
    return CompanyRecords(db).recordEvent(root, kind, origin);
}

// No value means that a query failed, while an empty list means that there are no entries.
std::optional<QList<HistoryEntry>> CompanyRecords::history(const CnpjRoot& root,
                                                           HistorySpan span) const
{
    // max() gives one row even without a match, and its null reads as 0, so a company without a
    // package gets its whole history. With packages at rows 12 and 40, only rows from 41 on are
    // returned; the package entry itself is left out.
    qint64 after = 0;
    if (span == HistorySpan::SincePackage &&
        !readRows(m_db, lastPackage,
                  {{u"pEmpresa"_s, root.text()},
                   {u"pTipo"_s, QString(QChar::fromLatin1(char(HistoryEntry::Kind::Package)))}},
                  [&after](const SqlStatement& row) { after = row.value(0).toLongLong(); }))
        return std::nullopt;
    QList<HistoryEntry> entries;
    if (!readRows(m_db, selectEntries, {{u"pEmpresa"_s, root.text()}, {u"pDepois"_s, after}},
                  [&entries](const SqlStatement& row) {
                      HistoryEntry entry;
                      entry.id = row.value(0).toLongLong();
                      entry.time = parsedTime(row.value(1).toString());
                      const QString kind = row.value(2).toString();
                      // A row without a kind is read as 'V'. Other letters are cast as they are,
                      // without a check that an enumerator exists.
                      entry.kind = HistoryEntry::Kind(kind.isEmpty() ? 'V' : kind[0].toLatin1());
                      entry.table = row.value(3).toString();
                      entry.field = row.value(4).toString();
                      entry.before = row.value(5);
                      entry.after = row.value(6);
                      entry.machine = row.value(7).toString();
                      entry.origin = row.value(8).toString();
                      entries.append(std::move(entry));
                  }))
        return std::nullopt;
    return entries;
}
