/*
 * Exercises the company list in its four modes: backing up and opening show the store's companies,
 * restoring and importing show the archive's. Each test builds a dialog with show(), works it by
 * mouse or keyboard, and checks the list, the chosen roots, the questions asked and whether the
 * dialog closed. Two outcomes are kept apart: in Open mode an opener callback decides whether the
 * dialog may close, while in the other modes proceeds() tells that the action button ended it.
 * Archived companies have to be added before show(), which hands them over.
 */
#include "ui/company/TFrmAbreCnpj.h"
#include "AccessibleNames.h"
#include "CompanyDialogStore.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>

namespace
{

using Mode = TFrmAbreCnpj::Mode;

// The first two are registered in SetUp, in the ascending order the list is expected to show. The
// third never enters the store, so seeing it in a list proves that the list came from the archive.
const QString first = QStringLiteral("90123456");
const QString second = QStringLiteral("90234567");
const QString backedUp = QStringLiteral("90345678");

// Catches what the help button hands to the system's open.
class OpenedAddresses : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // A slot, because setUrlHandler is given the method's name as text and finds it through the
    // meta-object.
    void open(const QUrl& url) { urls << url; }
};

class SelectCompany : public CompanyDialogStore
{
protected:
    void SetUp() override
    {
        CompanyDialogStore::SetUp();
        addCompany(first, QStringLiteral("Rede de Supermercados"));
        addCompany(second, QStringLiteral("Atacado de Alimentos"));
    }

    // An answer left over means that a question the test expected was never asked.
    void TearDown() override { EXPECT_EQ(interaction.pendingAnswers(), 0); }

    // The archive's companies, as a restore or an import hands them over.
    void backup(const QStringList& roots)
    {
        // Adds to what is already archived, and reaches only dialogs built afterwards.
        for (const QString& root : roots)
            archived.append({{QStringLiteral("ANOPESQ"), QStringLiteral("2022")},
                             {QStringLiteral("EMPRESA"), root},
                             {QStringLiteral("RAZAO"), QStringLiteral("Empresa ") + root}});
    }

    // Replaces the dialog of an earlier call, so list, item and button pointers taken from that
    // one are no longer valid. Showing is enough to fill the list; most tests do not call
    // prepare() themselves.
    TFrmAbreCnpj& show(Mode mode, const QString& recoveryRoot = {})
    {
        dialog = std::make_unique<TFrmAbreCnpj>(*dm, interaction, mode);
        dialog->setArchivedCompanies(archived);
        dialog->setRecoveryRoot(CnpjRoot::parse(recoveryRoot));
        dialog->show();
        // An ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    QTreeWidget* list() const
    {
        return dialog->findChild<QTreeWidget*>(QStringLiteral("lvEmpresas"));
    }
    QPushButton* button(const char* name) const
    {
        return dialog->findChild<QPushButton*>(QLatin1String(name));
    }

    // The roots in display order, so comparing them checks sorting as well as content.
    QStringList lines() const
    {
        QStringList roots;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            roots << list()->topLevelItem(i)->text(0);
        return roots;
    }

    // Matches the whole root only. Returns null when the company is not listed, which a test has
    // to rule out before using the item.
    QTreeWidgetItem* line(const QString& root) const
    {
        const QList<QTreeWidgetItem*> found = list()->findItems(root, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    void click(QTreeWidgetItem* item, bool twice = false)
    {
        // Item views take mouse events on their viewport, and visualItemRect is given in its
        // coordinates.
        QWidget* area = list()->viewport();
        const QPoint at = list()->visualItemRect(item).center();
        QTest::mouseClick(area, Qt::LeftButton, {}, at);
        // The plain click came first, so the line is already chosen when the double click arrives.
        if (twice)
            QTest::mouseDClick(area, Qt::LeftButton, {}, at);
    }

    QList<CompanyRecords::CompanyRow> archived;
    std::unique_ptr<TFrmAbreCnpj> dialog;
};

} // namespace

TEST_F(SelectCompany, EachModeHasItsTextsButtonsAndCompanies)
{
    backup({backedUp});
    // One row per mode. An empty action means that the mode does not show btnAcao, so its text is
    // not compared.
    const struct {
        Mode mode;
        QString caption, prompt;
        QStringList buttonColumn; // top to bottom; every other button hidden
        QString action;
        QStringList companies;
    } cases[] = {
        {Mode::Backup,
         QStringLiteral("Gravação da cópia de segurança"),
         QStringLiteral("Selecione a empresa a ser copiada e clique no botão Avançar"),
         {"btnAcao", "btnCancelar", "btnAjuda"},
         QStringLiteral("Avançar"),
         {first, second}},
        {Mode::Restore,
         QStringLiteral("Restauração da cópia de segurança"),
         QStringLiteral("Selecione a empresa a ser restaurada e clique no botão Restaurar"),
         {"btnAcao", "btnCancelar", "btnAjuda"},
         QStringLiteral("Restaurar"),
         {backedUp}},
        {Mode::Open,
         QStringLiteral("Abrir Questionário"),
         QStringLiteral("Selecione o CNPJ que deseja abrir:"),
         {"btnOK", "btnExcluir", "btnCancelar"},
         {},
         {first, second}},
        {Mode::Import,
         QStringLiteral("Importação dos dados de 2022"),
         QStringLiteral("Selecione as empresas a serem importadas e clique no botão Importar"),
         {"btnAcao", "btnCancelar", "btnAjuda"},
         QStringLiteral("Importar"),
         {backedUp}},
    };
    const QStringList allButtons{"btnOK", "btnExcluir", "btnAcao", "btnCancelar", "btnAjuda"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // The dialog is already shown and filled here; the exact list compared below also proves
        // that prepare() does not add the companies a second time.
        ASSERT_TRUE(show(c.mode).prepare());
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        // Asked for without a name, findChild gives the first label it meets, which has to be the
        // prompt.
        EXPECT_EQ(dialog->findChild<QLabel*>()->text(), c.prompt);
        EXPECT_EQ(dialog->height(), 184);
        EXPECT_EQ(lines(), c.companies);
        const int tops[] = {16, 47, 77};
        for (const QString& name : allButtons) {
            // The index in the column gives both visibility and height. In Open mode btnExcluir
            // has index 1 and must sit at 47, while btnAcao is not in the column, gets -1 and must
            // be hidden.
            const int place = int(c.buttonColumn.indexOf(name));
            QPushButton* b = button(name.toLatin1().constData());
            EXPECT_EQ(b->isVisible(), place >= 0) << name.toStdString();
            if (place >= 0) {
                EXPECT_EQ(b->y(), tops[place]) << name.toStdString();
            }
        }
        if (!c.action.isEmpty()) {
            EXPECT_EQ(button("btnAcao")->text(), c.action);
        }
        // Opening, backing up and restoring start with the first line chosen;
        // the import, which may take several, with none.
        const bool firstChosen = c.mode != Mode::Import;
        EXPECT_EQ(dialog->selectedRoots(),
                  firstChosen ? QStringList{c.companies.first()} : QStringList{});
        // The buttons hidden in this mode are checked too: their enabled state follows the
        // selection just the same.
        for (const char* name : {"btnOK", "btnExcluir", "btnAcao"})
            EXPECT_EQ(button(name)->isEnabled(), firstChosen) << name;
        EXPECT_TRUE(interaction.messages().isEmpty());
    }
    // The loop has ended, so this looks at the last dialog built, the one for the import.
    const QStringList header{list()->headerItem()->text(0), list()->headerItem()->text(1)};
    EXPECT_EQ(header, (QStringList{QStringLiteral("Empresa"), QStringLiteral("Razão Social")}));
    // At least the 80 pixels of the root, the two columns together 487.
    EXPECT_GE(list()->columnWidth(0), 80);
    EXPECT_EQ(list()->columnWidth(0) + list()->columnWidth(1), 487);
}

TEST_F(SelectCompany, OneLineAtATimeEnablesTheButtons)
{
    show(Mode::Open);
    click(line(first));
    // A Ctrl click would add a second line to a multiple selection. Here it has to move the choice
    // from the first company to the second.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list()->visualItemRect(line(second)).center());
    EXPECT_EQ(dialog->selectedRoots(), QStringList{second});
    EXPECT_TRUE(button("btnOK")->isEnabled());
    EXPECT_TRUE(button("btnExcluir")->isEnabled());
}

TEST_F(SelectCompany, DeletingRemovesOnlyThatCompany)
{
    show(Mode::Open);
    QSignalSpy registered(dialog.get(), &TFrmAbreCnpj::companiesRegisteredChanged);

    // Refusing comes first: the row, the list and the signal all have to stay untouched, so that
    // the later changes can only come from the confirmed deletion.
    click(line(first));
    interaction.answerNo();
    QTest::mouseClick(button("btnExcluir"), Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("InfCadc"), first), 1);
    EXPECT_EQ(lines(), (QStringList{first, second}));
    EXPECT_TRUE(registered.isEmpty());

    // Forgets the refused question, so that the texts below hold just one question and its
    // confirmation.
    interaction.clear();
    interaction.answerYes();
    // No new click on the line: the company stayed chosen after the refusal.
    QTest::mouseClick(button("btnExcluir"), Qt::LeftButton);
    EXPECT_EQ(interaction.texts(),
              (QStringList{QStringLiteral("Confirma a exclusão do questionário?"),
                           QStringLiteral("CNPJ excluído")}));
    EXPECT_EQ(lines(), QStringList{second});
    for (const QString& table : companyTables()) {
        // The deletion has to reach each of the five tables, and has to filter by root in each, or
        // the second company would lose rows too.
        EXPECT_EQ(rows(table, first), 0) << table.toStdString();
        EXPECT_EQ(rows(table, second), 1) << table.toStdString();
    }
    ASSERT_EQ(registered.size(), 1);
    // True because one company is still registered; the signal carries whether there are any left,
    // not whether one was deleted.
    EXPECT_TRUE(registered.first().first().toBool());
    // No line is chosen after a deletion, so a second press cannot delete the neighbour.
    EXPECT_FALSE(button("btnOK")->isEnabled());
    EXPECT_FALSE(button("btnExcluir")->isEnabled());

    // The last one leaves nothing to open, back up or deliver.
    click(line(second));
    interaction.answerYes();
    QTest::mouseClick(button("btnExcluir"), Qt::LeftButton);
    EXPECT_TRUE(lines().isEmpty());
    ASSERT_EQ(registered.size(), 2);
    EXPECT_FALSE(registered.last().first().toBool());
    for (const QString& table : companyTables())
        EXPECT_EQ(rows(table, second), 0) << table.toStdString();
}

TEST_F(SelectCompany, OpeningClosesOnlyWhenTheQuestionnaireOpened)
{
    show(Mode::Open);
    QStringList asked;
    bool opens = false;
    // The callback reads opens by reference, so setting the flag later changes the answer of the
    // same opener.
    dialog->setOpener([&](const CnpjRoot& root) {
        asked << root.text();
        return opens;
    });
    // A double click also delivers plain clicks, yet the opener must be asked just once. It
    // returned false, so the dialog stays for another choice.
    click(line(second), true);
    EXPECT_EQ(asked, QStringList{second});
    EXPECT_TRUE(dialog->isVisible());

    opens = true;
    QTest::mouseClick(button("btnOK"), Qt::LeftButton);
    // The failed attempt kept the second company chosen, so OK asks for the same root again.
    EXPECT_EQ(asked, (QStringList{second, second}));
    EXPECT_FALSE(dialog->isVisible());
    // Open mode hands the root to the opener, so proceeds() stays false even after a success.
    EXPECT_FALSE(dialog->proceeds());
}

TEST_F(SelectCompany, DoubleClickOnlySelectsInTheOtherModes)
{
    backup({backedUp});
    for (Mode mode : {Mode::Backup, Mode::Restore, Mode::Import}) {
        show(mode);
        bool opened = false;
        // The assignment's own value is the return value, so a wrongly called opener would both
        // set the flag and let the dialog close.
        dialog->setOpener([&](const CnpjRoot&) { return opened = true; });
        // The first line differs by mode: a registered company for a backup, the archived one for
        // a restore or an import. The import starts with nothing chosen, so there the click is
        // what enables the button.
        click(list()->topLevelItem(0), true);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(opened);
        EXPECT_EQ(dialog->selectedRoots(), QStringList{list()->topLevelItem(0)->text(0)});
        EXPECT_TRUE(button("btnAcao")->isEnabled());
    }
}

TEST_F(SelectCompany, OnlyTheActionButtonProceeds)
{
    show(Mode::Backup);
    click(line(first));
    QTest::mouseClick(button("btnAcao"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->proceeds());
    EXPECT_EQ(dialog->selectedRoots(), QStringList{first});

    // Shown again and closed with the window's close box after "Avançar".
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The earlier yes must not survive into a second showing, or closing the window would count as
    // going ahead.
    dialog->close();
    EXPECT_FALSE(dialog->proceeds());

    show(Mode::Backup);
    click(line(first));
    QTest::mouseClick(button("btnCancelar"), Qt::LeftButton);
    EXPECT_FALSE(dialog->proceeds());
}

TEST_F(SelectCompany, ImportHandsOverTheCompanyToOpen)
{
    // The second archived company is also registered in the store, and the import still offers it.
    backup({backedUp, first});
    show(Mode::Import);
    // Nothing is chosen when an import starts, so there is no company to hand over yet.
    EXPECT_FALSE(dialog->companyToOpen());
    EXPECT_FALSE(dialog->oneCompanyChosen());
    click(line(first));
    QTest::mouseClick(button("btnAcao"), Qt::LeftButton);
    EXPECT_TRUE(dialog->proceeds());
    EXPECT_EQ(dialog->companyToOpen(), CnpjRoot::parse(first));
    EXPECT_TRUE(dialog->oneCompanyChosen());

    // A backup has no company to open.
    show(Mode::Backup);
    click(line(first));
    // A line is chosen here as well; it is the mode that leaves companyToOpen() empty.
    EXPECT_FALSE(dialog->companyToOpen());
}

TEST_F(SelectCompany, RecoveryWorksOnTheRegistrationRootOnly)
{
    backup({backedUp, second});
    // Built without show(), because the refusal has to come from prepare() before the dialog is
    // ever on screen.
    dialog = std::make_unique<TFrmAbreCnpj>(*dm, interaction, Mode::Import);
    dialog->setArchivedCompanies(archived);
    dialog->setRecoveryRoot(CnpjRoot::parse(QStringLiteral("11222333")));
    // The archive holds two companies but not this root. The result has to be false with one
    // message, instead of a list of companies that were not asked for.
    EXPECT_FALSE(dialog->prepare());
    EXPECT_FALSE(dialog->proceeds());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Informação!"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Empresa não consta da cópia de segurança!!"));

    interaction.clear();
    show(Mode::Import, second);
    EXPECT_TRUE(dialog->prepare());
    // The same archive of two is narrowed to the one root being registered.
    EXPECT_EQ(lines(), QStringList{second});
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(SelectCompany, HelpOpensTheToolsSectionOfTheHelpPage)
{
    OpenedAddresses opened;
    // From here on, addresses with the file scheme go to the local object instead of the system's
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    show(Mode::Restore);
    interaction.clear();
    dialog->setHelpAddress(QStringLiteral("file:///opt/qov/HelpQovComInfo23.HTM"));
    QTest::mouseClick(button("btnAjuda"), Qt::LeftButton);
    // Removed before the check, since the handler must not outlive the object on this test's
    // stack.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The dialog was given the page alone; the section after the # is its own addition.
    EXPECT_EQ(
        opened.urls,
        QList<QUrl>{QUrl(QStringLiteral("file:///opt/qov/HelpQovComInfo23.HTM#Ferramentas"))});
}

#include "TFrmAbreCnpjTest.moc"

TEST_F(SelectCompany, TheWholeRootShowsAndEnterActsAsTheModesButton)
{
    show(Mode::Open);
    QTreeWidgetItem* chosen = line(second);
    ASSERT_NE(chosen, nullptr);
    // The column also has to hold the line's small icon, so its width is taken off before
    // measuring the text. A root wider than the rest would be cut short on screen.
    const int textRoom =
        list()->columnWidth(0) - list()->style()->pixelMetric(QStyle::PM_SmallIconSize);
    EXPECT_LE(list()->fontMetrics().horizontalAdvance(chosen->text(0)), textRoom);

    QStringList asked;
    dialog->setOpener([&](const CnpjRoot& root) {
        asked << root.text();
        return true;
    });
    click(chosen);
    // The key goes to the list, not to a button, and still has to act as OK does in this mode.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(asked, QStringList{second});
    EXPECT_FALSE(dialog->isVisible());

    // Without touching the list: Enter opens its first line.
    asked.clear();
    // This builds a new dialog, so the item chosen in the old one must not be used past this
    // point.
    show(Mode::Open).setOpener([&](const CnpjRoot& root) {
        asked << root.text();
        return true;
    });
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(asked, QStringList{first});

    show(Mode::Backup);
    click(line(first));
    // In Backup mode the same key stands for btnAcao, so the dialog closes and proceeds.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->proceeds());
}

TEST_F(SelectCompany, EveryInputIsNamedInEveryMode)
{
    // Gives the restore and the import a line to show, as they do not list the store's companies.
    backup({first});
    for (const Mode mode : {Mode::Backup, Mode::Restore, Mode::Open, Mode::Import}) {
        EXPECT_EQ(AccessibleNames::unnamedInputs(show(mode)), QStringList()) << int(mode);
        dialog->reject();
    }
}

// Tab to a button and Enter presses that button, never the mode's first one.
TEST_F(SelectCompany, EnterPressesTheFocusedButton)
{
    backup({backedUp});
    OpenedAddresses opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    // Each row names a button and what Enter on it must do: close, proceed, open a root or call
    // for help. The import is left out because it starts with nothing chosen, which disables
    // btnAcao and keeps Tab from reaching it.
    const struct {
        Mode mode;
        const char* button;
        bool closes;
        bool proceeds;
        QStringList opens;
        bool helps;
    } cases[] = {
        {Mode::Open, "btnOK", true, false, {first}, false},
        {Mode::Open, "btnExcluir", false, false, {}, false},
        {Mode::Open, "btnCancelar", true, false, {}, false},
        {Mode::Backup, "btnAcao", true, true, {}, false},
        {Mode::Backup, "btnCancelar", true, false, {}, false},
        {Mode::Backup, "btnAjuda", false, false, {}, true},
        {Mode::Restore, "btnAcao", true, true, {}, false},
        {Mode::Restore, "btnCancelar", true, false, {}, false},
        {Mode::Restore, "btnAjuda", false, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(int(c.mode));
        opened.urls.clear();
        show(c.mode).setHelpAddress(QStringLiteral("file:///opt/qov/Help.HTM"));
        QStringList opens;
        // Accepts any root and records it, so the list stays empty unless Enter ended up opening a
        // company.
        dialog->setOpener([&opens](const CnpjRoot& root) {
            opens << root.text();
            return true;
        });
        // Without an active window there is no focus widget to send Tab to.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        // The first line is chosen, so every button of the mode can be reached.
        ASSERT_EQ(dialog->selectedRoots().size(), 1);
        // The limit of eight keeps a button that Tab cannot reach from looping forever; the
        // assertion after the loop then reports it.
        for (int tabs = 0; tabs < 8 && QApplication::focusWidget() != button(c.button); ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button(c.button));
        interaction.clear();
        // Only deleting asks a question. Answering no keeps both companies in the store, which the
        // later rows count on.
        if (c.mode == Mode::Open && QLatin1String(c.button) == QLatin1String("btnExcluir"))
            interaction.answerNo();
        QTest::keyClick(button(c.button), Qt::Key_Return);
        EXPECT_EQ(dialog->isVisible(), !c.closes);
        EXPECT_EQ(dialog->proceeds(), c.proceeds);
        EXPECT_EQ(opens, c.opens);
        EXPECT_EQ(opened.urls.size(), c.helps ? 1 : 0);
        if (QLatin1String(c.button) == QLatin1String("btnExcluir")) {
            ASSERT_EQ(interaction.messages().size(), 1);
            EXPECT_EQ(interaction.last().text,
                      QStringLiteral("Confirma a exclusão do questionário?"));
            // The box offers No by default, so a second Enter pressed by habit deletes nothing.
            EXPECT_EQ(interaction.last().defaultAnswer, QStringLiteral("Não"));
            EXPECT_EQ(lines(), (QStringList{first, second}));
        }
        dialog->close();
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
