#include "QuestionnaireWindowFixture.h"

#include "core/app/ProgramConstants.h"
#include "ui/questionnaire/FieldContextMenu.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace
{

const QString onlyNumbers = QStringLiteral("Digite somente números.");
const QString onlyLetters = QStringLiteral("Digite somente letras.");

// The ways a value enters a field.
enum class Path { PlainKey, AltKey, KeyboardPaste, Drop, InputMethod, MiddleButtonPaste };

const char* pathName(Path path)
{
    switch (path) {
    case Path::PlainKey:
        return "plain key";
    case Path::AltKey:
        return "Alt+key";
    case Path::KeyboardPaste:
        return "Ctrl+V";
    case Path::Drop:
        return "drop";
    case Path::InputMethod:
        return "input-method commit";
    case Path::MiddleButtonPaste:
        return "middle-button paste";
    }
    return "?";
}

// Where the caret stands, whichever side the field aligns its text to.
QPoint caretPoint(QLineEdit* target)
{
    return target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

void enter(QLineEdit* target, Path path, const QString& text)
{
    switch (path) {
    case Path::PlainKey:
        QTest::keyClicks(target, text);
        break;
    case Path::AltKey:
        for (QChar c : text)
            QTest::keyClick(target, c.toLatin1(), Qt::AltModifier);
        break;
    case Path::KeyboardPaste:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::Drop: {
        // Dragged in from outside: the drag enters the field, then drops there.
        QMimeData data;
        data.setText(text);
        const QPoint at = caretPoint(target);
        QDragEnterEvent enterField(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enterField);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        break;
    }
    case Path::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
        break;
    }
    case Path::MiddleButtonPaste:
        QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
        QTest::mouseClick(target, Qt::MiddleButton, {}, caretPoint(target));
        break;
    }
    QApplication::processEvents();
}

} // namespace

class FieldEntry : public QuestionnaireWindowFixture
{
protected:
    // A message box takes the focus from the window for a moment, and gives it back.
    void aBoxTakesTheFocus()
    {
        QWidget box;
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.close();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QApplication::processEvents();
    }
};

// Every way in meets the field's filter: a refused value is never shown, never stored.
TEST_F(FieldEntry, EveryPathIntoAFieldGoesThroughItsFilter)
{
    struct Kind {
        const char* name;
        QString chapter, control, table, column, start;
        QString accepted, acceptedText; // a character the filter takes, and the field's text then
        QString refused, message;       // one it refuses, with its message
        bool numeric;                   // Ctrl+V with the emptied clipboard is refused
    };
    const QList<Kind> kinds{
        {"number", QStringLiteral("005"), QStringLiteral("dbc005V0001"), QStringLiteral("InfEmpc"),
         QStringLiteral("V0001"), QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("125"),
         QStringLiteral("j"), onlyNumbers, true},
        {"text in capitals", QStringLiteral("03B"), QStringLiteral("dbc03bNRESPUC"),
         QStringLiteral("InfCadc"), QStringLiteral("NRESPUC"), QStringLiteral("ab"),
         QStringLiteral("j"), QStringLiteral("ABJ"), QStringLiteral("7"), onlyLetters, false},
        {"digits only", QStringLiteral("03B"), QStringLiteral("dbc03bTELRESPUC"),
         QStringLiteral("InfCadc"), QStringLiteral("TELRESPUC"), QStringLiteral("12"),
         QStringLiteral("5"), QStringLiteral("125"), QStringLiteral("j"), onlyNumbers, true},
    };
    const QList<Path> paths{Path::PlainKey, Path::AltKey,      Path::KeyboardPaste,
                            Path::Drop,     Path::InputMethod, Path::MiddleButtonPaste};
    for (const Kind& kind : kinds) {
        for (const Path path : paths) {
            // The middle button pastes only where the system has a selection to paste.
            if (path == Path::MiddleButtonPaste &&
                !QGuiApplication::clipboard()->supportsSelection())
                continue;
            for (const bool good : {true, false}) {
                SCOPED_TRACE(std::string(kind.name) + ", " + pathName(path) +
                             (good ? ", accepted" : ", refused"));
                openChapter(kind.chapter);
                QLineEdit* target = field(kind.control);
                ASSERT_NE(target, nullptr);
                target->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                target->selectAll();
                QTest::keyClicks(target, kind.start);
                const QString startText = target->text();
                interaction.clear();

                enter(target, path, good ? kind.accepted : kind.refused);
                QString text = good ? kind.acceptedText : startText;
                QStringList messages;
                if (!good)
                    messages << kind.message;
                if (path == Path::KeyboardPaste) {
                    // The keyboard pastes nothing: numbers refuse the empty clipboard.
                    text = startText;
                    messages = kind.numeric ? QStringList{onlyNumbers} : QStringList();
                }
                EXPECT_EQ(target->text(), text);
                EXPECT_EQ(interaction.texts(), messages);
                EXPECT_EQ(QApplication::focusWidget(), target);

                // What the field holds is what the row gets when the field is left.
                QTest::keyClick(target, Qt::Key_Tab);
                QApplication::processEvents();
                form->selectPosition(1);
                QApplication::processEvents();
                const QVariant row = stored(kind.table, kind.column);
                if (kind.table == QStringLiteral("InfEmpc"))
                    EXPECT_EQ(row.toDouble(), text.toDouble());
                else
                    EXPECT_EQ(row.toString(), text);
            }
        }
    }
}

// A refusal leaves the text, the caret and the row as they were, also after its box took the
// focus.
TEST_F(FieldEntry, ARefusedCharacterLeavesTheCaretAndTheRowAsTheyWere)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* target = field(QStringLiteral("dbc005V0001"));
    QLineEdit* total = field(QStringLiteral("dbc005V0005"));
    type(target, QStringLiteral("1234"));
    target->setCursorPosition(2);
    for (const Path path : {Path::PlainKey, Path::AltKey, Path::InputMethod}) {
        SCOPED_TRACE(pathName(path));
        interaction.clear();
        enter(target, path, QStringLiteral("x"));
        aBoxTakesTheFocus();
        EXPECT_EQ(interaction.texts(), QStringList{onlyNumbers});
        EXPECT_EQ(QApplication::focusWidget(), target);
        EXPECT_EQ(target->text(), QStringLiteral("1234"));
        EXPECT_EQ(target->cursorPosition(), 2);
        EXPECT_TRUE(dm->QryEmp().value(QStringLiteral("V0001")).isNull());
        EXPECT_EQ(total->text(), QStringLiteral("0"));
    }
    QTest::keyClicks(target, QStringLiteral("5"));
    EXPECT_EQ(target->text(), QStringLiteral("12534"));
    EXPECT_EQ(target->cursorPosition(), 3);
}

// Enter keeps the focused field in view all the way down a long chapter.
TEST_F(FieldEntry, EnterThroughALongChapterKeepsTheFocusedFieldInView)
{
    window->showNormal();
    window->resize(1024, 768);
    QApplication::processEvents();
    openChapter(QStringLiteral("021"));
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("sbCapitulo"));
    ASSERT_NE(scroll, nullptr);
    QWidget* viewport = scroll->viewport();
    QWidget* focused = form->currentChapter()->entries().value(0);
    type(focused, QString());
    int fields = 0;
    for (; fields < 500; ++fields) {
        ASSERT_EQ(QApplication::focusWidget(), focused);
        const QRect shown(focused->mapTo(viewport, QPoint(0, 0)), focused->size());
        EXPECT_TRUE(viewport->rect().contains(shown)) << focused->objectName().toStdString();
        pressEnter(focused);
        // The view follows once the move has happened.
        QApplication::processEvents();
        if (QApplication::focusWidget() == focused)
            break;
        focused = QApplication::focusWidget();
    }
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    EXPECT_GT(fields, 10);
}

// Enter in the last field stores it: the chapter's total follows at once.
TEST_F(FieldEntry, EnterInTheLastFieldStoresIt)
{
    openChapter(QStringLiteral("006"));
    type(field(QStringLiteral("dbc006V0021")), QStringLiteral("100"));
    QLineEdit* last = field(QStringLiteral("dbc006V0029"));
    type(last, QStringLiteral("40"));
    pressEnter(last);
    EXPECT_EQ(QApplication::focusWidget(), last);
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0029")), 40.0);
    EXPECT_EQ(field(QStringLiteral("dbc006V0030"))->text(), QStringLiteral("60"));
}

TEST_F(FieldEntry, TabLeavesAnObservationAndTypesNoTab)
{
    form->selectPosition(26, TmcForm::Opening::Program);
    QApplication::processEvents();
    auto* general = qobject_cast<QPlainTextEdit*>(
        form->currentChapter()->findControl(QStringLiteral("dbedOBSGERAL")));
    ASSERT_NE(general, nullptr);
    type(general, QStringLiteral("Linha"));
    QTest::keyClick(general, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(general->toPlainText(), QStringLiteral("Linha"));
    EXPECT_NE(QApplication::focusWidget(), general);
}

// A total only shows its value: its menu copies, and changes nothing.
TEST_F(FieldEntry, ATotalsMenuOffersNothingThatChangesIt)
{
    openChapter(QStringLiteral("005"));
    type(field(QStringLiteral("dbc005V0001")), QStringLiteral("1200"));
    QLineEdit* total = field(QStringLiteral("dbc005V0005"));
    type(field(QStringLiteral("dbc005V0002")), QString());
    ASSERT_EQ(total->text(), QStringLiteral("1.200"));
    FieldContextMenu* menu = form->fieldMenu();
    menu->setTarget(total, form->currentChapter());
    QGuiApplication::clipboard()->setText(QStringLiteral("999"));
    QStringList enabled;
    for (QAction* action : menu->actions()) {
        if (action->isEnabled() && !action->isSeparator())
            enabled << action->text();
        action->trigger();
    }
    EXPECT_EQ(enabled, (QStringList{QStringLiteral("Copiar"), QStringLiteral("Selecionar Tudo")}));
    EXPECT_EQ(total->text(), QStringLiteral("1.200"));
}

// Shown with its separators a number is longer than the width it is typed in: it is shown whole,
// and a longer stored value is never cut by entering its field.
TEST_F(FieldEntry, AShownNumberIsNotCutToTheWidthItIsTypedIn)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* target = field(QStringLiteral("dbc005V0001"));
    type(target, QStringLiteral("125349"));
    EXPECT_EQ(target->text(), QStringLiteral("12534"));
    QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(target->text(), QStringLiteral("12.534"));
    EXPECT_EQ(field(QStringLiteral("dbc005V0005"))->text(), QStringLiteral("12.534"));

    // A value stored longer than the width (an import) is entered and left whole.
    ASSERT_TRUE(dm->QryEmp().isEditing() || dm->QryEmp().edit());
    dm->QryEmp().setValue(QStringLiteral("V0001"), 1234567.0);
    type(target, QString());
    EXPECT_EQ(target->text(), QStringLiteral("1234567"));
    QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), 1234567.0);
    EXPECT_EQ(target->text(), QStringLiteral("1.234.567"));
}

// The separators the field shows once it is left are the program's, not typed: leaving by Tab
// or by Enter refuses nothing.
TEST_F(FieldEntry, LeavingAFieldShowsItsSeparatorsWithoutARefusal)
{
    openChapter(QStringLiteral("005"));
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        QLineEdit* target = field(QStringLiteral("dbc005V0001"));
        type(target, QString());
        target->selectAll();
        interaction.clear();
        QTest::keyClicks(target, QStringLiteral("1500"));
        QTest::keyClick(target, leave);
        QApplication::processEvents();
        EXPECT_EQ(interaction.texts(), QStringList());
        EXPECT_EQ(target->text(), QStringLiteral("1.500"));
        EXPECT_EQ(dm->QryEmp().number(QStringLiteral("V0001")), 1500.0);
    }
}
