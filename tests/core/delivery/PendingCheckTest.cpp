/*
 * Delivers one stored company whose record carries the error mark and checks how the offered
 * pending check changes the outcome, the messages and the stored row. The fixture fills in and
 * posts a questionnaire, then deliver() reads the company back from the store and runs the export
 * with the check plugged in as a callback. The shared interaction object plays the user: answers
 * are queued before the run, and the texts shown are compared afterwards.
 */
#include "core/delivery/PendingCheck.h"
#include "../company/CompanyStore.h"
#include "TestRoots.h"
#include "core/app/Settings.h"
#include "core/critique/CritiqueRun.h"
#include "core/delivery/DeliveryExport.h"

#include <QDir>
#include <QTemporaryDir>

namespace
{

const QString root = QStringLiteral("11222333");
const QString machine = QStringLiteral("10.0.0.1 (PC1) - ana");
const QString refusal = QStringLiteral(
    "Há pendências para o Cnpj selecionado: 11222333.\rNão será possível efetuar a Gravação!!");

// Companies stored as a restore or an import leaves them: marked "E", never checked here.
class PendingCheckTest : public CompanyStore
{
protected:
    void SetUp() override
    {
        CompanyStore::SetUp();
        ASSERT_TRUE(out.isValid());
    }

    // Passes every rule; without its justification one error remains.
    void storeClean(bool justified = true)
    {
        typeCleanQuestionnaire(root);
        // Posting matters because the delivery and the assertions read the stored rows, not the
        // edit buffers.
        for (DataSet* set : {&dm->QryCad(), &dm->QryEmp(), &dm->QryReg()})
            dm->postIfEditing(*set);
        // Deleting in SQL leaves the typed values alone, so the missing justification is the only
        // thing that can fail.
        if (!justified) {
            ASSERT_TRUE(
                dm->companyRecords().connection().exec(QStringLiteral("delete from InfJust")));
        }
        // The tests compare the whole list of texts, so messages from the preparation must not
        // remain in it.
        interaction.clear();
    }

    QVariant stored(const QString& field)
    {
        return row(QStringLiteral("InfCadc"), root).value(field);
    }

    // The delivery of the company as the delivery window runs it, with the check offered.
    DeliveryExport::Result deliver()
    {
        const auto companies = dm->companyRecords().companies(CompanyRecords::ListOrder::ByRoot);
        // ASSERT macros cannot be used in a function that returns a value, hence ADD_FAILURE and
        // an empty result. Exactly one company is required because first() is what gets delivered.
        if (!companies || companies->size() != 1) {
            ADD_FAILURE() << "one registered company expected";
            return {};
        }
        DeliveryExport delivery(
            interaction, store.folder(), TempStore::password(),
            Settings::fromFile(QStringLiteral(QOV_SOURCE_DIR "/data/qovcom.ini")).packageTagKey());
        // A fixed reply keeps the result independent of the drives of the computer running the
        // test.
        delivery.setRemovableRootProbe([](const QString&) { return QString(); });
        delivery.setPendingCheck([this](const CnpjRoot& company) {
            return PendingCheck(*dm, interaction, machine).offer(company);
        });
        return delivery.run(companies->first());
    }

    QStringList packages() const { return QDir(out.path()).entryList({QStringLiteral("*.pck")}); }

    QTemporaryDir out;
};

TEST_F(PendingCheckTest, NoLeavesTheRefusalAndTheQuestionnaireAsTheyWere)
{
    storeClean();
    interaction.answerNo();
    EXPECT_EQ(deliver().outcome, DeliveryExport::Outcome::ErrorMark);
    EXPECT_EQ(interaction.texts(), (QStringList{refusal, PendingCheck::question(cnpjRoot(root))}));
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Confirmação!"));
    EXPECT_EQ(stored(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
    // The check writes the machine when it runs, so a different value here shows that the refusal
    // stopped it beforehand.
    EXPECT_NE(stored(QStringLiteral("NOMEMAQ")).toString(), machine);
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}

TEST_F(PendingCheckTest, ACleanQuestionnaireLosesItsMarkAndGoesOnToTheDelivery)
{
    storeClean();
    interaction.answerYes();
    // Answers are used in order: yes to the question, then the folder that receives the package.
    interaction.answer(out.path());
    const DeliveryExport::Result result = deliver();
    EXPECT_EQ(result.outcome, DeliveryExport::Outcome::Exported);
    EXPECT_EQ(interaction.texts(),
              (QStringList{refusal, PendingCheck::question(cnpjRoot(root)),
                           "Questionário do CNPJ 11222333,gravado com sucesso!"}));
    EXPECT_EQ(
        interaction.messages().at(1).text,
        QStringLiteral("Deseja verificar agora as pendências do questionário do CNPJ 11222333?"));
    // The closing critique's mark and machine, as if it had been opened and closed.
    EXPECT_TRUE(stored(QStringLiteral("MARCAERRO")).isNull());
    EXPECT_EQ(stored(QStringLiteral("NOMEMAQ")).toString(), machine);
    EXPECT_EQ(packages().size(), 1);
}

TEST_F(PendingCheckTest, RemainingErrorsAreCountedAndNothingIsWritten)
{
    storeClean(false);
    interaction.answerYes();
    EXPECT_EQ(deliver().outcome, DeliveryExport::Outcome::ErrorMark);
    EXPECT_EQ(
        interaction.texts(),
        (QStringList{refusal, PendingCheck::question(cnpjRoot(root)),
                     "Resta 1 pendência no questionário do CNPJ 11222333.\rAbra o questionário e "
                     "corrija, confirme ou justifique a pendência antes de gravá-lo."}));
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(stored(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
    // Unlike after a no, the machine is recorded although the mark stays and no package is made.
    EXPECT_EQ(stored(QStringLiteral("NOMEMAQ")).toString(), machine);
    EXPECT_TRUE(packages().isEmpty());

    // A questionnaire of empty rows: every error counted, as the critique lists them.
    const QString other = QStringLiteral("44555666");
    addCompany(other);
    openForEditing(other);
    // The critique run directly supplies the expected count, so the test does not depend on how
    // many rules exist.
    const qsizetype errors =
        CritiqueRun(*dm, interaction, QStringLiteral("2023")).run().lines.size();
    // A single error would produce the singular wording tested above.
    ASSERT_GT(errors, 1);
    interaction.clear();
    interaction.answerYes();
    // Called without deliver(), which accepts a store with one company only; there are two by now.
    EXPECT_FALSE(PendingCheck(*dm, interaction, machine).offer(cnpjRoot(other)));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral(
                  "Restam %1 pendências no questionário do CNPJ 44555666.\rAbra o questionário e "
                  "corrija, confirme ou justifique as pendências antes de gravá-lo.")
                  .arg(errors));
    EXPECT_EQ(row(QStringLiteral("InfCadc"), other).value(QStringLiteral("MARCAERRO")).toString(),
              QStringLiteral("E"));
}

} // namespace
