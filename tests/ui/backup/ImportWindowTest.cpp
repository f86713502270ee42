/*
 * Runs the questionnaire import through the real main window and checks its log window, both
 * during a run and on its own. The fixture opens a temporary store, gives the data module to the
 * window and installs the import command; a test then writes a layout file and runs the command,
 * or builds a log window directly. The import keeps handling events while its caller waits, so
 * tests queue zero-delay timers before starting it and observe the running state from inside them.
 * Answers to dialogs are scripted, except where the real file dialog is the subject.
 */
#include "../app/ModalDriver.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "app/QtInteraction.h"
#include "app/TFrmQovInfC.h"
#include "app/Windows1252.h"
#include "backup/LayoutImportCommand.h"
#include "backup/TfrmImportaQuest.h"
#include "store/TDmquestionario.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

class ImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but not TearDown, which copes because resetting
        // an empty unique_ptr does nothing.
        ASSERT_TRUE(store.isValid());
        window = std::make_unique<TFrmQovInfC>(
            interaction, Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini")),
            store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        // The window is told whether the store already holds companies, because that decides if
        // AbrirCnpj is enabled. The first test relies on a fresh store leaving it disabled.
        window->setCompaniesRegistered(
            dm->openStore(window->storeFolder(), TempStore::password()).companiesRegistered);
        window->setDataModule(dm.get());
        LayoutImportCommand::install(*window, *dm, interaction);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The window holds a plain pointer to the data module, so it goes first. Left to the member
    // order, dm would be destroyed before window.
    void TearDown() override
    {
        window.reset();
        dm.reset();
    }

    // Joins the lines with CRLF, with none after the last, and writes them as Windows-1252. QFile
    // closes and flushes when it goes out of scope, so the content is on disk before the caller
    // starts the import. EXPECT is used because ASSERT needs a void function.
    QString writeFile(const QStringList& lines)
    {
        const QString path = store.root() + QStringLiteral("/empresas.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Windows1252::encode(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    TempStore store;
    ScriptedInteraction interaction;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(ImportWindowTest, TheLogGrowsInItsOwnWindowWhileOtherWindowsWait)
{
    // Sixty characters overflow RAZAO, which keeps 55. The name sits at index 3, which the log
    // reports as position 4 because it counts from one. The second line, "123", is there to be
    // refused, so one of two questionnaires is imported.
    const QString name = QString(60, u'N');
    QStringList first(307);
    first[0] = QStringLiteral("90123456");
    first[3] = name;
    interaction.answer(writeFile({first.join(u';'), QStringLiteral("123")}));
    ASSERT_FALSE(window->menuAction(Command::AbrirCnpj)->isEnabled());

    // While the import runs the main window neither takes input nor closes.
    std::optional<bool> closedWhileRunning;
    // The optional stays empty if the timer never fires, so a refused close can be told from a
    // check that did not run.
    bool logWindowRunning = false;
    // Queued before runCommand, which returns only when the import is over; the import's own event
    // handling fires it midway.
    QTimer::singleShot(0, window.get(), [&] {
        const auto* log = window->findChild<TfrmImportaQuest*>();
        logWindowRunning = log && log->isRunning() && log->isVisible();
        closedWhileRunning = window->close();
    });
    window->runCommand(Command::ImportarQuestionario);
    EXPECT_EQ(closedWhileRunning, std::optional<bool>(false));
    EXPECT_TRUE(logWindowRunning);
    EXPECT_TRUE(window->isVisible());

    // The log window outlives the run as a child of the main window, so that the user can read it.
    auto* log = window->findChild<TfrmImportaQuest*>();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), QStringLiteral("Importação de questionário"));
    EXPECT_FALSE(log->isRunning());
    const QStringList lines =
        log->findChild<QPlainTextEdit*>(QStringLiteral("memoLog"))->toPlainText().split(u'\n');
    // The truncation message takes two lines.
    const qsizetype truncated =
        lines.indexOf(QStringLiteral(" - Valor truncado: ") + name.left(55));
    // indexOf gives -1 when the text is missing, and 0 would leave no preceding line to read
    // below.
    ASSERT_GT(truncated, 0);
    EXPECT_TRUE(lines.at(truncated - 1)
                    .startsWith(QStringLiteral(
                        "   Dados na posição 4 excedeu o tamanho do campo (RAZAO)")));
    // The truncated name did not stop the company from being saved.
    EXPECT_TRUE(lines.contains(QString(29, u' ') +
                               QStringLiteral("Dados gravados para a empresa: 90123456")));
    EXPECT_TRUE(lines.last().endsWith(
        QStringLiteral("Questionários importados 1 do total de 2. Um ou mais questionários "
                       "possuem restrições verifique nas mensagens acima.")));
    const auto* progress = log->findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    // Progress counts the lines handled, so the refused one moves the bar too.
    EXPECT_EQ(progress->maximum(), 2);
    EXPECT_EQ(progress->value(), 2);

    // Afterwards the company list is read again.
    EXPECT_TRUE(window->menuAction(Command::AbrirCnpj)->isEnabled());
    auto* close = log->findChild<QPushButton*>(QStringLiteral("btnFechar"));
    ASSERT_TRUE(close->isEnabled());
    // QPointer turns null when its object is destroyed, which proves that closing deletes the
    // window. That deletion is deferred, so it is flushed explicitly before the check.
    QPointer<TfrmImportaQuest> guarded(log);
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

TEST_F(ImportWindowTest, AMessageBoxShownDuringTheImportCanBeAnswered)
{
    const QString file = writeFile({QStringLiteral("90123456")});
    // Neither Accepted nor Rejected has this value, so a box that never ran is noticed.
    int answer = -1;
    QTimer::singleShot(0, window.get(), [&] {
        QDialog box(window.get());
        box.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
        // exec() blocks until the box is answered, so the click has to be queued first and is then
        // delivered by the box's own event loop.
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        answer = box.exec();
    });
    // Passing the path directly leaves out the file dialog.
    LayoutImportCommand::run(*window, *dm, interaction, QStringLiteral("pc"), file);
    EXPECT_EQ(answer, int(QDialog::Accepted));
}

TEST_F(ImportWindowTest, WhileRunningTheLogWindowCannotBeClosed)
{
    // No import is needed here: setRunning alone locks and unlocks the window.
    TfrmImportaQuest log;
    log.setRunning(true);
    log.show();
    EXPECT_FALSE(log.findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    EXPECT_FALSE(log.close());
    log.setRunning(false);
    // This log lives on the stack, so Qt must not delete it when it closes.
    log.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(log.close());
}

} // namespace

// The layout file dialog offers every file beside the CSV ones.
TEST_F(ImportWindowTest, TheFileDialogOffersAllFilesBesideCsv)
{
    // Unlike the scripted interaction, this one puts up the real dialog. It needs a main window of
    // its own, since the fixture's window is tied to the scripted one.
    QtInteraction real(window.get());
    TFrmQovInfC own(real, Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini")),
                    store.root());
    own.setDataModule(dm.get());
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    // Stays empty if no dialog appears, which makes the comparison below fail.
    QStringList filters;
    whenModalShown([&filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        // Cancelling must end the command before a log window is created.
        dialog->reject();
    });
    own.runCommand(Command::ImportarQuestionario);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("CSV (*.csv)"), QStringLiteral("Todos os arquivos (*)")}));
    EXPECT_EQ(own.findChild<TfrmImportaQuest*>(), nullptr);
}

// Value lines stand out and can be shown alone; the texts stay as written.
// The window opens centred on the main window, wide enough for its summary.
TEST_F(ImportWindowTest, ValueLinesStandOutAndCanBeShownAlone)
{
    // Filling the available area gives a wide log window room to stay centred on the main window.
    window->setGeometry(window->screen()->availableGeometry());
    auto* log = new TfrmImportaQuest(window.get());
    const QPoint centre = window->frameGeometry().center();
    // Two pixels allow for rounding when odd sizes are halved.
    EXPECT_LE((log->frameGeometry().center() - centre).manhattanLength(), 2);
    log->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    const QString summary = QString(29, u' ') +
                            QStringLiteral("Todos os questionários foram importados, mas possuem "
                                           "restrições. Verifique nas mensagens acima.");
    // Seven entries become eight lines, because the carriage return inside the truncation message
    // splits it in two.
    log->appendLog({QString(73, u'-'),
                    QStringLiteral("-----------Inicializando a importação da empresa: 1"),
                    QStringLiteral("   Posição: 2 - Variável: RAZAO - Valor: ABC"),
                    QStringLiteral("   Dados na posição 4 excedeu o tamanho do campo (RAZAO) que é de 5 "
                                   "caracteres. O valor para este campo será truncado. Valor informado: "
                                   "ABCDEFG\r - Valor truncado: ABCDE"),
                    QStringLiteral("   Dados na posição 9 para inclusão no campo (CEPEMP) não deve possuir "
                                   "caracteres alfanuméricos. O valor será gravado vazio para este campo. "
                                   "Valor Informado: 7O123"),
                    QString(), summary});
    QPlainTextEdit* memo = log->memoLog();
    const QString text = memo->toPlainText();
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.last(), summary);
    // Only messages about a value that was cut or blanked stand out: both halves of the truncation
    // (3 and 4) and the alphanumeric refusal (5). A plain "Valor: ABC" line does not.
    const QList<bool> standing{false, false, false, true, true, true, false, false};
    QTextBlock block = memo->document()->firstBlock();
    for (int i = 0; i < 8; ++i, block = block.next()) {
        // The emphasis is looked for in the layout formats, which change how a line is drawn and
        // not its text.
        EXPECT_EQ(!block.layout()->formats().isEmpty(), standing[i]) << lines[i].toStdString();
        EXPECT_TRUE(block.isVisible());
    }
    // The summary on one line, unless the screen is narrower than it.
    const QTextBlock last = memo->document()->lastBlock();
    const QRect screen = log->screen()->availableGeometry();
    EXPECT_TRUE(last.layout()->lineCount() == 1 || log->frameGeometry().width() >= screen.width() - 1);
    EXPECT_LE((log->frameGeometry().center() - centre).manhattanLength(), 2);

    // Ticking the box hides blocks without removing them, so toPlainText still returns the whole
    // log.
    log->onlyValuesBox()->click();
    block = memo->document()->firstBlock();
    for (int i = 0; i < 8; ++i, block = block.next())
        EXPECT_EQ(block.isVisible(), standing[i]) << lines[i].toStdString();
    // Lines that come while it is ticked are sorted too.
    log->appendLog({QStringLiteral("   Posição: 5 - Variável: NFANTEMP - Valor: S/D")});
    EXPECT_FALSE(memo->document()->lastBlock().isVisible());
    EXPECT_EQ(memo->toPlainText(), text + QStringLiteral("\n   Posição: 5 - Variável: NFANTEMP - Valor: S/D"));
    // Unticking brings back every line, including the one that arrived hidden.
    log->onlyValuesBox()->click();
    for (block = memo->document()->firstBlock(); block.isValid(); block = block.next())
        EXPECT_TRUE(block.isVisible());
    log->close();
}
