/*
 * Drives the real main window on a private copy of the store and checks what the user meets:
 * menus, toolbar, hints, enabled commands, closing and keyboard access. The fixture opens the
 * store and shows the window before each test, starting with no company. Tests then change the
 * window's state by its setters, by posted locks or by running commands. Messages and questions go
 * to the scripted interaction, so answers must be queued before the command that asks. Command
 * handlers and the importer are replaced where a test needs only to see that they were called.
 */
#include "DeliveryCompanies.h"
#include "ModalDriver.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "formats/table/QuestionnaireTables.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

// Captions of a menu's entries, "-" for separators, "[caption]" opening a submenu.
QStringList entries(const QMenu* menu)
{
    // The menu's own order is kept and a submenu is listed in place: "[&Imprimir]", its three
    // captions, then "[/]". Hidden entries are listed too, since actions() does not leave them
    // out.
    QStringList list;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            list << QStringLiteral("-");
        else if (action->menu())
            list << QStringLiteral("[%1]").arg(action->text()) << entries(action->menu())
                 << QStringLiteral("[/]");
        else
            list << action->text();
    }
    return list;
}

} // namespace

class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here skips the test body but not TearDown, which then resets pointers
        // that may still be null, and that does nothing.
        ASSERT_TRUE(store.isValid());
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        ProgramWiring::openStore(*window, *dm, TempStore::password());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        // The window goes first, while the data module it was wired to still exists. A test may
        // already have reset the window itself; the second reset then does nothing.
        window.reset();
        dm.reset();
    }

    // Asks about one place at a time, because a menu item and its toolbar button can differ.
    bool enabled(Command c, TFrmQovInfC::Place place = TFrmQovInfC::Place::Menu) const
    {
        return window->isCommandEnabled(c, place);
    }

    // The store, the interaction and the settings are declared before the window and so outlive
    // it.
    TempStore store;
    ScriptedInteraction interaction;
    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

TEST_F(MainWindow, MenusHoldEveryCommandInOrder)
{
    const QStringList arquivo{"&Cadastrar CNPJ",
                              "&Abrir CNPJ",
                              "&Fechar CNPJ",
                              "-",
                              "C&onfigurar Impressora...",
                              "[&Imprimir]",
                              "Recibo",
                              "Questionário em &Branco",
                              "Questionário &Preenchido",
                              "[/]",
                              "-",
                              "&Verificar Pendências",
                              "Exibir Lista de &Erros",
                              "-",
                              "&Gravar Questionário em disquete para entrega ao KVEX",
                              "&Gravar Questionário para envio ao KVEX",
                              "&Transmitir Questionário via Internet",
                              "&Pesquisar Empresa na Internet",
                              "&Obter Recibo de Entrega",
                              "-",
                              "&Sair"};
    const QStringList ferramentas{"&Calculadora",
                                  "Cópia de &Segurança",
                                  "&Restaurar Dados",
                                  "Importar Dados de 2022",
                                  "Reparar Banco de Dados",
                                  "Importar Questionário",
                                  "-",
                                  "&Histórico de Alterações",
                                  "&Desfazer Última Alteração"};
    const QStringList ajuda{"&Conteúdo Geral",
                            "[Importação de Questionário]",
                            "Manual de Importação",
                            "Layout de Importação em CSV",
                            "Alterações no Layout de Importação (2023)",
                            "FAQ - Perguntas frequentes",
                            "[/]",
                            "-",
                            "&Sobre o Programa..."};
    QStringList titles;
    for (const QAction* a : window->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Arquivo", "&Ferramentas", "&Ajuda"}));
    EXPECT_EQ(entries(window->menu(QStringLiteral("mnuArquivo"))), arquivo);
    EXPECT_EQ(entries(window->menu(QStringLiteral("mnuFerramentas"))), ferramentas);
    EXPECT_EQ(entries(window->menu(QStringLiteral("mnuAjuda"))), ajuda);

    EXPECT_EQ(window->menuAction(Command::RepararBanco)->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_EQ(window->menuAction(Command::ConteudoGeral)->shortcut(),
              QKeySequence(QStringLiteral("F1")));
    // The lists above hold these entries although the user does not see them, so that they are
    // hidden is checked on the actions themselves.
    EXPECT_FALSE(window->menuAction(Command::Recibo)->isVisible());
    EXPECT_FALSE(window->menuAction(Command::GravarDisquete)->isVisible());
    EXPECT_FALSE(window->toolAction(Command::GravarDisquete)->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Morvandia de Comércio 2023 - Completo"));
    EXPECT_EQ(window->versionPanelText(), QStringLiteral("Versão 1.02 - 30/09/2024"));
}

// The theme's icons are mostly grey: a disabled one must fade, not only turn grey.
TEST_F(MainWindow, DisabledToolbarIconsAreFadedGrey)
{
    // Adds up the alpha of all pixels. A fully opaque icon of 2 by 2 pixels gives 4 * 255 = 1020,
    // so its disabled form may reach 510 at most.
    const auto opacity = [](const QImage& image) {
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                sum += qAlpha(image.pixel(x, y));
        }
        return sum;
    };
    // Grey means equal red, green and blue. Fully transparent pixels are passed over, since their
    // colour is not seen.
    const auto grey = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)))
                    return false;
            }
        }
        return true;
    };
    int icons = 0;
    for (QAction* a : window->toolBar()->actions()) {
        if (a->isSeparator())
            continue;
        SCOPED_TRACE(a->objectName().toStdString());
        const QSize size = window->toolBar()->iconSize();
        const QImage normal = a->icon().pixmap(size, QIcon::Normal).toImage();
        const QImage disabled = a->icon().pixmap(size, QIcon::Disabled).toImage();
        // Without this an action with no icon would pass: two empty images have the same size, add
        // up to 0 and hold no coloured pixel.
        ASSERT_FALSE(normal.isNull());
        // The sums can be compared only between images of the same size.
        EXPECT_EQ(disabled.size(), normal.size());
        EXPECT_LE(opacity(disabled) * 2, opacity(normal));
        EXPECT_TRUE(grey(disabled));
        ++icons;
    }
    // The hidden diskette button is counted as well: 18 buttons the user sees and this one.
    EXPECT_EQ(icons, 19);
}

TEST_F(MainWindow, ToolbarButtonsShowTheirHintsInGroups)
{
    // Hidden buttons are left out here, so the diskette package does not appear, while separators
    // are all kept to show the groups.
    QStringList hints;
    for (QAction* a : window->toolBar()->actions()) {
        if (a->isSeparator())
            hints << QStringLiteral("|");
        else if (a->isVisible())
            hints << a->toolTip();
    }
    // The texts are compared to the letter, with the double space and the space at the end of the
    // first one.
    EXPECT_EQ(hints, (QStringList{"Cadastrar  CNPJ ",
                                  "Abrir CNPJ",
                                  "Fechar CNPJ",
                                  "|",
                                  "Verificar Pendências",
                                  "Exibir Lista de Erros",
                                  "|",
                                  "Gravar Questionário para envio ao KVEX",
                                  "Transmitir Questionário via Internet",
                                  "Pesquisar Empresa na Internet",
                                  "|",
                                  "Calculadora",
                                  "Gerar Cópia de Segurança",
                                  "|",
                                  "Restaurar dados (cópia de segurança)",
                                  "Importar Dados de 2022",
                                  "|",
                                  "Configurar a Impressora",
                                  "Imprimir questionário em branco",
                                  "Imprimir questionário preenchido",
                                  "Reparar Banco de Dados",
                                  "|",
                                  "Conteúdo Geral",
                                  "Sair do Programa"}));
}

TEST_F(MainWindow, StartUpStateWithAnEmptyStore)
{
    using P = TFrmQovInfC::Place;
    struct Case {
        Command command;
        bool menu;
        bool tool;
    };
    // With no company in the store, the commands that register, restore or repair stay usable, and
    // those that need a company or an open questionnaire do not.
    const Case cases[] = {
        {Command::CadastrarCnpj, true, true},
        {Command::AbrirCnpj, false, false},
        {Command::FecharCnpj, false, false},
        {Command::QuestionarioBranco, true, true},
        {Command::QuestionarioPreenchido, false, false},
        {Command::VerificarPendencias, false, false},
        {Command::ExibirListaErros, false, false},
        {Command::GravarInternet, false, false},
        {Command::CopiaSeguranca, false, false},
        {Command::RestaurarDados, true, true},
        {Command::RepararBanco, true, true},
        {Command::Sair, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MainCommands::info(c.command).name.toStdString());
        EXPECT_EQ(enabled(c.command, P::Menu), c.menu);
        // A command without a button has no tool action, so its last column would not be looked
        // at.
        if (window->toolAction(c.command)) {
            EXPECT_EQ(enabled(c.command, P::Tool), c.tool);
        }
    }
}

TEST_F(MainWindow, RegisteredCompaniesEnableOpenBackupAndPackages)
{
    // Only the window's state changes here. The store still holds no company, so the commands are
    // seen to follow the state and not the tables.
    window->setCompaniesRegistered(true);
    // The diskette package command is hidden, so only the Internet one can be seen enabled.
    for (Command c : {Command::AbrirCnpj, Command::CopiaSeguranca, Command::GravarInternet}) {
        EXPECT_TRUE(enabled(c, TFrmQovInfC::Place::Menu));
        EXPECT_TRUE(enabled(c, TFrmQovInfC::Place::Tool));
    }
}

TEST_F(MainWindow, OpeningAndClosingAQuestionnaireSwitchTheCommands)
{
    // Both conditions hold from here on, as they do when a company has been opened. The open
    // questionnaire must win: AbrirCnpj goes off although companies are registered.
    window->setCompaniesRegistered(true);
    window->setQuestionnaireOpen(true);
    for (Command c :
         {Command::FecharCnpj, Command::VerificarPendencias, Command::QuestionarioPreenchido})
        EXPECT_TRUE(enabled(c)) << MainCommands::info(c).name.toStdString();
    for (Command c :
         {Command::CadastrarCnpj, Command::AbrirCnpj, Command::QuestionarioBranco,
          Command::CopiaSeguranca, Command::RestaurarDados, Command::ImportarQuestionario,
          Command::ImportarDadosAnterior, Command::RepararBanco})
        EXPECT_FALSE(enabled(c)) << MainCommands::info(c).name.toStdString();
    // The package commands do not follow the questionnaire.
    EXPECT_TRUE(enabled(Command::GravarInternet));

    // Listed errors alone are not enough for the error list. The flag is not taken back below, yet
    // closing the questionnaire must disable the command.
    window->updateState([](ProgramState& s) { s.errorsListed = true; });
    EXPECT_TRUE(enabled(Command::ExibirListaErros));
    window->setQuestionnaireOpen(false);
    EXPECT_FALSE(enabled(Command::FecharCnpj));
    EXPECT_FALSE(enabled(Command::ExibirListaErros));
    // The companies are still registered, so opening one is possible again.
    EXPECT_TRUE(enabled(Command::AbrirCnpj));
    EXPECT_TRUE(enabled(Command::GravarInternet));
}

TEST_F(MainWindow, PendingOperationLockRefusesToClose)
{
    // The lock arrives as a posted event and has no effect until the events are processed.
    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Lock);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->toolBar()->isEnabled());
    EXPECT_FALSE(window->errorListView()->isEnabled());
    EXPECT_FALSE(window->menu(QStringLiteral("mnuArquivo"))->menuAction()->isEnabled());
    EXPECT_FALSE(window->menu(QStringLiteral("mnuFerramentas"))->menuAction()->isEnabled());
    // Help stays within reach during the lock, unlike the other two menus.
    EXPECT_TRUE(window->menu(QStringLiteral("mnuAjuda"))->menuAction()->isEnabled());

    // close() returns false when the window refuses. With no chapter in the client area the
    // message ends after the blank line, with no name.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral(
                  "Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n"));

    // While the head-office chapter holds the lock, the message names it.
    QWidget chapter;
    // The window knows the chapter by its object name, so a plain widget with that name is enough
    // to get the title into the message.
    chapter.setObjectName(QStringLiteral("TmdicCad03A"));
    QMdiSubWindow* sub = window->clientArea()->addSubWindow(&chapter);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(
        interaction.last().text,
        QStringLiteral("Sistema não pode ser fechado por que há uma operação pendente, em\r\n\r\n"
                       "DADOS CADASTRAIS DA SEDE DA EMPRESA"));
    // The chapter lives on the stack. It is taken out first, or deleting the sub-window would
    // delete it as a child.
    sub->setWidget(nullptr);
    delete sub;

    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Unlock);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->toolBar()->isEnabled());
    EXPECT_TRUE(window->menu(QStringLiteral("mnuArquivo"))->menuAction()->isEnabled());
    // The same call that was refused above now succeeds, so the lock was the only thing in the
    // way.
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindow, ClosingDeletesWorkTablesAndKeepsQuestionnaireTables)
{
    // Opening for writing is enough to create an empty file. Each one is closed at the end of its
    // turn, so none is held open when the window deletes them.
    for (const QString& name : QuestionnaireTables::workTableFiles()) {
        QFile f(store.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(window->close());
    for (const QString& name : QuestionnaireTables::workTableFiles())
        EXPECT_FALSE(QFile::exists(store.file(name))) << name.toStdString();
    // The work tables go with the window, but the companies' own data must still be there at the
    // next start.
    for (const QString& table : QuestionnaireTables::companyTables())
        EXPECT_TRUE(QFile::exists(store.file(table + QStringLiteral(".dat"))));
}

TEST_F(MainWindow, AQuestionnaireWindowThatRefusesKeepsTheProgramOpen)
{
    class Refusing : public QWidget
    {
    protected:
        // An ignored close event means the window stays, as when a user decides not to leave a
        // chapter.
        void closeEvent(QCloseEvent* e) override { e->ignore(); }
    };
    auto* chapter = new Refusing;
    window->clientArea()->addSubWindow(chapter)->show();
    QFile work(store.file(QStringLiteral("GInfCadc.dat")));
    ASSERT_TRUE(work.open(QIODevice::WriteOnly));
    // Closed by hand because the object lives to the end of the test; an open file could hinder a
    // deletion and hide a wrong one.
    work.close();
    EXPECT_FALSE(window->close());
    // The work tables may go only once every inner window has agreed to close, since the program
    // goes on using them otherwise.
    EXPECT_TRUE(QFile::exists(store.file(QStringLiteral("GInfCadc.dat"))));
}

TEST_F(MainWindow, GuardedCommandsYieldToAnUnsavedJustification)
{
    int guardCalls = 0;
    bool unsavedJustification = true;
    // The guard answers true when the command may go on, so it returns false while the
    // justification is unsaved.
    window->setJustificationGuard([&] {
        ++guardCalls;
        return !unsavedJustification;
    });
    QStringList ran;
    for (Command c : {Command::FecharCnpj, Command::VerificarPendencias, Command::ExibirListaErros,
                      Command::ConfigurarImpressora, Command::QuestionarioPreenchido,
                      Command::GravarDisquete, Command::GravarInternet, Command::CadastrarCnpj}) {
        // Handlers that only note the name take the place of the real ones, so that no dialog
        // opens and the order of the runs can be read.
        window->setCommandHandler(c, [&ran, c] { ran << MainCommands::info(c).name; });
        window->runCommand(c);
    }
    EXPECT_EQ(ran, QStringList{"CadastrarCnpj"});
    // Eight commands are run and seven ask the guard. CadastrarCnpj does not ask, and so it is the
    // only one that ran.
    EXPECT_EQ(guardCalls, 7);
    unsavedJustification = false;
    // runCommand goes by the guard and not by the enabled state: no questionnaire is open here,
    // yet the handler runs.
    window->runCommand(Command::FecharCnpj);
    EXPECT_EQ(ran.last(), QStringLiteral("FecharCnpj"));
    // A toolbar button runs the same command as its menu item.
    window->setQuestionnaireOpen(true);
    // Unlike runCommand, trigger() does nothing on a disabled action, which is why the
    // questionnaire is opened first.
    window->toolAction(Command::VerificarPendencias)->trigger();
    EXPECT_EQ(ran.last(), QStringLiteral("VerificarPendencias"));
}

TEST_F(MainWindow, StatusBarShowsTheHintUnderTheMouseOrReady)
{
    QWidget* button = window->toolBar()->widgetForAction(window->toolAction(Command::Calculadora));
    ASSERT_NE(button, nullptr);
    // The events are sent by hand, as Qt sends them when the mouse enters and leaves, so the test
    // needs no pointer.
    QStatusTipEvent tip(window->toolAction(Command::Calculadora)->statusTip());
    QCoreApplication::sendEvent(button, &tip);
    EXPECT_EQ(window->hintText(), QStringLiteral("Calculadora"));
    // An empty hint is how Qt says that the mouse has left; the bar then goes back to its resting
    // text instead of going blank.
    QStatusTipEvent none{QString()};
    QCoreApplication::sendEvent(window->clientArea(), &none);
    EXPECT_EQ(window->hintText(), QStringLiteral("Pronto..."));
}

TEST_F(MainWindow, CalculatorMissingIsReported)
{
    const QByteArray path = qgetenv("PATH");
    // With no usable search path the calculator cannot be found, whatever the machine has
    // installed.
    qputenv("PATH", "/nonexistent");
    window->runCommand(Command::Calculadora);
    // Put back before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would run with the wrong path.
    qputenv("PATH", path);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("QovInfC23"));
    EXPECT_EQ(interaction.last().icon, QStringLiteral("none"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Não foi encontrada a calculadora do sistema."));
}

TEST_F(MainWindow, ImportCancelledStillRereadsTheCompanyList)
{
    // This contradicts the empty store, so that reading the company list again makes a visible
    // difference: the commands go off.
    window->setCompaniesRegistered(true);
    QStringList imported;
    window->setLayoutImporter([&](const QString& file, std::function<void()> done) {
        imported << file;
        done();
    });
    // Cancelling gives an empty file name, and the importer must not be called with it.
    interaction.answer(QString()); // cancel in the file dialog
    window->runCommand(Command::ImportarQuestionario);
    EXPECT_TRUE(imported.isEmpty());
    // The store is empty: nothing to open, nothing to back up.
    for (Command c : {Command::AbrirCnpj, Command::CopiaSeguranca}) {
        EXPECT_FALSE(enabled(c, TFrmQovInfC::Place::Menu))
            << MainCommands::info(c).name.toStdString();
        EXPECT_FALSE(enabled(c, TFrmQovInfC::Place::Tool))
            << MainCommands::info(c).name.toStdString();
    }

    // The importer wrote a company: both can work now, from the menu and the toolbar.
    window->setLayoutImporter([&](const QString& file, std::function<void()> done) {
        imported << file;
        // The company is written before done(), so that it is in the tables when the window reads
        // them again.
        EXPECT_TRUE(
            DeliveryCompanies::write(store.folder(), TempStore::password(),
                                     DeliveryCompanies::Company{QStringLiteral("11222333")}));
        done();
    });
    interaction.answer(QStringLiteral("/tmp/questionarios.csv"));
    window->runCommand(Command::ImportarQuestionario);
    EXPECT_EQ(imported, QStringList{"/tmp/questionarios.csv"});
    // Both places are checked, since a menu item and its button could be updated separately.
    for (Command c : {Command::AbrirCnpj, Command::CopiaSeguranca}) {
        EXPECT_TRUE(enabled(c, TFrmQovInfC::Place::Menu))
            << MainCommands::info(c).name.toStdString();
        EXPECT_TRUE(enabled(c, TFrmQovInfC::Place::Tool))
            << MainCommands::info(c).name.toStdString();
    }
}

TEST_F(MainWindow, SurveyContextIsTheMainWindow)
{
    // The window makes itself the survey context when it is created, and other code reaches the
    // year, the title and the error list through it.
    ASSERT_EQ(contextoPesquisa(), window.get());
    EXPECT_EQ(contextoPesquisa()->surveyYear(), QStringLiteral("2023"));
    EXPECT_EQ(contextoPesquisa()->programTitle(),
              QStringLiteral("Morvandia de Comércio 2023 - Completo"));
    EXPECT_EQ(contextoPesquisa()->errorList(), window->errorListView());
    EXPECT_FALSE(contextoPesquisa()->currentCompany().has_value());
    EXPECT_TRUE(window->helpAddress().startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(window->helpAddress().endsWith(QStringLiteral("/HelpQovComInfo23.HTM")));
    EXPECT_FALSE(window->machineIdentity().isEmpty());
    // Destroying the window must take the context away as well, or callers would be left with a
    // pointer to a dead window.
    window.reset();
    EXPECT_EQ(contextoPesquisa(), nullptr);
}

TEST_F(MainWindow, AboutBoxOpensFromTheHelpMenu)
{
    // Set up before the command is triggered, because the box is modal and has to be looked at and
    // closed while it is showing.
    whenModalShown([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Sobre o Sistema ..."));
        modal->close();
    });
    window->menuAction(Command::SobrePrograma)->trigger();
}

// Alt and a key two menus share ("&Arquivo", "&Ajuda") opens the first and
// moves on to the next at each press; in a menu, items sharing a key take
// turns, and Enter chooses the one reached.
TEST_F(MainWindow, SharedAccessKeysMoveBetweenTheirEntriesAndEnterChooses)
{
    // Access keys work only in the active window, so being exposed, which the fixture waits for,
    // is not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QMenu* file = window->menu(QStringLiteral("mnuArquivo"));
    QMenu* help = window->menu(QStringLiteral("mnuAjuda"));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    // From here on the keys go to the open menu, as a popup takes the keyboard. The third press
    // shows that the round starts again at the first menu.
    QTest::keyClick(file, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), help);
    QTest::keyClick(help, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), file);

    int printerSetUp = 0;
    int receipt = 0;
    // Counting handlers replace the real ones, so choosing an entry opens no dialog and each
    // choice can be told apart.
    window->setCommandHandler(Command::ConfigurarImpressora, [&printerSetUp] { ++printerSetUp; });
    window->setCommandHandler(Command::ObterRecibo, [&receipt] { ++receipt; });
    // "C&onfigurar Impressora..." and "&Obter Recibo de Entrega" share the O. Each press only
    // moves the highlight, first to one and then to the other.
    QTest::keyClick(file, Qt::Key_O);
    EXPECT_EQ(file->activeAction(), window->menuAction(Command::ConfigurarImpressora));
    QTest::keyClick(file, Qt::Key_O);
    EXPECT_EQ(file->activeAction(), window->menuAction(Command::ObterRecibo));
    // Both counters are still 0: a shared key must not run anything before Enter.
    EXPECT_EQ(printerSetUp + receipt, 0);
    QTest::keyClick(file, Qt::Key_Return);
    EXPECT_EQ(receipt, 1);
    EXPECT_EQ(printerSetUp, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // A key of one menu only opens that menu, from another one as well.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* tools = window->menu(QStringLiteral("mnuFerramentas"));
    EXPECT_EQ(QApplication::activePopupWidget(), tools);
    // Coming from a menu that does not share the key, the round starts at its first menu,
    // "&Arquivo".
    QTest::keyClick(tools, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), file);
    // An open popup would keep the keyboard for whatever comes next.
    file->close();
}

// The hint of a control in one of the program's dialogs shows in the status
// bar, as the main window's own do; a window of no owner keeps its hints.
TEST_F(MainWindow, HintsOfControlsInTheProgramsDialogsReachTheStatusBar)
{
    // The dialog need not be shown: being owned by the main window is what lets its hints through.
    QDialog dialog(window.get());
    auto* backup = new QPushButton(&dialog);
    backup->setStatusTip(QStringLiteral("Gerar Cópia de Segurança"));
    QStatusTipEvent tip(backup->statusTip());
    QCoreApplication::sendEvent(backup, &tip);
    EXPECT_EQ(window->hintText(), QStringLiteral("Gerar Cópia de Segurança"));
    QStatusTipEvent none{QString()};
    // An empty hint from the dialog's button resets the bar, just as one from the main window
    // does.
    QCoreApplication::sendEvent(backup, &none);
    EXPECT_EQ(window->hintText(), QStringLiteral("Pronto..."));

    // This widget has no owner, so its hint has no way to the main window and the bar keeps the
    // resting text.
    QWidget stranger;
    QStatusTipEvent elsewhere(QStringLiteral("Outra janela"));
    QCoreApplication::sendEvent(&stranger, &elsewhere);
    EXPECT_EQ(window->hintText(), QStringLiteral("Pronto..."));
}
