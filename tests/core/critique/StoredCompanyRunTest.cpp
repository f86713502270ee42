/*
 * Checks that a critique over the rows read straight from the store reports the same lines as one
 * over the open company. openRun switches the data module to the company first; storedRun loads
 * the rows itself and uses an environment bound to the store. Both share the fixture's store and
 * its scripted interaction, so edits must be saved before the two are compared.
 */
#include "../store/StoreFixture.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/StoreCritiqueEnvironment.h"
#include "core/critique/StoredCompanyRows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{

class StoredCompanyRun : public StoreFixture
{
protected:
    // Reduces a run to its texts, in order, so that a comparison also catches lines in a different
    // order.
    static QStringList texts(const CritiqueRun::Result& run)
    {
        QStringList lines;
        for (const ErrorLine& line : run.lines)
            lines << line.text;
        return lines;
    }

    CritiqueRun::Result storedRun()
    {
        const CompanyRecords records = dm->companyRecords();
        const StoredCompanyRows stored = StoredCompanyRows::of(records, company, interaction);
        EXPECT_TRUE(stored.registered);
        StoreCritiqueEnvironment environment(records, company, interaction);
        return CritiqueRun::over(stored.rows, environment, QStringLiteral("2023"));
    }

    CritiqueRun::Result openRun()
    {
        dm->switchToCompany(*CnpjRoot::parse(root));
        return CritiqueRun(*dm, interaction, QStringLiteral("2023")).run();
    }

    const QString root = QStringLiteral("11222333");
    // Initialized from root, so it must stay declared after it.
    const CnpjRoot company = *CnpjRoot::parse(root);
};

} // namespace

TEST_F(StoredCompanyRun, FindsWhatTheOpenCompanysRunFinds)
{
    addCompany(root);
    // The change has to be saved, not just set, because the stored run reads the tables and would
    // miss a pending edit.
    DataSet& emp = dm->QryEmp();
    dm->switchToCompany(*CnpjRoot::parse(root));
    ASSERT_TRUE(emp.edit());
    emp.setValue(QStringLiteral("V0001"), 1200);
    ASSERT_TRUE(dm->savePending(emp));
    // Last year's regionalization takes part in the run.
    ASSERT_TRUE(dm->companyRecords().connection().exec(QStringLiteral(
        "insert into InfRegc_Imp (ANOPESQ, EMPRESA, V0123) values ('2023', '11222333', 5)")));

    const CritiqueRun::Result open = openRun();
    // Without errors the comparison below would hold for two empty lists.
    ASSERT_TRUE(open.foundErrors());
    EXPECT_EQ(texts(storedRun()), texts(open));

    // A justified error is silenced in both.
    const auto justifiable =
        std::find_if(open.lines.cbegin(), open.lines.cend(),
                     [](const ErrorLine& line) { return line.kind == ErrorKind::Justifiable; });
    ASSERT_NE(justifiable, open.lines.cend());
    addJustification(root, justifiable->code());
    const QStringList silenced = texts(openRun());
    // Exactly one line goes away; the others must survive the justification.
    EXPECT_EQ(silenced.size(), open.lines.size() - 1);
    EXPECT_EQ(texts(storedRun()), silenced);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(StoredCompanyRun, AnUnregisteredCompanyHasNoRows)
{
    const StoredCompanyRows stored =
        StoredCompanyRows::of(dm->companyRecords(), company, interaction);
    // A missing company is reported through this flag, without a message to the user.
    EXPECT_FALSE(stored.registered);
    EXPECT_FALSE(stored.rows.previousRegionalization.has_value());
    EXPECT_TRUE(interaction.messages().isEmpty());
}
