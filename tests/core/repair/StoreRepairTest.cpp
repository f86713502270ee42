/*
 * Damages, locks or half-renames the files of a temporary store and checks that the repair
 * rebuilds the tables, reports the rows it lost and leaves the data module usable. SetUp writes
 * three companies through the data module. A test that changes files first destroys the data
 * module, alters the files and opens the store again; the repair then runs and the rows are read
 * back. The scripted interaction collects the messages shown, and a fixed clock makes the names of
 * kept damaged files predictable.
 */
#include "core/repair/StoreRepair.h"
#include "../store/StoreFixture.h"
#include "OtherProgram.h"
#include "core/store/sql/Transaction.h"
#include "formats/common/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// The messages are compared whole, so a change of wording in the program has to be made here too.
const QString success = QStringLiteral("Banco de dados reparado com sucesso!");
const QString failurePrefix = QStringLiteral("Não foi possível reparar banco de dados. Tabela: ");
// The page arithmetic below rests on this value. It has to equal the page size of the store files,
// or the damage would land on another page than the one asked for.
constexpr qint64 pageSize = 4096;

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A copy of the shipped store with a few companies and their justifications.
class StoreRepairTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // The base fixture must have opened the store before this loop. Each company gets a row in
        // all four tables, with numbers taken from its own root: "11222333" stores 112223.33. A
        // row that ended up with the wrong company would therefore show.
        for (const QString& root : roots) {
            addCompany(root);
            addJustification(root, QStringLiteral("017"));
            openForEditing(root);
            dm->QryCad().setValue(QStringLiteral("RAZAO"), companyName(root));
            dm->QryEmp().setValue(QStringLiteral("V0001"), root.toDouble() / 100);
            dm->QryReg().setValue(QStringLiteral("V0123"), root.toDouble() / 100);
            for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()})
                ASSERT_TRUE(set->post()) << set->name().toStdString();
        }
    }

    static QString companyName(const QString& root)
    {
        // The double quotes, the apostrophe and the accented letter test that a rebuilt row
        // survives quoting and encoding unchanged.
        return QStringLiteral("Comércio \"%1\" d'Oeste").arg(root);
    }

    // The company's rows as the data module reads them.
    void expectCompany(const QString& root)
    {
        // Earlier messages are cleared, so the check below sees only what switching to this
        // company reports.
        interaction.clear();
        dm->switchToCompany(*CnpjRoot::parse(root));
        EXPECT_TRUE(interaction.texts().isEmpty()) << interaction.texts().join(u'|').toStdString();
        // Ends the helper when the row is missing, since the values read next need a current row.
        ASSERT_EQ(dm->QryCad().rowCount(), 1) << root.toStdString();
        EXPECT_EQ(dm->QryCad().text(QStringLiteral("RAZAO")), companyName(root));
        EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), root.toDouble() / 100);
        EXPECT_EQ(dm->QryReg().number(QStringLiteral("V0123")), root.toDouble() / 100);
        ASSERT_EQ(dm->QryJust().rowCount(), 1);
        EXPECT_EQ(dm->QryJust().text(QStringLiteral("CODERRO")), QStringLiteral("017"));
    }

    // Files the repair moves aside get these endings: .dbk for the data and .ibk for the index.
    // After a finished repair none may be left.
    QStringList backupFiles() const
    {
        return QDir(store.folder())
            .entryList({QStringLiteral("*.dbk"), QStringLiteral("*.ibk")}, QDir::Files);
    }

    // The first page of the table's b-tree or of its key index.
    qint64 rootPage(const QString& table, const QString& type)
    {
        // Each table file is attached under its own name, so its schema is read from
        // "InfEmpc".sqlite_master, for example. A schema name cannot be a bound parameter and is
        // put into the text; the type is bound. The store must still be open for this, so the
        // tests ask for the page before destroying the data module.
        SqlStatement query = dm->companyRecords().connection().prepare(
            QStringLiteral(
                "SELECT rootpage FROM \"%1\".sqlite_master WHERE type = :type ORDER BY rootpage")
                .arg(table));
        query.bind(QStringLiteral("type"), type);
        // Gives 0 when there is no such entry, which damagePage then rejects.
        return query.step() == SqlStatement::Step::Row ? query.value(0).toLongLong() : 0;
    }

    // Overwrites bytes in the middle of a page, as a write cut short would.
    void damagePage(const QString& table, qint64 page)
    {
        // Page 1 holds the SQLite file header and the schema. Damage there would make the whole
        // file unreadable instead of one b-tree.
        ASSERT_GT(page, 1);
        QFile file(store.file(table + QStringLiteral(".dat")));
        // ReadWrite keeps the existing bytes; opening with WriteOnly alone would truncate the
        // file.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Pages are numbered from 1. Page 3 is hit at 2 * 4096 + 2048 = 10240, halfway through it,
        // so the page header at its start stays intact.
        ASSERT_TRUE(file.seek((page - 1) * pageSize + pageSize / 2));
        ASSERT_EQ(file.write(QByteArray(64, '\x5a')), 64);
    }

    // The company sets are closed first, so that no open row keeps hold of a file the repair has
    // to rename. Messages from before are dropped, and those of the repair stay for the test to
    // examine.
    bool repair()
    {
        interaction.clear();
        dm->closeCompanySets();
        return StoreRepair(dm->store(), interaction).run(store.folder());
    }

    // None of the roots begins with 9. The tests that add filler rows give them roots from
    // 90000000 on, which keeps the two groups apart.
    const QStringList roots{QStringLiteral("11222333"), QStringLiteral("44555666"),
                            QStringLiteral("77888999")};
};

} // namespace

TEST_F(StoreRepairTest, HealthyTablesAreRebuiltAndNoBackupIsLeft)
{
    // Opens the company's sets, so the repair starts from a store in use. They must still be
    // closed afterwards.
    dm->switchToCompany(*CnpjRoot::parse(roots[0]));
    ASSERT_TRUE(repair());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(interaction.last().text, success);
    EXPECT_EQ(backupFiles(), QStringList());
    for (DataSet* set : dm->companyDataSets())
        EXPECT_FALSE(set->isOpen()) << set->name().toStdString();
    // The index file holds the table's definition again.
    const QString index = QString::fromUtf8(contents(store.file(QStringLiteral("InfCadc.idx"))));
    EXPECT_TRUE(index.startsWith(QStringLiteral("CREATE TABLE InfCadc (")));
    EXPECT_TRUE(index.contains(QStringLiteral("CREATE UNIQUE INDEX")));

    // The data module goes on working on the rebuilt files, keys included.
    for (const QString& root : roots)
        expectCompany(root);
    // The loop above ended on roots[2], so this edits the row of the third company.
    ASSERT_TRUE(dm->QryCad().edit());
    dm->QryCad().setValue(QStringLiteral("RAZAO"), QStringLiteral("Depois do reparo"));
    ASSERT_TRUE(dm->QryCad().post());
    DataSet& cad = dm->QryCad();
    cad.close();
    // Appends a second row with the year and root that roots[1] already has. Only the unique key
    // can reject it, so a successful post would mean that the index was lost in the rebuild.
    cad.setParam(QStringLiteral("pEmpresa"), roots[1]);
    ASSERT_TRUE(cad.open());
    ASSERT_TRUE(cad.append());
    cad.setValue(QStringLiteral("ANOPESQ"), QStringLiteral("2023"));
    cad.setValue(QStringLiteral("EMPRESA"), roots[1]);
    EXPECT_FALSE(cad.post()) << "the key index was not rebuilt";
    cad.cancel();
    // The store is opened anew before the edited name is read back, so the value comes from the
    // files and not from a set still in memory.
    open();
    dm->switchToCompany(*CnpjRoot::parse(roots[2]));
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("RAZAO")), QStringLiteral("Depois do reparo"));
}

TEST_F(StoreRepairTest, RebuiltTableIsCompact)
{
    // Rows of other companies written and deleted again leave free pages behind.
    SqlDatabase& db = dm->companyRecords().connection();
    {
        // One transaction for all the rows avoids a separate commit, with its disk writes, for
        // each of the 400.
        Transaction transaction(db);
        SqlStatement insert =
            db.prepare(QStringLiteral("INSERT INTO InfEmpc (ANOPESQ, EMPRESA, V0059B1, V0090A1) "
                                      "VALUES ('2023', :root, :text, :text)"));
        for (int i = 0; i < 400; ++i) {
            // The statement is used again for every row, and SQLite accepts new bindings only
            // after a reset. The root is padded to eight digits: i = 7 gives "90000007".
            insert.reset();
            insert.bind(QStringLiteral("root"),
                        QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')));
            insert.bind(QStringLiteral("text"), QString(30, u'x'));
            ASSERT_TRUE(insert.run());
        }
        ASSERT_TRUE(transaction.commit());
    }
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM InfEmpc WHERE EMPRESA LIKE '9%'")));
    // Measured after the deletion, because SQLite keeps emptied pages in the file. Only the
    // rebuild gives that space back, and it has to bring the file under half this size.
    const qint64 before = QFileInfo(store.file(QStringLiteral("InfEmpc.dat"))).size();
    ASSERT_TRUE(repair());
    EXPECT_LT(QFileInfo(store.file(QStringLiteral("InfEmpc.dat"))).size(), before / 2);
    for (const QString& root : roots)
        expectCompany(root);
}

TEST_F(StoreRepairTest, MissingTableOnlyKeepsTheSuccessMessageAway)
{
    // Destroying the data module closes its files; an open file cannot be removed on Windows.
    dm.reset();
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfJust.dat"))));
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfJust.idx"))));
    open();
    const QByteArray cadBefore = contents(store.file(QStringLiteral("InfCadc.dat")));

    // A missing table is a middle case: the result is false, but neither the success text nor a
    // failure message appears.
    EXPECT_FALSE(repair());
    EXPECT_EQ(interaction.texts(), QStringList());
    EXPECT_EQ(backupFiles(), QStringList());
    // Never created by the repair.
    EXPECT_FALSE(QFile::exists(store.file(QStringLiteral("InfJust.dat"))));
    EXPECT_FALSE(QFile::exists(store.file(QStringLiteral("InfJust.idx"))));
    // The others were rewritten and still hold their rows.
    EXPECT_NE(contents(store.file(QStringLiteral("InfCadc.dat"))), cadBefore);
    dm->switchToCompany(*CnpjRoot::parse(roots[0]));
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), roots[0].toDouble() / 100);
}

// Nothing of the table can be read: it is rebuilt empty, the warning says how
// many rows were lost, and the damaged file is kept for whatever can be done.
TEST_F(StoreRepairTest, TableWithNoReadableRowIsRebuiltEmptyAndKept)
{
    // The root page leads to every row of the table, so once it is damaged no row can be reached
    // through the table's b-tree.
    const qint64 page = rootPage(QStringLiteral("InfEmpc"), QStringLiteral("table"));
    dm.reset();
    damagePage(QStringLiteral("InfEmpc"), page);
    // Taken after the damage, to prove later that the file set aside is byte for byte the one
    // found.
    const QByteArray damaged = contents(store.file(QStringLiteral("InfEmpc.dat")));
    // The repair puts the time into the name of the file it keeps; 8:00:00 appears there as
    // 080000.
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(8, 0, 0)); });
    open();
    interaction.clear();
    dm->switchToCompany(*CnpjRoot::parse(roots[1]));
    EXPECT_EQ(
        interaction.texts(),
        QStringList{QStringLiteral(
            "Não foi possível abrir a tabela InfEmpc\r\n"
            "A tabela está danificada: use \"Reparar Banco de Dados\" no menu Ferramentas.")});

    // The result is stored so that the clock can be put back before the assertions, one of which
    // can end the test early. A fixed clock would otherwise carry over into later tests.
    const bool repaired = repair();
    Clock::setSource({});
    EXPECT_FALSE(repaired);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    // The 3 rows are those of the three companies, one each in this table. The lost count stands
    // on a second line after the table name.
    EXPECT_EQ(interaction.last().text,
              failurePrefix + QStringLiteral("InfEmpc\r\n3 registros não puderam ser lidos."));
    EXPECT_EQ(contents(store.file(QStringLiteral("InfEmpc_danificado_20261214-080000.dat"))),
              damaged);
    EXPECT_EQ(backupFiles(), QStringList());
    // The tables after it were still repaired, and the empty one opens.
    interaction.clear();
    dm->switchToCompany(*CnpjRoot::parse(roots[1]));
    EXPECT_EQ(interaction.texts(), QStringList());
    // Opening without a message and finding no row shows that the table is usable again, though
    // empty.
    EXPECT_EQ(dm->QryEmp().rowCount(), 0);
    EXPECT_EQ(dm->QryReg().number(QStringLiteral("V0123")), roots[1].toDouble() / 100);
    EXPECT_EQ(dm->QryJust().rowCount(), 1);
}

TEST_F(StoreRepairTest, DamagedIndexIsRebuiltFromTheRows)
{
    // This time the key index is hit and the rows stay whole. The repair can rebuild the index
    // from them, so it reports success and loses nothing.
    const qint64 page = rootPage(QStringLiteral("InfCadc"), QStringLiteral("index"));
    dm.reset();
    damagePage(QStringLiteral("InfCadc"), page);
    open();
    interaction.clear();
    dm->switchToCompany(*CnpjRoot::parse(roots[0]));
    ASSERT_EQ(interaction.texts().value(0),
              QStringLiteral(
                  "Não foi possível abrir a tabela InfCadc\r\n"
                  "A tabela está danificada: use \"Reparar Banco de Dados\" no menu Ferramentas."));

    EXPECT_TRUE(repair());
    EXPECT_EQ(interaction.texts(), QStringList{success});
    EXPECT_EQ(backupFiles(), QStringList());
    for (const QString& root : roots)
        expectCompany(root);
}

TEST_F(StoreRepairTest, RepairCutShortBetweenItsRenamesIsCompleted)
{
    dm.reset();
    // Both old files have been moved aside and no new pair stands in their place, so the rows
    // exist only in the backup files.
    ASSERT_TRUE(QFile::rename(store.file(QStringLiteral("InfRegc.dat")),
                              store.file(QStringLiteral("InfRegc.dbk"))));
    ASSERT_TRUE(QFile::rename(store.file(QStringLiteral("InfRegc.idx")),
                              store.file(QStringLiteral("InfRegc.ibk"))));
    open();

    EXPECT_TRUE(repair());
    EXPECT_EQ(interaction.texts(), QStringList{success});
    EXPECT_EQ(backupFiles(), QStringList());
    for (const QString& root : roots)
        expectCompany(root);
}

// A repair killed after each of its steps: the next start puts the table back
// whole, without running the repair again, and leaves no part-built file.
TEST_F(StoreRepairTest, RepairKilledAtEachStepIsPutBackAtTheNextStart)
{
    const QString table = QStringLiteral("InfEmpc");
    const QString data = store.file(table + QStringLiteral(".dat"));
    const QString index = store.file(table + QStringLiteral(".idx"));
    // The order is that of the repair: old data and old index aside, then new data and new index
    // into place. After two renames there is no file under either real name; after three there is
    // new data without its index.
    const QList<std::pair<QString, QString>> renames{
        {data, store.file(table + QStringLiteral(".dbk"))},
        {index, store.file(table + QStringLiteral(".ibk"))},
        {data + QStringLiteral(".tmp"), data},
        {index + QStringLiteral(".tmp"), index}};
    // Runs five times, for 0 to 4 renames done. With 0 the new files exist only as .tmp beside the
    // untouched table; with 4 the new pair is in place and the backups are still there.
    for (qsizetype done = 0; done <= renames.size(); ++done) {
        SCOPED_TRACE(done);
        dm.reset();
        // The fresh table as the repair writes it, then the renames done before the kill.
        ASSERT_TRUE(QFile::copy(data, data + QStringLiteral(".tmp")));
        ASSERT_TRUE(QFile::copy(index, index + QStringLiteral(".tmp")));
        // SQLite names a rollback journal after its database with "-journal" added. An empty one
        // stands for what a killed write leaves, and the "*.tmp*" pattern below demands that it is
        // gone as well.
        QFile(data + QStringLiteral(".tmp-journal")).open(QIODevice::WriteOnly);
        for (qsizetype i = 0; i < done; ++i)
            ASSERT_TRUE(QFile::rename(renames[i].first, renames[i].second));
        // Opening the store is all that happens here. The recovery has to take place at this
        // point, as repair() is not called.
        open();

        EXPECT_TRUE(QFile::exists(data));
        EXPECT_TRUE(QFile::exists(index));
        EXPECT_EQ(QDir(store.folder()).entryList({QStringLiteral("*.tmp*")}, QDir::Files),
                  QStringList());
        for (const QString& root : roots)
            expectCompany(root);
        // Backups may outlast the start. They are removed before the next pass, because
        // QFile::rename refuses to overwrite an existing file.
        for (const QString& backup : backupFiles())
            QFile::remove(store.file(backup));
    }
}

// Pages overwritten in the middle of a larger table: the rows on every other
// page are kept, the warning counts the lost ones on its second line, and the
// damaged original stays beside the store under a dated name.
TEST_F(StoreRepairTest, DamagedPagesAreSkippedAndTheOtherRowsKept)
{
    const QString table = QStringLiteral("InfJust");
    const QString file = store.file(table + QStringLiteral(".dat"));
    {
        Transaction transaction(dm->companyRecords().connection());
        SqlStatement insert = dm->companyRecords().connection().prepare(
            QStringLiteral("INSERT INTO InfJust (ANOPESQ, EMPRESA, CODERRO, "
                           "JUSTERRO) VALUES ('2023', :e, :c, :j)"));
        // 400 rows with 200 letters each take up some 80,000 bytes, about twenty pages, so damage
        // to one page can cost only part of them.
        for (int i = 0; i < 400; ++i) {
            insert.reset();
            insert.bind(QStringLiteral("e"), QStringLiteral("9%1").arg(i, 7, 10, QLatin1Char('0')));
            insert.bind(QStringLiteral("c"), QStringLiteral("017"));
            insert.bind(QStringLiteral("j"), QString(200, QLatin1Char('a' + i % 26)));
            ASSERT_TRUE(insert.run());
        }
        ASSERT_TRUE(transaction.commit());
    }
    // 403 rows: the 400 added here and the one SetUp wrote for each of the three companies.
    const qint64 stored = 400 + roots.size();
    dm.reset();
    const QByteArray healthy = contents(file);
    const qint64 pages = healthy.size() / pageSize;
    // A middle page that holds rows: a scan of the table fails on it.
    QByteArray damaged;
    for (qint64 page = pages / 2; page < pages && damaged.isEmpty(); ++page) {
        damagePage(table, page);
        // The scan uses a connection of its own with an in-memory main database, so the data
        // module stays closed while the file is tried.
        SqlDatabase db;
        ASSERT_TRUE(db.open(QStringLiteral(":memory:"), QString()));
        // A failed attach counts as a failed scan. NOT INDEXED makes SQLite walk the table itself,
        // since the key index could otherwise answer a count without touching the damaged page.
        const bool scanFails =
            !db.attach(file, table, TempStore::password()) ||
            !db.exec(QStringLiteral("SELECT count(JUSTERRO) FROM InfJust.InfJust NOT INDEXED"));
        db.close();
        if (scanFails)
            damaged = contents(file);
        else
            QFile(file).open(QIODevice::WriteOnly) && QFile(file).write(healthy);
    }
    ASSERT_FALSE(damaged.isEmpty());
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 14), QTime(19, 30, 5)); });
    open();
    const bool repaired = repair();
    Clock::setSource({});

    EXPECT_FALSE(repaired);
    // Counted in the rebuilt table itself, which makes the number in the message checkable: with
    // 390 rows kept it has to say 13.
    SqlStatement count =
        dm->companyRecords().connection().prepare(QStringLiteral("SELECT count(*) FROM InfJust"));
    ASSERT_EQ(count.step(), SqlStatement::Step::Row);
    const qint64 kept = count.value(0).toLongLong();
    // More than half must survive: 403 / 2 is 201, so at least 202 rows. The upper limit proves
    // that the damage did reach some rows.
    EXPECT_GT(kept, stored / 2);
    EXPECT_LT(kept, stored);
    ASSERT_EQ(interaction.messages().size(), 1);
    // The expected text is the plural form, so the damaged page has to cost at least two rows.
    EXPECT_EQ(interaction.last().text,
              failurePrefix + table +
                  QStringLiteral("\r\n%1 registros não puderam ser lidos.").arg(stored - kept));
    EXPECT_EQ(contents(store.file(QStringLiteral("InfJust_danificado_20261214-193005.dat"))),
              damaged);
    EXPECT_EQ(backupFiles(), QStringList());
    // The other tables were repaired as usual.
    dm->switchToCompany(*CnpjRoot::parse(roots[2]));
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), roots[2].toDouble() / 100);
}

TEST(StoreRepairText, UnreadableRowsReadRightInTheSingularAndPlural)
{
    EXPECT_EQ(StoreRepair::unreadableRowsText(1), QStringLiteral("1 registro não pôde ser lido."));
    EXPECT_EQ(StoreRepair::unreadableRowsText(12),
              QStringLiteral("12 registros não puderam ser lidos."));
    // A negative count means that the number of lost rows is unknown, and the text then says
    // "some" without a figure.
    EXPECT_EQ(StoreRepair::unreadableRowsText(-1),
              QStringLiteral("Alguns registros não puderam ser lidos."));
}

// A table another program holds past every wait is reported and stays
// attached: once the other program lets go, the company list and the rows
// are there again without a restart.
TEST_F(StoreRepairTest, TableHeldByAnotherProgramIsAttachedAgainAfterTheFailedRepair)
{
    {
        // Holds the file for twice the busy timeout plus one second, longer than two full waits in
        // a row. The block ends before the companies are read, so the lock does not disturb the
        // checks below.
        OtherProgram other(store.file(QStringLiteral("InfEmpc.dat")),
                           2 * SqlDatabase::busyTimeoutMs + 1000);
        EXPECT_FALSE(repair());
        // The message ends with the table name. No second line follows, because the table could
        // not be reached and no row was found unreadable.
        EXPECT_EQ(interaction.texts(), QStringList{failurePrefix + QStringLiteral("InfEmpc")});
    }
    // The result is empty when the list cannot be read, so it is asserted before its size is used.
    // All three companies must be there through the same data module, without open() being called
    // again.
    const auto companies = dm->companyRecords().companies(CompanyRecords::ListOrder::ByRoot);
    ASSERT_TRUE(companies.has_value());
    EXPECT_EQ(companies->size(), roots.size());
    for (const QString& root : roots)
        expectCompany(root);
}
