/*
 * Checks how a row finds its values by field name, given either as a QString or as a plain
 * character pointer, on rows built from two questionnaire schemas. One test covers letter case,
 * unset fields and names that match nothing; the other repeats lookups with names made at run
 * time.
 */
#include "core/critique/RowValues.h"
#include "QtPrinters.h"
#include "formats/table/QuestionnaireTables.h"

#include <gtest/gtest.h>

TEST(RowValues, ReadsByNameInAnyCaseAndNullsAsEmpty)
{
    RowValues emp(*QuestionnaireTables::schema(QuestionnaireTables::InfEmpc));
    emp.set(QStringLiteral("V0001"), 12.5);
    emp.set(QStringLiteral("V0059B1"), QStringLiteral("  "));
    EXPECT_EQ(emp.number("V0001"), 12.5);
    EXPECT_EQ(emp.number(QStringLiteral("v0001")), 12.5);
    EXPECT_EQ(emp.number("v0001"), 12.5);
    EXPECT_EQ(emp.number("V0002"), 0.0);
    EXPECT_TRUE(emp.isNull("V0002"));
    EXPECT_TRUE(emp.isPresent("V0059B1"));
    // Two spaces are both present and blank, so a stored value is not null even when it holds
    // nothing readable.
    EXPECT_TRUE(emp.isBlank("V0059B1"));
    EXPECT_EQ(emp.text("V0090A1"), QString());
    // Unknown, overlong and non-ASCII names name no field.
    EXPECT_FALSE(emp.value("NAOEXISTE").isValid());
    EXPECT_FALSE(emp.value(QString(40, u'V')).isValid());
    EXPECT_FALSE(emp.value(QStringLiteral("V000á")).isValid());
}

TEST(RowValues, NamesBuiltAtRunTimeAreNeverMistakenForEarlierOnes)
{
    // Names built on the heap come and go at reused addresses; each must still
    // find its own field.
    RowValues reg(*QuestionnaireTables::schema(QuestionnaireTables::InfRegc));
    // Each field holds the number in its own name, V0123 holds 123, so a lookup that lands on
    // another field fails the comparison.
    for (int n = 123; n <= 234; ++n)
        reg.set(QStringLiteral("V0%1").arg(n), double(n));
    for (int round = 0; round < 3; ++round) {
        for (int n = 123; n <= 234; ++n) {
            const QString name = QStringLiteral("V0") + QString::number(n);
            ASSERT_EQ(reg.number(name), double(n)) << name.toStdString();
            const QByteArray bytes = name.toLatin1();
            ASSERT_EQ(reg.number(bytes.constData()), double(n)) << name.toStdString();
        }
    }
}
