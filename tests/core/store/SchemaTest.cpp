/*
 * Pins the questionnaire table definitions: the number and order of fields, their types and sizes,
 * and the unique keys. The tests fetch a definition by table name with schema() and compare it
 * with literal numbers, so a field added, moved or resized in the definitions has to be changed
 * here too. No store is opened.
 */
#include "formats/table/QuestionnaireTables.h"

#include <gtest/gtest.h>

using namespace QuestionnaireTables;

TEST(QuestionnaireSchema, TablesHaveTheirFieldsInOrder)
{
    struct Case {
        QString table;
        int fields;
        QStringList firstAndLast;
    };
    const Case cases[] = {
        {InfCadc, 84, {"ANOPESQ", "OUTFORMASLIG"}},  {InfEmpc, 186, {"ANOPESQ", "V0261"}},
        {InfRegc, 116, {"ANOPESQ", "SUGESTAO"}},     {InfJust, 5, {"ANOPESQ", "MSGERRO"}},
        {InfRegc_Imp, 115, {"ANOPESQ", "OBSGERAL"}},
    };
    for (const Case& c : cases) {
        const TableSchema* s = schema(c.table);
        // Ends the test at an unknown table, before the null pointer is read below.
        ASSERT_NE(s, nullptr) << c.table.toStdString();
        EXPECT_EQ(s->fields.size(), c.fields) << c.table.toStdString();
        EXPECT_EQ(s->fields.first().name, c.firstAndLast[0]);
        EXPECT_EQ(s->fields.last().name, c.firstAndLast[1]);
        EXPECT_EQ(s->fields[1].name, QStringLiteral("EMPRESA"));
    }
}

TEST(QuestionnaireSchema, EconomicVariablesAndTheirTypes)
{
    // The lower-case name has to find InfEmpc, so the lookup must ignore case.
    const TableSchema& emp = *schema(QStringLiteral("infempc"));
    struct Case {
        const char* field;
        FieldType type;
        int size;
        // Zero-based: ANOPESQ and EMPRESA take 0 and 1, so V0001 is at 2 and V0059 at 60. V0261 at
        // 185 is the last of the 186 fields.
        int position;
    };
    const Case cases[] = {
        {"V0001", FieldType::Number, 0, 2},    {"V0059", FieldType::Number, 0, 60},
        {"V0059A1", FieldType::Text, 1, 61},   {"V0059B1", FieldType::Text, 30, 62},
        {"V0090A3", FieldType::Text, 50, 101}, {"V0121A1", FieldType::Text, 50, 134},
        {"V030A", FieldType::Number, 0, 136},  {"V106A", FieldType::Number, 0, 168},
        {"V0247", FieldType::Number, 0, 169},  {"V0261", FieldType::Number, 0, 185},
    };
    for (const Case& c : cases) {
        const int i = emp.indexOf(QString::fromLatin1(c.field));
        EXPECT_EQ(i, c.position) << c.field;
        // A missing field gives a negative index, which must not reach fields[i].
        ASSERT_GE(i, 0);
        EXPECT_EQ(emp.fields[i].type, c.type) << c.field;
        EXPECT_EQ(emp.fields[i].size, c.size) << c.field;
    }
    const TableSchema& cad = *schema(InfCadc);
    EXPECT_EQ(cad.fields[cad.indexOf(QStringLiteral("IND_IMPORTADO"))].type, FieldType::Integer);
    EXPECT_EQ(cad.fields[cad.indexOf(QStringLiteral("DRAZAO_ANT"))].size, 200);
    EXPECT_TRUE(cad.fields[0].required);
    EXPECT_FALSE(cad.fields[2].required);
}

TEST(QuestionnaireSchema, KeysAreUnique)
{
    // One justification per company and error code: the year is not part of this key.
    EXPECT_EQ(schema(InfJust)->indexes.first().fields, (QStringList{"EMPRESA", "CODERRO"}));
    EXPECT_EQ(schema(InfRegc_Imp)->indexes.first().fields, (QStringList{"EMPRESA", "ANOPESQ"}));
    for (const QString& table : companyTables())
        EXPECT_TRUE(schema(table)->indexes.first().unique);
    EXPECT_EQ(questionnaireTables(), (QStringList{"InfCadc", "InfEmpc", "InfRegc", "InfJust"}));
}
