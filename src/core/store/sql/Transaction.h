#pragma once

#include "core/store/sql/SqlDatabase.h"

#include <optional>
#include <sqlite3.h>

// Multi-row changes of one company: committed at the end, rolled back when
// the object goes out of scope uncommitted.
class Transaction
{
public:
    explicit Transaction(SqlDatabase& db) : m_db(db)
    {
        m_begun = bool(db.exec(QStringLiteral("BEGIN")));
    }
    ~Transaction()
    {
        if (m_begun)
            m_db.exec(QStringLiteral("ROLLBACK"));
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begun() const { return m_begun; }
    StoreResult commit()
    {
        if (!m_begun)
            return StoreResult::failure(m_db.lastError());
        StoreResult r = m_db.exec(QStringLiteral("COMMIT"));
        if (r)
            m_begun = false;
        return r;
    }

private:
    SqlDatabase& m_db;
    bool m_begun = false;
};

// Writes that must land together: a transaction of their own, or part of the
// caller's when one is open on the connection.
class JoinedTransaction
{
public:
    explicit JoinedTransaction(SqlDatabase& db)
    {
        if (sqlite3_get_autocommit(db.handle()) != 0)
            m_own.emplace(db);
        m_failure = m_own && !m_own->begun()
                        ? StoreResult::failure(db.lastError(), db.lastErrorIsLock())
                        : StoreResult::success();
    }

    // The failure to begin; success when begun or joined.
    const StoreResult& begun() const { return m_failure; }
    StoreResult commit() { return m_own ? m_own->commit() : StoreResult::success(); }

private:
    std::optional<Transaction> m_own;
    StoreResult m_failure;
};
