#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// Outcome of a store operation: ok, or the engine's message. inUse: another
// program kept the file locked for longer than the connection waits.
struct StoreResult {
    bool ok = true;
    QString message;
    bool inUse = false;

    static StoreResult success() { return {}; }
    static StoreResult failure(const QString& text, bool inUse = false)
    {
        return {false, text, inUse};
    }
    explicit operator bool() const { return ok; }
    // The engine's own words for a file whose pages do not decrypt or make sense.
    bool isDamage() const;
};

class SqlStatement;

// One SQLCipher connection. It waits busyTimeoutMs for a file another
// connection or program has locked before it fails. Every file it opens or attaches is keyed, with
// 4096-byte cipher pages, so no unencrypted file can ever be created. Keys
// are the table password, turned into the file's raw key by StoreKeys.
class SqlDatabase
{
public:
    static constexpr int busyTimeoutMs = 5000;

    SqlDatabase();
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Opens (or creates) an encrypted database file as "main"; ":memory:" for none.
    StoreResult open(const QString& path, const QString& key);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Attaches an existing or new encrypted file under the given schema name.
    StoreResult attach(const QString& path, const QString& schemaName, const QString& key);
    StoreResult detach(const QString& schemaName);

    // Runs statements without parameters (DDL, PRAGMA, transactions).
    StoreResult exec(const QString& sql);
    SqlStatement prepare(const QString& sql);

    QString lastError() const;
    // The last failure came from a lock held by another connection.
    bool lastErrorIsLock() const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A prepared statement with named parameters (":pEmpresa"); values are
// always bound, never written into the text.
class SqlStatement
{
public:
    enum class Step { Row, Done, Error };

    SqlStatement() = default;
    SqlStatement(SqlDatabase* db, sqlite3_stmt* statement, QString error, bool inUse = false);
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;

    bool isValid() const { return m_statement != nullptr; }
    QString error() const { return m_error; }
    // The failure of the last prepare or step.
    StoreResult failure() const { return StoreResult::failure(m_error, m_inUse); }

    // Parameter names are matched without regard to case, with or without ':'.
    bool bind(const QString& name, const QVariant& value);
    // By position (1 = first parameter): for wide rows, where a search by name per value costs too
    // much.
    bool bindAt(int position, const QVariant& value);
    Step step();
    // Steps to the end; the result carries the engine's message on failure.
    StoreResult run();
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    QVariant value(int column) const;

private:
    SqlDatabase* m_db = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_error;
    bool m_inUse = false;
};

// Runs a statement with named parameters and hands every row to the reader;
// false when it cannot be prepared or fails on the way.
bool readRows(SqlDatabase& db, const QString& sql, const QVariantMap& params,
              const std::function<void(const SqlStatement&)>& reader);
