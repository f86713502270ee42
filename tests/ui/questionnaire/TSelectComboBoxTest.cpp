/*
 * Types single keys into an editable list of three names and checks the text, caret, selection and
 * chosen item that type-ahead leaves. The fixture shows the list and notes each key the list
 * passes to its key handler; place() puts the field into a known state first, because the outcome
 * of a key depends on the text before the caret. A table covers completion, Backspace and text
 * that matches nothing. The tests after it cover the current item, the list with type-ahead off,
 * and Home and End.
 */
#include "ui/questionnaire/TSelectComboBox.h"
#include "QtPrinters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

struct TypeAheadCase {
    const char* name;
    QString text;
    int caret;    // where the caret stands before the key
    int selected; // characters selected from the caret on
    Qt::Key key;
    QString expectedText;
    int expectedCaret;
    QString expectedSelection;
    bool handlerCalled;
};

class TypeAhead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.addItems({QStringLiteral("OUTRO BAIRRO"), QStringLiteral("Água Verde"),
                       QStringLiteral("Centro")});
        list.setTypeAhead(true);
        list.setKeyHandler([this](QKeyEvent* key) { handled << key->key(); });
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    // The caret at `caret`, the selection running from it to the right, as the list leaves them.
    void place(const QString& text, int caret, int selected)
    {
        list.lineEdit()->setText(text);
        // The cursor first goes to the far end and then selects backwards, so it comes to rest at
        // the left edge of the selection. With "Água Verde", 1 and 9 it goes to 10, then back 9 to
        // 1, leaving "gua Verde" selected.
        list.lineEdit()->setCursorPosition(caret + selected);
        list.lineEdit()->cursorBackward(true, selected);
    }

    TSelectComboBox list;
    QList<int> handled;
};

} // namespace

TEST_F(TypeAhead, CompletesFromTheWouldBeText)
{
    const QString agua = QStringLiteral("Água Verde");
    const TypeAheadCase cases[] = {
        {"accent folded match", {}, 0, 0, Qt::Key_A, agua, 1, QStringLiteral("gua Verde"), true},
        {"case ignored",
         {},
         0,
         0,
         Qt::Key_O,
         QStringLiteral("OUTRO BAIRRO"),
         1,
         QStringLiteral("UTRO BAIRRO"),
         true},
        {"typing goes on matching", agua, 1, 9, Qt::Key_G, agua, 2, QStringLiteral("ua Verde"),
         true},
        {"backspace steps back in the match", agua, 2, 8, Qt::Key_Backspace, agua, 1,
         QStringLiteral("gua Verde"), true},
        {"backspace without selection", QStringLiteral("Centro"), 6, 0, Qt::Key_Backspace,
         QStringLiteral("Centro"), 5, QStringLiteral("o"), true},
        {"no item: text kept",
         QStringLiteral("Centro"),
         6,
         0,
         Qt::Key_X,
         QStringLiteral("Centro"),
         6,
         {},
         true},
        {"no item on an empty text", {}, 0, 0, Qt::Key_X, {}, 0, {}, true},
        {"enter finds nothing and reaches the field", agua, 1, 9, Qt::Key_Return, agua, 1,
         QStringLiteral("gua Verde"), true},
        // The caret would land at the start: the text is emptied, the field not told.
        {"backspace over the first letter", agua, 1, 9, Qt::Key_Backspace, {}, 0, {}, false},
        {"backspace at the start",
         QStringLiteral("Centro"),
         0,
         0,
         Qt::Key_Backspace,
         {},
         0,
         {},
         false},
        // Nothing would be left: ordinary editing, the field not told.
        {"empty would-be text", QStringLiteral("C"), 0, 1, Qt::Key_Backspace, {}, 0, {}, false},
    };
    for (const TypeAheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.text, c.caret, c.selected);
        // The cases share one list and one record of keys, so each starts from an empty record;
        // otherwise a key from the case before would count.
        handled.clear();
        QTest::keyClick(&list, c.key);
        EXPECT_EQ(list.currentText(), c.expectedText);
        EXPECT_EQ(list.lineEdit()->cursorPosition(), c.expectedCaret);
        EXPECT_EQ(list.lineEdit()->selectedText(), c.expectedSelection);
        EXPECT_EQ(handled, c.handlerCalled ? QList<int>{c.key} : QList<int>{});
    }
}

TEST_F(TypeAhead, SelectsTheMatchedItem)
{
    place({}, 0, 0);
    QTest::keyClick(&list, Qt::Key_C);
    EXPECT_EQ(list.currentIndex(), 2);
    // Backspace with the caret after the first letter empties the text, so the A that follows
    // starts a new match instead of continuing after the C.
    QTest::keyClick(&list, Qt::Key_Backspace);
    QTest::keyClick(&list, Qt::Key_A);
    EXPECT_EQ(list.currentIndex(), 1);
}

TEST_F(TypeAhead, OffItIsAPlainEditableList)
{
    list.setTypeAhead(false);
    place({}, 0, 0);
    QTest::keyClicks(&list, QStringLiteral("ag"));
    // An editable QComboBox by default adds the typed text as an item on Enter; with "ag" equal to
    // none of the three, that would make the count 4.
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(list.currentText(), QStringLiteral("ag"));
    EXPECT_EQ(list.count(), 3); // Enter adds nothing to the list
    EXPECT_TRUE(handled.isEmpty());
}

// An editable list is a text box: Home and End move the caret, the completed entry stays chosen.
TEST_F(TypeAhead, HomeAndEndMoveTheCaretInTheText)
{
    place({}, 0, 0);
    QTest::keyClicks(&list, QStringLiteral("Cen"));
    ASSERT_EQ(list.currentIndex(), 2);
    // The caret stands at 3 with the rest selected, so End has a selection to drop and a distance
    // to move.
    ASSERT_EQ(list.lineEdit()->selectedText(), QStringLiteral("tro"));
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.lineEdit()->text(), QStringLiteral("Centro"));
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 6);
    EXPECT_FALSE(list.lineEdit()->hasSelectedText());
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.currentIndex(), 2);
    EXPECT_EQ(list.lineEdit()->text(), QStringLiteral("Centro"));
    EXPECT_EQ(list.lineEdit()->cursorPosition(), 0);
}
