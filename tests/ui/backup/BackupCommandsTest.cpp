/*
 * Drives backup, restore and import through the main window's commands and checks the messages,
 * the stored rows and the command states that result. Questions and file choices are met by
 * answers queued in the scripted interaction, the program's own modal dialogs by actions scheduled
 * on the event loop. Both have to be in place before the command starts, because they are needed
 * while it runs. After that, workOver waits for the progress window to go before results are read.
 * Tests that need an archive without its company call backUp and then removeCompany.
 */
#include "ui/backup/BackupCommands.h"
#include "../app/ModalDriver.h"
#include "DeliveryCompanies.h"
#include "OtherProgram.h"
#include "ScriptedInteraction.h"
#include "StoreRows.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/backup/TBackup.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/OpenedFile.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/widgets/WorkProgressDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

// The company root the tests share: it selects the row in the selection dialog, keys the stored
// rows and forms part of the archive's name.
const QString root = QStringLiteral("11222333");

// Runs the action on the modal dialog of that name once it is the active one.
void whenDialogShown(const QString& name, std::function<void(QWidget*)> action)
{
    // Tries again on each turn of the event loop until the active modal dialog has this name and
    // its window is active; another dialog in front is passed over. The dialog's own exec() loop
    // runs the timer, so the action works while the caller is still blocked in the command. The
    // lambda is mutable so that the action can be moved on to the next try.
    QTimer::singleShot(0, qApp, [name, action = std::move(action)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name || !modal->isActiveWindow()) {
            whenDialogShown(name, std::move(action));
            return;
        }
        action(modal);
    });
}

// Types each key into whichever control has the focus.
void typeAlong(const QString& keys)
{
    // The focus is looked up afresh for each key, and events are processed in between, so that
    // typing carries on in the next control when a full field passes the focus on.
    for (QChar key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QApplication::processEvents();
    }
}

// Holds the store, the backup folder and the scripted answers from the beginning, but the window
// and data module only once a test has called start().
class BackupCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        ASSERT_TRUE(destination.isValid());
    }

    // Kept apart from SetUp so that a test can first write its company to the store, which the
    // window then finds there when it opens.
    void start()
    {
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        ProgramWiring::openStore(*window, *dm, TempStore::password());
        ProgramWiring::installCommands(*window, *dm, interaction, settings, store.root());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes before the data module it was wired to; the order of declaration alone
        // would destroy dm first.
        window.reset();
        dm.reset();
        // An answer still queued means that a question the test expected was not asked, so this
        // check covers every test of the fixture.
        EXPECT_EQ(interaction.pendingAnswers(), 0);
    }

    // A restore or an import runs on a worker of its own: it is over once its
    // progress window is gone.
    static bool workOver(QWidget& over)
    {
        // Waits up to 30 seconds, processing events meanwhile. It is also true at once when there
        // is no progress window, so it says something about the work only after the command has
        // been started.
        return QTest::qWaitFor([&over] { return !over.findChild<WorkProgressDialog*>(); }, 30000);
    }

    // Chooses the root in the selection dialog when it shows and presses its action button.
    // The progress window of work waiting for the choice is noted in progressShown.
    void chooseInSelection(QString* title, bool* progressShown = nullptr)
    {
        // Only schedules the choice and returns. The two pointers are written later, when the
        // dialog shows, so what they point to must live until the command is over.
        whenDialogShown(
            QStringLiteral("FrmAbreCnpj"), [this, title, progressShown](QWidget* modal) {
                *title = modal->windowTitle();
                if (progressShown) {
                    // Work counts as shown only if its progress window is visible behind the
                    // selection and bears the same title as the dialog.
                    const auto* progress = window->findChild<WorkProgressDialog*>();
                    *progressShown =
                        progress && progress->isVisible() && progress->windowTitle() == *title;
                }
                auto* list = modal->findChild<QTreeWidget*>(QStringLiteral("lvEmpresas"));
                for (int i = 0; i < list->topLevelItemCount(); ++i) {
                    if (list->topLevelItem(i)->text(0) == root)
                        list->topLevelItem(i)->setSelected(true);
                }
                QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnAcao")),
                                  Qt::LeftButton);
            });
    }

    void removeCompany()
    {
        // Clears the company from each of its tables, so that rows found afterwards must have come
        // from the archive. A failed assertion ends this helper but not the test that called it.
        for (const QString& table : QuestionnaireTables::companyTables()) {
            // A table name cannot be a bound parameter in SQL, so it is put into the text and only
            // the root is bound.
            SqlStatement remove = dm->companyRecords().connection().prepare(
                QStringLiteral("delete from %1 where EMPRESA = :p").arg(table));
            remove.bind(QStringLiteral("p"), root);
            ASSERT_TRUE(remove.run());
        }
    }

    // The company's archive in destination, as the backup command writes it.
    void backUp()
    {
        // The folder is queued before the run that asks for it. TBackup is called directly, with a
        // chooser that returns the one root, so there is no selection dialog to drive.
        interaction.answer(destination.path());
        TBackup(dm->storeFolder(), dm->tablePassword(), interaction, store.root()).run([] {
            return std::optional<QList<CnpjRoot>>({cnpjRoot(root)});
        });
    }

    QString archive() const
    {
        // For the shared root this gives BkpQovCom23_11222333.dat in the destination folder.
        return QDir(destination.path())
            .filePath(QStringLiteral("BkpQovCom23_") + root + QStringLiteral(".dat"));
    }

    TempStore store;
    // Deleted from disk with the fixture, so no test sees the archives of another.
    QTemporaryDir destination;
    ScriptedInteraction interaction;
    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(BackupCommandsTest, BackupAndRestoreRunFromTheirCommandsAndSetTheCommandStates)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{root}));
    start();
    QString title;
    // The choice is scheduled and the folder queued ahead of the trigger, since the command needs
    // both before it can finish.
    chooseInSelection(&title);
    interaction.answer(destination.path());
    window->toolAction(Command::CopiaSeguranca)->trigger();
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(title, QStringLiteral("Gravação da cópia de segurança"));
    EXPECT_TRUE(QFileInfo::exists(archive()));
    EXPECT_EQ(interaction.last().text, QStringLiteral("Copia de segurança concluída com sucesso."));

    removeCompany();
    // removeCompany changes only the rows in the store, so the window has to be told separately
    // that no company is left.
    window->setCompaniesRegistered(false);
    bool progressShown = false;
    // The same title variable is used again; the restore's dialog overwrites the backup's title
    // before it is compared.
    chooseInSelection(&title, &progressShown);
    interaction.answer(archive());
    window->menuAction(Command::RestaurarDados)->trigger();
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(title, QStringLiteral("Restauração da cópia de segurança"));
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Cópia de segurança foi restaurada com sucesso."));
    EXPECT_EQ(StoreRows::count(dm->companyRecords().connection(), QStringLiteral("InfCadc"), root),
              1);
    // The streamed number tells which of the three commands was off when the check fails.
    for (Command command : {Command::AbrirCnpj, Command::CopiaSeguranca, Command::GravarInternet})
        EXPECT_TRUE(window->isCommandEnabled(command, TFrmQovInfC::Place::Tool)) << int(command);
}

// An archive the program is asked to open (from a file manager, or handed on
// by a second start) is restored as "Restaurar Dados" does, without asking
// for the file.
TEST_F(BackupCommandsTest, AnOpenedArchiveIsRestoredWithoutAskingForIt)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{root}));
    start();
    backUp();
    removeCompany();
    window->setCompaniesRegistered(false);
    // Drops the messages of the backup, so that the last one read below belongs to the restore.
    interaction.clear();

    QString title;
    chooseInSelection(&title);
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    // The path goes in as an argument and no file answer is queued; only the choice of company is
    // left to the scheduled action.
    OpenedFile::open(*window, *dm, interaction, settings, archive());
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(title, QStringLiteral("Restauração da cópia de segurança"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Cópia de segurança foi restaurada com sucesso."));
    EXPECT_EQ(StoreRows::count(dm->companyRecords().connection(), QStringLiteral("InfCadc"), root),
              1);

    // Where the menu would not restore, neither does the opened file.
    window->updateState([](ProgramState& s) { s.storeUsable = false; });
    // This time no selection is scheduled, because the refusal has to come before any dialog
    // opens.
    OpenedFile::open(*window, *dm, interaction, settings, archive());
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("O arquivo %1 é uma cópia de segurança, mas \"Restaurar Dados\" não "
                             "está disponível agora.")
                  .arg(QDir::toNativeSeparators(archive())));
    EXPECT_EQ(window->findChild<WorkProgressDialog*>(), nullptr);
}

TEST_F(BackupCommandsTest, AnImportOfOneCompanyOpensItsQuestionnaire)
{
    DeliveryCompanies::Company company{root};
    // The archive is written with 2022 as its year, while the imported record is expected to carry
    // 2023. The check of ANOPESQ thus tells an imported row from one merely copied back.
    company.year = QStringLiteral("2022");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
    start();
    backUp();
    removeCompany();
    interaction.clear();

    QString title;
    chooseInSelection(&title);
    interaction.answer(archive());
    window->runCommand(Command::ImportarDadosAnterior);
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(title, QStringLiteral("Importação dos dados de 2022"));
    // Looked for among all the messages rather than as the last one, so other messages may come
    // before or after it. The full list is printed on failure.
    EXPECT_TRUE(interaction.texts().contains(QStringLiteral("Importação efetuada com sucesso!")))
        << qPrintable(interaction.texts().join(u'|'));
    EXPECT_EQ(window->currentCompany(), CnpjRoot::parse(root));
    EXPECT_NE(QuestionnaireWindow::current(*window), nullptr);
    EXPECT_EQ(dm->QryCad().text(QStringLiteral("ANOPESQ")), QStringLiteral("2023"));
    EXPECT_FALSE(window->isCommandEnabled(Command::RestaurarDados, TFrmQovInfC::Place::Tool));
}

// "Sim" to the registration dialog's question: last year's archive, for the typed company only.
TEST_F(BackupCommandsTest, TheRecoveryQuestionImportsTheTypedCompanyOnly)
{
    DeliveryCompanies::Company company{root};
    company.year = QStringLiteral("2022");
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(), company));
    start();
    backUp();
    removeCompany();
    interaction.clear();

    // A company the archive does not hold: the message, and the registration stays open.
    const QString other = QStringLiteral("44555666");
    // Answers are queued in the order they are needed: first yes to the recovery question, then
    // the path of the archive.
    interaction.answerYes();
    interaction.answer(archive());
    bool registrationOpen = false;
    whenDialogShown(QStringLiteral("frmNovoCnpj"), [&](QWidget* dialog) {
        // Types a complete CNPJ: the 8 digits of the root, 0001 for the branch and 2 check digits,
        // 14 in all. No button is pressed, so the typing alone has to bring up the question.
        typeAlong(other + QStringLiteral("0001") +
                  Cnpj::checkDigits(other + QStringLiteral("0001")));
        // The wait takes place inside the dialog's action, while runCommand is still blocked, so
        // the dialog's visibility can be read after the import has ended. Closing it then lets the
        // command return.
        EXPECT_TRUE(workOver(*window));
        registrationOpen = dialog->isVisible();
        dialog->close();
    });
    window->runCommand(Command::CadastrarCnpj);
    EXPECT_TRUE(registrationOpen);
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Empresa não consta da cópia de segurança!!"));
    EXPECT_EQ(StoreRows::count(dm->companyRecords().connection(), QStringLiteral("InfCadc"), other),
              0);

    // The company the archive holds: the registration closes and the selection lists only it.
    interaction.clear();
    // The same two answers again; this time the typed company is in the archive.
    interaction.answerYes();
    interaction.answer(archive());
    QString title;
    int listed = 0;
    whenDialogShown(QStringLiteral("frmNovoCnpj"), [&](QWidget*) {
        // Scheduled before the typing, because the last digit can lead straight to the selection.
        // While the registration is still the active dialog, the name does not match and the
        // action waits.
        whenDialogShown(QStringLiteral("FrmAbreCnpj"), [&](QWidget* selection) {
            title = selection->windowTitle();
            auto* list = selection->findChild<QTreeWidget*>(QStringLiteral("lvEmpresas"));
            // Counted before anything is selected, to show that the typed company is the only one
            // offered.
            listed = list->topLevelItemCount();
            list->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(selection->findChild<QPushButton*>(QStringLiteral("btnAcao")),
                              Qt::LeftButton);
        });
        typeAlong(DeliveryCompanies::cnpj(root));
    });
    window->runCommand(Command::CadastrarCnpj);
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(title, QStringLiteral("Importação dos dados de 2022"));
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(interaction.texts().contains(QStringLiteral("Importação efetuada com sucesso!")))
        << qPrintable(interaction.texts().join(u'|'));
    EXPECT_NE(QuestionnaireWindow::current(*window), nullptr);
    // Read from the store itself, so the new year is shown to have been saved and not just
    // displayed.
    EXPECT_EQ(StoreRows::first(dm->companyRecords().connection(), QStringLiteral("InfCadc"), root)
                  .value("ANOPESQ")
                  .toString(),
              QStringLiteral("2023"));
}

// Keeping the registered company restores nothing: the package commands go
// off with that outcome, but the backup still has a company to copy.
TEST_F(BackupCommandsTest, ARestoreThatRestoredNothingLeavesTheBackupOn)
{
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{root}));
    start();
    // The company is not removed after this backup, so the restore meets one that is already
    // registered and has to ask about it.
    backUp();
    interaction.clear();

    QString title;
    chooseInSelection(&title);
    interaction.answer(archive());
    interaction.answerNo(); // keep the company's registration
    window->menuAction(Command::RestaurarDados)->trigger();
    ASSERT_TRUE(workOver(*window));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Nenhuma cópia de segurança foi restaurada."));
    using P = TFrmQovInfC::Place;
    EXPECT_FALSE(window->isCommandEnabled(Command::GravarInternet, P::Tool));
    EXPECT_TRUE(window->isCommandEnabled(Command::CopiaSeguranca, P::Menu));
    EXPECT_TRUE(window->isCommandEnabled(Command::CopiaSeguranca, P::Tool));
    EXPECT_TRUE(window->isCommandEnabled(Command::AbrirCnpj, P::Tool));
}

// A table another program keeps locked when the restore starts: the store's
// message reaches the window before anything is asked, nothing is restored,
// and the window takes input again.
TEST_F(BackupCommandsTest, ARestoreWithATableInUseIsToldAndChangesNothing)
{
    start();
    {
        // The time given is one second longer than the busy timeout, so that the store gives up
        // waiting before the other program lets go. The inner block destroys the object before the
        // row count below reads the same table.
        OtherProgram other(store.file(QStringLiteral("InfCadc.dat")),
                           SqlDatabase::busyTimeoutMs + 1000);
        window->menuAction(Command::RestaurarDados)->trigger();
        ASSERT_TRUE(workOver(*window));
    }
    // Compares the whole list, so a second message or question recorded there would fail the test
    // too.
    EXPECT_EQ(interaction.texts(),
              QStringList{StoreConnection::inUseMessage(QStringLiteral("InfCadc"))});
    // This test writes no company to the store, so a row here could only have come from a restore.
    EXPECT_EQ(StoreRows::count(dm->companyRecords().connection(), QStringLiteral("InfCadc"), root),
              0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window->isCommandEnabled(Command::RestaurarDados, TFrmQovInfC::Place::Menu));
}

// A cancelled file dialog is the user's choice: the import ends without a
// message; a path that is no backup is still refused.
TEST_F(BackupCommandsTest, CancellingTheImportFileDialogEndsQuietly)
{
    start();
    interaction.answer(QString());
    window->runCommand(Command::ImportarDadosAnterior);
    ASSERT_TRUE(workOver(*window));
    // Exactly one message is allowed, the introduction checked next. This is fatal because last()
    // below needs a message to read.
    ASSERT_EQ(interaction.messages().size(), 1) << qPrintable(interaction.texts().join(u'|'));
    EXPECT_TRUE(interaction.last().text.startsWith(QStringLiteral(
        "Para efetuar a importação dos dados de 2022, você deve ter a cópia de segurança")));

    interaction.clear();
    // Nothing has been written to the destination folder in this test, so the path names a file
    // that does not exist.
    interaction.answer(QDir(destination.path()).filePath(QStringLiteral("Bkp-nada.dat")));
    window->runCommand(Command::ImportarDadosAnterior);
    ASSERT_TRUE(workOver(*window));
    // mid(1) skips the introduction, already checked in the first half, and requires the refusal
    // to be the only message after it.
    EXPECT_EQ(interaction.texts().mid(1), QStringList{"Cópia de segurança não encontrada."});
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
}

} // namespace
