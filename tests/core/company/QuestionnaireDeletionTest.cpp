/*
 * Deletes a company's questionnaire and checks that its rows go from five tables together or not
 * at all. Two companies are set up with one row in each table, so that a deletion reaching too far
 * shows up in the second one. The answer to the confirmation is scripted before the deletion runs,
 * and the recorded messages are then compared with the expected dialogue.
 */
#include "core/company/QuestionnaireDeletion.h"
#include "CompanyStore.h"

#include <QFile>

namespace
{

const QString first = QStringLiteral("11111111");
const QString second = QStringLiteral("22222222");
// InfRegc_Imp has to stay last: the failure test removes that table and takes the first four as
// those still readable.
const QStringList tables{QStringLiteral("InfCadc"), QStringLiteral("InfEmpc"),
                         QStringLiteral("InfRegc"), QStringLiteral("InfJust"),
                         QStringLiteral("InfRegc_Imp")};

class Deletion : public CompanyStore
{
protected:
    void SetUp() override
    {
        CompanyStore::SetUp();
        for (const QString& company : {first, second}) {
            addCompany(company);
            addJustification(company, QStringLiteral("077"));
            // The regionalization row is inserted directly, which gives the fifth table its one
            // row per company.
            insert(QStringLiteral("InfRegc_Imp"), company);
        }
        interaction.clear();
    }
    QuestionnaireDeletion::Outcome remove(const QString& company)
    {
        // Clearing drops recorded messages but keeps the scripted answer, which is why tests can
        // call answerYes or answerNo before this helper.
        interaction.clear();
        return QuestionnaireDeletion(*dm, interaction).run(*CnpjRoot::parse(company));
    }
    void expectRows(const QString& company, int count)
    {
        for (const QString& table : tables)
            EXPECT_EQ(rows(table, company), count)
                << table.toStdString() << " " << company.toStdString();
    }
};

} // namespace

TEST_F(Deletion, RemovesOnlyThatCompanyFromTheFiveTables)
{
    interaction.answerYes();
    const QuestionnaireDeletion::Outcome outcome = remove(first);
    EXPECT_TRUE(outcome.deleted);
    EXPECT_TRUE(outcome.companiesRegistered);
    expectRows(first, 0);
    expectRows(second, 1);
    // The question comes first and the notice second; a refused deletion stops after the question.
    ASSERT_EQ(interaction.messages().size(), 2);
    EXPECT_EQ(interaction.messages()[0].text,
              QStringLiteral("Confirma a exclusão do questionário?"));
    EXPECT_EQ(interaction.messages()[0].defaultAnswer, QStringLiteral("Não"));
    EXPECT_EQ(interaction.messages()[1].caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(interaction.messages()[1].text, QStringLiteral("CNPJ excluído"));
    // QryCad holds the companies still registered.
    EXPECT_EQ(dm->QryCad().rowCount(), 1);
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("EMPRESA")), second);

    interaction.answerYes();
    // With the second company gone none is left, so the outcome reports no registered companies.
    EXPECT_FALSE(remove(second).companiesRegistered);
    expectRows(second, 0);
}

TEST_F(Deletion, NoKeepsEverything)
{
    interaction.answerNo();
    EXPECT_FALSE(remove(first).deleted);
    EXPECT_EQ(interaction.messages().size(), 1);
    expectRows(first, 1);
}

TEST_F(Deletion, AFailureOnAnyTableDeletesNothing)
{
    // The previous-year regionalization is the last table: without it every
    // earlier deletion has to be taken back.
    dm.reset();
    // The table has a file of its own, so the other four remain usable. The session was ended
    // first because Windows does not remove an open file.
    ASSERT_TRUE(QFile::remove(store.file(QStringLiteral("InfRegc_Imp.dat"))));
    open();
    interaction.clear();
    interaction.answerYes();
    EXPECT_FALSE(remove(first).deleted);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.last().text, QStringLiteral("Erro de gravação na tabela InfJust"));
    for (const QString& table : tables.mid(0, 4))
        EXPECT_EQ(rows(table, first), 1) << table.toStdString();
}
