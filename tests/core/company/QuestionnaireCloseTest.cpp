/*
 * Closes a questionnaire and checks what that leaves in the tables: the error mark, the machine
 * name and the saved figures. Each test fills a company, runs the close on the open session and
 * reads the row back with SQL, so a value still held in a data set does not count as stored. The
 * mark ends as null after a critique without errors, and as "E" when errors were found or the
 * critique was abandoned.
 */
#include "core/company/QuestionnaireClose.h"
#include "CompanyStore.h"

namespace
{

const QString root = QStringLiteral("11222333");

class Close : public CompanyStore
{
protected:
    QuestionnaireClose::Outcome close(const QString& machine)
    {
        // Messages from opening and typing are dropped so that the close starts with an empty
        // record.
        interaction.clear();
        return QuestionnaireClose(*dm, interaction).run(machine);
    }
    QVariant stored(const QString& field)
    {
        return row(QStringLiteral("InfCadc"), root).value(field);
    }
    // This overload hides the inherited one, so the base class has to be named in the call.
    void typeCleanQuestionnaire() { CompanyStore::typeCleanQuestionnaire(root); }
};

} // namespace

TEST_F(Close, ErrorsMarkTheRowAndTheMachineIsRewrittenEachTime)
{
    addCompany(root);
    openForEditing(root);
    const QuestionnaireClose::Outcome outcome = close(QStringLiteral("10.0.0.1 (PC1) - ana"));
    EXPECT_TRUE(outcome.saved);
    EXPECT_TRUE(outcome.critique.foundErrors());
    EXPECT_EQ(stored(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
    EXPECT_EQ(stored(QStringLiteral("NOMEMAQ")).toString(), QStringLiteral("10.0.0.1 (PC1) - ana"));

    // The first close ended editing, so the questionnaire is opened again before the second.
    openForEditing(root);
    EXPECT_TRUE(close(QStringLiteral("10.0.0.2 (PC2) - rui")).saved);
    EXPECT_EQ(stored(QStringLiteral("NOMEMAQ")).toString(), QStringLiteral("10.0.0.2 (PC2) - rui"));
    // Everything is posted: nothing is left to save.
    for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()})
        EXPECT_FALSE(set->isEditing()) << set->name().toStdString();
}

TEST_F(Close, AQuestionnaireWithoutErrorsClearsTheMark)
{
    typeCleanQuestionnaire();
    const QuestionnaireClose::Outcome outcome = close(QStringLiteral("10.0.0.1 (PC1) - ana"));
    EXPECT_TRUE(outcome.saved);
    EXPECT_FALSE(outcome.critique.abandoned);
    // Reporting every line names the rules that failed, which a bare count would not.
    for (const ErrorLine& line : outcome.critique.lines)
        ADD_FAILURE() << line.text.toStdString();
    EXPECT_TRUE(stored(QStringLiteral("MARCAERRO")).isNull());
    EXPECT_EQ(stored(QStringLiteral("NOMEMAQ")).toString(), QStringLiteral("10.0.0.1 (PC1) - ana"));
    EXPECT_EQ(row(QStringLiteral("InfEmpc"), root).value(QStringLiteral("V0030")).toDouble(),
              900000.0);
}

TEST_F(Close, ACritiqueThatCouldNotRunLeavesTheQuestionnaireUnchecked)
{
    typeCleanQuestionnaire();
    ASSERT_TRUE(close(QStringLiteral("10.0.0.1 (PC1) - ana")).saved);
    // The mark must be null at this point; otherwise the "E" at the end could be a leftover
    // instead of the result of the abandoned run.
    ASSERT_TRUE(stored(QStringLiteral("MARCAERRO")).isNull());

    // The look-ups the rules need are gone: the run stops half-way.
    openForEditing(root);
    ASSERT_TRUE(dm->companyRecords().connection().exec(QStringLiteral("drop table CNAE")));
    ASSERT_TRUE(dm->companyRecords().connection().exec(QStringLiteral("drop table v_cep")));
    const QuestionnaireClose::Outcome outcome = close(QStringLiteral("10.0.0.1 (PC1) - ana"));
    EXPECT_TRUE(outcome.critique.abandoned);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(stored(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
}
