/*
 * Triggers the repair command from the menu and from the toolbar on a temporary store and checks
 * the message, the cursor and the files left in the store folder. The store is opened before the
 * command is installed, and the scripted interaction collects the messages in place of real boxes.
 * With a questionnaire open, neither action brings a message.
 */
#include "ui/store/RepairCommand.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Notes the cursor shown while each message comes up.
class CursorNotingInteraction : public ScriptedInteraction
{
public:
    void warning(const QString& text) override
    {
        // overrideCursor() is null when no override is set, which is noted as the plain arrow.
        const QCursor* cursor = QApplication::overrideCursor();
        cursors << (cursor ? cursor->shape() : Qt::ArrowCursor);
        ScriptedInteraction::warning(text);
    }
    QList<Qt::CursorShape> cursors;
};

} // namespace

TEST(RepairCommand, RepairsTheWindowsStoreFolderWithTheBusyCursor)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    CursorNotingInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TDmquestionario dm(interaction);
    TFrmQovInfC window(interaction, settings, store.root());
    ASSERT_TRUE(ProgramWiring::openStore(window, dm, TempStore::password()).connected);
    RepairCommand::install(window, dm, interaction);

    window.menuAction(Command::RepararBanco)->trigger();
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Banco de dados reparado com sucesso!")});
    // The busy cursor is still on when the message comes up, and the next check needs it taken off
    // again by the time trigger() returns.
    EXPECT_EQ(interaction.cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The repair must leave no .dbk or .ibk file behind in the store folder.
    EXPECT_EQ(QDir(store.folder()).entryList({QStringLiteral("*.dbk"), QStringLiteral("*.ibk")}),
              QStringList());

    // The toolbar button runs the same command; with a questionnaire open it is off.
    interaction.clear();
    window.toolAction(Command::RepararBanco)->trigger();
    EXPECT_EQ(interaction.texts().size(), 1);
    interaction.clear();
    window.setQuestionnaireOpen(true);
    window.menuAction(Command::RepararBanco)->trigger();
    window.toolAction(Command::RepararBanco)->trigger();
    EXPECT_EQ(interaction.texts(), QStringList());
}
