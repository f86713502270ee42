#include "core/app/DataFolders.h"
#include "core/app/PrivateFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace
{

// A failed ASSERT_TRUE leaves only this helper, not the calling test. The file is closed when the
// QFile goes out of scope, so the bytes are on disk for the code under test.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The marker keeps an absent file distinct from an empty one and shows up plainly in a failed
// comparison.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What a copy of the program ships: a reference table, a questionnaire table
// and the settings.
void ship(const QString& folder)
{
    write(folder + QStringLiteral("/db/Referencia.dat"), "shipped store");
    write(folder + QStringLiteral("/db/InfCadc.dat"), "no company");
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
        QByteArray companiesAfterStart;
        QString passwordAfterStart;
        const char* userData = "data";
        const char* userConfig = "config";
    };
    QList<Case> cases{
        {"store beside a writable executable: portable", "exe", "exe", true, false, true, "exe/db",
         "exe/qovcom.ini", "exe", "no company", "shipped"},
        {"store beside an executable in a folder that cannot be written", "exe", "exe", false,
         false, false, "data/db", "config/qovcom.ini", "exe", "no company", "shipped"},
        {"installed, run by a user who could write the program's folder", "usr/bin",
         "usr/share/qovinfc", true, false, false, "data/db", "config/qovcom.ini",
         "usr/share/qovinfc", "no company", "shipped"},
        {"installed, the user's store and settings from an earlier start", "usr/bin",
         "usr/share/qovinfc", false, true, false, "data/db", "config/qovcom.ini",
         "usr/share/qovinfc", "the user's companies", "user"},
    };
#ifdef Q_OS_WIN
    // Windows keeps both in the user's %LOCALAPPDATA%\qovinfc; the executable's
    // folder arrives with the system's separators.
    cases += QList<Case>{
        {"Windows: a portable copy with db\\ beside the executable", "Portatil\\qovinfc",
         "Portatil/qovinfc", true, false, true, "Portatil/qovinfc/db",
         "Portatil/qovinfc/qovcom.ini", "Portatil/qovinfc", "no company", "shipped"},
        {"Windows: installed for the user below %LOCALAPPDATA%\\Programs",
         "Local\\Programs\\qovinfc\\bin", "Local/Programs/qovinfc/share/qovinfc", true, false,
         false, "Local/qovinfc/db", "Local/qovinfc/qovcom.ini",
         "Local/Programs/qovinfc/share/qovinfc", "no company", "shipped", "Local/qovinfc",
         "Local/qovinfc"},
        {"Windows: installed for all users, the user's data from an earlier start",
         "Program Files\\qovinfc\\bin", "Program Files/qovinfc/share/qovinfc", false, true, false,
         "Local/qovinfc/db", "Local/qovinfc/qovcom.ini", "Program Files/qovinfc/share/qovinfc",
         "the user's companies", "user", "Local/qovinfc", "Local/qovinfc"},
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
            write(at(c.userData) + QStringLiteral("/db/InfCadc.dat"), "the user's companies");
            write(at(c.userData) + QStringLiteral("/db/Referencia.dat"),
                  "last version's reference");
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
            EXPECT_EQ(read(folders.storeFolder() + QStringLiteral("/InfCadc.dat")),
                      c.companiesAfterStart);
            EXPECT_EQ(read(folders.storeFolder() + QStringLiteral("/Referencia.dat")),
                      "shipped store");
            EXPECT_EQ(folders.settings().storePassword(), c.passwordAfterStart);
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
    // QFile::copy carries the permissions over, so copying alone would leave the user with a
    // read-only store.
    QFile::setPermissions(shippedFile, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const DataFolders folders = DataFolders::locate(
        root.filePath(QStringLiteral("exe")),
        {root.filePath(QStringLiteral("data")), root.filePath(QStringLiteral("config"))},
        [](const QString&) { return false; });
    // Asserted, because the permissions of a file that was not copied would say nothing.
    ASSERT_EQ(folders.prepareStore(), QString());
    EXPECT_TRUE(QFile::permissions(folders.storeFolder() + QStringLiteral("/Referencia.dat")) &
                QFile::WriteOwner);
}

// A user folder that cannot be made is reported, and nothing half-made is left.
TEST(DataFolders, UserFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir root;
    ship(root.filePath(QStringLiteral("exe")));
    // A plain file in the path makes creating folders below it fail whatever rights the account
    // has.
    write(root.filePath(QStringLiteral("file")), "a file where the user's folders should be");
    const DataFolders folders = DataFolders::locate(
        root.filePath(QStringLiteral("exe")),
        {root.filePath(QStringLiteral("file/data")), root.filePath(QStringLiteral("file/config"))},
        [](const QString&) { return false; });
    // The message for the store names its folder, the one for the settings names the file itself.
    EXPECT_EQ(folders.prepareStore(), QStringLiteral("Não foi possível criar %1")
                                          .arg(QDir::toNativeSeparators(folders.storeFolder())));
    EXPECT_EQ(folders.prepareSettings(),
              QStringLiteral("Não foi possível criar %1")
                  .arg(QDir::toNativeSeparators(folders.settingsFile())));
}

namespace
{

#ifdef Q_OS_UNIX
QFile::Permissions othersAndGroup()
{
    return QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
           QFile::WriteOther | QFile::ExeOther;
}

// Every entry below the folder, and the folder, that anyone but the owner can reach.
QStringList reachableByOthers(const QString& folder)
{
    QStringList open;
    if (QFile::permissions(folder) & othersAndGroup())
        open << folder;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString entry = it.next();
        if (QFile::permissions(entry) & othersAndGroup())
            open << entry;
    }
    return open;
}
#endif

// An installed copy under root/usr, the user's folders under root/home.
struct Installed {
    QTemporaryDir root;
    QString share = root.filePath(QStringLiteral("usr/share/qovinfc"));
    DataFolders folders;

    Installed()
    {
        QDir().mkpath(root.filePath(QStringLiteral("usr/bin")));
        ship(share);
        folders = DataFolders::locate(root.filePath(QStringLiteral("usr/bin")),
                                      {root.filePath(QStringLiteral("home/data")),
                                       root.filePath(QStringLiteral("home/config")),
                                       root.filePath(QStringLiteral("etc"))},
                                      [](const QString&) { return false; });
    }
    QString shipped(const QString& name) const { return share + QStringLiteral("/db/") + name; }
    QString user(const QString& name) const { return folders.storeFolder() + u'/' + name; }
};

#ifdef Q_OS_UNIX
class UmaskScope
{
public:
    explicit UmaskScope(mode_t mask) : m_before(::umask(mask)) {}
    ~UmaskScope() { ::umask(m_before); }

private:
    mode_t m_before;
};
#endif

} // namespace

#ifdef Q_OS_UNIX
// A first start under the usual umask 022: the data and configuration folders
// are the user's alone, and so is every file laid out or written there later.
TEST(DataFolders, FirstStartIsPrivateWhateverTheUmask)
{
    const UmaskScope usual(022);
    Installed installed;
    write(installed.share + QStringLiteral("/db/srcjust.dat"), "texts");
    write(installed.root.filePath(QStringLiteral("home/config/qovinfc/qovcom.ini")),
          "[web]\ndeliveryAddress=https://mine.example\n");
    ASSERT_EQ(installed.folders.prepareSettings(), QString());
    ASSERT_EQ(installed.folders.prepareStore(), QString());
    EXPECT_EQ(read(installed.user(QStringLiteral("srcjust.dat"))), "texts");
    EXPECT_EQ(reachableByOthers(installed.folders.workFolder()), QStringList());
    EXPECT_EQ(reachableByOthers(installed.root.filePath(QStringLiteral("home/config/qovinfc"))),
              QStringList());

    // What the program writes afterwards: work tables, backup temporaries.
    PrivateFiles::restrictNewFiles();
    write(installed.user(QStringLiteral("GInfCadc.dat")), "work table");
    ASSERT_TRUE(QDir(installed.folders.workFolder()).mkdir(QStringLiteral("backup")));
    write(installed.folders.workFolder() + QStringLiteral("/backup/InfCadc.json"), "{}");
    EXPECT_EQ(reachableByOthers(installed.folders.workFolder()), QStringList());
}

// A store an earlier version laid out open to everyone is closed on the next
// start; a program the user put beside it stays one.
TEST(DataFolders, EarlierStoreIsTightened)
{
    const UmaskScope usual(022);
    Installed installed;
    write(installed.user(QStringLiteral("InfCadc.dat")), "the user's companies");
    const QString transmitter =
        installed.folders.workFolder() + QStringLiteral("/Velonet.Transmissor.exe");
    write(transmitter, "program");
    QFile::setPermissions(transmitter, QFile::permissions(transmitter) | QFile::ExeOwner |
                                           QFile::ExeGroup | QFile::ExeOther);
    ASSERT_FALSE(reachableByOthers(installed.folders.workFolder()).isEmpty());

    ASSERT_EQ(installed.folders.prepareStore(), QString());
    EXPECT_EQ(reachableByOthers(installed.folders.workFolder()), QStringList());
    EXPECT_TRUE(QFile::permissions(transmitter) & QFile::ExeOwner);
    EXPECT_EQ(read(installed.user(QStringLiteral("InfCadc.dat"))), "the user's companies");
}

#endif

// A newer package corrects a reference table and a text: an existing user's
// store gets both on the next start, and a table the package adds; the
// questionnaire tables, which the package also ships (empty), stay byte for byte.
TEST(DataFolders, ShippedReferenceReachesAnExistingStore)
{
    Installed installed;
    const QDir realStore(QStringLiteral(QOV_SHIPPED_STORE_DIR));
    for (const QString& name : realStore.entryList(QDir::Files)) {
        QFile::remove(installed.shipped(name));
        ASSERT_TRUE(QFile::copy(realStore.filePath(name), installed.shipped(name)));
    }
    ASSERT_EQ(installed.folders.prepareStore(), QString());
    // The user's questionnaires: every questionnaire table file holds data of its own.
    QHash<QString, QByteArray> questionnaires;
    for (const QString& table : QuestionnaireTables::storeTables()) {
        for (const QString& suffix :
             {QuestionnaireTables::dataSuffix, QuestionnaireTables::indexSuffix}) {
            const QString name = table + suffix;
            ASSERT_TRUE(QFileInfo::exists(installed.user(name))) << name.toStdString();
            questionnaires.insert(name, read(installed.user(name)) + "the user's rows");
            write(installed.user(name), questionnaires.value(name));
        }
    }

    write(installed.shipped(QStringLiteral("Referencia.dat")),
          read(installed.shipped(QStringLiteral("Referencia.dat"))) + "corrected");
    write(installed.shipped(QStringLiteral("SrcReg.dat")), "corrected rules");
    write(installed.shipped(QStringLiteral("InfCadc.dat")), "a newer empty table");
    write(installed.shipped(QStringLiteral("NovaReferencia.dat")), "a new table");
    ASSERT_EQ(installed.folders.prepareStore(), QString());

    for (const QString& name : {QStringLiteral("Referencia.dat"), QStringLiteral("SrcReg.dat"),
                                QStringLiteral("NovaReferencia.dat"),
                                QStringLiteral("Referencia.idx"), QStringLiteral("srcjust.dat")}) {
        EXPECT_EQ(read(installed.user(name)), read(installed.shipped(name))) << name.toStdString();
    }
    for (auto it = questionnaires.cbegin(); it != questionnaires.cend(); ++it)
        EXPECT_EQ(read(installed.user(it.key())), it.value()) << it.key().toStdString();
    EXPECT_EQ(
        QDir(installed.folders.storeFolder()).entryList({QStringLiteral("*.partial")}, QDir::Files),
        QStringList());
}

// The shipped file is the default, an administrator's file wins over it, the
// user's file over both; the user's file keeps only what the user changed, so
// a value a newer package ships reaches the user.
TEST(DataFolders, SettingsLayers)
{
    Installed installed;
    write(installed.share + QStringLiteral("/qovcom.ini"),
          "[store]\npassword=shipped\n[package]\ntagKey=shipped-key\n"
          "[web]\ncompanySearchHost=https://shipped.example\n"
          "organisationAddress=https://shipped.example\n"
          "deliveryAddress=https://newer.example/UploadPesquisa\n");
    write(installed.root.filePath(QStringLiteral("etc/qovcom.ini")),
          "[web]\ncompanySearchHost=https://proxy.office.example\n"
          "organisationAddress=https://proxy.office.example\n");
    // An earlier version's full copy, with one value the user changed.
    const QString userFile = installed.folders.settingsFile();
    write(userFile, "[store]\npassword=shipped\n[package]\ntagKey=shipped-key\n"
                    "[web]\norganisationAddress=https://mine.example\n");

    ASSERT_EQ(installed.folders.prepareSettings(), QString());
    const Settings s = installed.folders.settings();
    EXPECT_EQ(s.storePassword(), "shipped");
    EXPECT_EQ(s.packageTagKey(), "shipped-key");
    EXPECT_EQ(s.companySearchHost(), "https://proxy.office.example");
    EXPECT_EQ(s.organisationWebAddress(), "https://mine.example");
    EXPECT_EQ(s.deliveryAddress(), "https://newer.example/UploadPesquisa");
    QSettings kept(userFile, QSettings::IniFormat);
    EXPECT_EQ(kept.allKeys(), QStringList{QStringLiteral("web/organisationAddress")});

    // Nothing of the user's own left: the file goes.
    write(userFile, "[store]\npassword=shipped\n");
    ASSERT_EQ(installed.folders.prepareSettings(), QString());
    EXPECT_FALSE(QFileInfo::exists(userFile));
    EXPECT_EQ(installed.folders.settings().storePassword(), "shipped");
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
