#include "core/app/DataFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a copy of the program ships: a store file and the settings.
void ship(const QString& folder)
{
    write(folder + QStringLiteral("/db/Referencia.dat"), "shipped store");
    write(folder + QStringLiteral("/qovcom.ini"), "[store]\npassword=shipped\n");
}

} // namespace

// Where the store and the settings live, for the layouts a copy of the program
// can be found in. "exe" is the executable's folder, "share" the installed
// copies, "data"/"config" the user's folders; every path is below one
// temporary folder.
TEST(DataFolders, FolderRule)
{
    struct Case {
        const char* name;
        const char* executable;
        const char* shippedIn; // where the store and settings are shipped
        bool executableWritable;
        bool userStoreExists;
        bool portable;
        const char* store;
        const char* settings;
        const char* documents;
        QByteArray storeAfterStart;
        QByteArray settingsAfterStart;
        const char* userData = "data";
        const char* userConfig = "config";
    };
    QList<Case> cases{
        {"store beside a writable executable: portable", "exe", "exe", true, false, true, "exe/db",
         "exe/qovcom.ini", "exe", "shipped store", "[store]\npassword=shipped\n"},
        {"store beside an executable in a folder that cannot be written", "exe", "exe", false,
         false, false, "data/db", "config/qovcom.ini", "exe", "shipped store",
         "[store]\npassword=shipped\n"},
        {"installed, run by a user who could write the program's folder", "usr/bin",
         "usr/share/qovinfc", true, false, false, "data/db", "config/qovcom.ini",
         "usr/share/qovinfc", "shipped store", "[store]\npassword=shipped\n"},
        {"installed, the user's store and settings from an earlier start", "usr/bin",
         "usr/share/qovinfc", false, true, false, "data/db", "config/qovcom.ini",
         "usr/share/qovinfc", "the user's companies", "[store]\npassword=user\n"},
    };
#ifdef Q_OS_WIN
    // Windows keeps both in the user's %LOCALAPPDATA%\qovinfc; the executable's
    // folder arrives with the system's separators.
    cases += QList<Case>{
        {"Windows: a portable copy with db\\ beside the executable", "Portatil\\qovinfc",
         "Portatil/qovinfc", true, false, true, "Portatil/qovinfc/db",
         "Portatil/qovinfc/qovcom.ini", "Portatil/qovinfc", "shipped store",
         "[store]\npassword=shipped\n"},
        {"Windows: installed for the user below %LOCALAPPDATA%\\Programs",
         "Local\\Programs\\qovinfc\\bin", "Local/Programs/qovinfc/share/qovinfc", true, false,
         false, "Local/qovinfc/db", "Local/qovinfc/qovcom.ini",
         "Local/Programs/qovinfc/share/qovinfc", "shipped store", "[store]\npassword=shipped\n",
         "Local/qovinfc", "Local/qovinfc"},
        {"Windows: installed for all users, the user's data from an earlier start",
         "Program Files\\qovinfc\\bin", "Program Files/qovinfc/share/qovinfc", false, true, false,
         "Local/qovinfc/db", "Local/qovinfc/qovcom.ini", "Program Files/qovinfc/share/qovinfc",
         "the user's companies", "[store]\npassword=user\n", "Local/qovinfc", "Local/qovinfc"},
    };
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const auto at = [&root](const char* relative) {
            return root.filePath(QString::fromLatin1(relative));
        };
        QDir().mkpath(at(c.executable));
        ship(at(c.shippedIn));
        if (c.userStoreExists) {
            write(at(c.userData) + QStringLiteral("/db/Referencia.dat"), "the user's companies");
            write(at(c.userConfig) + QStringLiteral("/qovcom.ini"), "[store]\npassword=user\n");
        }
        const QString executable = at(c.executable);
        const DataFolders folders = DataFolders::locate(
            executable, {at(c.userData), at(c.userConfig)}, [&](const QString& folder) {
                EXPECT_EQ(folder, executable);
                return c.executableWritable;
            });

        EXPECT_EQ(folders.portable(), c.portable);
        EXPECT_EQ(QDir::cleanPath(folders.storeFolder()), at(c.store));
        EXPECT_EQ(QDir::cleanPath(folders.settingsFile()), at(c.settings));
        EXPECT_EQ(QDir::cleanPath(folders.documentsFolder()), at(c.documents));
        EXPECT_EQ(QDir::cleanPath(folders.workFolder()), QFileInfo(at(c.store)).path());

        // Twice: the second start finds everything in place and changes nothing.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(folders.prepareSettings(), QString());
            EXPECT_EQ(folders.prepareStore(), QString());
            EXPECT_EQ(read(folders.storeFolder() + QStringLiteral("/Referencia.dat")),
                      c.storeAfterStart);
            EXPECT_EQ(read(folders.settingsFile()), c.settingsAfterStart);
        }
        EXPECT_EQ(read(at(c.shippedIn) + QStringLiteral("/db/Referencia.dat")), "shipped store");
        if (c.portable) {
            EXPECT_FALSE(QFileInfo::exists(at(c.userData)) || QFileInfo::exists(at(c.userConfig)));
        }
        EXPECT_FALSE(QFileInfo::exists(folders.storeFolder() + QStringLiteral(".partial")));
    }
}

// A shipped file the user could not write (a read-only installation) is the
// user's to write once copied.
TEST(DataFolders, CopiedStoreCanBeWritten)
{
    QTemporaryDir root;
    ship(root.filePath(QStringLiteral("exe")));
    const QString shippedFile = root.filePath(QStringLiteral("exe/db/Referencia.dat"));
    QFile::setPermissions(shippedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const DataFolders folders = DataFolders::locate(
        root.filePath(QStringLiteral("exe")),
        {root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("config"))},
        [](const QString&) { return false; });
    ASSERT_EQ(folders.prepareStore(), QString());
    EXPECT_TRUE(QFile::permissions(folders.storeFolder() + QStringLiteral("/Referencia.dat")) &
                QFile::WriteOwner);
}

// A user folder that cannot be made is reported, and nothing half-made is left.
TEST(DataFolders, UserFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir root;
    ship(root.filePath(QStringLiteral("exe")));
    write(root.filePath(QStringLiteral("file")), "a file where the user's folders should be");
    const DataFolders folders = DataFolders::locate(
        root.filePath(QStringLiteral("exe")),
        {root.filePath(QStringLiteral("file/data")), root.filePath(QStringLiteral("file/config"))},
        [](const QString&) { return false; });
    EXPECT_EQ(folders.prepareStore(), QStringLiteral("Não foi possível criar %1")
                                          .arg(QDir::toNativeSeparators(folders.storeFolder())));
    EXPECT_EQ(folders.prepareSettings(),
              QStringLiteral("Não foi possível criar %1")
                  .arg(QDir::toNativeSeparators(folders.settingsFile())));
}

#ifdef Q_OS_WIN
// An installed copy on Windows keeps its data where Windows programs keep theirs.
TEST(DataFolders, InstalledCopyOnWindowsUsesLocalAppData)
{
    QTemporaryDir root;
    QDir().mkpath(root.filePath(QStringLiteral("bin")));
    ship(root.filePath(QStringLiteral("share/qovinfc")));
    const DataFolders folders = DataFolders::locate(root.filePath(QStringLiteral("bin")));
    const QString user = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    ASSERT_FALSE(user.isEmpty());
    EXPECT_FALSE(folders.portable());
    EXPECT_EQ(
        folders.storeFolder().compare(user + QStringLiteral("/qovinfc/db"), Qt::CaseInsensitive),
        0);
    EXPECT_EQ(folders.settingsFile().compare(user + QStringLiteral("/qovinfc/qovcom.ini"),
                                             Qt::CaseInsensitive),
              0);
}
#endif
