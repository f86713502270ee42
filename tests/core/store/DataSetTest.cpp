#include "StoreFixture.h"

using CompanyDataSets = StoreFixture;

TEST_F(CompanyDataSets, EditsReachTheTableWhenPostedAndSurviveReopening)
{
    addCompany(QStringLiteral("11222333"));
    openForEditing(QStringLiteral("11222333"));
    DataSet& cad = dm->QryCad();
    cad.setValue(QStringLiteral("RAZAO"), QStringLiteral("Comércio São João Ltda"));
    dm->QryEmp().setValue(QStringLiteral("V0001"), 1234.56);
    dm->QryCad().setValue(QStringLiteral("IND_IMPORTADO"), 0);
    EXPECT_TRUE(dm->savePending(cad));
    EXPECT_TRUE(dm->savePending(dm->QryEmp()));
    // Saving puts the set back into edit mode.
    EXPECT_EQ(cad.state(), DataSet::State::Edit);

    open();
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11222333")));
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("RAZAO")), QStringLiteral("Comércio São João Ltda"));
    EXPECT_EQ(dm->QryCad().value(QStringLiteral("IND_IMPORTADO")), QVariant(0));
    EXPECT_DOUBLE_EQ(dm->QryEmp().number(QStringLiteral("V0001")), 1234.56);
    // Never typed: null, read as 0.
    EXPECT_TRUE(dm->QryEmp().isNull(QStringLiteral("V0002")));
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0002")), 0.0);
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("NFANTEMP")), QString());
}

TEST_F(CompanyDataSets, OnlyTheCompanysRowsAreReadAndWritten)
{
    addCompany(QStringLiteral("11111111"));
    addCompany(QStringLiteral("22222222"));
    openForEditing(QStringLiteral("22222222"));
    dm->QryCad().setValue(QStringLiteral("RAZAO"), QStringLiteral("Segunda"));
    ASSERT_TRUE(dm->savePending(dm->QryCad()));
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11111111")));
    EXPECT_EQ(dm->QryCad().rowCount(), 1);
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("RAZAO")), QString());
}

TEST_F(CompanyDataSets, SavingASetThatIsNotEditedDoesNothing)
{
    addCompany(QStringLiteral("11222333"));
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11222333")));
    interaction.clear();
    EXPECT_FALSE(dm->savePending(dm->QryCad()));
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_EQ(dm->QryCad().state(), DataSet::State::Browse);
}

TEST_F(CompanyDataSets, AFailedSaveKeepsWhatWasTyped)
{
    addCompany(QStringLiteral("11111111"));
    addCompany(QStringLiteral("22222222"));
    openForEditing(QStringLiteral("22222222"));
    DataSet& cad = dm->QryCad();
    cad.setValue(QStringLiteral("RAZAO"), QStringLiteral("Digitado"));
    // A key already taken makes the engine refuse the row.
    cad.setValue(QStringLiteral("EMPRESA"), QStringLiteral("11111111"));
    interaction.clear();
    EXPECT_FALSE(dm->savePending(cad));
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_TRUE(interaction.last().text.startsWith(QStringLiteral(
        "Não foi possível efetuar a gravação de: QryCad\r\ncom a seguinte mensagem: \r\n")));
    // The text must be longer than its fixed beginning, which shows that the engine's own message
    // was appended without tying the test to its wording.
    EXPECT_GT(interaction.last().text.size(),
              QStringLiteral(
                  "Não foi possível efetuar a gravação de: QryCad\r\ncom a seguinte mensagem: \r\n")
                  .size());
    // Staying in edit mode is what lets the user correct the row and save again without retyping.
    EXPECT_EQ(cad.state(), DataSet::State::Edit);
    EXPECT_EQ(cad.text(QStringLiteral("RAZAO")), QStringLiteral("Digitado"));
    // Putting the key back lets the same row be saved.
    cad.setValue(QStringLiteral("EMPRESA"), QStringLiteral("22222222"));
    EXPECT_TRUE(dm->savePending(cad));
}

TEST_F(CompanyDataSets, TextsAreCutToTheFieldSize)
{
    addCompany(QStringLiteral("11222333"));
    openForEditing(QStringLiteral("11222333"));
    // The cut happens on assignment, before any save: three characters become one, and 80 become
    // 60.
    dm->QryCad().setValue(QStringLiteral("SIMPLES"), QStringLiteral("123"));
    dm->QryCad().setValue(QStringLiteral("NOMEMAQ"), QString(80, u'x'));
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("SIMPLES")), QStringLiteral("1"));
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("NOMEMAQ")).size(), 60);
}

TEST_F(CompanyDataSets, AssignmentOutsideEditModeIsRefused)
{
    addCompany(QStringLiteral("11222333"));
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11222333")));
    EXPECT_FALSE(dm->QryEmp().setValue(QStringLiteral("V0001"), 5));
    EXPECT_TRUE(dm->QryEmp().isNull(QStringLiteral("V0001")));
}

TEST_F(CompanyDataSets, PostIfEditingLeavesEditMode)
{
    addCompany(QStringLiteral("11222333"));
    openForEditing(QStringLiteral("11222333"));
    dm->QryCad().setValue(QStringLiteral("MARCAERRO"), QStringLiteral("E"));
    dm->postIfEditing(dm->QryCad());
    EXPECT_EQ(dm->QryCad().state(), DataSet::State::Browse);
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11222333")));
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("MARCAERRO")), QStringLiteral("E"));
}

using Justifications = StoreFixture;

TEST_F(Justifications, CheckAndRemoval)
{
    addCompany(QStringLiteral("11111111"));
    addCompany(QStringLiteral("22222222"));
    addJustification(QStringLiteral("11111111"), QStringLiteral("077"));
    addJustification(QStringLiteral("22222222"), QStringLiteral("077"));
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11111111")));
    interaction.clear();

    // Check-only: a stored justification silences the error; another code does not.
    EXPECT_FALSE(dm->checkJustification(QStringLiteral("077"), true));
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("77"), true));
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("078"), true));
    // Removal of an absent code removes nothing.
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("078"), false));
    EXPECT_EQ(dm->QryJust().rowCount(), 1);
    // Removal deletes only this company's row.
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("077"), false));
    EXPECT_EQ(dm->QryJust().rowCount(), 0);
    EXPECT_TRUE(dm->checkJustification(QStringLiteral("077"), true));
    EXPECT_TRUE(interaction.messages().isEmpty());

    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("22222222")));
    EXPECT_FALSE(dm->checkJustification(QStringLiteral("077"), true));
}

TEST_F(Justifications, ClosedSetIsReopenedForTheOpenCompany)
{
    addCompany(QStringLiteral("11111111"));
    addJustification(QStringLiteral("11111111"), QStringLiteral("101"));
    dm->switchToCompany(*CnpjRoot::parse(QStringLiteral("11111111")));
    dm->QryJust().close();
    EXPECT_FALSE(dm->checkJustification(QStringLiteral("101"), true));
    EXPECT_TRUE(interaction.messages().isEmpty());
}
