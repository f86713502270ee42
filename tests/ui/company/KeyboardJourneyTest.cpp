/*
 * Drives the main window from menu to dialog to questionnaire and back, then reads the company's
 * row to see what the journey left in the store. The window and the checks share one data module,
 * so the row is read over the same connection the program wrote through. A dialog's reaction and
 * the answers to its questions have to be queued before the command that opens it, because the
 * command does not return until the dialog is done.
 */
#include "../app/ModalDriver.h"
#include "CompanyDialogStore.h"
#include "QtPrinters.h"
#include "formats/common/Cnpj.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/program/ProgramWiring.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/questionnaire/TmcForm.h"

#include <QMenu>
#include <QTreeWidget>

namespace
{

// Types each key into whichever control has the focus, as a user typing on
// without looking would.
void typeAlong(const QString& keys)
{
    // The focus is looked up again for each key: a field that fills up passes it on, and the next
    // digit has to land in the next field. The event rounds let that move happen first.
    for (QChar key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
}

// Opens a menu with Alt and its letter, then picks the item by its own letter in the popup. A
// failed assertion ends this helper only, not the test that called it.
void menuKeys(QWidget* window, Qt::Key menu, Qt::Key item)
{
    // The platform gives the activation back after a dialog; offscreen, we do.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, menu, Qt::AltModifier);
    QApplication::processEvents();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup, item);
    QApplication::processEvents();
}

class Journey : public CompanyDialogStore
{
protected:
    void SetUp() override
    {
        CompanyDialogStore::SetUp();
        settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
        window = std::make_unique<TFrmQovInfC>(interaction, settings, store.root());
        window->setDataModule(dm.get());
        // The commands need the window with its data module already set, and are in place before
        // the window is shown.
        ProgramWiring::installCommands(*window, *dm, interaction, settings, store.root());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        // The window was given a plain pointer to the data module, so it has to go first.
        window.reset();
        dm.reset();
    }

    // Declared before the window, so it outlives it.
    Settings settings;
    std::unique_ptr<TFrmQovInfC> window;
};

} // namespace

TEST_F(Journey, ANewUserRegistersWithTheKeyboardAndLeavesWithTheQuestionnaireClosed)
{
    const QString root = QStringLiteral("11222333");
    // Eight digits of root, four of suffix and two check digits: 11222333, 0001 and 81 make the
    // fourteen digits typed below.
    const QString cnpj =
        root + QStringLiteral("0001") + Cnpj::checkDigits(root + QStringLiteral("0001"));
    interaction.answerNo(); // no previous-year recovery
    whenModalShown([&](QWidget*) { typeAlong(cnpj); });
    menuKeys(window.get(), Qt::Key_A, Qt::Key_C);

    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Deseja recuperar dados do ano de 2022?")});
    TmcForm* form = QuestionnaireWindow::current(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->cnpjCaption(), QStringLiteral("CNPJ Raiz: ") + Cnpj::format(cnpj));
    // With a questionnaire open, no other can be registered or opened until it is closed, while
    // delivery becomes possible.
    EXPECT_FALSE(window->isCommandEnabled(Command::CadastrarCnpj, TFrmQovInfC::Place::Tool));
    EXPECT_FALSE(window->isCommandEnabled(Command::AbrirCnpj, TFrmQovInfC::Place::Tool));
    EXPECT_TRUE(window->isCommandEnabled(Command::GravarInternet, TFrmQovInfC::Place::Tool));

    menuKeys(window.get(), Qt::Key_A, Qt::Key_S);
    EXPECT_FALSE(window->isVisible());
    // The window is only hidden and the store still open, so the row and the machine identity can
    // both be read after leaving.
    const QVariantMap cad = row(QStringLiteral("InfCadc"), root);
    EXPECT_EQ(cad.value(QStringLiteral("MARCAERRO")).toString(), QStringLiteral("E"));
    EXPECT_EQ(cad.value(QStringLiteral("NOMEMAQ")).toString(), window->machineIdentity());
    EXPECT_EQ(cad.value(QStringLiteral("SEDE")).toString(), QStringLiteral("0001"));
}

TEST_F(Journey, OpeningAndClosingARegisteredCompanyFromTheMenu)
{
    const QString root = QStringLiteral("44555666");
    addCompany(root, QStringLiteral("Loja Dois"));
    // The company was inserted behind the window's back, so the test itself tells it that there is
    // one to open.
    window->setCompaniesRegistered(true);
    whenModalShown([](QWidget* dialog) {
        auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lvEmpresas"));
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    window->runCommand(Command::AbrirCnpj);
    TmcForm* form = QuestionnaireWindow::current(*window);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nameCaption(), QStringLiteral("Razão: Loja Dois"));
    EXPECT_EQ(window->currentCompany(), CnpjRoot::parse(root));

    window->runCommand(Command::FecharCnpj);
    QApplication::processEvents();
    EXPECT_EQ(QuestionnaireWindow::current(*window), nullptr);
    EXPECT_FALSE(window->currentCompany().has_value());
    // addCompany leaves MARCAERRO out, so this value is not one the test put there.
    EXPECT_EQ(row(QStringLiteral("InfCadc"), root).value(QStringLiteral("MARCAERRO")).toString(),
              QStringLiteral("E"));
    EXPECT_TRUE(window->isCommandEnabled(Command::AbrirCnpj, TFrmQovInfC::Place::Menu));
}
