/*
 * Wraps an SQLCipher connection and its prepared statements, turning SQLite's return codes into
 * StoreResult values and its column values into QVariant. open() and attach() set the page size,
 * apply the key and then force a first read, so that a bad key or file shows at once. prepare()
 * always returns a SqlStatement; when it fails, the statement carries the error, which run() or
 * failure() reports later. Statements are bound, stepped and then reset before being bound again,
 * and each keeps a pointer to its SqlDatabase for error texts, so that object must stay in place
 * while they are in use.
 */
#include "core/store/sql/SqlDatabase.h"

#include "core/store/sql/StoreKeys.h"

#include <sqlite3.h>

#include <QByteArray>

namespace
{

// Set before every open and attach: larger pages make inserts about twice as fast.
constexpr const char* pageSizePragma = "PRAGMA cipher_default_page_size = 4096";

} // namespace

SqlDatabase::SqlDatabase() = default;

bool StoreResult::isDamage() const
{
    // Damage is recognised by the message text, which must equal SQLite's standard wording for one
    // of these two codes exactly.
    return message == QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)) ||
           message == QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB));
}

SqlDatabase::~SqlDatabase()
{
    close();
}

StoreResult SqlDatabase::open(const QString& path, const QString& key)
{
    // An object can be opened again: the earlier connection is let go first.
    close();
    const QByteArray file = path.toUtf8();
    // A missing file is created, so opening a wrong path does not fail for that reason alone.
    const int rc = sqlite3_open_v2(file.constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The message must be read before close(), as it belongs to the handle. SQLite hands back
        // a handle even when opening fails, except when it has no memory for one.
        const QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        close();
        return StoreResult::failure(message);
    }
    // With extended codes off, errors arrive as primary codes, which the comparisons with
    // SQLITE_BUSY and SQLITE_LOCKED in exec() and lastErrorIsLock() rely on.
    sqlite3_extended_result_codes(m_db, 0);
    sqlite3_busy_timeout(m_db, busyTimeoutMs);
    if (StoreResult r = exec(QString::fromLatin1(pageSizePragma)); !r) {
        close();
        return r;
    }
    // Only the in-memory main database of a connection goes without a key.
    const QByteArray keyBytes =
        key.isEmpty() ? QByteArray() : StoreKeys::instance().keying(path, key);
    // The key has to be set before anything reads the file, since the first page is already
    // decrypted with it.
    if (!keyBytes.isEmpty() &&
        sqlite3_key(m_db, keyBytes.constData(), int(keyBytes.size())) != SQLITE_OK) {
        const QString message = lastError();
        close();
        return StoreResult::failure(message);
    }
    // The key is only checked when the file is first read.
    if (!keyBytes.isEmpty()) {
        // Counting the schema's entries makes SQLite read the first page, where a wrong key fails.
        // The connection is then closed, so a failed open() leaves nothing half open.
        if (StoreResult r = exec(QStringLiteral("SELECT count(*) FROM sqlite_master")); !r) {
            close();
            return r;
        }
    }
    return StoreResult::success();
}

void SqlDatabase::close()
{
    if (m_db) {
        // The v2 form accepts statements that are not finalized yet: SQLite keeps the connection
        // alive until the last of them is gone.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

StoreResult SqlDatabase::attach(const QString& path, const QString& schemaName, const QString& key)
{
    if (StoreResult r = exec(QString::fromLatin1(pageSizePragma)); !r)
        return r;
    // The schema name cannot be a parameter; it is always one of the program's own table names.
    SqlStatement statement = prepare(QStringLiteral("ATTACH DATABASE :file AS \"%1\" KEY :key")
                                         .arg(QString(schemaName).remove(u'"')));
    // The path and the key are bound as parameters, so quotes in them need no escaping.
    statement.bind(QStringLiteral("file"), path);
    statement.bind(QStringLiteral("key"),
                   key.isEmpty() ? key
                                 : QString::fromUtf8(StoreKeys::instance().keying(path, key)));
    if (StoreResult r = statement.run(); !r)
        return r;
    // A wrong key or a damaged file shows only on the first read.
    if (StoreResult r = exec(QStringLiteral("SELECT count(*) FROM \"%1\".sqlite_master")
                                 .arg(QString(schemaName).remove(u'"')));
        !r) {
        // ATTACH itself succeeded, so the name is taken and must be released before it can be
        // attached again. The failure of the read is what the caller gets.
        detach(schemaName);
        return r;
    }
    return StoreResult::success();
}

StoreResult SqlDatabase::detach(const QString& schemaName)
{
    SqlStatement statement = prepare(QStringLiteral("DETACH DATABASE :name"));
    statement.bind(QStringLiteral("name"), schemaName);
    return statement.run();
}

StoreResult SqlDatabase::exec(const QString& sql)
{
    if (!m_db)
        return StoreResult::failure(QStringLiteral("O banco de dados não está aberto"));
    char* error = nullptr;
    // The text may hold several statements, which run in order up to the first that fails. Rows
    // they produce are discarded.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return StoreResult::success();
    // The message is copied before its buffer is freed; freeing null does nothing.
    const QString message = error ? QString::fromUtf8(error) : lastError();
    sqlite3_free(error);
    // The second argument marks a failure caused by another holder's lock, as opposed to an error
    // in the statement or the file.
    return StoreResult::failure(message, rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
}

SqlStatement SqlDatabase::prepare(const QString& sql)
{
    if (!m_db)
        return SqlStatement(this, nullptr, QStringLiteral("O banco de dados não está aberto"));
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    // Only the first statement in the text is compiled; exec() is the one that runs several.
    if (sqlite3_prepare_v2(m_db, text.constData(), text.size(), &statement, nullptr) != SQLITE_OK)
        return SqlStatement(this, nullptr, lastError(), lastErrorIsLock());
    return SqlStatement(this, statement, QString());
}

QString SqlDatabase::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

bool SqlDatabase::lastErrorIsLock() const
{
    // A closed connection reports no lock.
    const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

SqlStatement::SqlStatement(SqlDatabase* db, sqlite3_stmt* statement, QString error, bool inUse)
    : m_db(db), m_statement(statement), m_error(std::move(error)), m_inUse(inUse)
{
}

SqlStatement::~SqlStatement()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : m_db(other.m_db), m_statement(other.m_statement), m_error(std::move(other.m_error)),
      m_inUse(other.m_inUse)
{
    // Ownership moves with the pointer: cleared here, it is not finalized a second time by the
    // other object's destructor.
    other.m_statement = nullptr;
}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    if (this != &other) {
        // The statement held so far is finalized before it is replaced; otherwise it would leak.
        if (m_statement)
            sqlite3_finalize(m_statement);
        m_db = other.m_db;
        m_statement = other.m_statement;
        m_error = std::move(other.m_error);
        m_inUse = other.m_inUse;
        other.m_statement = nullptr;
    }
    return *this;
}

// Matches the name without its prefix and without regard to case, so ":pEmpresa" and "pempresa"
// reach the same parameter. Returns false when the statement has no such parameter.
bool SqlStatement::bind(const QString& name, const QVariant& value)
{
    if (!m_statement)
        return false;
    const QString bare = name.startsWith(u':') ? name.mid(1) : name;
    int index = 0;
    for (int i = 1; i <= sqlite3_bind_parameter_count(m_statement); ++i) {
        const char* parameter = sqlite3_bind_parameter_name(m_statement, i);
        // Nameless parameters give null here. The added 1 skips the prefix character that SQLite
        // includes in the name.
        if (parameter && QString::fromUtf8(parameter + 1).compare(bare, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    return index != 0 && bindAt(index, value);
}

bool SqlStatement::bindAt(int index, const QVariant& value)
{
    // Parameters count from 1, unlike the columns in value(), which count from 0.
    if (!m_statement || index < 1 || index > sqlite3_bind_parameter_count(m_statement))
        return false;
    if (value.isNull())
        return sqlite3_bind_null(m_statement, index) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(m_statement, index, value.toDouble()) == SQLITE_OK;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(m_statement, index, value.toLongLong()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local buffer is gone
        // before the statement runs.
        return sqlite3_bind_blob(m_statement, index, bytes.constData(), bytes.size(),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    // Types not listed above are stored as their text form.
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(m_statement, index, text.constData(), text.size(),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

SqlStatement::Step SqlStatement::step()
{
    // m_error is left alone here, so the message from the failed prepare() is still the one
    // reported.
    if (!m_statement)
        return Step::Error;
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        // Taken at once, because the next call on the connection replaces its error.
        m_error = m_db->lastError();
        m_inUse = m_db->lastErrorIsLock();
        return Step::Error;
    }
}

// Steps to the end and drops any rows. The statement is not reset, so a caller that runs it again
// must call reset() before binding new values.
StoreResult SqlStatement::run()
{
    if (!m_statement)
        return failure();
    for (;;) {
        switch (step()) {
        case Step::Row:
            continue;
        case Step::Done:
            return StoreResult::success();
        case Step::Error:
            return failure();
        }
    }
}

void SqlStatement::reset()
{
    if (m_statement) {
        // The return code repeats the error of the last step, which step() has already recorded,
        // so it is not looked at.
        sqlite3_reset(m_statement);
        // SQLite keeps bindings across a reset. Clearing them means a parameter not bound again is
        // null and not the previous run's value.
        sqlite3_clear_bindings(m_statement);
    }
}

int SqlStatement::columnCount() const
{
    // Known as soon as the statement is prepared, which lets DataSet::open() map the columns
    // before the first step.
    return m_statement ? sqlite3_column_count(m_statement) : 0;
}

QString SqlStatement::columnName(int column) const
{
    return m_statement ? QString::fromUtf8(sqlite3_column_name(m_statement, column)) : QString();
}

QVariant SqlStatement::value(int column) const
{
    if (!m_statement)
        return QVariant();
    // The type is that of the value in this row, not of the column's declaration, so one column
    // can give different types from row to row. Text and blobs are copied and stay usable after
    // the next step.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                       sqlite3_column_bytes(m_statement, column)));
    default:
        // SQL NULL becomes an invalid QVariant, which isNull() reports as null.
        return QVariant();
    }
}

// Calls the reader once per row, with the statement standing on that row. False means that
// preparing or stepping failed; in the second case the reader may already have received some rows.
bool readRows(SqlDatabase& db, const QString& sql, const QVariantMap& params,
              const std::function<void(const SqlStatement&)>& reader)
{
    SqlStatement statement = db.prepare(sql);
    if (!statement.isValid())
        return false;
    // The result of bind() is not checked, so parameters the statement does not use are ignored.
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    for (;;) {
        switch (statement.step()) {
        case SqlStatement::Step::Row:
            reader(statement);
            continue;
        case SqlStatement::Step::Done:
            return true;
        case SqlStatement::Step::Error:
            return false;
        }
    }
}
