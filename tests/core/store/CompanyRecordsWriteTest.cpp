#include "StoreFixture.h"
#include "StoreRows.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

using namespace QuestionnaireTables;

const CnpjRoot company = *CnpjRoot::parse(QStringLiteral("12345678"));
const CnpjRoot neighbour = *CnpjRoot::parse(QStringLiteral("87654321"));
// The reference holds a previous regionalization for this root and none for the next one; the copy
// tests depend on that difference.
const CnpjRoot sampled = *CnpjRoot::parse(QStringLiteral("90123456"));
const CnpjRoot unsampled = *CnpjRoot::parse(QStringLiteral("90345678"));
const QString archiveReg = QStringLiteral("ArchiveInfRegc");

class CompanyRecordsWrites : public StoreFixture
{
protected:
    CompanyRecords records() { return dm->companyRecords(); }
    int rows(const QString& table, const CnpjRoot& root)
    {
        return StoreRows::count(dm->companyRecords().connection(), table, root.text());
    }
    QVariantMap row(const QString& table, const CnpjRoot& root)
    {
        return StoreRows::first(dm->companyRecords().connection(), table, root.text());
    }
    void insert(const QString& table, const CnpjRoot& root, const QString& observation = QString())
    {
        SqlStatement q = dm->companyRecords().connection().prepare(
            QStringLiteral("insert into %1 (ANOPESQ, EMPRESA) values ('2023', :p)").arg(table));
        q.bind(QStringLiteral("p"), root.text());
        ASSERT_TRUE(q.run()) << table.toStdString();
        if (observation.isEmpty())
            return;
        SqlStatement note = dm->companyRecords().connection().prepare(
            QStringLiteral("update %1 set OBSGERAL = :o where EMPRESA = :p").arg(table));
        note.bind(QStringLiteral("o"), observation);
        note.bind(QStringLiteral("p"), root.text());
        ASSERT_TRUE(note.run());
    }
    void insertEverywhere(const CnpjRoot& root)
    {
        for (const QString& table : companyTables()) {
            if (table == InfJust) {
                addJustification(root.text(), QStringLiteral("115"));
                continue;
            }
            insert(table, root);
        }
    }
    // Last year's regionalization row of the company as an archive holds it.
    void archiveRegionalization(const CnpjRoot& root, double persons)
    {
        QVariantList values(schema(InfRegc)->fields.size());
        values[schema(InfRegc)->indexOf(QStringLiteral("ANOPESQ"))] = QStringLiteral("2022");
        values[schema(InfRegc)->indexOf(QStringLiteral("EMPRESA"))] = root.text();
        values[schema(InfRegc)->indexOf(QStringLiteral("V0123"))] = persons;
        values[schema(InfRegc)->indexOf(QStringLiteral("SUGESTAO"))] = QStringLiteral("x");
        ASSERT_TRUE(records().loadArchiveTable(archiveReg, *schema(InfRegc), {values}));
    }
};

} // namespace

TEST_F(CompanyRecordsWrites, DeletingACompanyLeavesNoneOfItsRowsAndEveryOtherCompanysRows)
{
    insertEverywhere(company);
    insertEverywhere(neighbour);
    // An empty optional means success; a value would describe the failure.
    ASSERT_FALSE(records().deleteCompany(company).has_value());
    for (const QString& table : companyTables()) {
        EXPECT_EQ(rows(table, company), 0) << table.toStdString();
        EXPECT_EQ(rows(table, neighbour), 1) << table.toStdString();
    }
    // Comparing with an engaged optional separates a table read and found without rows from one
    // that could not be read.
    EXPECT_EQ(records().holdsRows(InfCadc, company), std::optional<bool>(false));
    EXPECT_EQ(records().holdsRows(InfCadc, neighbour), std::optional<bool>(true));
}

TEST_F(CompanyRecordsWrites, ADeletionThatFailsOnATableNamesItAndDeletesNothing)
{
    insertEverywhere(company);
    SqlDatabase& db = dm->companyRecords().connection();
    for (const QString& refusing : companyTables()) {
        SCOPED_TRACE(refusing.toStdString());
        ASSERT_TRUE(db.exec(QStringLiteral("CREATE TEMP TRIGGER refusal BEFORE DELETE ON %1 "
                                           "BEGIN SELECT RAISE(ABORT, 'recusado'); END")
                                .arg(refusing)));
        const std::optional<CompanyRecords::WriteFailure> failure =
            records().deleteCompany(company);
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER temp.refusal")));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->table, refusing);
        EXPECT_TRUE(failure->message.contains(QStringLiteral("recusado")));
        for (const QString& table : companyTables())
            EXPECT_EQ(rows(table, company), 1) << table.toStdString();
    }
}

TEST_F(CompanyRecordsWrites,
       ThePreviousRegionalizationReplacesAnOlderCopyOnlyWhenTheReferenceHasOne)
{
    // The second flag is the expected answer of the copy: it follows from the reference alone,
    // whether or not an older copy exists.
    const struct {
        const char* name;
        CnpjRoot root;
        bool olderCopy;
        bool copied;
    } cases[] = {
        {"sampled, no copy yet", sampled, false, true},
        {"sampled, older copy replaced", sampled, true, true},
        {"not sampled, older copy kept", unsampled, true, false},
        {"not sampled, nothing written", unsampled, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the store and repeat the roots, so both rows are cleared to keep one
        // case from feeding the next.
        ASSERT_TRUE(records().deleteRows(InfRegc_Imp, c.root));
        ASSERT_TRUE(records().deleteRows(InfRegc_Imp, neighbour));
        // The note marks the neighbour's row; it must still be there after the copy.
        insert(InfRegc_Imp, neighbour, QStringLiteral("vizinho"));
        if (c.olderCopy)
            insert(InfRegc_Imp, c.root, QStringLiteral("antiga"));

        EXPECT_EQ(records().copyPreviousRegionalization(c.root), std::optional<bool>(c.copied));
        // A replaced copy still counts 1, so the older row has to go before or as the new one
        // arrives.
        EXPECT_EQ(rows(InfRegc_Imp, c.root), c.copied || c.olderCopy ? 1 : 0);
        const QVariantMap copy = row(InfRegc_Imp, c.root);
        if (c.copied) {
            // The older copy was inserted without V0139 and with a note. The 160 and the empty
            // note together prove that the row comes from the reference and that nothing of the
            // old one was merged in.
            EXPECT_EQ(copy.value(QStringLiteral("ANOPESQ")).toString(), QStringLiteral("2023"));
            EXPECT_EQ(copy.value(QStringLiteral("V0139")).toDouble(), 160.0);
            EXPECT_TRUE(copy.value(QStringLiteral("OBSGERAL")).toString().isEmpty());
        } else if (c.olderCopy) {
            EXPECT_EQ(copy.value(QStringLiteral("OBSGERAL")).toString(), QStringLiteral("antiga"));
        }
        EXPECT_EQ(row(InfRegc_Imp, neighbour).value(QStringLiteral("OBSGERAL")).toString(),
                  QStringLiteral("vizinho"));
    }
}

TEST_F(CompanyRecordsWrites, AnArchivesRowsComeInWhereTheStoreHasNoneOrIsOverwritten)
{
    // Covers what the archive holds, what the store holds and whether overwriting is allowed.
    // Overwriting only matters when the archive has a row: in the fourth case it is allowed, yet
    // the stored row stays.
    const struct {
        const char* name;
        bool inArchive;
        bool inStore;
        bool overwritten;
        CompanyRecords::Copied copied;
        double persons; // V0123 afterwards; 0 for the stored row, -1 for none
    } cases[] = {
        {"added", true, false, false, CompanyRecords::Copied::Added, 7},
        {"kept", true, true, false, CompanyRecords::Copied::Skipped, 0},
        {"replaced", true, true, true, CompanyRecords::Copied::Replaced, 7},
        {"nothing to bring", false, true, true, CompanyRecords::Copied::Skipped, 0},
        {"nothing anywhere", false, false, false, CompanyRecords::Copied::Skipped, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(records().deleteRows(InfRegc_Imp, company));
        // When the company is not in the archive, the neighbour is, so the archive is never simply
        // empty. Each load must replace the previous one, or the fourth case would still find the
        // company's row from the third.
        archiveRegionalization(c.inArchive ? company : neighbour, 7);
        if (c.inStore)
            insert(InfRegc_Imp, company);
        // In the replaced case the stored row has no V0123 and the archive's has 7; the result is
        // one row with 7. The mapping also turns the archive's year 2022 into 2023.
        EXPECT_EQ(records().copyTable(
                      InfRegc_Imp, CompanyRecords::previousRegionalization(QStringLiteral("2023")),
                      archiveReg, company, c.overwritten),
                  c.copied);
        EXPECT_EQ(rows(InfRegc_Imp, company), c.persons < 0 ? 0 : 1);
        if (c.persons >= 0) {
            const QVariantMap stored = row(InfRegc_Imp, company);
            EXPECT_EQ(stored.value(QStringLiteral("V0123")).toDouble(), c.persons);
            EXPECT_EQ(stored.value(QStringLiteral("ANOPESQ")).toString(), QStringLiteral("2023"));
        }
        // The neighbour's archived row must not come along with a copy made for another root.
        EXPECT_EQ(rows(InfRegc_Imp, neighbour), 0);
    }
    records().dropArchiveTable(archiveReg);
    // Once the table is dropped the answer is empty rather than false, which would mean a table
    // without rows for the company.
    EXPECT_EQ(records().archiveHoldsRows(archiveReg, company), std::nullopt);
}
