/*
 * Drives the whole path from a critique run to the fields behind its errors, inside a real
 * questionnaire window. A run fills the error list, a click or Enter on a line makes the
 * controller open the chapter of a field and put up an error bar, and the bar's buttons move on,
 * justify or confirm. The window, its data and the recorded user messages come from the
 * questionnaire fixture and are shared by the steps of a test. Values are set before the run that
 * should notice them, and events are processed after each step so that its effects have settled
 * before they are checked.
 */
#include "../app/ModalDriver.h"
#include "../questionnaire/QuestionnaireWindowFixture.h"
#include "ui/app/ErrorListController.h"
#include "ui/critique/ErrorBar.h"
#include "ui/critique/ErrorDetailWindow.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/critique/TmdicJust.h"

#include <QAction>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace
{

// Adds the error list controller to the questionnaire fixture, with helpers that find lines by
// code or kind and click them as a user would. Line pointers hold only until the next run refills
// the list, so look them up again after one.
class Following : public QuestionnaireWindowFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the controller is built from the window, the data
        // and the interaction it provides.
        QuestionnaireWindowFixture::SetUp();
        controller = new ErrorListController(*window, *dm, interaction);
    }

    void verify()
    {
        window->runCommand(Command::VerificarPendencias);
        // Lets the events queued by the command run, so that callers see the finished list.
        QApplication::processEvents();
    }

    QTreeWidget* list() const { return window->errorPanel()->list(); }

    QStringList lines() const
    {
        QStringList texts;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            texts << list()->topLevelItem(i)->text(0);
        return texts;
    }

    QTreeWidgetItem* lineOf(const QString& code) const
    {
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            // A line starts with a space and a three-digit code, so " 077: Teste." gives "077".
            // With no match the result is null, which some tests use to prove that an error is
            // gone.
            if (list()->topLevelItem(i)->text(0).mid(1, 3) == code)
                return list()->topLevelItem(i);
        }
        return nullptr;
    }

    QTreeWidgetItem* firstOfKind(ErrorKind kind) const
    {
        // Returns the topmost line of the kind, whatever its code, so tests that need just any
        // justifiable or confirmable error do not depend on a rule number.
        for (int i = 0; i < list()->topLevelItemCount(); ++i) {
            if (window->errorPanel()->lineAt(list()->topLevelItem(i)).kind == kind)
                return list()->topLevelItem(i);
        }
        return nullptr;
    }

    void click(QTreeWidgetItem* line)
    {
        // A row scrolled out of view has its rectangle outside the viewport and the click would
        // miss it, so it is brought into view first.
        list()->scrollToItem(line);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(line).center());
        QApplication::processEvents();
    }

    // Searches the form anew on each call, because a run or a move to another chapter can remove
    // or replace the bar. It is null when no error is being followed, so tests assert it before
    // use.
    ErrorBar* bar() const { return form->findChild<ErrorBar*>(); }

    ErrorListController* controller = nullptr;
};

} // namespace

TEST_F(Following, ARunShowsItsLinesOrderedAndOffersToHideThem)
{
    verify();
    EXPECT_TRUE(window->errorPanel()->isVisible());
    const QStringList shown = lines();
    ASSERT_FALSE(shown.isEmpty());
    QStringList sorted = shown;
    sorted.sort();
    // Each text begins with a space and a three-digit code, so plain string order is also the
    // order of the codes.
    EXPECT_EQ(shown, sorted);
    EXPECT_TRUE(window->isCommandEnabled(Command::ExibirListaErros, TFrmQovInfC::Place::Menu));
    EXPECT_EQ(window->menuAction(Command::ExibirListaErros)->text(),
              QStringLiteral("Ocultar Lista de &Erros"));

    // The same command hides the list when it is shown, and its menu text and tool hint change to
    // name what the next use will do.
    window->runCommand(Command::ExibirListaErros);
    EXPECT_FALSE(window->errorPanel()->isVisible());
    EXPECT_EQ(window->toolAction(Command::ExibirListaErros)->toolTip(),
              QStringLiteral("Exibir Lista de Erros"));
}

TEST_F(Following, APlainErrorOfTwoChaptersIsFollowedFromTheFirstToTheNext)
{
    // Persons on 31-12 that the regionalization does not have: rule 077.
    dm->QryEmp().setValue(QStringLiteral("V0016"), 5);
    verify();
    QTreeWidgetItem* line = lineOf(QStringLiteral("077"));
    ASSERT_NE(line, nullptr);
    click(line);

    // The error has two fields, the first in chapter 005 and the second in 021. At 1 of 2 only
    // Next is enabled, and a plain error offers neither Justify nor Confirm.
    EXPECT_EQ(form->currentPosition(), VariableCatalogue::outlinePositionOf(QStringLiteral("005")));
    ASSERT_NE(bar(), nullptr);
    EXPECT_FALSE(bar()->previousButton()->isEnabled());
    EXPECT_TRUE(bar()->nextButton()->isEnabled());
    EXPECT_FALSE(bar()->justifyButton()->isEnabled());
    EXPECT_FALSE(bar()->confirmButton()->isEnabled());
    // The field is a total: found, but it cannot take the focus.
    EXPECT_TRUE(interaction.messages().isEmpty());

    QTest::mouseClick(bar()->nextButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(form->currentPosition(), VariableCatalogue::outlinePositionOf(QStringLiteral("021")));
    // The bar is fetched again after Next, since another chapter has been opened. At 2 of 2 the
    // enabled button is now Previous.
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->previousButton()->isEnabled());
    EXPECT_FALSE(bar()->nextButton()->isEnabled());
    EXPECT_EQ(controller->fieldPosition(), 2);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(Following, FieldsOfUnknownChaptersAreReportedAndSkipped)
{
    verify();
    // A hand-made line sent through the panel's signal reaches the controller just as a clicked
    // one does, which allows a field name that no critique rule would give.
    ErrorLine line{QStringLiteral(" 077: Teste."),
                   ErrorKind::Plain,
                   1,
                   {QStringLiteral("dbcXYZV0001"), QStringLiteral("dbC005V0002")}};
    Q_EMIT window->errorPanel()->lineClicked(line);
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Formulário dbcXYZV0001  não encontrado.")});
    // With the unknown field first, the user gets the message and the form stays at position 1,
    // although the second field is a known one.
    EXPECT_EQ(form->currentPosition(), 1);

    // Clears the recorded messages so that the next comparison sees only what the second line
    // causes.
    interaction.clear();
    line.fields = QStringList{QStringLiteral("dbC005V0002"), QStringLiteral("dbcXYZV0001")};
    Q_EMIT window->errorPanel()->lineClicked(line);
    // The unknown field is now second, yet it is reported right after the click and without
    // pressing Next. The known field is still opened and focused.
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Formulário dbcXYZV0001  não encontrado.")});
    EXPECT_EQ(form->currentPosition(), VariableCatalogue::outlinePositionOf(QStringLiteral("005")));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("dbc005V0002")));
    ASSERT_NE(bar(), nullptr);
    // Next stays enabled even though the only other field is the one that was not found.
    EXPECT_TRUE(bar()->nextButton()->isEnabled());
}

TEST_F(Following, AJustifiedErrorLeavesTheNextRunAndCannotBeJustifiedTwice)
{
    verify();
    QTreeWidgetItem* line = firstOfKind(ErrorKind::Justifiable);
    ASSERT_NE(line, nullptr);
    // The code is copied out of the line now, because the run at the end refills the list and the
    // line pointer cannot be used after it.
    const QString code = line->text(0).mid(1, 3);
    click(line);
    ASSERT_NE(bar(), nullptr);
    ASSERT_TRUE(bar()->justifyButton()->isEnabled());

    // Set up before the click, as the dialog appears while that click is being handled. The
    // callback types the text and presses the first button found in the dialog.
    whenModalShown([](QWidget* dialog) {
        auto* text = dialog->findChild<QPlainTextEdit*>();
        text->setPlainText(QStringLiteral("Empresa em implantação no ano"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QTest::mouseClick(bar()->justifyButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(interaction.messages().isEmpty());

    // The line stays until the next run.
    ASSERT_NE(lineOf(code), nullptr);
    // A second justification of the same code brings the message instead of the dialog, even
    // though the list has not been refreshed yet.
    QTest::mouseClick(bar()->justifyButton(), Qt::LeftButton);
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Já existe Justificativa para o Erro: ") + code});

    // Only a new run takes the stored justification into account and drops the line.
    verify();
    EXPECT_EQ(lineOf(code), nullptr);
}

TEST_F(Following, AConfirmationRunsTheCritiqueAgainWhateverTheAnswer)
{
    // A trade name that short asks for a confirmation.
    dm->QryCad().setValue(QStringLiteral("NFANTEMP"), QStringLiteral("AB"));
    verify();
    QTreeWidgetItem* line = firstOfKind(ErrorKind::Confirmable);
    ASSERT_NE(line, nullptr);
    const QString code = line->text(0).mid(1, 3);
    click(line);
    ASSERT_NE(bar(), nullptr);

    // The answer is chosen before the button is pressed, because the question is asked while the
    // click is handled.
    interaction.answerNo();
    QTest::mouseClick(bar()->confirmButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("Confirmação do erro: ") + code});
    EXPECT_EQ(bar(), nullptr); // the run reopened the chapter without its bar
    ASSERT_NE(lineOf(code), nullptr);

    // The line is looked up again, since the confirmation ran the critique once more and refilled
    // the list. The click also brings back the bar that this run had removed.
    click(lineOf(code));
    interaction.answerYes();
    QTest::mouseClick(bar()->confirmButton(), Qt::LeftButton);
    QApplication::processEvents();
    // After a yes, the run that follows no longer lists the error; after the no above it was still
    // there.
    EXPECT_EQ(lineOf(code), nullptr);
}

TEST_F(Following, AJustificationEmptiedInItsChapterIsOfferedForDeletionByTheNextCommand)
{
    // The justification has to be stored before its chapter is opened, so that the chapter has a
    // text to show and to empty.
    addJustification(root, QStringLiteral("077"));
    form->selectPosition(27);
    auto* chapter = qobject_cast<TmdicJust*>(form->currentPage());
    ASSERT_NE(chapter, nullptr);
    // Emptying the box asks nothing by itself. The question comes with the next command, here the
    // critique run.
    chapter->textBox()->clear();

    interaction.answerNo();
    verify();
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Confirma a exclusão da justificativa 077?")});
    // A no stops the command: no list appears, and the focus returns to the emptied text so that
    // it can be written again.
    EXPECT_FALSE(window->errorPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), chapter->textBox());

    interaction.clear();
    // The box is still empty, so the same command asks again. With a yes the run goes through and
    // shows its list.
    interaction.answerYes();
    verify();
    EXPECT_TRUE(window->errorPanel()->isVisible());
}

TEST_F(Following, DetailWindowsAndTheListGoWithTheQuestionnaire)
{
    dm->QryEmp().setValue(QStringLiteral("V0016"), 5);
    verify();
    QTreeWidgetItem* line = lineOf(QStringLiteral("077"));
    ASSERT_NE(line, nullptr);
    click(line);
    // The point is taken after the first click, which may have scrolled the list to reach the
    // line.
    const QPoint at = list()->visualItemRect(line).center();
    // A double click reaches a widget as a click followed by a double-click event, so both are
    // sent. However many clicks the line has had, one detail window is expected.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    const QList<ErrorDetailWindow*> details = form->findChildren<ErrorDetailWindow*>();
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0]->windowTitle(), QStringLiteral("Informações detalhadas do Erro: 077"));
    EXPECT_FALSE(details[0]->isModal());
    // Closing the questionnaire is expected to delete the detail, so it is watched through a
    // QPointer; the plain pointers in the list above must not be used afterwards.
    const QPointer<ErrorDetailWindow> detail(details[0]);

    ASSERT_TRUE(QuestionnaireWindow::close(*window));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(detail.isNull());
    // The main window and its error panel outlive the questionnaire, so they can still be asked:
    // the list is empty and hidden, and the menu offers to show it again.
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_FALSE(window->errorPanel()->isVisible());
    EXPECT_EQ(window->menuAction(Command::ExibirListaErros)->text(),
              QStringLiteral("Exibir Lista de &Erros"));
}

// Followed from the keyboard on a 1024x768 screen: every error's field comes
// into view, totals included, and so does the next field of the error.
TEST_F(Following, EnterOnALineShowsItsFieldAndTheNextButtonTheNextOne)
{
    window->resize(1024, 768);
    // Leaving the web address empty would ask about it on the way.
    dm->QryCad().setValue(QStringLiteral("SITE"), QStringLiteral("N/T"));
    verify();
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("sbCapitulo"));
    ASSERT_NE(scroll, nullptr);
    // Tells whether the named field lies wholly inside the visible part of the chapter. Names are
    // compared without regard to case, because the lines and the controls may spell them
    // differently. A name not found on the page counts as not in view, so opening the wrong
    // chapter fails too.
    const auto inView = [&](const QString& name) {
        QWidget* page = form->currentPage();
        for (QWidget* control : page->findChildren<QWidget*>()) {
            if (control->objectName().compare(name, Qt::CaseInsensitive) != 0)
                continue;
            if (!control->isVisibleTo(page))
                return true; // a field the chapter hides has no place to show
            // The control's corner is translated into viewport coordinates, where anything
            // scrolled off falls outside the rectangle. A partly visible field fails as well,
            // since contains asks for the whole of it.
            const QRect at(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
            return scroll->viewport()->rect().contains(at);
        }
        return false;
    };
    // At this window size the list must still have room for at least eight lines.
    EXPECT_GE(list()->viewport()->height(),
              8 * list()->visualItemRect(list()->topLevelItem(0)).height());

    QTreeWidgetItem* longest = nullptr;
    for (int i = 0; i < list()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* line = list()->topLevelItem(i);
        const ErrorLine error = window->errorPanel()->lineAt(line);
        // Keeps the line with the most fields, the first one on a tie, so that the Next button has
        // somewhere to go in the second half.
        if (!longest || error.fields.size() > window->errorPanel()->lineAt(longest).fields.size())
            longest = line;
        // Following a line can move the focus into the chapter, so the list takes it back before
        // each Enter.
        list()->setFocus();
        list()->setCurrentItem(line);
        QTest::keyClick(list(), Qt::Key_Return);
        QApplication::processEvents();
        // A second pass lets work queued during the first one run before positions are measured.
        QApplication::processEvents();
        // Takes for granted that every listed error names at least one field, as first() may not
        // be called on an empty list.
        EXPECT_TRUE(inView(error.fields.first())) << error.text.toStdString();
    }

    ASSERT_NE(longest, nullptr);
    const QStringList fields = window->errorPanel()->lineAt(longest).fields;
    // At least two fields are needed, because fields[1] is read after Next has been pressed.
    ASSERT_GT(fields.size(), 1);
    list()->setFocus();
    list()->setCurrentItem(longest);
    QTest::keyClick(list(), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_NE(bar(), nullptr);
    QPushButton* next = nullptr;
    // Finds the button by the label the user reads, so the label is checked along with what the
    // button does.
    for (QPushButton* button : bar()->findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("Próximo >>>"))
            next = button;
    }
    ASSERT_NE(next, nullptr);
    next->setFocus();
    // Space presses the button that has the focus, which keeps this step on the keyboard too.
    QTest::keyClick(next, Qt::Key_Space);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(inView(fields[1])) << fields[1].toStdString();

    // The detail of the line, and Escape closes it.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F1);
    QApplication::processEvents();
    const QList<ErrorDetailWindow*> details = form->findChildren<ErrorDetailWindow*>();
    ASSERT_EQ(details.size(), 1);
    // Escape is expected to delete the window and not merely hide it, hence the QPointer and the
    // deferred deletions sent below.
    const QPointer<ErrorDetailWindow> detail(details[0]);
    detail->activateWindow();
    QTest::keyClick(detail, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(detail.isNull());
}

TEST_F(Following, WhileAnErrorIsFollowedTheOutlineLeadsBackToItsChapter)
{
    dm->QryCad().setValue(QStringLiteral("NFANTEMP"), QStringLiteral("AB"));
    verify();
    QTreeWidgetItem* line = firstOfKind(ErrorKind::Confirmable);
    ASSERT_NE(line, nullptr);
    click(line);
    QApplication::processEvents();
    // Remembered now, as it is the position the form must come back to when the outline is used.
    const int errorChapter = form->currentPosition();
    ASSERT_NE(bar(), nullptr);

    // Chooses another outline entry while the bar is up. The form must end at the chapter of the
    // error with a bar still there.
    form->outline()->setCurrentItem(
        form->outline()->topLevelItem(1)); // "II - Informações da Empresa"
    QApplication::processEvents();
    EXPECT_EQ(form->currentPosition(), errorChapter);
    EXPECT_NE(bar(), nullptr);

    // Once the error is left (a new run), the outline goes where it is told.
    verify();
    form->outline()->setCurrentItem(form->outline()->topLevelItem(1));
    QApplication::processEvents();
    // The second top-level entry stands directly before chapter 005 in the outline, hence one less
    // than the position of 005.
    EXPECT_EQ(form->currentPosition(),
              VariableCatalogue::outlinePositionOf(QStringLiteral("005")) - 1);
    EXPECT_EQ(bar(), nullptr);
}

// Records what the program hands to the desktop to open.
class OpenedAddresses : public QObject
{
    Q_OBJECT
public:
    // Takes over addresses of the "file" scheme for the whole process, so help pages are recorded
    // and no browser opens. The handler is called by its name, "open", which is why that method
    // must remain a slot taking a QUrl.
    OpenedAddresses() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Gives the scheme back, so that the tests after this one are not affected.
    ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(Following, F1IsTheDetailOnTheListTheContentsOnTheOutlineAndTheHelpElsewhere)
{
    // In place before any key is pressed, so it would also record an address opened by mistake
    // from the list.
    OpenedAddresses opened;
    dm->QryEmp().setValue(QStringLiteral("V0016"), 5);
    verify();
    QTreeWidgetItem* line = lineOf(QStringLiteral("077"));
    ASSERT_NE(line, nullptr);
    click(line);
    QApplication::processEvents();
    // F1 depends on where the focus is, so it is set explicitly before each press: the list opens
    // the detail and no address, the outline opens exactly one address.
    list()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list(), Qt::Key_F1);
    QApplication::processEvents();
    const QList<ErrorDetailWindow*> details = form->findChildren<ErrorDetailWindow*>();
    ASSERT_EQ(details.size(), 1);
    EXPECT_EQ(details[0]->windowTitle(), QStringLiteral("Informações detalhadas do Erro: 077"));
    EXPECT_TRUE(opened.urls.isEmpty());

    form->outline()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form->outline(), Qt::Key_F1);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toString(), window->helpAddress());
}

// Hovering a control with a hint puts the hint in the status bar, as the menus' hints do.
TEST_F(Following, TheErrorBarsAndTheListTitlesHintsShowInTheStatusBar)
{
    dm->QryEmp().setValue(QStringLiteral("V0016"), 5);
    verify();
    click(lineOf(QStringLiteral("077")));
    QApplication::processEvents();
    auto* bar = form->findChild<ErrorBar*>();
    ASSERT_NE(bar, nullptr);
    const auto hover = [](QWidget* control) {
        // The enter event is sent directly to the control, so the test does not depend on where
        // the real pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), control->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(control, &enter);
    };
    hover(bar->nextButton());
    EXPECT_EQ(window->hintText(), QStringLiteral("Próximo campo referente ao erro selecionado"));
    hover(bar->previousButton());
    EXPECT_EQ(window->hintText(), QStringLiteral("Campo anterior referente ao erro selecionado"));
    QWidget* title = window->errorPanel()->findChild<QWidget*>(QStringLiteral("pnlTituloErros"));
    ASSERT_NE(title, nullptr);
    hover(title);
    EXPECT_EQ(window->hintText(),
              QStringLiteral("Clique aqui  para fechar a janela \"Lista de Erros\""));
}

#include "ErrorFollowingTest.moc"

// The detail shows the numbers behind the error and, while it is open, follows
// the stored values field by field until the error is gone.
TEST_F(Following, TheDetailShowsTheNumbersBehindTheErrorAndFollowsTheStoredValues)
{
    dm->QryEmp().setValue(QStringLiteral("V0016"), 5);
    verify();
    QTreeWidgetItem* line = lineOf(QStringLiteral("077"));
    ASSERT_NE(line, nullptr);
    // The stored 5 shows up under code 020 and nothing is recorded under 150, so the difference is
    // 5 - 0 = 5.
    const QString compared = QStringLiteral("Código 020: 5 | Código 150: 0 | Diferença: 5");
    EXPECT_TRUE(line->toolTip(0).contains(compared)) << line->toolTip(0).toStdString();
    EXPECT_TRUE(line->toolTip(0).startsWith(QStringLiteral("Código 020 - ")))
        << line->toolTip(0).toStdString();

    click(line);
    list()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(list(), Qt::Key_F1);
    QApplication::processEvents();
    const QList<ErrorDetailWindow*> details = form->findChildren<ErrorDetailWindow*>();
    ASSERT_EQ(details.size(), 1);
    // The same text box is read after each edit below, which works only while this detail window
    // stays open. It must be updated in place, without a new run or a new window.
    const QPlainTextEdit* text = details[0]->textBox();
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("O registro de total de Pessoas")))
        << text->toPlainText().toStdString();
    EXPECT_TRUE(text->toPlainText().endsWith(compared)) << text->toPlainText().toStdString();

    // Back in the questionnaire, the persons of 31-12 typed again and left:
    // the detail shows the new figures.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* persons = field(QStringLiteral("dbC005V0016"));
    ASSERT_NE(persons, nullptr);
    type(persons, QString());
    QTest::keyClick(persons, Qt::Key_Backspace);
    QTest::keyClicks(persons, QStringLiteral("7"));
    // Tab leaves the field, and the detail is checked only after that: it follows stored values,
    // not single keystrokes.
    QTest::keyClick(persons, Qt::Key_Tab);
    QApplication::processEvents();
    // The new figures are 7 - 0 = 7.
    EXPECT_TRUE(text->toPlainText().endsWith(
        QStringLiteral("Código 020: 7 | Código 150: 0 | Diferença: 7")))
        << text->toPlainText().toStdString();

    // Emptied and left: nothing is compared any more and the error is gone.
    persons->setFocus(Qt::MouseFocusReason);
    persons->selectAll();
    QTest::keyClick(persons, Qt::Key_Delete);
    QTest::keyClick(persons, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(text->toPlainText().endsWith(ErrorDetailWindow::correctedText))
        << text->toPlainText().toStdString();
    // Still the very same item, which shows that no run has refilled the list although the detail
    // already reports the error as corrected.
    EXPECT_EQ(lineOf(QStringLiteral("077")), line); // the list waits for the next run
}

// The bar stays above the chapter area whatever field the chapter scrolls to,
// and hiding the list leaves the followed error's bar where it is.
TEST_F(Following, TheBarStaysInViewAndOutlivesHidingTheList)
{
    verify();
    QTreeWidgetItem* line = firstOfKind(ErrorKind::Justifiable);
    ASSERT_NE(line, nullptr);
    click(line);
    ASSERT_NE(bar(), nullptr);
    auto* area = form->findChild<QScrollArea*>(QStringLiteral("sbCapitulo"));
    ASSERT_NE(area, nullptr);
    // The bar must not be a descendant of the scroll area, or it would scroll away with the
    // chapter.
    EXPECT_FALSE(area->isAncestorOf(bar()));
    EXPECT_TRUE(bar()->isVisible());
    // Both points are translated to the form's coordinates before comparing: the bottom edge of
    // the bar may touch the top of the scroll area but not go below it. The same is checked again
    // with the chapter scrolled to its end.
    EXPECT_LE(bar()->mapTo(form, QPoint(0, bar()->height())).y(), area->mapTo(form, QPoint()).y());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    EXPECT_TRUE(bar()->isVisible());
    EXPECT_LE(bar()->mapTo(form, QPoint(0, bar()->height())).y(), area->mapTo(form, QPoint()).y());

    // Kept to compare addresses: after hiding and showing the list it must be the same bar, not a
    // new one that looks alike.
    ErrorBar* followed = bar();
    window->runCommand(Command::ExibirListaErros);
    QApplication::processEvents();
    EXPECT_FALSE(window->errorPanel()->isVisible());
    EXPECT_EQ(bar(), followed);
    EXPECT_TRUE(followed->justifyButton()->isEnabled());
    window->runCommand(Command::ExibirListaErros);
    QApplication::processEvents();
    EXPECT_TRUE(window->errorPanel()->isVisible());
    EXPECT_EQ(bar(), followed);
}
