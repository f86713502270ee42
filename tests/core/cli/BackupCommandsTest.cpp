/*
 * Runs the command-line program's backup, restore and import-previous commands as child processes
 * and checks their exit status, their output and what they leave on disk. The fixture registers
 * one company in a temporary store and offers a second temporary folder for archives. The restore
 * tests back the company up first, then delete its rows straight through SQL, so that what restore
 * puts back can be told from what was there. Status 1 stands for a refusal, 2 for a failure and 64
 * for a wrong call.
 */
#include "CliProcess.h"
#include "CraftedBackups.h"
#include "DeliveryCompanies.h"
#include "TempStore.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/TableFiles.h"
#include "formats/table/QuestionnaireTables.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

const QString root = QStringLiteral("11222333");
const QString settingsFile = QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini");

class CliBackup : public ::testing::Test
{
protected:
    // An ASSERT that fails here keeps the test body from running, so the tests can rely on both
    // folders and the registered company.
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(out.isValid());
        DeliveryCompanies::Company company{root};
        company.everyField = true;
        ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
    }

    // The store and the settings come before the test's own arguments, so a flag such as
    // --overwrite in those arguments precedes the root or the archive path.
    CliRun run(const QString& command, const QStringList& arguments)
    {
        return cli(QStringList{command, QStringLiteral("--db"), store.folder(),
                               QStringLiteral("--settings"), settingsFile} +
                   arguments);
    }

    // The tables lie in separate data files, so a database is opened for each one. A failed ASSERT
    // returns only from this helper; the test that called it goes on, already marked as failed.
    void removeCompany()
    {
        for (const QString& table : QuestionnaireTables::questionnaireTables()) {
            SqlDatabase db;
            ASSERT_TRUE(
                db.open(TableFiles::dataFile(store.folder(), table), TempStore::password()));
            // A table name cannot be a bound parameter in SQL, so it is put into the text, while
            // the root is bound.
            SqlStatement remove =
                db.prepare(QStringLiteral("delete from %1 where EMPRESA = :p").arg(table));
            remove.bind(QStringLiteral("p"), root);
            ASSERT_TRUE(remove.run());
        }
    }

    // The path the program is expected to choose by itself: for root 11222333 the file is
    // BkpQovCom23_11222333.dat in the output folder.
    QString archive() const
    {
        return out.filePath(QStringLiteral("BkpQovCom23_") + root + QStringLiteral(".dat"));
    }

    // GoogleTest builds a new fixture for each test, so no archive or restored row carries over to
    // the next one.
    TempStore store;
    QTemporaryDir out;
};

TEST_F(CliBackup, BackupThenRestoreReportsEachCompanyAndExitsByWhatWasDone)
{
    const CliRun backup = run(QStringLiteral("backup"), {root, out.path()});
    ASSERT_EQ(backup.status, 0) << qPrintable(backup.err);
    // Output is the root, a tab and the path with the platform's separators, hence the conversion
    // before comparing.
    EXPECT_EQ(backup.out, root + u'\t' + QDir::toNativeSeparators(archive()) + u'\n');
    EXPECT_TRUE(QFileInfo::exists(archive()));

    // An archive already there is replaced only with --overwrite.
    EXPECT_EQ(run(QStringLiteral("backup"), {root, out.path()}).status, 1);
    EXPECT_EQ(
        run(QStringLiteral("backup"), {QStringLiteral("--overwrite"), root, out.path()}).status, 0);

    // With the company gone, the restore needs no --overwrite, and the run further down meets the
    // rows this one put back.
    removeCompany();
    const CliRun restored = run(QStringLiteral("restore"), {archive()});
    EXPECT_EQ(restored.status, 0) << qPrintable(restored.err);
    EXPECT_EQ(restored.out, root + QStringLiteral("\tInfCadc InfEmpc InfRegc InfJust\n"));

    // The company is there now: kept unless --overwrite.
    const CliRun kept = run(QStringLiteral("restore"), {archive()});
    EXPECT_EQ(kept.status, 1);
    EXPECT_TRUE(kept.err.contains(QStringLiteral("Nenhuma cópia de segurança foi restaurada.")))
        << qPrintable(kept.err);
    const CliRun replaced =
        run(QStringLiteral("restore"), {QStringLiteral("--overwrite"), archive()});
    EXPECT_EQ(replaced.status, 0);
    EXPECT_EQ(replaced.out, root + QStringLiteral("\tInfCadc InfEmpc InfRegc InfJust\n"));
}

// An archive whose company root is a path restores nothing and fails.
TEST_F(CliBackup, ARestoreOfACompanyWithAPathAsRootFailsAndChangesNothing)
{
    ASSERT_EQ(run(QStringLiteral("backup"), {root, out.path()}).status, 0);
    const QString crafted = out.filePath(QStringLiteral("BkpQovCom23_crafted.dat"));
    // The crafted copy starts from a real archive, which is why the backup has to succeed first.
    ASSERT_TRUE(CraftedBackups::withRegistration(
        archive(), crafted, root, QStringLiteral("EMPRESA"), QStringLiteral("../../x")));
    // Without the registered company in the way, the restore cannot be refused merely because the
    // company exists.
    removeCompany();
    // Uses EXPECT because ASSERT needs a function returning void, and this lambda returns the
    // counts, one per table in the order of companyTables().
    const auto rowCounts = [this] {
        QList<int> counts;
        for (const QString& table : QuestionnaireTables::companyTables()) {
            SqlDatabase db;
            EXPECT_TRUE(
                db.open(TableFiles::dataFile(store.folder(), table), TempStore::password()));
            SqlStatement rows = db.prepare(QStringLiteral("select count(*) from %1").arg(table));
            EXPECT_EQ(rows.step(), SqlStatement::Step::Row);
            counts << rows.value(0).toInt();
        }
        return counts;
    };
    const QList<int> before = rowCounts();

    const CliRun restored = run(QStringLiteral("restore"), {crafted});
    // A damaged archive is a failure, 2, unlike the refusal to replace a company, which is 1.
    EXPECT_EQ(restored.status, 2);
    EXPECT_TRUE(restored.err.contains(
        QStringLiteral("A cópia de segurança está danificada: o arquivo BkpRstInfCadc.json traz "
                       "o campo EMPRESA inválido na empresa \"../../x\"")))
        << qPrintable(restored.err);
    EXPECT_TRUE(restored.out.isEmpty()) << qPrintable(restored.out);
    // Equal counts in the same table order show that no table gained or lost rows, even though the
    // archive could be opened.
    EXPECT_EQ(rowCounts(), before);
}

// The archive's name is built from the company's root: a text that would not
// be a plain file name in the chosen folder is no root, refused where it enters
// before anything is written.
TEST_F(CliBackup, AnArchiveNameThatIsNoPlainFileNameIsRefused)
{
    // One text climbs out of the folder, one is an absolute path and one holds a backslash, which
    // separates folders on Windows.
    for (const QString bad : {"../../x", "/tmp/x", "a\\b"}) {
        const CliRun result = run(QStringLiteral("backup"), {bad, out.path()});
        EXPECT_EQ(result.status, 64) << qPrintable(bad);
        EXPECT_TRUE(result.err.contains(QStringLiteral("uso:\n  qovinfc-cli backup ")))
            << qPrintable(result.err);
        // Checked after each text, so a file left by one refusal is reported with the text that
        // caused it.
        EXPECT_TRUE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(out.path()).filePath(QStringLiteral("../x"))));
}

TEST_F(CliBackup, RefusalsAndFailuresHaveTheirExitStatus)
{
    struct Case {
        QString command;
        QStringList arguments;
        int status;
        QString message;
    };
    const QString missing = out.filePath(QStringLiteral("BkpQovCom23_00000000.dat"));
    // The file exists, unlike the one above, so the restore gets as far as reading it and fails on
    // its content.
    const QString notAnArchive = out.filePath(QStringLiteral("BkpQovCom23_99999999.dat"));
    QFile junk(notAnArchive);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an archive");
    junk.close();
    // A company or file that is not there gives 1, a missing folder or unreadable archive gives 2,
    // and a root without eight digits, such as 123, gives 64 with the usage.
    const QList<Case> cases{
        {QStringLiteral("backup"),
         {QStringLiteral("99999999"), out.path()},
         1,
         QStringLiteral("não está cadastrada")},
        {QStringLiteral("backup"),
         {root, out.filePath(QStringLiteral("nowhere"))},
         2,
         QStringLiteral("Unidade ou diretório não disponível")},
        {QStringLiteral("backup"),
         {QStringLiteral("123"), out.path()},
         64,
         QStringLiteral("uso:\n  qovinfc-cli backup ")},
        {QStringLiteral("restore"),
         {missing},
         1,
         QStringLiteral("Arquivo de backup não encontrado")},
        {QStringLiteral("restore"),
         {notAnArchive},
         2,
         QStringLiteral("The archive file appears to be corrupted")},
        {QStringLiteral("import-previous"),
         {missing},
         1,
         QStringLiteral("Cópia de segurança não encontrada.")},
    };
    for (const Case& c : cases) {
        const CliRun result = run(c.command, c.arguments);
        EXPECT_EQ(result.status, c.status) << qPrintable(c.command + u' ' + c.arguments.join(u' '));
        EXPECT_TRUE(result.err.contains(c.message)) << qPrintable(result.err);
    }
}

} // namespace
