/*
 * Checks, for each command and each state of the program, whether the user can reach the command
 * by its menu item, its toolbar button, both or neither. Each column of the table gets a fresh
 * session: a private store, a main window opened on it, and the steps that lead to the state. The
 * session then gives one letter for each command, which is compared with the letter at that column
 * in the command's row. The order of the states and the order of the letters must therefore agree.
 */
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "TestRoots.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/ErrorListController.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// The company written into the store and the one opened later must be the same, so both take it
// from here.
const QString root = QStringLiteral("11222333");

// The main window as the program starts it on a private store, taken on to
// a state the way the program gets there.
class Session
{
public:
    enum class Start { WrongPassword, EmptyStore, OneCompany };

    explicit Session(Start how)
    {
        EXPECT_TRUE(store.isValid());
        // The company is written before the store is opened, so the window finds it at start-up,
        // unlike the one that arrives by import.
        if (how == Start::OneCompany) {
            EXPECT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                                 DeliveryCompanies::Company{root}));
        }
        const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        const QString password =
            how == Start::WrongPassword ? QStringLiteral("senha-errada") : TempStore::password();
        // The outcome is not checked here, because with the wrong password the store does not open
        // and the window is shown all the same.
        ProgramWiring::openStore(*window, *dm, password);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Left to themselves the members would go in reverse order, the data module before the window.
    // The resets take the window down first, while the module it was wired to still exists; the
    // store folder goes after both.
    ~Session()
    {
        window.reset();
        dm.reset();
    }

    void importACompany()
    {
        // The importer is replaced by one that ignores the file and writes the company straight
        // into the tables. It does so before done(), so that the window finds the company when it
        // looks again.
        window->setLayoutImporter([this](const QString&, std::function<void()> done) {
            EXPECT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                                 DeliveryCompanies::Company{root}));
            done();
        });
        // The answer must be waiting before the command runs, since the file choice takes it from
        // the queue at once.
        interaction.answer(QStringLiteral("/tmp/questionarios.csv"));
        window->menuAction(Command::ImportarQuestionario)->trigger();
    }

    void openQuestionnaire()
    {
        EXPECT_NE(QuestionnaireWindow::open(*window, *dm, interaction, cnpjRoot(root)), nullptr);
        QApplication::processEvents();
    }

    void listErrors()
    {
        // Needs an open questionnaire, because the check is not usable without one. The controller
        // is created before the command is triggered so that it is there to deal with it.
        new ErrorListController(*window, *dm, interaction);
        window->menuAction(Command::VerificarPendencias)->trigger();
        QApplication::processEvents();
    }

    void lockChapter()
    {
        // The lock is posted, not set by a call, so it holds only after the events have run.
        TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Lock);
        QApplication::processEvents();
    }

    void lockSuffix() { window->setSuffixLock(true); }

    void closeQuestionnaire()
    {
        EXPECT_TRUE(QuestionnaireWindow::close(*window));
        QApplication::processEvents();
    }

    // What the user finds of the command: 'o' its menu item and its button
    // (when it has one) usable, 'm' only the menu item, 'b' only the button,
    // '.' neither.
    char usable(Command command) const
    {
        // An enabled item in a disabled menu cannot be reached, so both are asked. A locked
        // chapter disables whole menus and the whole toolbar.
        const bool menu = window->menuAction(command)->isEnabled() && menuOpens(command);
        QAction* tool = window->toolAction(command);
        const bool button = tool && window->toolBar()->widgetForAction(tool)->isEnabled();
        if (!menu)
            return button ? 'b' : '.';
        // A command without a button counts as 'o' on its menu item alone. With the chapter
        // locked, ManualImportacao is therefore 'o', while ConteudoGeral, whose button is disabled
        // with the toolbar, is 'm'.
        return !tool || button ? 'o' : 'm';
    }

    // Declared before the window and the data module, which are both given it, so that it outlives
    // them.
    ScriptedInteraction interaction;

private:
    bool menuOpens(Command command) const
    {
        // The first menu that lists the command decides; a command listed in no menu counts as out
        // of reach.
        for (const MainCommands::Menu& menu : MainCommands::menus()) {
            for (const MainCommands::MenuItem& item : menu.items) {
                if (item.kind == MainCommands::MenuItem::Item && item.command == command)
                    return window->menu(menu.name)->menuAction()->isEnabled();
            }
        }
        return false;
    }

    TempStore store;
    std::unique_ptr<TFrmQovInfC> window;
    std::unique_ptr<TDmquestionario> dm;
};

using Start = Session::Start;
using Step = void (Session::*)();

// The steps run in order on a session just started, so a later one can build on an earlier one:
// errors are listed only after the questionnaire is open.
struct State {
    const char* name;
    Start start;
    QList<Step> steps;
};

// The columns of the table below, each a fresh window.
const QList<State> states{
    {"no usable store", Start::WrongPassword, {}},
    {"no company", Start::EmptyStore, {}},
    {"a company", Start::OneCompany, {}},
    {"a company imported into an empty store", Start::EmptyStore, {&Session::importACompany}},
    {"questionnaire open", Start::OneCompany, {&Session::openQuestionnaire}},
    {"errors listed", Start::OneCompany, {&Session::openQuestionnaire, &Session::listErrors}},
    {"chapter locked", Start::OneCompany, {&Session::openQuestionnaire, &Session::lockChapter}},
    {"suffix locked", Start::OneCompany, {&Session::openQuestionnaire, &Session::lockSuffix}},
    {"questionnaire closed",
     Start::OneCompany,
     {&Session::openQuestionnaire, &Session::listErrors, &Session::closeQuestionnaire}},
};

// A new state needs a new letter in every row, at the same position. AbrirCnpj, "..oo....o", is
// usable with a company, written or imported, and again once the questionnaire is closed.
struct Row {
    Command command;
    const char* usable; // a letter for each state, in the order above
};

// clang-format off
const Row table[] = {
    //                                    store
    //                                    | empty
    //                                    | | company
    //                                    | | | imported
    //                                    | | | | open
    //                                    | | | | | errors
    //                                    | | | | | | locked
    //                                    | | | | | | | suffix
    //                                    | | | | | | | | closed
    {Command::CadastrarCnpj,             ".ooo....o"},
    {Command::AbrirCnpj,                 "..oo....o"},
    {Command::FecharCnpj,                "....oo.m."},
    {Command::ConfigurarImpressora,      "oooooo.mo"},
    {Command::Recibo,                    "........."}, // hidden
    {Command::QuestionarioBranco,        "oooo....o"},
    {Command::QuestionarioPreenchido,    "....oo.m."},
    {Command::VerificarPendencias,       "....oo.m."},
    {Command::ExibirListaErros,          ".....o..."},
    {Command::GravarDisquete,            "........."}, // hidden
    {Command::GravarInternet,            "..o.oo.mo"},
    {Command::Transmitir,                "oooooo.mo"},
    {Command::PesquisarEmpresa,          "oooooo.mo"},
    {Command::ObterRecibo,               "oooooo.oo"},
    {Command::Sair,                      "oooooo.mo"},
    {Command::Calculadora,               "oooooo..o"},
    {Command::CopiaSeguranca,            "..oo....o"},
    {Command::RestaurarDados,            ".ooo....o"},
    {Command::ImportarDadosAnterior,     ".ooo....o"},
    {Command::RepararBanco,              ".ooo....o"},
    {Command::ImportarQuestionario,      ".ooo....o"},
    {Command::HistoricoAlteracoes,       "....oo..."},
    {Command::DesfazerUltimaAlteracao,   "....oo..."},
    {Command::ConteudoGeral,             "oooooommo"},
    {Command::ManualImportacao,          "ooooooooo"},
    {Command::LayoutImportacao,          "ooooooooo"},
    {Command::AlteracoesLayout,          "ooooooooo"},
    {Command::PerguntasFrequentes,       "ooooooooo"},
    {Command::SobrePrograma,             "ooooooooo"},
};
// clang-format on

} // namespace

TEST(CommandAvailability, EveryCommandFollowsTheProgramsState)
{
    // A command added to the program without a row here stops the test before any column runs.
    ASSERT_EQ(std::size(table), size_t(MainCommands::all().size()));
    for (int column = 0; column < states.size(); ++column) {
        const State& state = states[column];
        SCOPED_TRACE(state.name);
        Session session(state.start);
        for (Step step : state.steps)
            (session.*step)();
        for (const Row& row : table)
            EXPECT_EQ(session.usable(row.command), row.usable[column])
                << MainCommands::info(row.command).name.toStdString();
        // A wrong password is told once; nothing after it reaches the tables.
        if (state.start == Start::WrongPassword) {
            EXPECT_EQ(session.interaction.messages().size(), 1);
        }
    }
}
