/*
 * Checks how a store folder is laid out, both for questionnaire tables and for the reference
 * tables built from tab-separated sources. One test deletes a table's files from a live store,
 * creates what is missing and reopens the store to see that the other rows survived. The other two
 * build reference tables in temporary folders, first from good sources and then with a malformed
 * one added, which must leave the earlier result untouched.
 */
#include "StoreFixture.h"

#include "core/store/repair/StoreLayout.h"
#include "core/store/sql/TableFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{

// The assertion leaves this helper alone when the file can't be opened, so the calling test goes
// on and fails later, on the missing source. The bytes reach the disk when f is destroyed on
// return.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

using StoreLayoutOnExistingStore = StoreFixture;

TEST_F(StoreLayoutOnExistingStore, LayingOutAgainKeepsEveryQuestionnaireRow)
{
    addCompany(QStringLiteral("11222333"));
    // Ends the session before its files are deleted, since Windows refuses to remove a file that
    // is still open.
    dm.reset();
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfJust.dat"))));
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfJust.idx"))));
    ASSERT_TRUE(
        StoreLayout::createMissingQuestionnaireTables(store.folder(), TempStore::password()));
    open();
    EXPECT_TRUE(outcome.companiesRegistered);
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11222333")));
    EXPECT_EQ(dm->QryEmp().rowCount(), 1);
    // The missing table is back, empty and usable.
    EXPECT_TRUE(dm->QryJust().isOpen());
    // The row count of 1 above comes from the company added before the deletion, so the layout
    // step filled the gap without recreating the tables that were there.
    EXPECT_EQ(dm->QryJust().rowCount(), 0);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST(StoreLayout, ReferenceTablesFromTypedSources)
{
    QTemporaryDir sources;
    QTemporaryDir target;
    // The first line names the columns with their types, and the #index line isn't data. Three
    // lines remain, which is the count of 3 expected below.
    writeText(sources.filePath(QStringLiteral("LOGRAD.tsv")),
              "DESC_LOG:t30\n#index DESC_LOG\nRua\nAvenida\nOutro\n");
    // The number uses a decimal comma, and the row "dois" leaves both of its last columns empty.
    writeText(sources.filePath(QStringLiteral("FAIXA.tsv")),
              "NOME:t10\tVALOR\tN:i\numa\t1,5\t3\ndois\t\t\n");
    ASSERT_TRUE(
        StoreLayout::buildReferenceTables(target.path(), sources.path(), TempStore::password()));

    SqlDatabase db;
    ASSERT_TRUE(db.open(TableFiles::dataFile(target.path(), QStringLiteral("Referencia")),
                        TempStore::password()));
    SqlStatement count = db.prepare(QStringLiteral("select count(*) from LOGRAD"));
    ASSERT_EQ(count.step(), SqlStatement::Step::Row);
    EXPECT_EQ(count.value(0).toInt(), 3);
    // Sorting by NOME puts "dois" before "uma", the reverse of the source. The first step
    // therefore reads the empty number and the second reads the 3.
    SqlStatement typed = db.prepare(QStringLiteral("select VALOR, N from FAIXA order by NOME"));
    ASSERT_EQ(typed.step(), SqlStatement::Step::Row);
    EXPECT_TRUE(typed.value(0).isNull()); // "dois": empty number is null
    ASSERT_EQ(typed.step(), SqlStatement::Step::Row);
    EXPECT_EQ(typed.value(1).toInt(), 3);
}

TEST(StoreLayout, AMalformedSourceLeavesTheBuiltTablesAsTheyWere)
{
    QTemporaryDir sources;
    QTemporaryDir target;
    // A valid build comes first, so there is a finished file for the failed one to spare.
    writeText(sources.filePath(QStringLiteral("LOGRAD.tsv")), "DESC_LOG:t30\nRua\n");
    ASSERT_TRUE(
        StoreLayout::buildReferenceTables(target.path(), sources.path(), TempStore::password()));
    const QString built = TableFiles::dataFile(target.path(), QStringLiteral("Referencia"));
    QFile before(built);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray previous = before.readAll();
    before.close();

    writeText(sources.filePath(QStringLiteral("ZETA.tsv")), "A:t2\tB:t2\nso uma coluna\n");
    const StoreResult r =
        StoreLayout::buildReferenceTables(target.path(), sources.path(), TempStore::password());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("ZETA.tsv:2")));
    QFile after(built);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Comparing bytes is stricter than counting rows: it also shows that the file wasn't rewritten
    // with the same content.
    EXPECT_EQ(after.readAll(), previous);
    EXPECT_FALSE(QFile::exists(built + QStringLiteral(".tmp")));
}
