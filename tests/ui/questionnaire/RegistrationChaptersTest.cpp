/*
 * Tests the registration chapters 03A and 03B and the complementary data of chapter 004: how
 * fields fill, lock, empty or enable one another as the user types and chooses. A test usually
 * stores a starting row with setValues, opens the chapter and works it from the keyboard, then
 * reads the row through value and the place of the focus through focused. Some actions destroy the
 * chapter's form and build a new one, so controls have to be fetched again after them. The
 * settling between steps matters, since focus moves and rebuilds arrive as posted events.
 */
#include "QuestionnaireWindowFixture.h"

#include "core/questionnaire/StoreTextFile.h"
#include "ui/questionnaire/ActivityDescription.h"
#include "ui/questionnaire/ChoiceGroup.h"
#include "ui/questionnaire/TSelectComboBox.h"
#include "ui/questionnaire/TfrmPesqCNAEDlg.h"
#include "ui/questionnaire/TmdicCad03B.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

namespace
{

// Adds to the fixture what chapters with linked fields need: a view of the registration row being
// edited, and input helpers that wait until the follow-up events are done. Assertions inside its
// helpers end the helper but not the test that called it.
class RegistrationChaptersTest : public QuestionnaireWindowFixture
{
protected:
    DataSet& cad() { return dm->QryCad(); }
    // Reads the row in memory, so it sees an edit before it is saved, unlike stored, which asks
    // the database.
    QString value(const QString& field) { return cad().text(field); }

    // Null when the control does not exist or is of another type. A chapter must be open, as the
    // current one is used without a check.
    template <typename Control> Control* control(const QString& name)
    {
        return qobject_cast<Control*>(form->currentChapter()->findControl(name));
    }

    QWidget* focused() { return QApplication::focusWidget(); }

    // Focus moves and rebuilds are posted by the handlers of posted events too.
    static void settle()
    {
        // A fixed number of rounds covers chains of posted events and still ends when a widget
        // keeps posting.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // With an empty text it just moves the focus into the field, which several tests use before
    // they leave it again.
    void typeIn(QWidget* target, const QString& keys)
    {
        target->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClicks(target, keys);
        settle();
    }

    // Call it before opening the chapter, which is built from this row. The row is put into
    // editing first when it is not already, and the save makes the values the stored ones.
    void setValues(const QList<std::pair<QString, QString>>& values)
    {
        ASSERT_TRUE(cad().isEditing() || cad().edit());
        for (const auto& [field, text] : values)
            cad().setValue(field, text);
        ASSERT_TRUE(dm->savePending(cad()));
    }

    // Picks an entry by typing its beginning: "Adam" is enough for Adamantina. A disabled list
    // fails the assertion, so a test cannot choose from a list the user could not reach.
    void choose(QComboBox* list, const QString& typed)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString();
        list->setFocus(Qt::MouseFocusReason);
        settle();
        // What the list shows is typed over, as when the user selects it first.
        if (list->lineEdit())
            list->lineEdit()->selectAll();
        QTest::keyClicks(list, typed);
        settle();
    }

    // Options are taken from the keyboard: on the option, the space bar.
    void click(QAbstractButton* button)
    {
        // An assertion here also covers an option that a group does not have, when its lookup
        // gives null.
        ASSERT_NE(button, nullptr);
        button->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClick(button, Qt::Key_Space);
        settle();
    }

    QStringList items(QComboBox* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    }
};

TEST_F(RegistrationChaptersTest, SuffixComputesTheCheckDigitsOrKeepsTheProgramLocked)
{
    openChapter(QStringLiteral("03A"));
    QLineEdit* suffix = field(QStringLiteral("dbc03aSEDE"));
    ASSERT_NE(suffix, nullptr);

    suffix->setFocus(Qt::MouseFocusReason);
    suffix->selectAll();
    // Three of four digits: the suffix is incomplete, so the program locks and the label about it
    // shows.
    QTest::keyClicks(suffix, QStringLiteral("002"));
    EXPECT_TRUE(window->isSuffixLocked());
    EXPECT_FALSE(window->toolBar()->isEnabled());
    EXPECT_TRUE(form->outline()->isEnabled()); // the outline stays usable
    EXPECT_TRUE(form->currentChapter()->findControl(QStringLiteral("lblSufixoSede"))->isVisible());
    // The fourth digit makes 0022 and is enough by itself: the check digits are computed over
    // 112223330022, which gives 06, the lock goes and the focus moves on to the name.
    QTest::keyClicks(suffix, QStringLiteral("2"));
    settle();
    EXPECT_EQ(value(QStringLiteral("DVCNPJ")), Cnpj::checkDigits(root + QStringLiteral("0022")));
    EXPECT_FALSE(window->isSuffixLocked());
    EXPECT_TRUE(window->toolBar()->isEnabled());
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03aRAZAO")));

    suffix->setFocus(Qt::MouseFocusReason);
    suffix->selectAll();
    // 0000 has four digits but is no valid suffix. The last digit is taken back, which leaves 000,
    // the lock and the focus in the field.
    QTest::keyClicks(suffix, QStringLiteral("0000"));
    settle();
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.last().text, QStringLiteral("Sufixo da Sede Inválido."));
    EXPECT_EQ(suffix->text(), QStringLiteral("000"));
    EXPECT_TRUE(window->isSuffixLocked());
    EXPECT_EQ(focused(), suffix);
    // The window getting the focus back after the box shows the row: "000" there too.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(suffix, &back);
    settle();
    EXPECT_EQ(suffix->text(), QStringLiteral("000"));
    EXPECT_EQ(value(QStringLiteral("SEDE")), QStringLiteral("000"));
    EXPECT_TRUE(window->isSuffixLocked());

    // Leaving it with three digits keeps the lock and the focus.
    field(QStringLiteral("dbc03aRAZAO"))->setFocus(Qt::MouseFocusReason);
    settle();
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("É obrigatório o preenchimento dos quatro dígitos."));
    EXPECT_TRUE(window->isSuffixLocked());
    EXPECT_EQ(focused(), suffix);

    // Another chapter may be opened meanwhile: the heading and the status bar tell the truth.
    openChapter(QStringLiteral("005"), TmcForm::Opening::User);
    // The heading shows the incomplete suffix as it is, without check digits.
    EXPECT_EQ(form->cnpjCaption(), QStringLiteral("CNPJ Raiz: 11.222.333/000"));
    EXPECT_TRUE(window->isSuffixLocked());
    EXPECT_FALSE(window->toolBar()->isEnabled());
    EXPECT_EQ(window->hintText(),
              QStringLiteral("**ATENÇÃO** Enquanto o sufixo da sede estiver inválido,  o sistema "
                             "estará bloqueado !!!"));
    // Coming back rebuilds the form, and the label must show at once, because the suffix is still
    // incomplete.
    openChapter(QStringLiteral("03A"));
    EXPECT_TRUE(form->currentChapter()->findControl(QStringLiteral("lblSufixoSede"))->isVisible());
}

TEST_F(RegistrationChaptersTest, OrdinaryMunicipalityGetsTheSeatDistrictAndAFreeNeighbourhood)
{
    setValues({{QStringLiteral("NOMLOGEMP"), QStringLiteral("RUA DAS FLORES")},
               {QStringLiteral("CEPEMP"), QStringLiteral("17800000")},
               {QStringLiteral("MUDLOGEMP"), QStringLiteral("2")}});
    openChapter(QStringLiteral("03A"));
    auto* address = control<QGroupBox>(QStringLiteral("gbEnderecoSede"));
    // The address group stays disabled while there is no municipality, even though the row already
    // has a street.
    EXPECT_FALSE(address->isEnabled());

    choose(control<QComboBox>(QStringLiteral("dbc03ASIGLUFEMP")), QStringLiteral("SP"));
    EXPECT_EQ(value(QStringLiteral("SGLUFEMP")), QStringLiteral("SP"));
    EXPECT_EQ(value(QStringLiteral("CODUFEMP")), QStringLiteral("35"));
    // Choosing the state already empties the old address, as it belonged to another place.
    EXPECT_TRUE(value(QStringLiteral("NOMLOGEMP")).isEmpty());

    // Filled in again so that the emptying by the municipality, checked next, is seen separately
    // from the one by the state.
    setValues({{QStringLiteral("NOMLOGEMP"), QStringLiteral("RUA DAS FLORES")},
               {QStringLiteral("MUDLOGEMP"), QStringLiteral("2")}});
    choose(control<QComboBox>(QStringLiteral("dbC03ANMUNEMP")), QStringLiteral("Adamantina"));
    EXPECT_EQ(value(QStringLiteral("NMUNEMP")), QStringLiteral("Adamantina"));
    EXPECT_EQ(value(QStringLiteral("CODMUNEMP")), QStringLiteral("00105"));
    EXPECT_TRUE(address->isEnabled());
    // Choosing the municipality empties the head office's address, answer included.
    EXPECT_TRUE(value(QStringLiteral("NOMLOGEMP")).isEmpty());
    EXPECT_TRUE(value(QStringLiteral("MUDLOGEMP")).isEmpty());

    // This municipality has no list of neighbourhoods, so the free text stands alone and its
    // explaining label is hidden.
    EXPECT_FALSE(control<QComboBox>(QStringLiteral("cbxBairros"))->isVisible());
    QLineEdit* neighbourhood = field(QStringLiteral("dbc03ABAIRROEMP"));
    EXPECT_TRUE(neighbourhood->isVisible());
    EXPECT_FALSE(control<QLabel>(QStringLiteral("lblNomeBairro"))->isVisible());
    typeIn(neighbourhood, QStringLiteral("centro"));
    EXPECT_EQ(neighbourhood->text(), QStringLiteral("CENTRO"));
    // The district code 05 is there before a district has been chosen: it came with the
    // municipality. A neighbourhood typed freely gets no code.
    EXPECT_EQ(value(QStringLiteral("CODDISTREMP")), QStringLiteral("05"));
    EXPECT_TRUE(value(QStringLiteral("CODBAIRROEMP")).isEmpty());

    choose(control<QComboBox>(QStringLiteral("dbc03ANDISTREMP")), QStringLiteral("Adamantina"));
    EXPECT_EQ(value(QStringLiteral("NDISTREMP")), QStringLiteral("Adamantina"));
    EXPECT_EQ(value(QStringLiteral("CODDISTREMP")), QStringLiteral("05"));
}

TEST_F(RegistrationChaptersTest, SaoPauloOffersTheChosenDistrictsNeighbourhoods)
{
    openChapter(QStringLiteral("03A"));
    choose(control<QComboBox>(QStringLiteral("dbc03ASIGLUFEMP")), QStringLiteral("SP"));
    choose(control<QComboBox>(QStringLiteral("dbC03ANMUNEMP")), QStringLiteral("Sao Paulo"));
    EXPECT_EQ(value(QStringLiteral("CODMUNEMP")), QStringLiteral("50308"));
    choose(control<QComboBox>(QStringLiteral("dbc03ANDISTREMP")), QStringLiteral("Bela Vista"));
    EXPECT_EQ(value(QStringLiteral("CODDISTREMP")), QStringLiteral("08"));

    auto* neighbourhoods = control<QComboBox>(QStringLiteral("cbxBairros"));
    EXPECT_TRUE(neighbourhoods->isVisible());
    // The entry for another neighbourhood comes first, followed by those of the chosen district,
    // and the free text is hidden while the list serves.
    EXPECT_EQ(items(neighbourhoods),
              (QStringList{QStringLiteral("OUTRO BAIRRO"), QStringLiteral("Bela Vista"),
                           QStringLiteral("Bixiga"), QStringLiteral("Morro dos Ingleses")}));
    EXPECT_FALSE(field(QStringLiteral("dbc03ABAIRROEMP"))->isVisible());

    choose(neighbourhoods, QStringLiteral("Bix"));
    EXPECT_EQ(value(QStringLiteral("BAIRROEMP")), QStringLiteral("Bixiga"));
    EXPECT_EQ(value(QStringLiteral("CODDISTREMP")), QStringLiteral("08"));
    // The code starts with the place already chosen: 35 for the state, 50308 for the municipality
    // and 08 for the district.
    EXPECT_EQ(value(QStringLiteral("CODBAIRROEMP")), QStringLiteral("3550308080000"));

    // Enter from the complement reaches the list before the postal code.
    QLineEdit* complement = field(VariableCatalogue::controlName(QStringLiteral("COMPLEMP")));
    typeIn(complement, QString());
    pressEnter(complement);
    settle();
    EXPECT_EQ(focused(), neighbourhoods);

    // Enter goes on to the postal code while the free text is hidden.
    pressEnter(neighbourhoods);
    settle();
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03ACEPEMP")));

    // The first entry brings back the free text and its label, so that a name missing from the
    // list can be typed.
    choose(neighbourhoods, QStringLiteral("OUTRO"));
    EXPECT_TRUE(field(QStringLiteral("dbc03ABAIRROEMP"))->isVisible());
    EXPECT_TRUE(control<QLabel>(QStringLiteral("lblNomeBairro"))->isVisible());
    EXPECT_EQ(control<QLabel>(QStringLiteral("lblNomeBairro"))->text(),
              QStringLiteral("(Nome do Bairro)"));
}

TEST_F(RegistrationChaptersTest, HeadOfficeAnswersSiteAndPreviousName)
{
    openChapter(QStringLiteral("03A"));
    // The answer has to be waiting before the empty site field is left, because leaving it asks
    // the question.
    interaction.answerNo();
    typeIn(field(QStringLiteral("dbc03ASITE")), QString());
    field(QStringLiteral("dbc03aRAZAO"))->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso ao Usuário"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral(
                  "O Endereço virtual não foi informado. A empresa possui endereço virtual ?"));
    // Answering no stores N/T, so the field is no longer empty and shows the same text.
    EXPECT_EQ(value(QStringLiteral("SITE")), QStringLiteral("N/T"));
    EXPECT_EQ(field(QStringLiteral("dbc03ASITE"))->text(), QStringLiteral("N/T"));

    // A backslash typed in the trade name turns into a slash.
    typeIn(field(QStringLiteral("dbc03aNFANTEMP")), QStringLiteral("S\\D"));
    EXPECT_EQ(field(QStringLiteral("dbc03aNFANTEMP"))->text(), QStringLiteral("S/D"));

    auto* previousName = control<ChoiceGroup>(QStringLiteral("DBRadioGroup1"));
    EXPECT_FALSE(field(QStringLiteral("dbc03ARAZAO_ANT"))->isVisible());
    // Answer 1 shows the fields for the previous name, tells the user what to fill in and puts the
    // focus on the first of them.
    click(previousName->button(QStringLiteral("1")));
    EXPECT_EQ(value(QStringLiteral("MUDRAZAOEMP")), QStringLiteral("1"));
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Aviso!"));
    EXPECT_EQ(interaction.last().text,
              QStringLiteral("Preencha:\r\nRazão Social anterior.\r\nMotivo da Alteração.\r\n"
                             "Atividade anterior da empresa."));
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03ARAZAO_ANT")));
    // Something is typed so that the emptying by answer 2 can be seen; otherwise the last check
    // would pass on a field that was empty from the start.
    typeIn(field(QStringLiteral("dbc03ARAZAO_ANT")), QStringLiteral("antiga"));
    click(previousName->button(QStringLiteral("2")));
    EXPECT_FALSE(field(QStringLiteral("dbc03ARAZAO_ANT"))->isVisible());
    EXPECT_TRUE(value(QStringLiteral("RAZAO_ANT")).isEmpty());
}

TEST_F(RegistrationChaptersTest, NewCompanyAnswerCarriesToTheCollectionUnit)
{
    // The place is stored first, because the address group is disabled until there is a
    // municipality.
    setValues({{QStringLiteral("SGLUFEMP"), QStringLiteral("SP")},
               {QStringLiteral("NMUNEMP"), QStringLiteral("Adamantina")},
               {QStringLiteral("CODUFEMP"), QStringLiteral("35")},
               {QStringLiteral("CODMUNEMP"), QStringLiteral("00105")}});
    openChapter(QStringLiteral("03A"));
    auto* change = control<ChoiceGroup>(QStringLiteral("DBC03AMudLogEmp"));
    click(change->button(QStringLiteral("3")));
    EXPECT_EQ(value(QStringLiteral("MUDLOGEMP")), QStringLiteral("3"));
    EXPECT_EQ(value(QStringLiteral("MUDLOGUC")), QStringLiteral("3"));
    // Going from 3 to 1 empties the collection unit's answer instead of copying the 1, so the unit
    // has to be answered by itself.
    click(change->button(QStringLiteral("1")));
    EXPECT_TRUE(value(QStringLiteral("MUDLOGUC")).isEmpty());
}

// The description check's dialog, answered when it shows; true once it did.
class DescriptionDialogAnswer
{
public:
    // Create it before the action that opens the dialog: a modal dialog runs its own event loop,
    // and the test does not go on until the dialog is closed. The timer's handler keeps a pointer
    // to this object, so it must stay where it is while the timer runs.
    explicit DescriptionDialogAnswer(std::function<void(TfrmPesqCNAEDlg*)> answer)
        : m_answer(std::move(answer))
    {
        // A zero interval fires whenever the event loop has nothing else to do, including the loop
        // inside the dialog.
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<TfrmPesqCNAEDlg*>(QApplication::activeModalWidget())) {
                // Stopped before answering, so that events run by the answer itself cannot start
                // it a second time.
                m_timer.stop();
                m_shown = true;
                m_answer(dialog);
            }
        });
        m_timer.start();
    }
    // Stays false when no such dialog became the active modal one, which is how a test notices
    // that the check did not ask.
    bool shown() const { return m_shown; }

private:
    std::function<void(TfrmPesqCNAEDlg*)> m_answer;
    QTimer m_timer;
    bool m_shown = false;
};

TEST_F(RegistrationChaptersTest, AChangedDescriptionLocksUntilLeftAndIsCheckedThen)
{
    openChapter(QStringLiteral("03A"));
    QLineEdit* description = field(QStringLiteral("dbc03aDATIVEMP"));
    // This wording is too general for the check, so leaving the field brings up the dialog. While
    // it is being typed the program is locked and the outline is off.
    typeIn(description, QStringLiteral("comercio varejista"));
    EXPECT_TRUE(window->isLocked());
    EXPECT_EQ(window->lockText(), ActivityDescription::lockText);
    EXPECT_EQ(window->hintText(), ActivityDescription::lockText);
    EXPECT_FALSE(form->outline()->isEnabled());

    // "Voltar" keeps it pending: back in the field, locked again.
    {
        // The block ends this helper's life before the next one is made, so two timers do not wait
        // for a dialog at the same time.
        DescriptionDialogAnswer back([](TfrmPesqCNAEDlg* dialog) {
            QTest::mouseClick(dialog->backButton(), Qt::LeftButton);
        });
        field(QStringLiteral("dbc03aCNAE"))->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_TRUE(back.shown());
    }
    // The window manager gives the main window back its activation after a dialog.
    window->activateWindow();
    settle();
    // Asks the window for its own focus widget, which it keeps even at moments when it is not the
    // active window.
    EXPECT_EQ(window->focusWidget(), description);
    EXPECT_TRUE(window->isLocked());

    // A description picked from the list replaces the typed one and brings its code.
    DescriptionDialogAnswer pick([](TfrmPesqCNAEDlg* dialog) {
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
        // The first row found is taken, whatever it says. The checks below therefore look at the
        // length of the code and at the text having changed, not at particular values.
        dialog->list()->setCurrentCell(0, 1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    field(QStringLiteral("dbc03aCNAE"))->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(pick.shown());
    window->activateWindow();
    settle();
    EXPECT_NE(value(QStringLiteral("DATIVEMP")), QStringLiteral("COMERCIO VAREJISTA"));
    // The picked activity brings four digits of code and one check digit.
    EXPECT_EQ(value(QStringLiteral("CNAE")).size(), 4);
    EXPECT_EQ(value(QStringLiteral("DVCNAE")).size(), 1);
    EXPECT_EQ(description->text(), value(QStringLiteral("DATIVEMP")));
    EXPECT_FALSE(window->isLocked());
    EXPECT_TRUE(form->outline()->isEnabled());

    // A precise description passes without a dialog and stays as typed.
    description->setFocus(Qt::MouseFocusReason);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("comercio varejista de calcados"));
    settle();
    EXPECT_TRUE(window->isLocked());
    field(QStringLiteral("dbc03aCNAE"))->setFocus(Qt::TabFocusReason);
    settle();
    // Stored in capitals but otherwise as typed, and the lock is gone as soon as the field is
    // left.
    EXPECT_EQ(value(QStringLiteral("DATIVEMP")), QStringLiteral("COMERCIO VAREJISTA DE CALCADOS"));
    EXPECT_FALSE(window->isLocked());
}

TEST_F(RegistrationChaptersTest, ActivityListThatCannotBeShownIsNamedInABox)
{
    openChapter(QStringLiteral("03A"));
    auto* help = control<QPushButton>(QStringLiteral("btnAjudaCnae"));
    ASSERT_NE(help, nullptr);
    // Nothing on this desktop shows the help page.
    QTest::mouseClick(help, Qt::LeftButton);
    settle();
    ASSERT_FALSE(interaction.messages().isEmpty());
    // The box names the full address, anchor included, so the user can open the page by other
    // means.
    EXPECT_EQ(interaction.last().text, QStringLiteral("Não foi possível abrir:\r\n") +
                                           window->helpAddress() + ActivityDescription::helpAnchor);
}

TEST_F(RegistrationChaptersTest, EmptyingTheCnaeEmptiesItsCheckDigit)
{
    setValues({{QStringLiteral("CNAE"), QStringLiteral("4711")},
               {QStringLiteral("DVCNAE"), QStringLiteral("3")}});
    openChapter(QStringLiteral("03A"));
    QLineEdit* cnae = field(QStringLiteral("dbc03aCNAE"));
    cnae->setFocus(Qt::MouseFocusReason);
    cnae->selectAll();
    // With the whole text selected, one Backspace empties the code. The check digit 3 belonged to
    // 4711 and must go with it.
    QTest::keyClick(cnae, Qt::Key_Backspace);
    settle();
    EXPECT_TRUE(value(QStringLiteral("DVCNAE")).isEmpty());
    // The fourth digit completes the code and sends the focus to the check digit, which the user
    // types.
    QTest::keyClicks(cnae, QStringLiteral("4712"));
    settle();
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03aDVCNAE")));
}

// Adds the head office's data and the two lists of field names that the copy option ties together.
// The copy and the suffix 9999 are two ways to fill the collection unit without typing its suffix.
class CollectionUnitTest : public RegistrationChaptersTest
{
protected:
    // The suffix and its check digits are missing here because SetUp has already stored them.
    // CODBAIRROEMP is left empty, which fits a neighbourhood that was typed freely.
    const QList<std::pair<QString, QString>> headOffice{
        {QStringLiteral("NOMLOGEMP"), QStringLiteral("RUA DAS FLORES")},
        {QStringLiteral("NUMLOGEMP"), QStringLiteral("10")},
        {QStringLiteral("COMPLEMP"), QStringLiteral("SALA 2")},
        {QStringLiteral("BAIRROEMP"), QStringLiteral("CENTRO")},
        {QStringLiteral("CEPEMP"), QStringLiteral("17800000")},
        {QStringLiteral("DDDEMP"), QStringLiteral("18")},
        {QStringLiteral("TELEMP"), QStringLiteral("35210000")},
        {QStringLiteral("RAMALEMP"), QStringLiteral("12")},
        {QStringLiteral("FAXEMP"), QStringLiteral("35210001")},
        {QStringLiteral("SGLUFEMP"), QStringLiteral("SP")},
        {QStringLiteral("NMUNEMP"), QStringLiteral("Adamantina")},
        {QStringLiteral("CODUFEMP"), QStringLiteral("35")},
        {QStringLiteral("CODMUNEMP"), QStringLiteral("00105")},
        {QStringLiteral("CODDISTREMP"), QStringLiteral("05")},
        {QStringLiteral("NDISTREMP"), QStringLiteral("Adamantina")},
        {QStringLiteral("MUDLOGEMP"), QStringLiteral("2")},
        {QStringLiteral("DESC_LOG_EMP"), QStringLiteral("Rua")}};
    // Parallel to officeFields: the entry at one index is the copy of the entry at the same index
    // there, for instance UCALT from SEDE and DVUCALT from DVCNPJ. Both lists have twenty names
    // and must be changed together.
    const QStringList unitFields{
        QStringLiteral("UCALT"),       QStringLiteral("DVUCALT"),    QStringLiteral("NOMLOGUC"),
        QStringLiteral("NUMLOGUC"),    QStringLiteral("COMPLUC"),    QStringLiteral("BAIRROUC"),
        QStringLiteral("CODBAIRROUC"), QStringLiteral("CEPUC"),      QStringLiteral("DDDUC"),
        QStringLiteral("TELUC"),       QStringLiteral("RAMALUC"),    QStringLiteral("FAXUC"),
        QStringLiteral("SGLUFUC"),     QStringLiteral("NMUNUC"),     QStringLiteral("CODUFUC"),
        QStringLiteral("CODMUNUC"),    QStringLiteral("CODDISTRUC"), QStringLiteral("NDISTRUC"),
        QStringLiteral("MUDLOGUC"),    QStringLiteral("DESC_LOG_UC")};
    const QStringList officeFields{
        QStringLiteral("SEDE"),         QStringLiteral("DVCNPJ"),      QStringLiteral("NOMLOGEMP"),
        QStringLiteral("NUMLOGEMP"),    QStringLiteral("COMPLEMP"),    QStringLiteral("BAIRROEMP"),
        QStringLiteral("CODBAIRROEMP"), QStringLiteral("CEPEMP"),      QStringLiteral("DDDEMP"),
        QStringLiteral("TELEMP"),       QStringLiteral("RAMALEMP"),    QStringLiteral("FAXEMP"),
        QStringLiteral("SGLUFEMP"),     QStringLiteral("NMUNEMP"),     QStringLiteral("CODUFEMP"),
        QStringLiteral("CODMUNEMP"),    QStringLiteral("CODDISTREMP"), QStringLiteral("NDISTREMP"),
        QStringLiteral("MUDLOGEMP"),    QStringLiteral("DESC_LOG_EMP")};

    // Looks up the open form at the time of the call, so it gives the new one after a rebuild, and
    // null when another chapter is open.
    TmdicCad03B* unit() { return qobject_cast<TmdicCad03B*>(form->currentChapter()); }
};

TEST_F(CollectionUnitTest, CopyOptionFillsTheTwentyFieldsAndUntickingEmptiesThem)
{
    setValues(headOffice);
    openChapter(QStringLiteral("03B"));
    // The click destroys this form, so the pointer is a guarded one that turns null and can be
    // tested below.
    QPointer<TmdicCad03B> before = unit();
    click(before->copyOption());
    settle();

    TmdicCad03B* rebuilt = unit();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(before.isNull()); // rebuilt from the stored row
    EXPECT_TRUE(rebuilt->copyOption()->isChecked());
    for (qsizetype i = 0; i < unitFields.size(); ++i)
        EXPECT_EQ(value(unitFields[i]), value(officeFields[i])) << unitFields[i].toStdString();
    EXPECT_EQ(field(QStringLiteral("dbc03bNOMLOGUC"))->text(), QStringLiteral("RUA DAS FLORES"));
    // Copied fields are disabled, as they follow the head office and are not to be edited here.
    for (const char* control : {"dbc03bNOMLOGUC", "dbc03bCOMPLUC", "dbc03BDDDUC", "dbc03BRAMALUC"})
        EXPECT_FALSE(field(QString::fromLatin1(control))->isEnabled()) << control;
    EXPECT_FALSE(control<QComboBox>(QStringLiteral("dbc03bSGLUFUC"))->isEnabled());
    EXPECT_TRUE(control<ChoiceGroup>(QStringLiteral("DBC03BMudLogUC"))->isVisible());

    // Uses the rebuilt form, since the first one is gone. Unticking empties the twenty fields, and
    // the focus goes to the suffix, the first thing to be typed now.
    click(rebuilt->copyOption());
    settle();
    for (const QString& unitField : unitFields)
        EXPECT_TRUE(value(unitField).isEmpty()) << unitField.toStdString();
    EXPECT_FALSE(unit()->copyOption()->isChecked());
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03bUCALT")));
}

TEST_F(CollectionUnitTest, TypingTheHeadOfficesSuffixTicksTheCopyOption)
{
    setValues(headOffice);
    openChapter(QStringLiteral("03B"));
    // 0001 is the suffix stored by SetUp, so typing it means that the unit is the head office. It
    // has the same effect as ticking the option: the data is copied and the fields are disabled.
    typeIn(field(QStringLiteral("dbc03bUCALT")), QStringLiteral("0001"));
    settle();
    EXPECT_TRUE(unit()->copyOption()->isChecked());
    EXPECT_EQ(value(QStringLiteral("UCALT")), QStringLiteral("0001"));
    EXPECT_EQ(value(QStringLiteral("DVUCALT")), value(QStringLiteral("DVCNPJ")));
    EXPECT_EQ(value(QStringLiteral("NMUNUC")), QStringLiteral("Adamantina"));
    for (const char* control : {"dbc03bNOMLOGUC", "dbc03bCOMPLUC", "dbc03BDDDUC", "dbc03BRAMALUC"})
        EXPECT_FALSE(field(QString::fromLatin1(control))->isEnabled()) << control;
}

TEST_F(CollectionUnitTest, AnotherSuffixComputesItsCheckDigitsAndOpensTheUnitsPlace)
{
    openChapter(QStringLiteral("03B"));
    auto* uf = control<QComboBox>(QStringLiteral("dbc03bSGLUFUC"));
    // Without a suffix there is no unit yet, and its place cannot be chosen.
    EXPECT_FALSE(uf->isEnabled());
    typeIn(field(QStringLiteral("dbc03bUCALT")), QStringLiteral("0002"));
    settle();
    EXPECT_EQ(value(QStringLiteral("DVUCALT")), Cnpj::checkDigits(root + QStringLiteral("0002")));
    EXPECT_FALSE(unit()->copyOption()->isChecked());
    EXPECT_TRUE(uf->isEnabled());
    // The completed suffix enables the state list and moves the focus there, ready for the choice
    // that follows.
    EXPECT_EQ(focused(), uf);
    choose(uf, QStringLiteral("RJ"));
    EXPECT_EQ(value(QStringLiteral("CODUFUC")), QStringLiteral("33"));
}

TEST_F(CollectionUnitTest, GroupOptionMakesTheSuffix9999WithItsCheckDigits)
{
    openChapter(QStringLiteral("03B"));
    click(unit()->groupOption());
    EXPECT_EQ(value(QStringLiteral("UCALT")), QStringLiteral("9999"));
    // 9999 goes through the same computation as a typed suffix: 112223339999 gives 52.
    EXPECT_EQ(value(QStringLiteral("DVUCALT")), Cnpj::checkDigits(root + QStringLiteral("9999")));
    EXPECT_FALSE(field(QStringLiteral("dbc03bUCALT"))->isEnabled());
    // The two options exclude each other: while the group option is on, the copy cannot be ticked.
    EXPECT_FALSE(unit()->copyOption()->isEnabled());

    // The same click takes the option back, which empties the suffix and its digits and enables
    // the field again.
    click(unit()->groupOption());
    EXPECT_TRUE(value(QStringLiteral("UCALT")).isEmpty());
    EXPECT_TRUE(value(QStringLiteral("DVUCALT")).isEmpty());
    EXPECT_TRUE(field(QStringLiteral("dbc03bUCALT"))->isEnabled());
}

// A list that takes letters only refuses a digit whichever way it comes: typed with Alt held,
// or composed by the input method.
TEST_F(CollectionUnitTest, ALettersListRefusesADigitByEveryWay)
{
    openChapter(QStringLiteral("03B"));
    // The suffix 9999 is a quick way to enable the unit's place, without which the lists could not
    // be used.
    click(unit()->groupOption());
    choose(control<QComboBox>(QStringLiteral("dbc03bSGLUFUC")), QStringLiteral("SP"));
    auto* municipality = control<QComboBox>(QStringLiteral("dbC03BNMUNUC"));
    choose(municipality, QStringLiteral("Adam"));
    // The starting text has to be right, as the test later expects it unchanged.
    ASSERT_EQ(municipality->currentText(), QStringLiteral("Adamantina"));
    interaction.clear();
    // Sent to the list directly with Alt held, a path different from plain typing.
    QTest::keyClick(municipality, '7', Qt::AltModifier);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("7"));
    QApplication::sendEvent(municipality, &commit);
    settle();
    EXPECT_EQ(municipality->currentText(), QStringLiteral("Adamantina"));
    // Two refusals, two messages: one for the key and one for the composed text.
    EXPECT_EQ(interaction.texts(), QStringList(2, QStringLiteral("Digite somente letras.")));
}

TEST_F(CollectionUnitTest, GroupOptionIsAChangeOfTheSuffix)
{
    openChapter(QStringLiteral("03B"));
    auto* twoOptions = control<ChoiceGroup>(QStringLiteral("DBC03BMudLogUC1"));
    auto* uf = control<QComboBox>(QStringLiteral("dbc03bSGLUFUC"));
    EXPECT_TRUE(twoOptions->isReadOnly()); // a new questionnaire: no suffix yet

    click(unit()->groupOption());
    // Ticking the option counts as typing a suffix: the questions about the address can be
    // answered and the focus goes to the state.
    EXPECT_FALSE(twoOptions->isReadOnly());
    EXPECT_FALSE(control<ChoiceGroup>(QStringLiteral("DBC03BMudLogUC"))->isReadOnly());
    EXPECT_EQ(focused(), uf);
    choose(uf, QStringLiteral("SP"));
    choose(control<QComboBox>(QStringLiteral("dbC03BNMUNUC")), QStringLiteral("Sao Paulo"));
    choose(control<QComboBox>(QStringLiteral("dbc03BNDISTRUC")), QStringLiteral("Bela Vista"));
    auto* neighbourhoods = control<QComboBox>(QStringLiteral("cbxBairros"));
    // More than the entry for another neighbourhood, so the district's own are there to be removed
    // below.
    EXPECT_GT(neighbourhoods->count(), 1);

    click(unit()->groupOption());
    EXPECT_TRUE(value(QStringLiteral("UCALT")).isEmpty());
    EXPECT_FALSE(uf->isEnabled());
    EXPECT_TRUE(twoOptions->isReadOnly());
    // Even the entry for another neighbourhood goes, since without a place there is nothing to
    // choose from.
    EXPECT_EQ(neighbourhoods->count(), 0);
    EXPECT_TRUE(value(QStringLiteral("SGLUFUC")).isEmpty());
}

TEST_F(CollectionUnitTest, TypingOverTheCopiedSuffixStoresNoPartOfIt)
{
    setValues(headOffice);
    openChapter(QStringLiteral("03B"));
    click(unit()->copyOption());
    settle();
    // Fetched after the copy has settled, because the copy rebuilds the form.
    QLineEdit* suffix = field(QStringLiteral("dbc03bUCALT"));
    ASSERT_EQ(focused(), suffix);
    // Deleting the last digit of 0001 would leave 000. Since the suffix was copied and not typed,
    // the whole of it goes, along with its check digits and the tick.
    QTest::keyClick(suffix, Qt::Key_End);
    QTest::keyClick(suffix, Qt::Key_Backspace);
    settle();
    EXPECT_FALSE(unit()->copyOption()->isChecked());
    EXPECT_TRUE(value(QStringLiteral("UCALT")).isEmpty());
    EXPECT_TRUE(value(QStringLiteral("DVUCALT")).isEmpty());
    // The end of the copy rebuilds the form once more, so the earlier pointer cannot be used.
    suffix = field(QStringLiteral("dbc03bUCALT"));
    EXPECT_EQ(focused(), suffix);
    EXPECT_TRUE(suffix->text().isEmpty());

    // Leaving the empty field must not bring back a remainder of the old suffix.
    field(QStringLiteral("dbc03bEMAILUC"))->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(value(QStringLiteral("UCALT")).isEmpty());
}

TEST_F(CollectionUnitTest, ANewCompanysAnswerStaysAsItIsWhenTheSuffixIsTyped)
{
    // The unit already has a suffix and the answer 3, while the head office's answer is 2.
    // Changing 0002 to 0003 must recompute the digits and leave the 3 alone.
    setValues({{QStringLiteral("MUDLOGEMP"), QStringLiteral("2")},
               {QStringLiteral("MUDLOGUC"), QStringLiteral("3")},
               {QStringLiteral("UCALT"), QStringLiteral("0002")},
               {QStringLiteral("DVUCALT"), Cnpj::checkDigits(root + QStringLiteral("0002"))}});
    openChapter(QStringLiteral("03B"));
    auto* twoOptions = control<ChoiceGroup>(QStringLiteral("DBC03BMudLogUC1"));
    ASSERT_FALSE(twoOptions->isReadOnly());
    QLineEdit* suffix = field(QStringLiteral("dbc03bUCALT"));
    suffix->setFocus(Qt::MouseFocusReason);
    suffix->selectAll();
    QTest::keyClicks(suffix, QStringLiteral("0003"));
    settle();
    EXPECT_EQ(value(QStringLiteral("DVUCALT")), Cnpj::checkDigits(root + QStringLiteral("0003")));
    EXPECT_FALSE(twoOptions->isReadOnly());
    EXPECT_EQ(value(QStringLiteral("MUDLOGUC")), QStringLiteral("3"));
}

TEST_F(RegistrationChaptersTest, FederalDistrictStreetTypeListsShowOneChoiceAndSendTheFocusOn)
{
    setValues({{QStringLiteral("SGLUFEMP"), QStringLiteral("DF")},
               {QStringLiteral("NMUNEMP"), QStringLiteral("Brasília")},
               {QStringLiteral("CODUFEMP"), QStringLiteral("53")},
               {QStringLiteral("CODMUNEMP"), QStringLiteral("00108")}});
    openChapter(QStringLiteral("03A"));
    auto* general = control<QComboBox>(QStringLiteral("DBC03ADESC_LOG_EMP"));
    auto* federal = control<QComboBox>(QStringLiteral("DBC03ADESC_LOGDF_EMP"));
    // Both lists stand for the one field DESC_LOG_EMP, so what is chosen in one has to appear in
    // the other. The next choice checks the opposite direction.
    choose(federal, QStringLiteral("Superquadra S"));
    EXPECT_EQ(value(QStringLiteral("DESC_LOG_EMP")), QStringLiteral("Superquadra Sul"));
    EXPECT_EQ(general->currentText(), QStringLiteral("Superquadra Sul"));
    choose(general, QStringLiteral("Aven"));
    EXPECT_EQ(value(QStringLiteral("DESC_LOG_EMP")), QStringLiteral("Avenida"));
    EXPECT_EQ(federal->currentText(), QStringLiteral("Avenida"));

    // Picked from the open list with the keyboard, as with the mouse: on to the street's name.
    general->showPopup();
    settle();
    // The open list takes the keys in its view, not in the box. One step down from Avenida gives a
    // different entry, as the last check confirms.
    QTest::keyClick(general->view(), Qt::Key_Down);
    QTest::keyClick(general->view(), Qt::Key_Return);
    settle();
    EXPECT_EQ(focused(), field(QStringLiteral("dbc03aNOMLOGEMP")));
    EXPECT_EQ(value(QStringLiteral("DESC_LOG_EMP")), general->currentText());
    EXPECT_NE(general->currentText(), QStringLiteral("Avenida"));
}

TEST_F(RegistrationChaptersTest, MissingSynonymsAreToldWithoutHoldingTheUserInTheField)
{
    // Removed before the chapter opens, so the check of the description finds its file missing.
    // The assertion makes sure that the test does not run with the file still there.
    ASSERT_TRUE(QFile::remove(QDir(dm->storeFolder()).filePath(QStringLiteral("SrcSIN.dat"))));
    openChapter(QStringLiteral("03A"));
    QLineEdit* description = field(QStringLiteral("dbc03aDATIVEMP"));
    typeIn(description, QStringLiteral("comercio varejista"));
    QLineEdit* cnae = field(QStringLiteral("dbc03aCNAE"));
    cnae->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.last().text,
              missingStoreFileMessage(dm->storeFolder(), QStringLiteral("SrcSIN.dat")));
    // The error is told, but the user may go on: the focus stays where it was moved and the lock
    // is off.
    EXPECT_EQ(focused(), cnae);
    EXPECT_FALSE(window->isLocked());
    // The number of messages is kept to show that leaving another field does not repeat the error.
    const qsizetype told = interaction.messages().size();
    field(QStringLiteral("dbc03aDVCNAE"))->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(interaction.messages().size(), told);
    // Still pending: back in the field the program is locked again.
    description->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(window->isLocked());
}

TEST_F(RegistrationChaptersTest, ComplementaryDataShowsTheYearAndMovesAlongTheLinkedCnpjs)
{
    openChapter(QStringLiteral("004"));
    auto* situation = control<ChoiceGroup>(QStringLiteral("dbc004SITCAD"));
    ASSERT_NE(situation, nullptr);
    // The year has two digits here, and the blanks around the title are part of it.
    EXPECT_EQ(situation->title(), QStringLiteral(" 01. Situação Cadastral em 31/12/23 "));
    // The items the chapter's note refers to carry their numbers.
    EXPECT_EQ(control<ChoiceGroup>(QStringLiteral("dbc004MUDESTR"))->title(),
              QStringLiteral(" 02. Mudanças Estruturais "));
    EXPECT_EQ(control<ChoiceGroup>(QStringLiteral("dbc004OUTFORMASLIG"))->title(),
              QStringLiteral(" 02A. Outras formas de ligação entre empresas "));
    EXPECT_EQ(control<ChoiceGroup>(QStringLiteral("dbc004SIMPLES"))->title(),
              QStringLiteral(" 05. Forma de Tributação Utilizada pela Empresa "));
    click(situation->button(QStringLiteral("03")));
    EXPECT_EQ(value(QStringLiteral("SITCAD")), QStringLiteral("03"));

    // Eight digits fill the root, four the suffix and two the check digits, and each full field
    // passes the focus to the next. 12345678/0001-95 therefore ends in the root of the second
    // linked company.
    typeIn(field(QStringLiteral("dbc004RAIZLIG")), QStringLiteral("12345678"));
    EXPECT_EQ(focused(), field(QStringLiteral("dbc004SUFLIG")));
    QTest::keyClicks(focused(), QStringLiteral("0001"));
    settle();
    EXPECT_EQ(focused(), field(QStringLiteral("dbc004DVLIG")));
    // The keys go to whatever has the focus, so this step also fails if the move before it did not
    // happen.
    QTest::keyClicks(focused(), QStringLiteral("95"));
    settle();
    EXPECT_EQ(focused(), field(QStringLiteral("dbc004RAIZLIG1")));

    auto* month = control<QComboBox>(QStringLiteral("dbc004DATMES"));
    typeIn(month, QStringLiteral("07"));
    EXPECT_EQ(value(QStringLiteral("DATMES")), QStringLiteral("07"));
    // Turning the wheel over the focused list leaves the month alone.
    QWheelEvent wheel(QPointF(5, 5), month->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the list, with the -120 of one notch downwards, by which a combo box would
    // normally move to another entry.
    QApplication::sendEvent(month, &wheel);
    settle();
    EXPECT_EQ(month->currentText(), QStringLiteral("07"));
}

} // namespace
