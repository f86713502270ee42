/*
 * Counts a table's rows over a fresh read-only connection keyed with the password, and returns
 * nothing when any step fails.
 */
#include "PasswordReader.h"

#include <sqlite3.h>

std::optional<qint64> rowCountWithPasswordAlone(const QString& path, const QString& password,
                                                const QString& table)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // SQLite can hand out a connection even when opening fails, and it must be closed too.
        sqlite3_close(db);
        return std::nullopt;
    }
    const QByteArray secret = password.toUtf8();
    sqlite3_exec(db, "PRAGMA cipher_page_size = 4096", nullptr, nullptr, nullptr);
    sqlite3_key(db, secret.constData(), int(secret.size()));
    std::optional<qint64> count;
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table).toUtf8();
    // Setting a key does not test it; a wrong password first shows here, when the file is read.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}
