/*
 * Checks how the programs behave when started as a user would start them. The first test asks both
 * the window program and the command-line one for help and version, and gives them wrong calls.
 * The second builds an installed folder tree in a temporary directory, points the user's folders
 * at an empty home and runs the copied program several times, comparing the files on disk after
 * each run.
 */
#include "CliProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Unlike cli(), takes the program's path and an environment, so a test can start the window
// program or an installed copy.
CliRun run(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    // The environment has to be set before start(), since the child receives it when it is
    // created.
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    p.waitForFinished(30000);
    return {p.exitCode(), programText(p.readAllStandardOutput()),
            programText(p.readAllStandardError())};
}

// QDirIterator promises no order, so the list is sorted to let two snapshots be compared directly.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

} // namespace

TEST(CommandLineConventions, HelpAndVersionOnStandardOutput)
{
    const QString version = QStringLiteral(QOV_PROJECT_VERSION);
    for (const char* name : {"qovinfc", "qovinfc-cli"}) {
        SCOPED_TRACE(name);
        const QString program = QStringLiteral(QOV_BIN_DIR "/") + QLatin1String(name);
        const CliRun versionRun = run(program, {QStringLiteral("--version")});
        EXPECT_EQ(versionRun.status, 0);
        EXPECT_EQ(versionRun.out, QLatin1String(name) + u' ' + version + u'\n');
        EXPECT_EQ(versionRun.err, QString());

        const CliRun help = run(program, {QStringLiteral("--help")});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("uso: ") + QLatin1String(name)))
            << help.out.toStdString();
        // The " +" accepts any number of spaces, so the column of explanations can move as options
        // change.
        EXPECT_TRUE(help.out.contains(
            QRegularExpression(QStringLiteral("\n  --version +mostra a versão e sai\n"))));
#ifdef Q_OS_WIN
        EXPECT_TRUE(help.out.contains(QStringLiteral("%LOCALAPPDATA%\\qovinfc\\db")));
#else
        EXPECT_TRUE(help.out.contains(QStringLiteral("~/.local/share/qovinfc/db")));
#endif
        EXPECT_EQ(help.err, QString());
    }
    // A wrong call is refused with the usage, in the program's words, before any window.
    const QString window = QStringLiteral(QOV_BIN_DIR "/qovinfc");
    // An unknown long option, an unknown short one, and two files where the usage allows one.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("-x")},
          QStringList{QStringLiteral("a.pck"), QStringLiteral("b.pck")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // The offscreen platform lets the window program start on a machine without a display.
        QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const CliRun refused = run(window, arguments, offscreen);
        EXPECT_EQ(refused.status, 64);
        // Qt may warn about the session first.
        EXPECT_TRUE(refused.err.contains(QStringLiteral("qovinfc: argumento não reconhecido")))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(QStringLiteral("\nuso: qovinfc [--help | --version | "
                                                        "ARQUIVO]\n")));
        EXPECT_EQ(refused.out, QString());
    }
    // "verify" is only the beginning of verify-package, and a shortened command is refused as
    // unknown.
    const CliRun unknown = cli({QStringLiteral("verify")});
    EXPECT_EQ(unknown.status, 64);
    EXPECT_TRUE(
        unknown.err.startsWith(QStringLiteral("qovinfc-cli: comando desconhecido \"verify\"\n"
                                              "uso:\n")));
    // A known command with missing arguments shows its own usage alone, not the whole list.
    const CliRun wrongCall = cli({QStringLiteral("critique")});
    EXPECT_EQ(wrongCall.status, 64);
    EXPECT_EQ(wrongCall.err,
              QStringLiteral("uso:\n  qovinfc-cli critique [--mark] [--explain] [--db PASTA] RAIZ\n"
                             "  RAIZ: os oito dígitos da raiz do CNPJ\n"));

    // Every command is in the help, as in the list after a wrong call.
    const CliRun wrong = cli({});
    EXPECT_EQ(wrong.status, 64);
    const QString help = cli({QStringLiteral("--help")}).out;
    // mid(1) leaves out the first line, the heading. The line break added to each remaining one
    // makes the match reach the end of the help's line.
    for (const QString& line : wrong.err.split(u'\n', Qt::SkipEmptyParts).mid(1))
        EXPECT_TRUE(help.contains(line + u'\n')) << line.toStdString();
}

// The command-line program laid out as the package installs it, run by a user
// whose home is empty: the store and the settings are laid out in the user's
// folders on the first use ("--db" still names another store, with the user's
// settings), and nothing is
// written beside the program.
TEST(InstalledProgram, StoreLaidOutInTheUsersFolders)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows gives a program its user's folders from the system, not from "
                    "variables a test can set; the Windows smoke run installs the program";
#endif
    QTemporaryDir root;
    const QString prefix = root.filePath(QStringLiteral("usr"));
    const QString share = prefix + QStringLiteral("/share/qovinfc");
    // mkpath also creates the parent folders, so the tree can be made in two calls.
    ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")) &&
                QDir().mkpath(share + QStringLiteral("/db")));
    const QString program = prefix + QStringLiteral("/bin/qovinfc-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOV_BIN_DIR "/qovinfc-cli"), program));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"),
                            share + QStringLiteral("/qovcom.ini")));
    const QDir shipped(QStringLiteral(QOV_SHIPPED_STORE_DIR));
    const QString other = root.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(other));
    // The shipped tables go to two places: the installed share folder, from which a user's store
    // can be laid out, and a separate folder for --db to name.
    for (const QString& name : shipped.entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), share + QStringLiteral("/db/") + name));
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), other + u'/' + name));
    }
    // Taken after the last copy and before the first run, so any later difference is the program's
    // doing.
    const QStringList installed = filesBelow(prefix);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The home folder is named but not created, so the program has to make what it needs. The data
    // and configuration variables are set too, or values inherited from the real session would
    // take precedence over HOME.
    environment.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       root.filePath(QStringLiteral("home/config")));
    const QString userStore = root.filePath(QStringLiteral("home/data/qovinfc/db"));
    const QString userSettings = root.filePath(QStringLiteral("home/config/qovinfc/qovcom.ini"));

    struct Step {
        const char* name;
        QStringList arguments;
        bool userStoreAfter;
    };
    // The order matters: the run with --db must come first, while the user's store does not exist,
    // to show that it creates none. The second run lays the store out and the third finds it
    // there.
    const QList<Step> steps{
        {"--db names another store", {QStringLiteral("--db"), other}, false},
        {"first use", {}, true},
        {"next use", {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const CliRun critique = run(program,
                                    QStringList{QStringLiteral("critique")} + step.arguments +
                                        QStringList{QStringLiteral("99999999")},
                                    environment);
        // Status 1 with this exact message means the store was opened and searched; a store that
        // cannot be opened gives 2.
        EXPECT_EQ(critique.status, 1) << critique.err.toStdString();
        EXPECT_EQ(critique.err,
                  QStringLiteral("qovinfc-cli: a empresa 99999999 não está cadastrada\n"));
        EXPECT_EQ(QFileInfo::exists(userStore + QStringLiteral("/InfCadc.dat")),
                  step.userStoreAfter);
        // The user changed nothing: no settings file of the user's.
        EXPECT_FALSE(QFileInfo::exists(userSettings));
        // Compares names, so it shows that no file was added to or removed from the installed
        // tree.
        EXPECT_EQ(filesBelow(prefix), installed);
    }
}
