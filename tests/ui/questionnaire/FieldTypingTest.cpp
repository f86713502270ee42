/*
 * Drives the questionnaire window with simulated keys, focus changes and pastes, and checks what a
 * field keeps, which message it shows and what reaches the stored rows. A test opens a chapter
 * first, because fields are looked up in the chapter that is open, and then types into them.
 * Typing into a field also focuses it, so typing an empty string is how a test leaves one field
 * for another and sets off the work done on leaving. Messages gather in a scripted interaction,
 * which is cleared before a step whose messages are to be counted alone.
 */
#include "QuestionnaireWindowFixture.h"

#include "core/app/ProgramConstants.h"
#include "ui/questionnaire/FieldContextMenu.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

using Typing = QuestionnaireWindowFixture;

namespace
{

// This is the one clipboard of the whole application, so a text set here stays for later steps
// until something replaces or empties it.
void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

TEST_F(Typing, ARefusedKeyShowsItsMessageAndLeavesTheFieldAsItWas)
{
    struct Case {
        QString chapter, control, keys, text, message;
    };
    // The keys go in one by one, and the refused one is last. "1a" keeps "1"; a "0" at the start
    // of the area code is refused with the digits message although it is a digit; "Ab1" keeps
    // "AB", which also shows that letters are raised to capitals.
    const QList<Case> cases{
        {QStringLiteral("005"), QStringLiteral("dbc005V0001"), QStringLiteral("1a"),
         QStringLiteral("1"), QStringLiteral("Digite somente números.")},
        {QStringLiteral("03B"), QStringLiteral("dbc03bDDDRESPUC"), QStringLiteral("0"), QString(),
         QStringLiteral("Digite somente números.")},
        {QStringLiteral("004"), QStringLiteral("dbc004MERCADO1"), QStringLiteral("Ab1"),
         QStringLiteral("AB"), QStringLiteral("Digite somente letras.")},
    };
    for (const Case& c : cases) {
        openChapter(c.chapter);
        QLineEdit* target = field(c.control);
        ASSERT_NE(target, nullptr) << c.control.toStdString();
        // Messages from opening the chapter or from the previous case must not count towards the
        // single one expected below.
        interaction.clear();
        type(target, c.keys);
        EXPECT_EQ(target->text(), c.text) << c.control.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), target) << c.control.toStdString();
        // This has to stop the test on failure, because the lines after it index the first
        // message.
        ASSERT_EQ(interaction.messages().size(), 1) << c.control.toStdString();
        EXPECT_EQ(interaction.messages()[0].caption, Program::applicationTitle);
        EXPECT_EQ(interaction.messages()[0].icon, QStringLiteral("error"));
        EXPECT_EQ(interaction.messages()[0].text, c.message);
    }
}

TEST_F(Typing, AStreetNameOfDigitsAloneIsRefusedOnLeavingAndKeepsTheFocus)
{
    // The address is open once the place is known.
    ASSERT_TRUE(dm->QryCad().edit());
    dm->QryCad().setValue(QStringLiteral("SGLUFEMP"), QStringLiteral("SP"));
    dm->QryCad().setValue(QStringLiteral("NMUNEMP"), QStringLiteral("Adamantina"));
    // The place is saved before the chapter is opened, so that the address fields are already open
    // when the test types into them.
    ASSERT_TRUE(dm->savePending(dm->QryCad()));
    openChapter(QStringLiteral("03A"));
    QLineEdit* street = field(VariableCatalogue::controlName(QStringLiteral("NOMLOGEMP")));
    QLineEdit* number = field(VariableCatalogue::controlName(QStringLiteral("NUMLOGEMP")));
    type(street, QStringLiteral("12"));
    // Its menu or another window taking the focus for a moment is no leaving of the field.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // The event is sent straight to the field, so its handler sees a loss of focus with the
        // given reason while the real focus stays where it is.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(street, &out);
        // Lets anything the handler has queued run, so that the empty message list below means no
        // check was made and not that it was still waiting.
        QApplication::processEvents();
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
    pressEnter(street);
    QApplication::processEvents();
    EXPECT_EQ(interaction.messages().size(), 1);
    // value(0) gives an empty message when the list is empty, so a missing message fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(interaction.messages().value(0).caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.messages().value(0).text,
              QStringLiteral("Campo inválido. Este campo não pode conter apenas números"));
    EXPECT_EQ(street->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), street);

    interaction.clear();
    // Moves the cursor to the front without selecting. The keys then go before the digits and make
    // "Rua 12"; with a selection they would replace "12".
    street->home(false);
    QTest::keyClicks(street, QStringLiteral("Rua "));
    pressEnter(street);
    EXPECT_TRUE(interaction.messages().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), number);
}

TEST_F(Typing, EnterMovesToTheNextFieldInTypingOrderAndStoresTheValue)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* first = field(QStringLiteral("dbc005V0001"));
    type(first, QStringLiteral("4"));
    pressEnter(first);
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("dbc005V0006")));
    // No save is called here: leaving the field by Enter is what puts the number into the row.
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), 4.0);
}

TEST_F(Typing, ATotalChangesWhenOneOfItsPartsIsLeft)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* total = field(QStringLiteral("dbc005V0005"));
    // The total is computed and cannot be typed, so its text can change only through its parts.
    ASSERT_TRUE(total->isReadOnly());
    type(field(QStringLiteral("dbc005V0001")), QStringLiteral("1200"));
    // V0001 still has the focus, so its 1200 is not in the total yet.
    EXPECT_EQ(total->text(), QStringLiteral("0"));
    type(field(QStringLiteral("dbc005V0002")), QStringLiteral("30"));
    // Typing into V0002 has left V0001, which brings in 1200, shown with a dot between thousands.
    // The 30 being typed is still missing; Enter below adds it and gives 1.230.
    EXPECT_EQ(total->text(), QStringLiteral("1.200"));
    pressEnter(field(QStringLiteral("dbc005V0002")));
    EXPECT_EQ(total->text(), QStringLiteral("1.230"));
}

TEST_F(Typing, KeyboardPasteCarriesNothingButTheContextMenuPastesThroughTheFilter)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* target = field(QStringLiteral("dbc005V0001"));
    type(target, QStringLiteral("7"));
    setClipboard(QStringLiteral("123"));
    // The shortcut is answered like a refused key: the field keeps its "7", the digits message
    // appears and the clipboard is emptied. The menu cases below therefore have to fill the
    // clipboard again themselves.
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(target->text(), QStringLiteral("7"));
    EXPECT_EQ(clipboard(), QString());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("Digite somente números."));

    FieldContextMenu* menu = form->fieldMenu();
    // Stands in for opening the menu on the field: the actions work on the target and chapter
    // given here, so this must come before any of them is triggered.
    menu->setTarget(target, form->currentChapter());
    // Finds the action by its visible label. If the label changed, nothing would be triggered and
    // the first case would fail with the field still at "7".
    const auto colar = [menu] {
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("Colar"))
                action->trigger();
        }
    };
    struct Case {
        QString clipboard, text, refusal;
    };
    // Each paste replaces what the field held, so the expected text is the pasted one alone. A
    // line break at the end is dropped without a word, while the dot in "12.345" is dropped with
    // one message and the digits on both sides of it are kept.
    const QList<Case> cases{
        {QStringLiteral("12\r\n"), QStringLiteral("12"), QString()},
        {QStringLiteral("12345"), QStringLiteral("12345"), QString()},
        {QStringLiteral("12.345"), QStringLiteral("12345"),
         QStringLiteral("Digite somente números.")},
    };
    for (const Case& c : cases) {
        interaction.clear();
        setClipboard(c.clipboard);
        colar();
        EXPECT_EQ(target->text(), c.text) << c.clipboard.toStdString();
        // Comparing the whole list also catches a second message or one that was not expected.
        EXPECT_EQ(interaction.texts(),
                  c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    }
}

TEST_F(Typing, TheOneExemptFieldTakesAWholeNumberFromTheKeyboard)
{
    openChapter(QStringLiteral("021"));
    QLineEdit* exempt = field(VariableCatalogue::controlName(QStringLiteral("V0169")));
    ASSERT_NE(exempt, nullptr);
    // Only gives the field the focus, so that the paste arrives as it would from a user already in
    // it.
    type(exempt, QString());
    setClipboard(QStringLiteral("250"));
    QTest::keyClick(exempt, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(exempt->text(), QStringLiteral("250"));
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(Typing, TheSalesNoticeIsShownUntilReadAndAgainAfterAPercentageIsLeft)
{
    // Opened as a user would open it, unlike the chapters in the tests above that leave the second
    // argument out.
    openChapter(QStringLiteral("020"), TmcForm::Opening::User);
    ChapterForm* chapter = form->currentChapter();
    QWidget* panel = chapter->findChild<QWidget*>(QStringLiteral("pnlAviso"));
    ASSERT_NE(panel, nullptr);
    QLineEdit* description = field(VariableCatalogue::controlName(QStringLiteral("V0121A1")));
    QLineEdit* percentage = field(VariableCatalogue::controlName(QStringLiteral("V0118")));

    // Entering the description brings up the notice, and the percentage stays disabled until the
    // notice has been read.
    type(description, QString());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(percentage->isEnabled());
    QTest::keyClick(panel->findChild<QPushButton*>(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(percentage->isEnabled());
    // Closing the notice hands the focus back to the field that called it up, so typing can go on
    // there.
    EXPECT_EQ(QApplication::focusWidget(), description);

    // Entering the description again from elsewhere: already read.
    form->outline()->setFocus();
    type(description, QString());
    EXPECT_FALSE(panel->isVisible());
    // Leaving a percentage asks for it again.
    type(percentage, QStringLiteral("5"));
    type(description, QString());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(Typing, TheObservationsAreStoredAsSoonAsATextIsLeft)
{
    form->selectPosition(26, TmcForm::Opening::User);
    QApplication::processEvents();
    ChapterForm* chapter = form->currentChapter();
    ASSERT_NE(chapter, nullptr);
    auto* general =
        qobject_cast<QPlainTextEdit*>(chapter->findControl(QStringLiteral("dbedOBSGERAL")));
    auto* comments =
        qobject_cast<QPlainTextEdit*>(chapter->findControl(QStringLiteral("dbedComent")));
    // The casts give null for a missing control as well as for one of another type, so this check
    // covers both.
    ASSERT_TRUE(general && comments);
    type(general, QStringLiteral("Linha um"));
    // In a text of several lines Return starts a new line and does not move to the next field, as
    // the focus check below confirms.
    QTest::keyClick(general, Qt::Key_Return);
    QTest::keyClicks(general, QStringLiteral("dois"));
    EXPECT_EQ(QApplication::focusWidget(), general);
    type(comments, QString());
    // The editor separates lines with a bare line feed, but the stored text has a carriage return
    // before it.
    EXPECT_EQ(stored(QStringLiteral("InfRegc"), QStringLiteral("OBSGERAL")).toString(),
              QStringLiteral("Linha um\r\ndois"));
}

TEST_F(Typing, AnObservationTakesNoMoreThanItsStoredSizeWhileTyped)
{
    form->selectPosition(26, TmcForm::Opening::User);
    QApplication::processEvents();
    auto* general = qobject_cast<QPlainTextEdit*>(
        form->currentChapter()->findControl(QStringLiteral("dbedOBSGERAL")));
    auto* comments = qobject_cast<QPlainTextEdit*>(
        form->currentChapter()->findControl(QStringLiteral("dbedComent")));
    ASSERT_TRUE(general && comments);
    type(general, QStringLiteral("inicio "));
    // A paste beyond the size keeps what fits, a line break counting as the two characters it is
    // stored as.
    general->insertPlainText(QString(300, u'a') + u'\n' + QString(300, u'b'));
    // The stored size is 500: 7 for "inicio ", 300 for the first run, 2 for the line break and 191
    // of the second run. The editor itself shows 499 characters, since it holds the break as one.
    const QString fitted =
        QStringLiteral("inicio ") + QString(300, u'a') + u'\n' + QString(191, u'b');
    EXPECT_EQ(general->toPlainText(), fitted);
    QTest::keyClicks(general, QStringLiteral("z"));
    EXPECT_EQ(general->toPlainText(), fitted);
    type(comments, QString());
    // The local name hides the fixture's method within its own initializer, so the call needs
    // "this->".
    const QString stored =
        this->stored(QStringLiteral("InfRegc"), QStringLiteral("OBSGERAL")).toString();
    EXPECT_EQ(stored.size(), 500);
    // replace() changes the string it is called on, hence the copy of the constant.
    EXPECT_EQ(stored, QString(fitted).replace(u'\n', QStringLiteral("\r\n")));
}
