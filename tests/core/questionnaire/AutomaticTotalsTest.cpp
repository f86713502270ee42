/*
 * Types values into the economic and regional data sets of an opened company and checks the totals
 * that follow from them. Each test starts with a company just added and opened, so its totals
 * begin in the state the first test describes. Most tests only set a source field and read the
 * target, since the change itself triggers the sum; one calls the full recompute directly. The
 * last test needs no store and checks the rule tables themselves.
 */
#include "../store/StoreFixture.h"

#include "core/questionnaire/AutomaticTotals.h"

class Totals : public StoreFixture
{
protected:
    // The base fixture comes first because it prepares what the next two calls use. The company
    // has to exist before it can be opened for editing.
    void SetUp() override
    {
        StoreFixture::SetUp();
        addCompany(QStringLiteral("11222333"));
        openForEditing(QStringLiteral("11222333"));
    }
    DataSet& emp() { return dm->QryEmp(); }
    DataSet& reg() { return dm->QryReg(); }
};

TEST_F(Totals, OpeningANewCompanyZeroesTheRecomputedTotalsOnly)
{
    const QStringList recomputed{"V0005", "V0010", "V0015", "V0020", "V0030", "V0037", "V0040",
                                 "V0045", "V0049", "V0054", "V0059", "V0069", "V0097", "V0102",
                                 "V0109", "V0114", "V0122", "V0091", "V0252", "V0259"};
    for (const QString& total : recomputed) {
        EXPECT_FALSE(emp().isNull(total)) << total.toStdString();
        EXPECT_EQ(emp().number(total), 0.0) << total.toStdString();
    }
    // Comparing with QVariant(0.0) tells a stored zero from a null.
    for (const char* total : {"V0150", "V0178", "V0206", "V0234"})
        EXPECT_EQ(reg().value(QString::fromLatin1(total)), QVariant(0.0)) << total;
    // These four are calculated only when one of their sources changes, so opening leaves them
    // null. FullRecomputeLeavesTheFourSourceDrivenTotalsAlone covers the same rule.
    for (const char* total : {"V235C", "V241C", "V240B", "V246B"})
        EXPECT_TRUE(emp().isNull(QString::fromLatin1(total))) << total;
    // Every field that is not a total stays null.
    int nonNullNumbers = 0;
    for (int i = 0; i < emp().schema().fields.size(); ++i) {
        if (emp().schema().fields[i].type == FieldType::Number && !emp().value(i).isNull())
            ++nonNullNumbers;
    }
    // Equal counts mean that no numeric field outside the list was written on opening.
    EXPECT_EQ(nonNullNumbers, recomputed.size());
}

TEST_F(Totals, FormulasAsTypedFieldByField)
{
    struct Case {
        const char* target;
        QList<QPair<const char*, double>> typed;
        double expected;
    };
    // The cases run on the same company without clearing it, which works because no two of them
    // share a source field. Many use powers of two, so a source left out or added twice changes
    // the sum: 1 + 2 + 4 + 8 + 16 + 32 = 63. Some terms are subtracted, as in V240B: 10 + 20 + 30
    // - 100 = -40.
    const Case cases[] = {
        {"V0005", {{"V0001", 1}, {"V0002", 2}, {"V0003", 3}, {"V0004", 4}}, 10},
        // Deductions make the net revenue negative; the store keeps it.
        {"V0030", {{"V0021", 100}, {"V021A", 5}, {"V0025", 1}, {"V0026", 50}, {"V0029", 80}}, -24},
        {"V0069", {{"V0061", 1}, {"V0068", 2}, {"V0068A", 4}}, 7},
        {"V0091",
         {{"V0070", 1}, {"V0070A", 2}, {"V0071", 4}, {"V0089", 8}, {"V0089B", 16}, {"V0090", 32}},
         63},
        {"V0109", {{"V0105", 1}, {"V105A", 2}, {"V0106", 4}, {"V106A", 8}, {"V0108", 16}}, 31},
        {"V0114", {{"V0110", 1}, {"V110A", 2}, {"V0111", 4}, {"V111A", 8}, {"V0113", 16}}, 31},
        {"V235C", {{"V0235", 1.5}, {"V235A", 2}}, 3.5},
        {"V241C", {{"V0241", 3}, {"V241A", 4}}, 7},
        {"V240B", {{"V0238", 10}, {"V0240", 20}, {"V238A", 30}, {"V240A", 100}}, -40},
        {"V246B", {{"V0244", 1}, {"V244A", 2}, {"V0246", 3}, {"V246A", 10}}, -4},
        {"V0252", {{"V0247", 1}, {"V0251", 2}}, 3},
        {"V0259", {{"V0253", 1}, {"V0258", 2}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (const auto& [field, value] : c.typed)
            ASSERT_TRUE(emp().setValue(QString::fromLatin1(field), value));
        EXPECT_DOUBLE_EQ(emp().number(QString::fromLatin1(c.target)), c.expected);
    }
}

TEST_F(Totals, PrepaidFreightIsNotPartOfTheCostTotal)
{
    emp().setValue(QStringLiteral("V0072"), 10);
    // The 500 must leave the total at 10, while the similarly named V0089B does count and brings
    // it to 15.
    emp().setValue(QStringLiteral("V0089A"), 500);
    EXPECT_EQ(emp().number(QStringLiteral("V0091")), 10.0);
    emp().setValue(QStringLiteral("V0089B"), 5);
    EXPECT_EQ(emp().number(QStringLiteral("V0091")), 15.0);
}

TEST_F(Totals, ClearingASourceCountsItAsZero)
{
    emp().setValue(QStringLiteral("V0001"), 7);
    emp().setValue(QStringLiteral("V0004"), 3);
    // A null source drops out of the sum without making the total null: 7 + 3 becomes 3.
    emp().setValue(QStringLiteral("V0001"), QVariant());
    EXPECT_EQ(emp().number(QStringLiteral("V0005")), 3.0);
}

TEST_F(Totals, RegionalBlocksSumTheirTwentySevenUnits)
{
    // Fills the first and last field of the block, 123 to 149, and one between them: 1 + 2 + 4 =
    // 7. The typed 99 must not survive. V0207 belongs to another block and reaches only V0234.
    reg().setValue(QStringLiteral("V0123"), 1);  // RO
    reg().setValue(QStringLiteral("V0149"), 2);  // DF
    reg().setValue(QStringLiteral("V0150"), 99); // overwritten by the next change
    reg().setValue(QStringLiteral("V0135"), 4);  // PE
    reg().setValue(QStringLiteral("V0207"), 1000);
    EXPECT_EQ(reg().number(QStringLiteral("V0150")), 7.0);
    EXPECT_EQ(reg().number(QStringLiteral("V0234")), 1000.0);
    EXPECT_EQ(reg().number(QStringLiteral("V0178")), 0.0);
}

TEST_F(Totals, FullRecomputeLeavesTheFourSourceDrivenTotalsAlone)
{
    emp().setValue(QStringLiteral("V0235"), 5);
    // Typed over the 5 that the previous line produced. The recompute keeps this 42, but turns the
    // 42 in V0005 into 0 because its sources are empty.
    emp().setValue(QStringLiteral("V235C"), 42);
    emp().setValue(QStringLiteral("V0005"), 42);
    dm->recomputeAllTotals();
    EXPECT_EQ(emp().number(QStringLiteral("V235C")), 42.0);
    EXPECT_EQ(emp().number(QStringLiteral("V0005")), 0.0);
}

TEST_F(Totals, EveryTargetIsAnnouncedEvenWhenUnchanged)
{
    int announced = 0;
    const int target = emp().fieldIndex(QStringLiteral("V0010"));
    QObject::connect(&emp(), &DataSet::fieldChanged,
                     [&](int field) { announced += field == target; });
    // V0010 is already zero from opening, so neither write changes it, yet both have to be
    // announced.
    emp().setValue(QStringLiteral("V0006"), 0);
    emp().setValue(QStringLiteral("V0006"), 0);
    EXPECT_EQ(announced, 2);
}

TEST(TotalRules, NoTargetFeedsAnotherRule)
{
    // Were a target also a source, the result would depend on the order in which the rules run.
    QStringList targets;
    QStringList sources;
    for (const auto* rules :
         {&AutomaticTotals::economicRules(), &AutomaticTotals::regionalRules()}) {
        for (const TotalRule& rule : *rules) {
            targets << rule.target;
            for (const auto& term : rule.terms)
                sources << term.first;
        }
    }
    // The 20 economic totals set on opening, the 4 regional ones and the 4 driven by their
    // sources. A list keeps duplicates, so a target defined twice would raise the count.
    EXPECT_EQ(targets.size(), 28);
    for (const QString& target : targets)
        EXPECT_FALSE(sources.contains(target)) << target.toStdString();
}
