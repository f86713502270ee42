#pragma once

#include "core/store/door/CompanyRecords.h"
#include "core/store/sql/SqlDatabase.h"

#include <QString>

// The store opened in a folder: the one connection with every table attached
// by name, and the door over it. Whoever holds a Store holds the store; what
// lies above it sees the door and never the connection.
class Store
{
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the folder with the table password, after putting back any repair
    // that was cut short. Fails, with the message the user is given, when not
    // one file opens; tables that fail one by one stay unattached.
    StoreResult open(const QString& storeFolder, const QString& tablePassword);
    bool isConnected() const { return m_connected; }
    const QString& folder() const { return m_folder; }
    const QString& tablePassword() const { return m_password; }

    // The door to the questionnaire tables over this connection.
    CompanyRecords records() { return CompanyRecords(m_db); }

    // Repair rewrites a table's files, so it takes the table off the
    // connection first; a table that is not attached is already off.
    StoreResult detachTable(const QString& table);
    // Attaches the table's file again; a missing file is never created.
    StoreResult attachTable(const QString& table);

private:
    bool isAttached(const QString& table);

    SqlDatabase m_db;
    QString m_folder;
    QString m_password;
    bool m_connected = false;
};
