/*
 * Checks that the separate descriptions of the questionnaire agree: the variable catalogue with
 * its outline, the table schemas and the rules for automatic totals. Each test walks one list and
 * looks its entries up in another, or compares them with a rule written out here. Several checks
 * run in both directions, so an entry added on one side alone fails and is named in the message.
 * The tests only read these lists and do not depend on each other's order.
 */
#include "QtPrinters.h"
#include "core/questionnaire/AutomaticTotals.h"
#include "core/questionnaire/VariableCatalogue.h"
#include "formats/table/QuestionnaireTables.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace VariableCatalogue;

TEST(CatalogueAndStore, EveryVariableIsAFieldOfItsTableWithAMatchingType)
{
    // Both sets hold upper-case names, so two names that differ only in case count as duplicates.
    QSet<QString> names;
    QSet<QString> controls;
    for (const CatalogueVariable& v : variables()) {
        SCOPED_TRACE(v.name.toStdString());
        const TableSchema* schema = QuestionnaireTables::schema(v.table);
        // Stops the test here, because the schema is dereferenced next. The index below is
        // asserted for the same reason: a negative one must not reach fields.
        ASSERT_NE(schema, nullptr);
        const int index = schema->indexOf(v.name);
        ASSERT_GE(index, 0);
        EXPECT_EQ(schema->fields[index].name, v.name); // same spelling as the store
        // Compares two truth values: text must be text on both sides, but different number types
        // are not told apart.
        EXPECT_EQ(schema->fields[index].type == FieldType::Text, v.kind == VariableKind::Text);
        const OutlineLine* line = outlineLine(v.outlinePosition);
        if (line) {
            EXPECT_EQ(line->table, v.table);
        }
        EXPECT_FALSE(names.contains(v.name.toUpper()));
        names.insert(v.name.toUpper());
        // Both control names go into one set, so an alternate name may not repeat another
        // variable's main name either. Empty names are skipped, or the second variable without a
        // control would look like a duplicate.
        for (const QString& control : {v.controlName, v.alternateControlName}) {
            if (control.isEmpty())
                continue;
            EXPECT_FALSE(controls.contains(control.toUpper())) << control.toStdString();
            controls.insert(control.toUpper());
        }
        // Holds both ways: a variable at position 0 has no control, and a variable at any other
        // position must have one.
        EXPECT_EQ(v.controlName.isEmpty(), v.outlinePosition == 0);
    }
}

TEST(CatalogueAndStore, EveryEconomicAndRegionalNumberIsCatalogued)
{
    for (const QString& table : {QuestionnaireTables::InfEmpc, QuestionnaireTables::InfRegc}) {
        // The opposite direction of the test above, from table field to catalogue. Text fields are
        // left out, so an uncatalogued one does not fail here.
        for (const FieldDef& field : QuestionnaireTables::schema(table)->fields) {
            if (field.type == FieldType::Text)
                continue;
            const CatalogueVariable* v = variable(field.name);
            ASSERT_NE(v, nullptr) << field.name.toStdString();
            EXPECT_EQ(v->table, table) << field.name.toStdString();
        }
    }
}

TEST(CatalogueAndStore, EveryChapterLineHasVariablesAndNoOtherLineHas)
{
    for (const OutlineLine& line : outline()) {
        const bool hasVariables = !variablesAt(line.position).isEmpty();
        // A line edits fields when it has a form and its table is not InfJust. The comparison then
        // catches both a chapter without variables and a plain heading that has some.
        const bool editsFields = !line.form.isEmpty() && line.table != QuestionnaireTables::InfJust;
        EXPECT_EQ(hasVariables, editsFields) << line.position;
    }
}

TEST(CatalogueAndStore, TotalsAreTheStoresTargetsAndAddUpTheirOwnChapter)
{
    QSet<QString> targets;
    for (const QList<TotalRule>* rules :
         {&AutomaticTotals::economicRules(), &AutomaticTotals::regionalRules()}) {
        for (const TotalRule& rule : *rules) {
            targets.insert(rule.target);
            const CatalogueVariable* target = variable(rule.target);
            ASSERT_NE(target, nullptr) << rule.target.toStdString();
            for (const auto& term : rule.terms) {
                const CatalogueVariable* source = variable(term.first);
                ASSERT_NE(source, nullptr) << term.first.toStdString();
                // A reserved source (V0247 in V0252) is the only one from outside the chapter.
                if (source->outlinePosition != 0) {
                    EXPECT_EQ(source->chapterCode, target->chapterCode)
                        << rule.target.toStdString() << " " << term.first.toStdString();
                }
                // A total may not be a term of another total, so the rules can be worked out in
                // any order.
                EXPECT_FALSE(source->total) << term.first.toStdString();
            }
        }
    }
    QSet<QString> flagged;
    for (const CatalogueVariable& v : variables()) {
        if (v.total) {
            flagged.insert(v.name);
            EXPECT_FALSE(v.typed) << v.name.toStdString();
        }
    }
    // Comparing the sets finds a rule whose target is not flagged as a total as well as a flag
    // without a rule.
    EXPECT_EQ(flagged, targets);
}

// The formats by the digits of the name, the other way the program has of assigning them.
TEST(CatalogueAndStore, FormatsAgreeWithTheRangesOfTheVariableNumber)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D"));
    const QStringList persons{"##,##0", "####0"};
    const QStringList money{"###,###,###,##0", "###########0"};
    const QStringList percentage{"##0", "##0"};
    for (const CatalogueVariable& v : variables()) {
        if (v.kind == VariableKind::Text || !v.name.startsWith(u'V'))
            continue;
        // Keeps only the digits of the name, so "V0247" gives 247 and falls in the range from 235
        // to 261.
        const int n = QString(v.name).remove(nonDigits).toInt();
        // Stays empty when no range takes the number, and the comparison at the end then fails. A
        // variable outside the ranges is thus reported and not passed over.
        QStringList expected;
        if (n >= 1 && n <= 20)
            expected = persons;
        if (n >= 21 && n <= 40)
            expected = money;
        if (n >= 41 && n <= 45)
            expected = percentage;
        // Names containing "90" are held back from this range. The next condition lets in only
        // V0090 itself and names with "90B".
        if (n >= 46 && n <= 91 && !v.name.contains(QStringLiteral("90")))
            expected = money;
        if (v.name == QStringLiteral("V0090") || v.name.contains(QStringLiteral("90B")))
            expected = money;
        if (n >= 92 && n <= 114)
            expected = money;
        if (n >= 115 && n <= 122)
            expected = percentage;
        if (n >= 235 && n <= 261)
            expected = money;
        // The table is part of this condition: a number from 123 to 234 in another table gets no
        // format from it.
        if (v.table == QuestionnaireTables::InfRegc && n >= 123 && n <= 234)
            expected = money;
        EXPECT_EQ((QStringList{v.displayFormat, v.editFormat}), expected) << v.name.toStdString();
    }
}
