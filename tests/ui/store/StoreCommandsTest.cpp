/*
 * Checks which commands stay enabled in the main window after the store could not be opened. The
 * test fails the opening on purpose, lets StoreCommands switch the commands off and then asks the
 * window about each one by place.
 */
#include "ui/store/StoreCommands.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "ui/app/TFrmQovInfC.h"
#include "core/store/TDmquestionario.h"

#include <gtest/gtest.h>

// A wrong table password leaves nothing to work on: after its one message no
// command can reach the tables, while the rest of the window still works.
TEST(StoreCommands, WithoutAUsableStoreNoCommandReachesTheTables)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    // This failed opening is the source of the single message counted at the end; switching the
    // commands off must not add another.
    ASSERT_FALSE(dm.openStore(window.storeFolder(), QStringLiteral("senha-errada")).connected);
    StoreCommands::disableWithoutStore(window);
    window.show();
    using Place = TFrmQovInfC::Place;
    for (Command command : {Command::CadastrarCnpj, Command::AbrirCnpj, Command::CopiaSeguranca,
                            Command::RestaurarDados, Command::ImportarQuestionario, Command::ImportarDadosAnterior,
                            Command::RepararBanco, Command::GravarDisquete, Command::GravarInternet}) {
        // Menu and toolbar are asked separately, since a command left on in either place would
        // still reach the tables.
        EXPECT_FALSE(window.isCommandEnabled(command, Place::Menu)) << int(command);
        EXPECT_FALSE(window.isCommandEnabled(command, Place::Tool)) << int(command);
    }
    for (Command command : {Command::Sair, Command::SobrePrograma, Command::Calculadora})
        EXPECT_TRUE(window.isCommandEnabled(command, Place::Menu)) << int(command);
    EXPECT_EQ(interaction.messages().size(), 1);
}
