#include "StoreFixture.h"

#include "core/store/door/CompanyRecords.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

const QString first = QStringLiteral("11222333");
const QString second = QStringLiteral("44555666");

// Reduces the list to its roots and keeps the order, which is what the list test compares.
QStringList roots(const QList<CompanyRecords::CompanyRow>& companies)
{
    QStringList list;
    for (const CompanyRecords::CompanyRow& company : companies)
        list << company.value(QStringLiteral("EMPRESA"));
    return list;
}

// The text must parse, since the optional is dereferenced without a check.
CnpjRoot root(const QString& text)
{
    return *CnpjRoot::parse(text);
}

class CompanyReads : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Registered out of root order: the two lists' orders differ.
        addCompany(second);
        addCompany(first);
        addJustification(second, QStringLiteral("101"));
    }
};

TEST_F(CompanyReads, TheListHasEveryCompanyInTheOrderAsked)
{
    const CompanyRecords records = dm->companyRecords();
    const auto byRoot = records.companies(CompanyRecords::ListOrder::ByRoot);
    ASSERT_TRUE(byRoot);
    EXPECT_EQ(roots(*byRoot), (QStringList{first, second}));
    const auto asStored = records.companies(CompanyRecords::ListOrder::AsStored);
    ASSERT_TRUE(asStored);
    EXPECT_EQ(roots(*asStored), (QStringList{second, first}));

    const auto found = CompanyRecords::find(*byRoot, root(second));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->value(QStringLiteral("ANOPESQ")), QStringLiteral("2023"));
    // A root that was never registered gives an empty result, not a neighbouring row.
    EXPECT_FALSE(CompanyRecords::find(*byRoot, root(QStringLiteral("77888999"))));
}

TEST_F(CompanyReads, ACompanysRowsAreItsOwnOnly)
{
    const CompanyRecords records = dm->companyRecords();
    for (const QString& table : {QuestionnaireTables::InfCadc, QuestionnaireTables::InfEmpc,
                                 QuestionnaireTables::InfRegc}) {
        // Both companies are read from each table, so a read that simply took the first row would
        // fail for one of them.
        for (const QString& company : {first, second}) {
            SCOPED_TRACE((table + u' ' + company).toStdString());
            CompanyRecords::StoredRow row;
            ASSERT_TRUE(records.readRow(table, root(company), row));
            EXPECT_EQ(row.value(QStringLiteral("EMPRESA")).toString(), company);
        }
    }
    // Starts filled on purpose: the read must succeed and also empty the row, so that a caller
    // reusing the variable never sees an earlier company's data.
    CompanyRecords::StoredRow none{{QStringLiteral("EMPRESA"), first}};
    ASSERT_TRUE(
        records.readRow(QuestionnaireTables::InfCadc, root(QStringLiteral("77888999")), none));
    EXPECT_TRUE(none.isEmpty());

    QList<CompanyRecords::StoredRow> justifications;
    ASSERT_TRUE(records.readPrintedJustifications(root(first), justifications));
    EXPECT_TRUE(justifications.isEmpty());
    // Reuses the list from the previous read; exactly one entry is expected, the second company's
    // own.
    ASSERT_TRUE(records.readPrintedJustifications(root(second), justifications));
    ASSERT_EQ(justifications.size(), 1);
    EXPECT_EQ(justifications.first().value(QStringLiteral("EMPRESA")).toString(), second);
    EXPECT_EQ(justifications.first().value(QStringLiteral("CODERRO")).toString(),
              QStringLiteral("101"));
}

} // namespace
