/*
 * Runs the layout import through the main window and checks its log window, the log's model and
 * the file dialog. A test writes a small semicolon-separated file, starts the import and keeps the
 * event loop turning until the log window reports that it has stopped, then compares the log
 * lines, the messages and the state of the store. The log keeps every line, while the view's model
 * can be narrowed to the value lines, so the two are checked separately. The main window must be
 * destroyed before the data module it was wired to.
 */
#include "../app/ModalDriver.h"
#include "AccessibleNames.h"
#include "OtherProgram.h"
#include "ProgramText.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/sql/SqlDatabase.h"
#include "core/store/sql/StoreConnection.h"
#include "formats/common/Windows1252.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/layoutimport/ImportLogModel.h"
#include "ui/layoutimport/LayoutImportCommand.h"
#include "ui/layoutimport/TfrmImportaQuest.h"
#include "ui/program/ProgramWiring.h"
#include "ui/widgets/QtInteraction.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

const QString indent(29, u' ');

class ImportWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        window = std::make_unique<TFrmQovInfC>(
            interaction, Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini")),
            store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        ProgramWiring::openStore(*window, *dm, TempStore::password());
        LayoutImportCommand::install(*window, *dm, interaction);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The explicit order matters: members are destroyed in reverse order of declaration, which
        // would take the data module away while the window wired to it still exists.
        window.reset();
        dm.reset();
    }

    QString writeFile(const QStringList& lines)
    {
        // One fixed name, so a second call in the same test replaces the first file. Lines are
        // joined with CR LF and nothing follows the last, so an empty last item is what makes a
        // file end in a line break.
        const QString path = store.root() + QStringLiteral("/empresas.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Windows1252::encode(lines.join(QStringLiteral("\r\n"))));
        return path;
    }

    // Starts the import and waits for its end, as the user waits for "Fechar".
    TfrmImportaQuest* importAndWait(const QString& file)
    {
        // run returns while the import is still going on. The wait processes events for up to 30
        // seconds, and a timeout is a non-fatal failure, so the window is returned either way.
        TfrmImportaQuest* log =
            LayoutImportCommand::run(*window, *dm, interaction, QStringLiteral("pc"), file);
        EXPECT_TRUE(QTest::qWaitFor([log] { return !log->isRunning(); }, 30000));
        return log;
    }

    TempStore store;
    ScriptedInteraction interaction;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(ImportWindowTest, TheLogGrowsInItsOwnWindowWhileTheMainWindowWaits)
{
    const QString name = QString(60, u'N');
    // Index 3 is what the log calls position 4, counted from one. Its 60 letters exceed the 55
    // that the field RAZAO takes, so the log must show the first 55 as the truncated value.
    QStringList first(307);
    first[0] = QStringLiteral("90123456");
    first[3] = name;
    // The second line is too short to be a company, which gives the summary "1 do total de 2"
    // further down.
    interaction.answer(writeFile({first.join(u';'), QStringLiteral("123")}));
    ASSERT_FALSE(window->menuAction(Command::AbrirCnpj)->isEnabled());

    window->runCommand(Command::ImportarQuestionario);
    // The command returns at once: the import runs on, and holds the main window's input.
    auto* log = window->findChild<TfrmImportaQuest*>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(log->isRunning());
    // Window modality blocks the main window's input during the import; it is lifted at the end,
    // although the log stays open.
    EXPECT_EQ(log->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(log->findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([log] { return !log->isRunning(); }, 30000));
    EXPECT_EQ(log->windowModality(), Qt::NonModal);
    EXPECT_TRUE(log->isVisible());

    EXPECT_EQ(log->windowTitle(), QStringLiteral("Importação de questionário"));
    // The view follows the end of the log.
    const QScrollBar* bar = log->memoLog()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // Scrolling to the end may lag behind the last line, so the position is waited for instead of
    // being read once.
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->value() == bar->maximum(); }, 2000));
    const QStringList lines = log->log().lines();
    // The truncation message takes two lines.
    const qsizetype truncated =
        lines.indexOf(QStringLiteral(" - Valor truncado: ") + name.left(55));
    ASSERT_GT(truncated, 0);
    EXPECT_TRUE(lines.at(truncated - 1)
                    .startsWith(QStringLiteral(
                        "   Dados na posição 4 excedeu o tamanho do campo (RAZAO)")));
    EXPECT_TRUE(lines.contains(indent + QStringLiteral("Dados gravados para a empresa: 90123456")));
    EXPECT_TRUE(lines.last().endsWith(
        QStringLiteral("Questionários importados 1 do total de 2. Um ou mais questionários "
                       "possuem restrições verifique nas mensagens acima.")));
    const auto* progress = log->findChild<QProgressBar*>();
    ASSERT_NE(progress, nullptr);
    // Progress counts the lines of the file, not the imported companies: the refused second line
    // moves it to 2 as well.
    EXPECT_EQ(progress->maximum(), 2);
    EXPECT_EQ(progress->value(), 2);

    // Afterwards the company list is read again.
    EXPECT_TRUE(window->menuAction(Command::AbrirCnpj)->isEnabled());
    auto* close = log->findChild<QPushButton*>(QStringLiteral("btnFechar"));
    ASSERT_TRUE(close->isEnabled());
    // The guarded pointer turns null when the window is deleted, which makes the deletion on
    // closing visible without touching freed memory.
    QPointer<TfrmImportaQuest> guarded(log);
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::qWait(0);
    // Deferred deletions are not reliably handled by a plain wait inside a test, so they are
    // delivered explicitly before the pointer is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

TEST_F(ImportWindowTest, TheWindowShowsTheLogTheCommandLinePrints)
{
    QStringList first(307);
    first[0] = QStringLiteral("90123456");
    first[1] = QStringLiteral("0001");
    first[3] = QString(60, u'R');
    first[20] = QStringLiteral("abc");
    QStringList second(307);
    second[0] = QStringLiteral("1234");
    const QString file = writeFile({first.join(u';'), second.join(u';'), QString()});

    // The command line program imports into a store of its own, so that both imports start from an
    // empty one and their logs can be equal.
    TempStore other;
    QProcess cli;
    cli.start(QStringLiteral(QOV_BIN_DIR "/qovinfc-cli"),
              {QStringLiteral("import-layout"), QStringLiteral("--db"), other.folder(), file});
    ASSERT_TRUE(cli.waitForFinished(30000));
    QStringList printed = programText(cli.readAllStandardOutput()).split(u'\n');
    // Output ending in a line break splits into one empty string too many; it is taken off here,
    // or the comparison with the log would be one line off.
    ASSERT_EQ(printed.takeLast(), QString()); // the last line's end

    TfrmImportaQuest* log = importAndWait(file);
    EXPECT_EQ(log->log().lines(), printed);
    EXPECT_EQ(interaction.texts(), QStringList());

    // Every line shows whole, the longest included.
    QTableView* view = log->memoLog();
    // Measured in bold, the wider style, so that the column is also wide enough for a line drawn
    // that way.
    QFont bold = view->font();
    bold.setBold(true);
    EXPECT_GE(view->visualRect(view->model()->index(0, 0)).width(),
              QFontMetrics(bold).horizontalAdvance(log->log().longestLine()));

    // Lines chosen in the log are copied as text.
    view->setFocus();
    // Row 1 is selected before row 0 on purpose: the copied text must follow the order of the log,
    // not the order of selection.
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select);
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select);
    QTest::keySequence(view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), printed.mid(0, 2).join(u'\n'));
}

TEST_F(ImportWindowTest, AFileThatVanishedIsToldAsBeforeAndTheWindowCanBeClosed)
{
    const QString gone = store.root() + QStringLiteral("/sumiu.csv");
    TfrmImportaQuest* log = importAndWait(gone);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    // Just the start is compared, because the reason that follows the colon comes from the system.
    EXPECT_TRUE(interaction.last().text.startsWith(
        QStringLiteral("Não foi possível ler o arquivo %1: ").arg(gone)));
    EXPECT_EQ(log->log().rowCount(), 0);
    EXPECT_TRUE(log->findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    EXPECT_TRUE(log->close());
}

// A table another program keeps locked when the import starts is told once,
// as everywhere else, and nothing is imported.
TEST_F(ImportWindowTest, ATableInUseIsToldAndNothingIsImported)
{
    const QString file = writeFile({QStringLiteral("90123456")});
    {
        // The lock is held one second longer than the database is willing to wait, so the import
        // has to give up. The block ends this object's lifetime before the company list is read
        // again below.
        OtherProgram other(store.file(QStringLiteral("InfCadc.dat")),
                           SqlDatabase::busyTimeoutMs + 1000);
        TfrmImportaQuest* log = importAndWait(file);
        EXPECT_EQ(log->log().rowCount(), 0);
        EXPECT_TRUE(log->findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    }
    EXPECT_EQ(interaction.texts(),
              QStringList{StoreConnection::inUseMessage(QStringLiteral("InfCadc"))});
    ASSERT_TRUE(dm->openCompanyList());
    EXPECT_TRUE(dm->QryCad().isEmpty());
}

TEST_F(ImportWindowTest, WhileRunningTheLogWindowCannotBeClosed)
{
    TfrmImportaQuest log;
    log.setRunning(true);
    log.show();
    EXPECT_FALSE(log.findChild<QPushButton*>(QStringLiteral("btnFechar"))->isEnabled());
    EXPECT_FALSE(log.close());
    log.setRunning(false);
    // This log is a local variable, so deletion on closing has to be switched off before a close
    // that succeeds; otherwise the window would delete an object on the stack.
    log.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(log.close());
}

// Value lines stand out and can be shown alone; the texts stay as written.
// The window opens centred on the main window, wide enough for its summary.
TEST_F(ImportWindowTest, ValueLinesStandOutAndCanBeShownAlone)
{
    window->resize(780, 560);
    auto* log = new TfrmImportaQuest(window.get());
    const QPoint centre = window->frameGeometry().center();
    // Two pixels of tolerance absorb the rounding when odd and even sizes are centred on each
    // other.
    EXPECT_LE((log->frameGeometry().center() - centre).manhattanLength(), 2);
    log->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    const QString summary = indent + QStringLiteral("Todos os questionários foram importados, mas "
                                                    "possuem restrições. Verifique nas mensagens "
                                                    "acima.");
    // Seven texts become eight lines, because the carriage return in the truncation message starts
    // a new one. That puts the truncation at rows 3 and 4, the CEPEMP message at row 5 and the
    // summary at row 7.
    log->appendLog(
        {QString(73, u'-'), QStringLiteral("-----------Inicializando a importação da empresa: 1"),
         QStringLiteral("   Posição: 2 - Variável: RAZAO - Valor: ABC"),
         QStringLiteral("   Dados na posição 4 excedeu o tamanho do campo (RAZAO) que é de 5 "
                        "caracteres. O valor para este campo será truncado. Valor informado: "
                        "ABCDEFG\r - Valor truncado: ABCDE"),
         QStringLiteral("   Dados na posição 9 para inclusão no campo (CEPEMP) não deve possuir "
                        "caracteres alfanuméricos. O valor será gravado vazio para este campo. "
                        "Valor Informado: 7O123"),
         QString(), summary});
    const QAbstractItemModel* shown = log->memoLog()->model();
    const QStringList lines = log->log().lines();
    ASSERT_EQ(lines.size(), 8);
    ASSERT_EQ(shown->rowCount(), 8);
    EXPECT_EQ(lines.last(), summary);
    // Row 2 names a value but reports no problem with it, so it stays plain. Row 4 stands out as
    // the continuation of row 3.
    const QList<bool> standing{false, false, false, true, true, true, false, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(shown->index(i, 0).data(Qt::ForegroundRole).isValid(), standing[i]) << i;
    // The summary on one line, unless the screen is narrower than it.
    QFont bold = log->memoLog()->font();
    bold.setBold(true);
    const QRect screen = log->screen()->availableGeometry();
    // The second condition covers a narrow screen, where the window may grow no further than the
    // screen's width.
    EXPECT_TRUE(log->memoLog()->viewport()->width() >=
                    QFontMetrics(bold).horizontalAdvance(summary) ||
                log->frameGeometry().width() >= screen.width() - 1);
    // Widened, it stays centred as far as the screen lets it.
    EXPECT_LE(qAbs(log->frameGeometry().center().y() - centre.y()), 2);
    EXPECT_GE(log->frameGeometry().left(), screen.left());

    log->onlyValuesBox()->click();
    QStringList values;
    for (int i = 0; i < shown->rowCount(); ++i)
        values << shown->index(i, 0).data().toString();
    EXPECT_EQ(values, lines.mid(3, 3));
    // Lines that come while it is ticked are sorted too.
    log->appendLog({QStringLiteral("   Posição: 5 - Variável: NFANTEMP - Valor: S/D")});
    // The new line is not a value line, so the narrowed view keeps its 3 rows while the log takes
    // it in. With the box unticked the view has 8 + 1 = 9 rows.
    EXPECT_EQ(shown->rowCount(), 3);
    EXPECT_EQ(log->log().lines().last(),
              QStringLiteral("   Posição: 5 - Variável: NFANTEMP - Valor: S/D"));
    log->onlyValuesBox()->click();
    EXPECT_EQ(shown->rowCount(), 9);
    log->close();
}

// The log keeps each repeated start once: a long import's lines come back whole
// and in order, whether they came whole or as a shared start and a rest.
TEST(ImportLogModel, LinesComeBackAsAppended)
{
    ImportLogModel model;
    const QString shared = QStringLiteral("   Posição: 12 - Variável: V0012 - Valor: ");
    const QString sharedLater = QStringLiteral("   Posição: 14 - Variável: V0014 - Valor: ");
    // Mixes whole texts with pairs of a start and a rest. A pair with an empty rest must equal the
    // same text given whole, and a break inside a rest must still split the line.
    const ImportLogLines lines{
        QString(73, u'-'),
        {shared, QStringLiteral("345")},
        QStringLiteral("   Posição: 12 - Variável: V0012 - Valor: "),
        {shared, QString()},
        QStringLiteral("   Posição: 13 - Variável: NOME - Valor: São João: Ltda"),
        QString(),
        QStringLiteral("a\rb\r\nc"),
        QStringLiteral("   Posição: 14 - Variável: V0014 - Valor: 1"),
        {sharedLater, QStringLiteral("2")},
        {shared, QStringLiteral("x\ry")},
        {QStringLiteral("   Dados na "), QStringLiteral("posição 4 excedeu")}};
    model.append(lines);
    // A separate call with a start already used shows that it is still found after the first
    // batch.
    model.append({{shared, QStringLiteral("9")}});
    // Twelve appended entries give fifteen lines: "a\rb\r\nc" makes three, as CR LF counts as one
    // break, and "x\ry" makes two.
    const QStringList expected{
        QString(73, u'-'),
        shared + QStringLiteral("345"),
        shared,
        shared,
        QStringLiteral("   Posição: 13 - Variável: NOME - Valor: São João: Ltda"),
        QString(),
        QStringLiteral("a"),
        QStringLiteral("b"),
        QStringLiteral("c"),
        sharedLater + QStringLiteral("1"),
        sharedLater + QStringLiteral("2"),
        shared + QStringLiteral("x"),
        QStringLiteral("y"),
        QStringLiteral("   Dados na posição 4 excedeu"),
        shared + QStringLiteral("9")};
    EXPECT_EQ(model.lines(), expected);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), expected.at(1));
    EXPECT_EQ(model.longestLine(), expected.at(0));
    EXPECT_EQ(model.rowCount(), expected.size());
    // A value line stands out though its start came apart from its rest.
    EXPECT_TRUE(model.data(model.index(13, 0), Qt::ForegroundRole).isValid());
    EXPECT_FALSE(model.data(model.index(14, 0), Qt::ForegroundRole).isValid());
}

} // namespace

// The layout file dialog offers every file beside the CSV ones.
TEST_F(ImportWindowTest, TheFileDialogOffersAllFilesBesideCsv)
{
    QtInteraction real(window.get());
    TFrmQovInfC own(real, Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini")),
                    store.root());
    // The second main window borrows the fixture's data module; being a local, it is gone before
    // TearDown destroys the module.
    own.setDataModule(dm.get());
    own.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&own));
    QStringList filters;
    // Registered before the command, which stays inside the modal dialog until it is closed.
    // Rejecting the dialog is the user's cancel, after which no log window may exist.
    whenModalShown([&filters](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        dialog->reject();
    });
    own.runCommand(Command::ImportarQuestionario);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("CSV (*.csv)"),
                                    QStringLiteral("Todos os arquivos (*)")}));
    EXPECT_EQ(own.findChild<TfrmImportaQuest*>(), nullptr);
}

TEST_F(ImportWindowTest, EveryInputOfTheLogWindowIsNamed)
{
    TfrmImportaQuest log;
    EXPECT_EQ(AccessibleNames::unnamedInputs(log), QStringList());
}
