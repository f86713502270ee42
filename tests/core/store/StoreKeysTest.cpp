/*
 * Checks that an encrypted SQLite file opens equally well by its password and by a raw key derived
 * from that password and the salt stored in the file. The first test writes with the password and
 * opens through SqlDatabase; the last goes the other way, creating files by several of the
 * program's routes and counting their rows with the password alone. Between them, a wrong password
 * and a file too short for a salt must fail on opening and on attaching. The store itself comes
 * from the fixture, while the extra files live in temporary folders.
 */
#include "StoreFixture.h"

#include "PasswordReader.h"
#include "core/store/repair/StoreLayout.h"
#include "core/store/repair/TableRepair.h"
#include "core/store/sql/StoreConnection.h"
#include "core/store/sql/StoreKeys.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace
{

// A table file written by a reader that knows only the password.
bool writeWithPasswordAlone(const QString& path, const QString& password)
{
    // Every step below runs while the earlier ones succeeded, but the close at the end runs in
    // either case, so a failed step doesn't leave the file open.
    sqlite3* db = nullptr;
    bool written = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
    const QByteArray secret = password.toUtf8();
    // This default applies to databases keyed afterwards, so it has to come before sqlite3_key.
    written = written && sqlite3_exec(db, "PRAGMA cipher_default_page_size = 4096", nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
    written = written && sqlite3_key(db, secret.constData(), int(secret.size())) == SQLITE_OK;
    // Setting the key writes nothing by itself. This first write puts the encrypted pages on disk,
    // and with them the salt that the test then reads.
    written = written &&
              sqlite3_exec(db, "CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('um'), ('dois')",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return written;
}

// Gives -1 when no row comes back, which no real count can equal. The table name is pasted into
// the SQL because SQLite can't bind identifiers, so callers must pass a plain name.
qint64 rowCount(SqlDatabase& db, const QString& table)
{
    SqlStatement count = db.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    return count.step() == SqlStatement::Step::Row ? count.value(0).toLongLong() : -1;
}

} // namespace

using StoreKeysTest = StoreFixture;

TEST_F(StoreKeysTest, FileKeyedByThePasswordAloneOpensWithTheDerivedRawKey)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alheio.dat"));
    ASSERT_TRUE(writeWithPasswordAlone(path, TempStore::password()));
    const QByteArray salt = StoreKeys::fileSalt(path);
    ASSERT_EQ(salt.size(), StoreKeys::saltSize);
    // The expected keying is a blob literal, x'...', holding the derived key followed by the salt
    // in upper-case hex. SQLCipher takes that form as a raw key and skips its own derivation, so
    // the salt must be the one read from this very file.
    EXPECT_EQ(
        StoreKeys::instance().keying(path, TempStore::password()),
        "x'" + (StoreKeys::derive(TempStore::password().toUtf8(), salt) + salt).toHex().toUpper() +
            "'");

    SqlDatabase db;
    ASSERT_TRUE(db.open(path, TempStore::password()));
    EXPECT_EQ(rowCount(db, QStringLiteral("T")), 2);
    // Attached beside the store's files, each file keeps its own salt and key.
    ASSERT_TRUE(db.attach(store.file(QStringLiteral("InfCadc.dat")), QStringLiteral("InfCadc"),
                          TempStore::password()));
    // No company was added in this test, so the table is empty. A count of 0 rather than -1 shows
    // that its pages could be read under their own key.
    EXPECT_EQ(rowCount(db, QStringLiteral("InfCadc")), 0);
    EXPECT_NE(StoreKeys::fileSalt(store.file(QStringLiteral("InfCadc.dat"))), salt);
}

TEST_F(StoreKeysTest, WrongPasswordAndDamagedFilesStillFailToOpen)
{
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("curto.dat"));
    QFile file(shortFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Six bytes are too few for a whole salt. The file is closed before the cases run, so the
    // bytes are on disk by then.
    file.write("SQLite");
    file.close();
    struct Case {
        const char* name;
        QString path;
        QString password;
    };
    const QList<Case> cases{
        {"wrong password", store.file(QStringLiteral("InfEmpc.dat")),
         QStringLiteral("outra senha")},
        {"file shorter than its salt", shortFile, TempStore::password()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlDatabase db;
        const StoreResult r = db.open(c.path, c.password);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.isEmpty());
        // The main database is in memory and opens without a password, so a failure here can come
        // from nothing but the attached file.
        SqlDatabase memory;
        ASSERT_TRUE(memory.open(QStringLiteral(":memory:"), QString()));
        EXPECT_FALSE(memory.attach(c.path, QStringLiteral("T"), c.password));
    }
}

// Every file the program creates takes the opened store's salt, so it costs
// no derivation, and the receiving side still opens it with the password.
TEST_F(StoreKeysTest, CreatedFilesShareTheStoreSaltAndOpenWithThePasswordAlone)
{
    // Read before anything is created, as the value that every case below is compared with.
    const QByteArray storeSalt = StoreKeys::fileSalt(store.file(QStringLiteral("Referencia.dat")));
    QTemporaryDir dir;
    const QString password = TempStore::password();
    // Gives InfCadc the one row that the repaired table must still have after its rebuild.
    addCompany(QStringLiteral("12345678"));
    struct Case {
        const char* name;
        std::function<StoreResult()> create;
        QString file;
        QString table;
        // The exact count expected, or -1 to ask merely for more than zero where the number isn't
        // fixed by the test.
        qint64 rows;
    };
    const QList<Case> cases{
        {"new table",
         [&] {
             return TableFiles::create(
                 dir.path(), *QuestionnaireTables::schema(QStringLiteral("InfJust")), password);
         },
         TableFiles::dataFile(dir.path(), QStringLiteral("InfJust")), QStringLiteral("InfJust"), 0},
        {"reference tables",
         [&] {
             return StoreLayout::buildReferenceTables(
                 dir.filePath(QStringLiteral("ref")),
                 QStringLiteral(QOV_SOURCE_DIR "/data/reference"), password);
         },
         TableFiles::dataFile(dir.filePath(QStringLiteral("ref")), StoreConnection::referenceFile),
         QStringLiteral("sqlite_master"), -1},
        {"repaired table",
         [&] {
             // The table is detached before its file is rebuilt. A failed detach becomes the
             // result of the case, and the rebuild isn't tried.
             if (StoreResult r = dm->store().detachTable(QStringLiteral("InfCadc")); !r)
                 return r;
             return TableRepair::rebuild(store.folder(),
                                         *QuestionnaireTables::schema(QStringLiteral("InfCadc")),
                                         password)
                 .result;
         },
         store.file(QStringLiteral("InfCadc.dat")), QStringLiteral("InfCadc"), 1},
        {"attached new file",
         [&] {
             // This connection is local to the lambda, so it is gone before the loop reads the
             // salt and the rows of the new file.
             SqlDatabase db;
             StoreResult r = db.open(QStringLiteral(":memory:"), QString());
             if (r)
                 r = db.attach(dir.filePath(QStringLiteral("novo.dat")), QStringLiteral("novo"),
                               password);
             return r ? db.exec(QStringLiteral(
                            "CREATE TABLE novo.N (A); INSERT INTO novo.N VALUES (1)"))
                      : r;
         },
         dir.filePath(QStringLiteral("novo.dat")), QStringLiteral("N"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The files are made here, one case at a time, not while the list is built. The lambdas
        // hold references to dir and password, which outlive the loop.
        const StoreResult r = c.create();
        ASSERT_TRUE(r) << r.message.toStdString();
        EXPECT_EQ(StoreKeys::fileSalt(c.file), storeSalt);
        // Empty when the file can't be read this way, so that is asserted before the count is
        // used.
        const std::optional<qint64> rows = rowCountWithPasswordAlone(c.file, password, c.table);
        ASSERT_TRUE(rows.has_value());
        if (c.rows >= 0)
            EXPECT_EQ(*rows, c.rows);
        else
            EXPECT_GT(*rows, 0);
    }
}
