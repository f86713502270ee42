/*
 * Checks the panel that keeps a running count of pending items while the questionnaire is filled
 * in. Leaving a field asks for a new count, which arrives later, so a test waits for the refresh
 * to settle before it reads the number from the panel's text. Counts are compared with one taken
 * at the start, because an opened chapter may already have pending items. The remaining tests
 * cover the ways to start the full check, the blank text while the window is locked or closed, and
 * a count that cannot be made.
 */
#include "QuestionnaireWindowFixture.h"

#include "ui/app/ErrorListController.h"
#include "ui/critique/TfrmJust.h"
#include "ui/widgets/PendingPanel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace
{

class PendingCountPanel : public QuestionnaireWindowFixture
{
protected:
    PendingPanel* panel() { return window->pendingPanel(); }

    // The count once the asks of the last burst have been answered.
    int settledCount()
    {
        // Gives up after five seconds, so a refresh that never ends fails here instead of hanging
        // the test.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !panel()->isRefreshPending(); }, 5000));
        const QString text = panel()->text();
        if (text == QStringLiteral("Nenhuma pendência"))
            return 0;
        // "Pendências: 12" gives 12. A blank text or "Pendências: ?" does not match, so it fails
        // the test and returns 0 from the empty capture.
        const QRegularExpressionMatch count =
            QRegularExpression(QStringLiteral("^Pendências: (\\d+)$")).match(text);
        EXPECT_TRUE(count.hasMatch()) << text.toStdString();
        return count.captured(1).toInt();
    }

    QLineEdit* variable(const QString& name) { return field(VariableCatalogue::controlName(name)); }
};

} // namespace

TEST_F(PendingCountPanel,
       ABrokenRuleRaisesTheCountWhenItsFieldIsLeftAndAJustificationOrCorrectionLowersIt)
{
    openChapter(QStringLiteral("021"));
    const int before = settledCount();
    EXPECT_TRUE(
        panel()->toolTip().contains(PendingPanel::shortcut().toString(QKeySequence::NativeText)));

    // Persons employed in a state without salaries there: one more line, once the field is left.
    type(variable(QStringLiteral("V0123")), QStringLiteral("3"));
    EXPECT_FALSE(panel()->isRefreshPending()) << "nothing is counted while a field is typed";
    // Moves the focus without typing, which leaves V0123 and asks for the count.
    type(variable(QStringLiteral("V0124")), QString());
    EXPECT_TRUE(panel()->isRefreshPending());
    const int raised = settledCount();
    EXPECT_GT(raised, before);
    // Counting in the background must not take the focus from the field the user has moved to.
    EXPECT_EQ(QApplication::focusWidget(), variable(QStringLiteral("V0124")));

    TfrmJust justification(*dm, interaction, QStringLiteral("2023"), CnpjRoot::parse(root),
                           QStringLiteral("121"),
                           QStringLiteral(" 121: Pessoal ocupado sem salários."));
    justification.show();
    justification.textBox()->setPlainText(QStringLiteral("Motivo verdadeiro"));
    QTest::mouseClick(justification.closeButton(), Qt::LeftButton);
    // One justified line takes exactly one off the count.
    EXPECT_EQ(settledCount(), raised - 1);
    // The justification had become the active window; the questionnaire must be active again
    // before a field in it can take the focus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QLineEdit* persons = variable(QStringLiteral("V0123"));
    persons->setFocus(Qt::MouseFocusReason);
    // End drops any selection and puts the cursor behind the "3", so that Backspace empties the
    // field.
    QTest::keyClick(persons, Qt::Key_End);
    QTest::keyClick(persons, Qt::Key_Backspace);
    type(variable(QStringLiteral("V0124")), QString());
    // Back to the starting count and not below it: once the rule is no longer broken, its
    // justification takes nothing more off.
    EXPECT_EQ(settledCount(), before);

    // No box was shown and the error list was left alone all along.
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(window->errorListView()->topLevelItemCount(), 0);
    EXPECT_FALSE(window->errorPanel()->isVisible());
}

TEST_F(PendingCountPanel, ABurstOfFieldsIsCountedOnceAfterItAndTheLatestRowsWin)
{
    openChapter(QStringLiteral("021"));
    const int before = settledCount();
    const QString shown = panel()->text();
    // Four states with persons and no salaries, left one after the other
    // without a pause: each would change the count, yet none is counted yet.
    for (const char* name : {"V0123", "V0124", "V0125", "V0126", "V0127"}) {
        QLineEdit* persons = variable(QString::fromLatin1(name));
        persons->setFocus(Qt::TabFocusReason);
        // V0127 is given the focus but no digit; it is there so that V0126 is left too.
        if (QString::fromLatin1(name) != QStringLiteral("V0127"))
            QTest::keyClicks(persons, QStringLiteral("2"));
    }
    EXPECT_EQ(panel()->text(), shown);
    EXPECT_TRUE(panel()->isRefreshPending());
    const int afterBurst = settledCount();
    // Four fields with persons and no salaries give at least one line each.
    EXPECT_GE(afterBurst, before + 4);

    // Salaries for two of them: the count that follows reads the latest rows.
    for (const char* name : {"V0151", "V0152"}) {
        QLineEdit* salaries = variable(QString::fromLatin1(name));
        salaries->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(salaries, QStringLiteral("100"));
    }
    // Takes the focus out of V0152, so that its salaries count as well.
    variable(QStringLiteral("V0153"))->setFocus(Qt::TabFocusReason);
    EXPECT_LT(settledCount(), afterBurst);
}

TEST_F(PendingCountPanel, ClickingOrTheShortcutRunsTheCheckAndThePanelIsBlankWhileLockedOrClosed)
{
    ErrorListController errorList(*window, *dm, interaction);
    openChapter(QStringLiteral("005"));
    settledCount();
    QTest::mouseClick(panel(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(window->errorPanel()->isVisible());
    EXPECT_GT(window->errorListView()->topLevelItemCount(), 0);

    window->clearErrorList();
    QLineEdit* first = field(QStringLiteral("dbc005V0001"));
    first->setFocus(Qt::MouseFocusReason);
    // Sends the key of the shortcut without modifiers; a shortcut that had one would need it
    // passed here too.
    QTest::keyClick(first, PendingPanel::shortcut()[0].key());
    QApplication::processEvents();
    EXPECT_TRUE(window->errorPanel()->isVisible());

    // The lock is posted as an event, so it takes effect when the events are processed on the next
    // line.
    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Lock,
                                          QStringLiteral("Aguarde"));
    QApplication::processEvents();
    EXPECT_EQ(panel()->text(), QString());
    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Unlock);
    QApplication::processEvents();
    // The number is not used: the call checks that the blank panel shows a readable count again
    // after the unlock.
    settledCount();

    EXPECT_TRUE(QuestionnaireWindow::close(*window));
    EXPECT_EQ(panel()->text(), QString());
    // A refresh still under way when the window closed must not write a number into the blank
    // panel afterwards.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !panel()->isRefreshPending(); }, 5000));
    EXPECT_EQ(panel()->text(), QString());
}

TEST_F(PendingCountPanel, ACritiqueThatCannotRunShowsAQuestionMarkWithTheReason)
{
    openChapter(QStringLiteral("005"));
    // Without this table the count cannot be made, which forces the error.
    ASSERT_TRUE(dm->store().detachTable(QStringLiteral("InfJust")));
    panel()->refreshNow();
    // Read without waiting, so refreshNow() must have finished its work when it returns.
    EXPECT_EQ(panel()->text(), QStringLiteral("Pendências: ?"));
    EXPECT_TRUE(panel()->toolTip().startsWith(QStringLiteral("Erro na Tabela InfJust")))
        << panel()->toolTip().toStdString();
    EXPECT_TRUE(interaction.messages().isEmpty());
}
