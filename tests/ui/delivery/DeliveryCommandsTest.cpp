/*
 * Checks the delivery commands of the main window, from the toolbar or menu action to the modal
 * window or message each ends in, and the opening of a file handed to the program. start() is
 * separate from SetUp so that a test can first write companies into the store folder. Modal
 * windows block the call that shows them, so the tests register a handler with whenModalShown
 * beforehand, which inspects the window and closes it. Texts and answers outside those windows go
 * through the scripted interaction.
 */
#include "ui/delivery/DeliveryCommands.h"
#include "../app/ModalDriver.h"
#include "DeliveryCompanies.h"
#include "FileBytes.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/session/TDmquestionario.h"
#include "formats/package/TPacker.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/delivery/TFrmGravaCnpj.h"
#include "ui/program/OpenedFile.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

class DeliveryCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works on an
        // invalid store.
        ASSERT_TRUE(store.isValid());
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    }

    void start()
    {
        // The order counts: openStore needs both the window and dm, and the commands are installed
        // once the store is open. Companies written after this point are not part of what was
        // opened.
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        ProgramWiring::openStore(*window, *dm, TempStore::password());
        DeliveryCommands::install(*window, *dm, interaction, settings, store.root());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes first because its commands were installed with a reference to dm. Left
        // to the destructor, members would go in reverse order of declaration and dm would be
        // destroyed before the window.
        window.reset();
        dm.reset();
    }

    // Triggers the action and returns the name and title of the modal window it shows.
    QStringList modalOf(QAction* action)
    {
        // Stays empty if no modal window appears, so the comparison with name and title then
        // fails. The handler fills it while trigger() is still running.
        QStringList seen;
        whenModalShown([&seen](QWidget* modal) {
            seen << modal->objectName() << modal->windowTitle();
            modal->close();
        });
        action->trigger();
        return seen;
    }

    TempStore store;
    // Declared before window and dm, which are both given a reference to it, so it outlives them.
    ScriptedInteraction interaction;
    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(DeliveryCommandsTest, PackageCommandWithoutCompaniesOnlyWarns)
{
    start();
    // The toolbar action is disabled without companies. runCommand reaches the command all the
    // same, which is how the test gets at the warning.
    EXPECT_FALSE(window->isCommandEnabled(Command::GravarInternet, TFrmQovInfC::Place::Tool));
    window->runCommand(Command::GravarInternet);
    EXPECT_EQ(interaction.texts(), QStringList{"Não existe nenhum CNPJ para ser transmitido!"});
}

TEST_F(DeliveryCommandsTest, EachCommandShowsItsWindow)
{
    // Written before start(), so that the company is there when the store is opened and the
    // toolbar action is enabled.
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
    // The questionnaire is opened for the second company. Starting on 44555666 therefore cannot
    // come from simply taking the first line, which is where the menu action starts.
    for (const char* root : {"11222333", "44555666"})
        ASSERT_TRUE(
            DeliveryCompanies::write(store.folder(), TempStore::password(),
                                     DeliveryCompanies::Company{QString::fromLatin1(root)}));
    start();
    struct Case {
        QAction* action;
        QString startsOn;
    };
    for (const Case& c :
         {Case{window->toolAction(Command::GravarInternet), QStringLiteral("44555666")},
          Case{window->menuAction(Command::GravarInternet), QStringLiteral("11222333")}}) {
        SCOPED_TRACE(c.action->objectName().toStdString());
        // Opened anew in each round, because the command of the previous round has closed it.
        ASSERT_NE(QuestionnaireWindow::open(*window, *dm, interaction, cnpjRoot("44555666")),
                  nullptr);
        QString selected;
        // Starts as true, so the check below also fails if the modal window never appears.
        bool questionnaireOpen = true;
        whenModalShown([&](QWidget* modal) {
            // Read while the modal window is up, which shows that the questionnaire was closed
            // before it and not after.
            questionnaireOpen = QuestionnaireWindow::current(*window) != nullptr;
            selected = qobject_cast<TFrmGravaCnpj*>(modal)->selectedRoot();
            modal->close();
        });
        c.action->trigger();
        EXPECT_FALSE(questionnaireOpen);
        EXPECT_EQ(selected, c.startsOn);
        EXPECT_FALSE(window->currentCompany().has_value());
    }
}

TEST_F(DeliveryCommandsTest, PackageCommandYieldsToAnUnsavedJustification)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{QStringLiteral("11222333")}));
    start();
    // A guard that returns false stands for a justification that holds the user back. The command
    // must then end without a message or window, so no modal handler is registered.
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
    // The mark makes the company one with pending errors; the same "E" is read back from column 4
    // of the grid further down.
    marked.errorMark = QStringLiteral("E");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), marked));
    start();
    // Meant for the question that comes second; the text before it is a notice that takes no
    // answer. The final check that no answers are pending shows that the question was really
    // asked.
    interaction.answerYes();
    QStringList grid;
    whenModalShown([&grid](QWidget* modal) {
        // The click returns after the refusal, the question and the closing critique are through,
        // so what follows reads the state they leave behind.
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnGravar")),
                          Qt::LeftButton);
        // The package window is still the active modal one and the mark is still in its grid: the
        // check neither closes the window nor opens another.
        grid << QApplication::activeModalWidget()->objectName()
             << modal->findChild<QTreeWidget*>(QStringLiteral("grdEmpresas"))
                    ->topLevelItem(0)
                    ->text(4);
        modal->close();
    });
    window->toolAction(Command::GravarInternet)->trigger();

    const QStringList texts = interaction.texts();
    // An ASSERT, since the at() calls below need three texts to be there.
    ASSERT_EQ(texts.size(), 3) << qPrintable(texts.join(u'|'));
    EXPECT_EQ(texts.at(0), QStringLiteral("Há pendências para o Cnpj selecionado: 11222333.\rNão "
                                          "será possível efetuar a Gravação!!"));
    EXPECT_EQ(
        texts.at(1),
        QStringLiteral("Deseja verificar agora as pendências do questionário do CNPJ 11222333?"));
    // Only the wording around the number is compared, so the test does not depend on how many
    // errors the critique counts.
    EXPECT_TRUE(texts.at(2).startsWith(QStringLiteral("Restam "))) << qPrintable(texts.at(2));
    EXPECT_TRUE(
        texts.at(2).contains(QStringLiteral(" pendências no questionário do CNPJ 11222333.\r")));
    EXPECT_EQ(grid, (QStringList{"FrmGravaCnpj", "E"}));
    EXPECT_EQ(QuestionnaireWindow::current(*window), nullptr);
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}

} // namespace

// A file the program is asked to open: a package shows its verification and
// contents, whatever state it is in; anything else is refused in words.
TEST_F(DeliveryCommandsTest, AnOpenedPackageShowsItsVerificationAndContents)
{
    start();
    QTemporaryDir dir;
    writeAll(dir.filePath(QStringLiteral("GInfCadc.json")),
             QByteArray("{ \"GInfCadc\":[{}] }").repeated(20));
    // The package is made with the tag key of the same settings that OpenedFile receives, and the
    // first case expects its marks to agree.
    TPacker packer(settings.packageTagKey());
    packer.setBaseDirectory(dir.path());
    packer.setFileName(dir.filePath(QStringLiteral("SP.pck")));
    packer.setFiles({QStringLiteral("GInfCadc.json")});
    packer.setHeader({QStringLiteral("PESQ=RUZIV")});
    ASSERT_TRUE(packer.pack().ok());
    QByteArray damaged = readAll(dir.filePath(QStringLiteral("SP.pck")));
    // XOR with a value other than zero is sure to change the byte. A third of the way in, the
    // damage is expected to break the mark of the content while the final signature is still
    // found.
    damaged[damaged.size() / 3] = char(damaged[damaged.size() / 3] ^ 0x5a);
    writeAll(dir.filePath(QStringLiteral("Danificado.pck")), damaged);
    // Plain text under an upper-case extension: it still opens in the package window, which then
    // says that the signature is missing.
    writeAll(dir.filePath(QStringLiteral("Texto.PCK")), "só um texto");

    struct Case {
        QString file;
        QString verification;
        // A negative number means that the entries are not compared, as for the damaged package.
        // The valid one lists 2 although setFiles named one file.
        int entries;
    };
    const QList<Case> cases{
        {QStringLiteral("SP.pck"),
         QStringLiteral("Verificação: pacote válido: a assinatura, a marca do conteúdo e a "
                        "marca do cabeçalho conferem"),
         2},
        {QStringLiteral("Danificado.pck"),
         QStringLiteral("Verificação: a marca do conteúdo não confere: o pacote está corrompido"),
         -1},
        {QStringLiteral("Texto.PCK"),
         QStringLiteral("Verificação: não é um pacote: falta a assinatura final"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString title;
        QString verification;
        // Differs from the expected counts, so a handler that never ran cannot pass as an empty
        // list of 0 entries.
        int entries = -2;
        whenModalShown([&](QWidget* modal) {
            title = modal->windowTitle();
            verification = modal->findChild<QLabel*>(QStringLiteral("lblVerificacao"))->text();
            entries =
                modal->findChild<QTreeWidget*>(QStringLiteral("lstArquivos"))->topLevelItemCount();
            // Escape closes the window, and only then does OpenedFile::open return to the checks.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        OpenedFile::open(*window, *dm, interaction, settings, dir.filePath(c.file));
        EXPECT_EQ(title, QStringLiteral("Pacote ") + c.file);
        EXPECT_EQ(verification, c.verification);
        if (c.entries >= 0) {
            EXPECT_EQ(entries, c.entries);
        }
    }
    // Damage and a missing signature are told inside the window, so interaction has recorded
    // nothing up to here.
    EXPECT_TRUE(interaction.messages().isEmpty());

    // Neither a package nor a backup by its name: it is refused with a message, and no modal
    // handler is registered for it.
    const QString notes = dir.filePath(QStringLiteral("notas.txt"));
    writeAll(notes, "texto");
    OpenedFile::open(*window, *dm, interaction, settings, notes);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("O arquivo %1 não é um pacote de entrega nem uma cópia de segurança "
                             "do questionário.")
                  .arg(QDir::toNativeSeparators(notes)));
    // Never created, so the package extension does not help: the message says that the file does
    // not exist. It is read with last() because the refusal of the text file is still recorded.
    const QString missing = dir.filePath(QStringLiteral("nenhum.pck"));
    OpenedFile::open(*window, *dm, interaction, settings, missing);
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("O arquivo %1 não existe.").arg(QDir::toNativeSeparators(missing)));
}
