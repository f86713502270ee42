/*
 * A second thread opens its own connection and tries for an exclusive lock; the constructor
 * returns once that attempt is over, so code after it meets the lock until holdMs milliseconds
 * have passed.
 */
#pragma once

#include "TempStore.h"
#include "core/store/sql/SqlDatabase.h"

#include <QThread>
#include <future>
#include <thread>

// Another program's connection holding a write lock on a table file for a while.
class OtherProgram
{
public:
    OtherProgram(const QString& file, int holdMs)
    {
        std::promise<void> locked;
        m_locked = locked.get_future();
        m_thread = std::thread([file, holdMs, locked = std::move(locked)]() mutable {
            SqlDatabase db;
            const bool held =
                db.open(file, TempStore::password()) && db.exec(QStringLiteral("BEGIN EXCLUSIVE"));
            // Signalled after a failure too, or the constructor would wait forever.
            locked.set_value();
            if (!held)
                return;
            QThread::msleep(holdMs);
            db.exec(QStringLiteral("COMMIT"));
        });
        m_locked.wait();
    }
    ~OtherProgram() { m_thread.join(); }

private:
    std::future<void> m_locked;
    std::thread m_thread;
};
