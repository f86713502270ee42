#include "core/app/SingleInstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <future>
#include <gtest/gtest.h>

namespace
{

// The child copy of this test program learns its lock folder from here.
constexpr char helperFolderVariable[] = "QOV_SINGLE_INSTANCE_HELPER_FOLDER";
constexpr char helperReady[] = "holding the lock";

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_core_app";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv); // lives as long as the test program
}

// Runs the event loop until the first copy reports a raise request; false
// when none comes.
bool waitForRaise(SingleInstance& first)
{
    QEventLoop loop;
    bool raised = false;
    QObject::connect(&first, &SingleInstance::raiseRequested, &loop, [&] {
        raised = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    return raised;
}

// The second copy asks from a thread of its own, as it would from its own
// process: a Windows pipe holds no bytes, so the request is written only while
// the first copy's event loop reads it.
bool raiseReaches(SingleInstance& first, SingleInstance& second, const QStringList& files = {})
{
    std::future<bool> sent =
        std::async(std::launch::async, [&second, &files] { return second.requestRaise(files); });
    const bool raised = waitForRaise(first);
    return sent.get() && raised;
}

class SingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(folder.isValid());
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(SingleInstanceTest, SecondCopyIsRefusedAndLeavesNoLock)
{
    {
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(QFile::exists(first.lockFilePath()));
        EXPECT_TRUE(first.lockFilePath().endsWith(u'/' + SingleInstance::lockFileName));

        SingleInstance second(folder.path());
        EXPECT_FALSE(second.acquire());
    }
    // Both gone: the first released its lock, the second never made one.
    EXPECT_FALSE(QFile::exists(folder.filePath(SingleInstance::lockFileName)));
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

TEST_F(SingleInstanceTest, CopiesInOtherFoldersDoNotMeet)
{
    QTemporaryDir otherFolder;
    SingleInstance first(folder.path());
    SingleInstance other(otherFolder.path());
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(other.acquire());
    EXPECT_NE(first.serverName(), other.serverName());
}

TEST_F(SingleInstanceTest, RaiseRequestReachesTheFirstCopy)
{
    SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    SingleInstance second(folder.path());
    ASSERT_FALSE(second.acquire());
    EXPECT_TRUE(raiseReaches(first, second));
}

TEST_F(SingleInstanceTest, RaiseRequestWithoutFirstCopyFails)
{
    SingleInstance alone(folder.path());
    EXPECT_FALSE(alone.requestRaise());
}

// Starts a copy of this test program that holds the lock in the folder.
void startHolder(QProcess& child, const QString& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(helperFolderVariable, folder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=SingleInstanceHelper.DISABLED_HoldLock"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains(helperReady) && child.waitForReadyRead(10000))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains(helperReady)) << output.toStdString();
}

TEST_F(SingleInstanceTest, LockOfAKilledCopyDoesNotBlock)
{
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startHolder(child, folder.path()));

    SingleInstance whileHeld(folder.path());
    EXPECT_FALSE(whileHeld.acquire());

    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    // The dead copy's lock file and socket are still there; both are taken over.
    EXPECT_TRUE(QFile::exists(folder.filePath(SingleInstance::lockFileName)));
    SingleInstance next(folder.path());
    ASSERT_TRUE(next.acquire());
    SingleInstance second(folder.path());
    EXPECT_TRUE(raiseReaches(next, second));
}

// Two users, each with a folder of their own: one user's copy, running or
// killed, never refuses the other's, and each user's own stale lock is taken
// over.
TEST_F(SingleInstanceTest, OneUsersCopyNeverRefusesAnother)
{
    QTemporaryDir secondUser;
    QProcess first;
    ASSERT_NO_FATAL_FAILURE(startHolder(first, folder.path()));
    {
        SingleInstance other(secondUser.path());
        EXPECT_TRUE(other.acquire());
        SingleInstance firstAgain(folder.path());
        EXPECT_FALSE(firstAgain.acquire());
    }
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    SingleInstance other(secondUser.path());
    EXPECT_TRUE(other.acquire());
    SingleInstance firstAfterCrash(folder.path());
    EXPECT_TRUE(firstAfterCrash.acquire());
#ifdef Q_OS_UNIX
    // The socket lies beside each user's lock, out of the other's reach (a
    // Windows pipe is named in the logon session instead).
    EXPECT_TRUE(firstAfterCrash.serverName().startsWith(folder.path()));
#endif
}

// The session's runtime folder when there is one, else the user's data
// folder, made private.
TEST_F(SingleInstanceTest, LockFolderIsTheUsersOwn)
{
    const QString data = folder.filePath(QStringLiteral("data/qovinfc"));
    EXPECT_EQ(SingleInstance::userFolder(folder.path(), data), folder.path());
    EXPECT_FALSE(QFileInfo::exists(data));
    for (const QString& runtime : {QString(), folder.filePath(QStringLiteral("no runtime"))}) {
        EXPECT_EQ(SingleInstance::userFolder(runtime, data), data);
#ifdef Q_OS_UNIX
        EXPECT_EQ(QFile::permissions(data) & (QFile::ReadGroup | QFile::ReadOther), 0);
#endif
    }
}

// A second start with files hands them to the first, named in full, whatever
// characters their names hold.
TEST_F(SingleInstanceTest, FilesReachTheFirstCopy)
{
    SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    QStringList opened;
    QObject::connect(&first, &SingleInstance::openRequested,
                     [&opened](const QString& file) { opened << file; });
    const QStringList files{folder.filePath(QStringLiteral("Pacote com espaço.pck")),
                            folder.filePath(QStringLiteral("linha\nquebrada %0A.dat"))};
    SingleInstance second(folder.path());
    ASSERT_TRUE(raiseReaches(first, second, files));
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, files);
}

// Run only as the child of LockOfAKilledCopyDoesNotBlock: takes the lock and
// waits to be killed.
TEST(SingleInstanceHelper, DISABLED_HoldLock)
{
    const QString folder = qEnvironmentVariable(helperFolderVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "only run by LockOfAKilledCopyDoesNotBlock";
    ensureApplication();
    SingleInstance holder(folder);
    ASSERT_TRUE(holder.acquire());
    std::printf("%s\n", helperReady);
    std::fflush(stdout);
    QCoreApplication::exec();
}
