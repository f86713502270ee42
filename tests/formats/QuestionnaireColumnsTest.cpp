/*
 * Looks up every column constant in the schema of the tables that should have it, so a misspelled
 * constant fails here and not in a query at run time.
 */
#include "formats/table/QuestionnaireColumns.h"
#include "formats/table/QuestionnaireTables.h"

#include <gtest/gtest.h>

// Each column constant is spelled exactly as the schema of every table said to have it.
TEST(QuestionnaireColumns, EachIsAColumnOfItsTables)
{
    using namespace QuestionnaireColumns;
    using namespace QuestionnaireTables;
    // Some constants are paired with a whole group of tables, others with a single one.
    const QList<std::pair<QString, QStringList>> columns{
        {ANOPESQ, companyTables()}, {EMPRESA, storeTables()}, {SEDE, {InfCadc}},
        {DVCNPJ, {InfCadc}},        {RAZAO, {InfCadc}},       {MARCAERRO, {InfCadc}},
        {IND_IMPORTADO, {InfCadc}}, {CODERRO, {InfJust}},     {JUSTERRO, {InfJust}},
        {MSGERRO, {InfJust}},
    };
    for (const auto& [column, tables] : columns) {
        for (const QString& table : tables) {
            const TableSchema* s = schema(table);
            // Stops the test before the null schema of an unknown table name is used.
            ASSERT_NE(s, nullptr) << table.toStdString();
            EXPECT_TRUE(s->fieldNames().contains(column))
                << table.toStdString() << " has no column " << column.toStdString();
        }
    }
}
