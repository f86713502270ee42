/*
 * Checks that the error catalogue and the rule books cover the same codes, and that the unedited
 * fixture company raises none of them.
 */
#include "CritiqueFixture.h"
#include "core/critique/RuleBook.h"
#include "core/critique/TCriticaCQOVINF.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Catalogue, HoldsEveryCodeOnceWithTheComplementaryOnesLast)
{
    MemoryCritiqueEnvironment environment;
    const TCriticaCQOVINF critique(environment, QStringLiteral("2023"));
    const QList<RErro>& entries = critique.catalogue().entries();
    ASSERT_EQ(entries.size(), 163);
    QSet<qint32> last;
    for (qsizetype i = entries.size() - 8; i < entries.size(); ++i)
        last << entries[i].code;
    // Compared as a set, so the last eight entries may change places among themselves. 337 is not
    // one of them.
    EXPECT_EQ(last, (QSet<qint32>{331, 332, 333, 334, 335, 336, 338, 339}));
    QSet<qint32> codes;
    for (const RErro& e : entries) {
        EXPECT_TRUE(e.code >= 2 && e.code <= 339) << e.code;
        EXPECT_FALSE(e.title.isEmpty()) << e.code;
        EXPECT_FALSE(e.help.isEmpty()) << e.code;
        EXPECT_EQ(e.flag, 0);
        codes.insert(e.code);
    }
    // 163 distinct codes from 163 entries leave no room for a duplicate.
    EXPECT_EQ(codes.size(), 163);
}

TEST(Catalogue, EveryRuleIsSwitchedByACatalogueEntryAndEveryEntryHasARule)
{
    MemoryCritiqueEnvironment environment;
    const TCriticaCQOVINF critique(environment, QStringLiteral("2023"));
    QSet<qint32> ruled;
    for (const RuleBook* book : ruleBooks()) {
        for (const Rule& rule : book->rules) {
            EXPECT_TRUE(critique.ExisteErro(rule.code)) << rule.code;
            ruled.insert(rule.code);
        }
    }
    // The loop above finds rules without an entry, this one finds entries without a rule.
    for (const RErro& e : critique.catalogue().entries())
        EXPECT_TRUE(ruled.contains(e.code)) << e.code;
}

TEST(Catalogue, TheFixtureCompanyPassesEveryRule)
{
    CritiqueFixture company;
    // Other tests edit this company to provoke single rules, so a code raised here would blur
    // their results.
    EXPECT_EQ(company.codes(), QStringList());
    EXPECT_TRUE(company.environment.deleted.isEmpty());
}
