/*
 * Checks T_DEF_INF, the table that gives each position of an import line its field, type, size and
 * validation code. The first test establishes that the positions run without gaps, and the next
 * compares each one with the schema that the program itself holds for the questionnaire table
 * named in the row. The last limits the validation codes to a fixed list. A change to a
 * questionnaire table or to the codes therefore has to be made in the layout too.
 */
#include "ReferenceFixture.h"

#include "formats/table/QuestionnaireTables.h"

using ImportLayout = ReferenceFixture;

TEST_F(ImportLayout, EveryPositionFromOneTo307IsDefinedOnce)
{
    // 307 rows with 307 distinct positions between 1 and 307 leave no room for a gap or a repeat.
    // The last figure shows that no field is assigned to two positions.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT count(*), count(DISTINCT POSICAO), min(POSICAO), max(POSICAO), "
                            "count(DISTINCT CAMPO) FROM T_DEF_INF")),
        QList<QVariantList>({{307, 307, 1, 307, 307}}));
    const QString byPosition =
        QStringLiteral("SELECT CAMPO FROM T_DEF_INF WHERE POSICAO = :POSICAO ");
    struct Case {
        int position;
        QString field;
    };
    // Landmarks of the layout: the start of each table's run and the last position.
    const QList<Case> cases{{1, "EMPRESA"}, {21, "CNAE"},     {65, "DATIVEMP_ANT"},
                            {66, "V0001"},  {115, "V0059A1"}, {198, "V0121A1"},
                            {199, "V0123"}, {306, "V0233"},   {307, "OUTFORMASLIG"}};
    for (const Case& c : cases)
        EXPECT_EQ(scalar(byPosition, {{QStringLiteral("POSICAO"), c.position}}), QVariant(c.field))
            << c.position;
}

TEST_F(ImportLayout, FieldsTypesAndSizesAreThoseOfTheQuestionnaireTables)
{
    const QList<QVariantList> layout = rows(QStringLiteral(
        "SELECT POSICAO, CAMPO, TIPO, TAMANHO, IND_SONUMEROS, TABELA FROM T_DEF_INF"));
    // Ends the test on a wrong row count, so that the loop cannot pass by having nothing to check.
    ASSERT_EQ(layout.size(), 307);
    for (const QVariantList& row : layout) {
        const int position = row[0].toInt();
        const TableSchema* schema = QuestionnaireTables::schema(row[5].toString());
        ASSERT_NE(schema, nullptr) << position;
        // The index is checked before it is used as a subscript, since a field missing from the
        // schema yields a negative one.
        const int index = schema->indexOf(row[1].toString());
        ASSERT_GE(index, 0) << position << ' ' << row[1].toString().toStdString();
        const FieldDef& field = schema->fields[index];
        // Text fields are marked 'S' and must have the size of the schema. Other types are marked
        // 'F' and must not carry the digits-only flag; their size is not compared.
        if (field.type == FieldType::Text) {
            EXPECT_EQ(row[2], QVariant(QStringLiteral("S"))) << position;
            EXPECT_EQ(row[3].toInt(), field.size) << position;
        } else {
            EXPECT_EQ(row[2], QVariant(QStringLiteral("F"))) << position;
            EXPECT_EQ(row[4].toInt(), 0) << position;
        }
    }
}

TEST_F(ImportLayout, ValidationCodesAreOnesTheImportKnows)
{
    // Each piece of the literal but the last ends in a blank. Without it two codes would run
    // together into one unknown word.
    const QStringList known =
        QStringLiteral("IGNORAR CNAE DVCNAE MUNICIPIO DISTRITO CEP DDD DDDGERAL LOGRADOURO SIGLAUF "
                       "SITCAD SITCADPIA MUDESTR "
                       "ESTRUTPIAS OUTFORMLIG DATMES DATANO FAIXA_1-3 FAIXA_1-2 FAIXA_0-1 VALESTOQ "
                       "CLASCOM SITCADUL OUTRASSIT "
                       "DSCTIPOUL CONSORCIO SITCADPRD SIMPLES ULUNICA SUFIXO SUFIXOPRD DVCNPJ")
            .split(u' ');
    // Positions without a validation code are left out here.
    for (const QVariantList& row : rows(QStringLiteral(
             "SELECT POSICAO, IND_VALIDACAO, TIPO FROM T_DEF_INF WHERE IND_VALIDACAO <> ''"))) {
        EXPECT_TRUE(known.contains(row[1].toString()))
            << row[0].toInt() << ' ' << row[1].toString().toStdString();
        // Codes are checked on text positions only.
        EXPECT_EQ(row[2], QVariant(QStringLiteral("S"))) << row[0].toInt();
    }
    // The address and activity of both addresses are validated against the reference tables.
    const QList<QVariantList> checked =
        rows(QStringLiteral("SELECT CAMPO, IND_VALIDACAO FROM T_DEF_INF WHERE CAMPO IN "
                            "('SGLUFEMP', 'NMUNEMP', 'CEPEMP', 'CEPUC', "
                            "'CNAE', 'DVCNAE', 'DVCNPJ', 'DVUCALT') ORDER BY POSICAO"));
    EXPECT_EQ(checked, QList<QVariantList>({{"DVCNPJ", "DVCNPJ"},
                                            {"SGLUFEMP", "SIGLAUF"},
                                            {"NMUNEMP", "MUNICIPIO"},
                                            {"CEPEMP", "CEP"},
                                            {"CNAE", "CNAE"},
                                            {"DVCNAE", "DVCNAE"},
                                            {"DVUCALT", "DVCNPJ"},
                                            {"CEPUC", "CEP"}}));
}
