/*
 * Checks the delivery commands installed on the main window: when they are available, which modal
 * window each one opens and what has to happen before it opens. A test first writes its companies
 * into a temporary store and then calls start(), which opens that store, connects the data module
 * and installs the commands. Modal windows block the call that opens them, so a handler is
 * registered beforehand to inspect and close the window from inside. Messages and answers go
 * through the scripted interaction.
 */
#include "ui/delivery/DeliveryCommands.h"
#include "../app/ModalDriver.h"
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/store/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/delivery/TFrmGravaCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

class DeliveryCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        // The settings come from the qovcom.ini in the folder that the build passes as
        // QOV_BIN_DIR.
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    }

    // Not part of SetUp(), because opening the store determines whether companies are registered;
    // those a test needs must be written before. The window comes first, as it supplies the store
    // folder.
    void start()
    {
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        const auto outcome = dm->openStore(window->storeFolder(), TempStore::password());
        window->setCompaniesRegistered(outcome.companiesRegistered);
        window->setDataModule(dm.get());
        DeliveryCommands::install(*window, *dm, interaction, settings, store.root());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window holds a plain pointer to the data module and has to go first. Left to the
        // members' destructors, dm would go first, being declared later.
        window.reset();
        dm.reset();
    }

    // Triggers the action and returns the name and title of the modal window it shows.
    QStringList modalOf(QAction* action)
    {
        QStringList seen;
        // Registered before the trigger, which returns only after the handler closes the window.
        // If no window appears the list stays empty and the caller's comparison fails.
        whenModalShown([&seen](QWidget* modal) {
            seen << modal->objectName() << modal->windowTitle();
            modal->close();
        });
        action->trigger();
        return seen;
    }

    TempStore store;
    ScriptedInteraction interaction;
    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(DeliveryCommandsTest, PackageCommandWithoutCompaniesOnlyWarns)
{
    start();
    EXPECT_FALSE(window->isCommandEnabled(Command::GravarInternet, TFrmQovInfC::Place::Tool));
    // The tool button is disabled without companies, so the command is run directly to reach its
    // warning.
    window->runCommand(Command::GravarInternet);
    EXPECT_EQ(interaction.texts(), QStringList{"Não existe nenhum CNPJ para ser transmitido!"});
}

TEST_F(DeliveryCommandsTest, EachCommandShowsItsWindow)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{QStringLiteral("11222333")}));
    start();
    EXPECT_TRUE(window->isCommandEnabled(Command::GravarInternet, TFrmQovInfC::Place::Tool));
    EXPECT_EQ(modalOf(window->toolAction(Command::GravarInternet)),
              (QStringList{"FrmGravaCnpj", "Transmissão do questionário via Internet"}));
    EXPECT_EQ(modalOf(window->toolAction(Command::Transmitir)),
              (QStringList{"frmEnviarQuestionario", "Transmitir Questionário via Internet"}));
    EXPECT_EQ(modalOf(window->menuAction(Command::ObterRecibo)),
              (QStringList{"frmObterRecibo", "Obter Recibo de Entrega"}));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(DeliveryCommandsTest, ToolbarButtonClosesTheQuestionnaireAndStartsOnItsCompany)
{
    for (const char* root : {"11222333", "44555666"})
        ASSERT_TRUE(
            DeliveryCompanies::write(store.folder(), TempStore::password(),
                                     DeliveryCompanies::Company{QString::fromLatin1(root)}));
    start();
    struct Case {
        QAction* action;
        QString startsOn;
    };
    // The same command from two places: the toolbar starts on the company of the questionnaire
    // just open, 44555666, the menu on 11222333 in spite of it. Both close the questionnaire
    // first.
    for (const Case& c :
         {Case{window->toolAction(Command::GravarInternet), QStringLiteral("44555666")},
          Case{window->menuAction(Command::GravarInternet), QStringLiteral("11222333")}}) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        ASSERT_NE(QuestionnaireWindow::open(*window, *dm, interaction, QStringLiteral("44555666")),
                  nullptr);
        QString selected;
        // Starts as true, so a handler that never ran would fail the check below.
        bool questionnaireOpen = true;
        whenModalShown([&](QWidget* modal) {
            questionnaireOpen = QuestionnaireWindow::current(*window) != nullptr;
            // Read inside the handler, while the window still exists.
            selected = qobject_cast<TFrmGravaCnpj*>(modal)->selectedRoot();
            modal->close();
        });
        c.action->trigger();
        EXPECT_FALSE(questionnaireOpen);
        EXPECT_EQ(selected, c.startsOn);
        EXPECT_TRUE(window->currentCompany().isEmpty());
    }
}

TEST_F(DeliveryCommandsTest, PackageCommandYieldsToAnUnsavedJustification)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{QStringLiteral("11222333")}));
    start();
    // A guard that returns false stops the command before it shows a message or opens a window.
    window->setJustificationGuard([] { return false; });
    window->toolAction(Command::GravarInternet)->trigger();
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A restored company carries the mark: the refusal offers the closing
// critique, which counts the errors left and opens nothing.
TEST_F(DeliveryCommandsTest, AMarkedCompanyIsOfferedTheCheckOfItsQuestionnaire)
{
    DeliveryCompanies::Company marked{QStringLiteral("11222333")};
    // The mark is written with the company before start(), so the package window finds it on
    // opening.
    marked.errorMark = QStringLiteral("E");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), marked));
    start();
    interaction.answerYes();
    QStringList grid;
    whenModalShown([&grid](QWidget* modal) {
        // The click runs the refusal, the question and the critique before it returns, since the
        // scripted interaction answers at once.
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnGravar")),
                          Qt::LeftButton);
        // Still finding FrmGravaCnpj active after the click shows that nothing was opened over it.
        // Column 4 must keep the mark, as errors remain.
        grid << QApplication::activeModalWidget()->objectName()
             << modal->findChild<QTreeWidget*>(QStringLiteral("grdEmpresas"))
                    ->topLevelItem(0)
                    ->text(4);
        modal->close();
    });
    window->toolAction(Command::GravarInternet)->trigger();

    const QStringList texts = interaction.texts();
    ASSERT_EQ(texts.size(), 3) << qPrintable(texts.join(u'|'));
    EXPECT_EQ(texts.at(0), QStringLiteral("Há pendências para o Cnpj selecionado: 11222333.\rNão "
                                          "será possível efetuar a Gravação!!"));
    EXPECT_EQ(
        texts.at(1),
        QStringLiteral("Deseja verificar agora as pendências do questionário do CNPJ 11222333?"));
    // The number of errors left is not fixed here, so only the words around it are compared.
    EXPECT_TRUE(texts.at(2).startsWith(QStringLiteral("Restam "))) << qPrintable(texts.at(2));
    EXPECT_TRUE(
        texts.at(2).contains(QStringLiteral(" pendências no questionário do CNPJ 11222333.\r")));
    EXPECT_EQ(grid, (QStringList{"FrmGravaCnpj", "E"}));
    EXPECT_EQ(QuestionnaireWindow::current(*window), nullptr);
    // Zero shows that the one prepared answer was used, so the question was really asked.
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}

} // namespace
