#pragma once

#include "core/store/SqlDatabase.h"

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
