/*
 * Makes the program's windows from one table and puts them through two checks: the smallest size
 * has to fit a small screen, and Escape has to close the windows marked for it. The fixture holds
 * the temporary store, the scripted answers, and the main window and data module that many of the
 * factories use as parent or argument. The table stores factories rather than windows, so a window
 * exists only during its own pass of a loop and is destroyed before the next is made.
 */
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/app/Settings.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/AboutBox.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/company/TfrmNovoCnpj.h"
#include "ui/critique/ErrorDetailWindow.h"
#include "ui/critique/TfrmJust.h"
#include "ui/delivery/TFrmGravaCnpj.h"
#include "ui/delivery/TfrmEnviarQuestionario.h"
#include "ui/delivery/TfrmObterRecibo.h"
#include "ui/history/TfrmHistorico.h"
#include "ui/layoutimport/TfrmImportaQuest.h"
#include "ui/printing/PrintSelectionWindow.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/TfrmCnae.h"
#include "ui/questionnaire/TfrmPesqCNAEDlg.h"
#include "ui/widgets/SplashWindow.h"
#include "ui/widgets/TMsgBoxDlg.h"
#include "ui/widgets/WorkProgressDialog.h"

#include <QApplication>
#include <QLayout>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The smallest screen the program is used on, less its window's title bar.
constexpr QSize smallScreen(1024, 768);
// Taken off the height only: a window may need at most 768 - 32 = 736 pixels in height, but the
// full 1024 in width.
constexpr int titleBar = 32;

// Every window the program shows on its own, made as its command makes it.
class TopLevelWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body but still call TearDown, which then
        // resets pointers that may be empty.
        ASSERT_TRUE(store.isValid());
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        main = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        dm = std::make_unique<TDmquestionario>(interaction);
        ASSERT_TRUE(ProgramWiring::openStore(*main, *dm, TempStore::password()).connected);
        interaction.clear();
    }

    void TearDown() override
    {
        // Left to themselves, the members would go in reverse order of declaration, dm before
        // main. Resetting them here destroys the main window while the data module still exists.
        main.reset();
        dm.reset();
    }

    using Make = std::function<QWidget*()>;
    // One row of the table. The last field has a default, so a row names it only when closing the
    // window raises a question.
    struct Window {
        const char* name;
        Make make;
        bool closesOnEscape;
        // Closing asks first (an unsaved justification): the user goes ahead.
        bool asksBeforeClosing = false;
    };

    // The factories capture this and read main when they are called, so the list must not be used
    // after TearDown has reset main.
    QList<Window> windows()
    {
        // Gives the four selection rows their factories. The inner lambda copies mode, because the
        // parameter is gone by the time the factory runs.
        const auto selection = [this](TFrmAbreCnpj::Mode mode) {
            return [this, mode]() -> QWidget* {
                return new TFrmAbreCnpj(*dm, interaction, mode, main.get());
            };
        };
        // A local of this method, so the delivery factory below captures it by value to have it
        // when called later.
        const TFrmGravaCnpj::Setup delivery{main->storeFolder(), TempStore::password(), u"chave"_s,
                                            u"https://kvex.example/entrega"_s};
        return {
            {"main window",
             [this]() -> QWidget* { return new TFrmQovInfC(interaction, settings, store.root()); },
             false},
            {"Novo Questionário",
             [this]() -> QWidget* { return new TfrmNovoCnpj(*dm, interaction, main.get()); }, true},
            {"Abrir Questionário", selection(TFrmAbreCnpj::Mode::Open), true},
            {"backup selection", selection(TFrmAbreCnpj::Mode::Backup), true},
            {"restore selection", selection(TFrmAbreCnpj::Mode::Restore), true},
            {"import selection", selection(TFrmAbreCnpj::Mode::Import), true},
            {"delivery",
             [this, delivery]() -> QWidget* {
                 return new TFrmGravaCnpj(interaction, *main, delivery, main.get());
             },
             true},
            {"transmission",
             [this]() -> QWidget* {
                 return new TfrmEnviarQuestionario(interaction, store.root(), main.get());
             },
             true},
            {"receipt",
             [this]() -> QWidget* {
                 return new TfrmObterRecibo(interaction, store.root(),
                                            {u"2023"_s, u"QOV"_s, u"C"_s}, main.get());
             },
             true},
            {"import log", [this]() -> QWidget* { return new TfrmImportaQuest(main.get()); }, true},
            {"Impressão",
             [this]() -> QWidget* { return new PrintSelectionWindow([](quint32) {}, main.get()); },
             true},
            {"justification",
             [this]() -> QWidget* {
                 return new TfrmJust(*dm, interaction, u"2023"_s, CnpjRoot::parse(u"11222333"_s),
                                     u"077"_s, u" 077: Pessoal sem salários."_s, main.get());
             },
             true, true},
            {"error detail",
             [this]() -> QWidget* {
                 return new ErrorDetailWindow(
                     ErrorLine{u" 077: Pessoal sem salários."_s, ErrorKind::Justifiable, 1, {}},
                     u"2023"_s, main.get());
             },
             true},
            {"CNAE consultation",
             [this]() -> QWidget* { return new TfrmCnae(*dm, interaction, main.get()); }, true},
            {"CNAE search",
             [this]() -> QWidget* {
                 return new TfrmPesqCNAEDlg(main->storeFolder(), u"QovInfC23"_s, interaction,
                                            main.get());
             },
             true},
            {"change history",
             [this]() -> QWidget* { return new TfrmHistorico(*main, *dm, interaction); }, true},
            {"about box",
             [this]() -> QWidget* { return new AboutBox(u"https://kvex.example"_s, main.get()); },
             true},
            {"message dialog",
             [this]() -> QWidget* {
                 return new TMsgBoxDlg(main.get(), u"Título"_s, u"Mensagem"_s,
                                       TMsgBoxDlg::Confirmation,
                                       TMsgBoxDlg::ShowYes | TMsgBoxDlg::FocusNo);
             },
             true},
            {"work progress",
             [this]() -> QWidget* { return new WorkProgressDialog(u"Cópia"_s, main.get()); },
             false},
            {"splash", []() -> QWidget* { return new SplashWindow; }, false},
        };
    }

    TempStore store;
    ScriptedInteraction interaction;
    Settings settings;
    std::unique_ptr<TFrmQovInfC> main;
    std::unique_ptr<TDmquestionario> dm;
};

// Works out the least size a window can be given. If either side of its own minimum is unset, both
// sides come from the layout: a minimum of 400 by 0 counts as empty. The result is then raised to
// the minimum size hint, cut to the maximum first: with a hint of 900 by 800 and a maximum of 600
// by 500, only 600 by 500 counts.
QSize smallestSize(QWidget& window)
{
    QSize smallest = window.minimumSize();
    if (QLayout* layout = window.layout(); layout && window.minimumSize().isEmpty())
        smallest = layout->totalMinimumSize();
    return smallest.expandedTo(window.minimumSizeHint().boundedTo(window.maximumSize()));
}

} // namespace

TEST_F(TopLevelWindows, EveryWindowFitsASmallScreen)
{
    for (const Window& w : windows()) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        // The window is never shown in this test, so the polishing that normally comes before
        // showing, and can change fonts and size hints, has to be asked for.
        window->ensurePolished();
        const QSize smallest = smallestSize(*window);
        // These checks don't stop the loop, so one run reports every window that is too large.
        EXPECT_LE(smallest.width(), smallScreen.width()) << w.name;
        EXPECT_LE(smallest.height(), smallScreen.height() - titleBar) << w.name;
        // A window that sizes itself to its content does so within the screen too.
        if (!window->testAttribute(Qt::WA_Resized)) {
            // Qt sets WA_Resized once a window has been given an explicit size. Without it the
            // size hint decides, so the hint's height is held to the same 736 pixels.
            const QSize natural = window->sizeHint();
            EXPECT_LE(natural.height(), smallScreen.height() - titleBar) << w.name;
        }
    }
}

TEST_F(TopLevelWindows, EscapeClosesEveryWindowWithACancelAtOnce)
{
    for (const Window& w : windows()) {
        if (!w.closesOnEscape)
            continue;
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window(w.make());
        // The unique_ptr owns the window. If closing deleted it too, the visibility check below
        // would read a destroyed object and the pointer would delete it a second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Queued just for the window that asks. An answer left unused shows up in the count after
        // the loop, so the question itself is checked as well.
        if (w.asksBeforeClosing)
            interaction.answerYes();
        // The key goes where a user's would, to the focused control, so a control that keeps
        // Escape to itself makes the test fail. The window receives it only when nothing has the
        // focus.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focused, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << w.name;
    }
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}
