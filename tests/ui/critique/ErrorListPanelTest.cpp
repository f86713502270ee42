/*
 * Checks the error list panel by itself, feeding it hand-made critique results and watching its
 * signals. A result becomes one line per error, or a single notice when there are none. A click or
 * Enter on one line asks to follow it, and a double click or F1 asks for its detail. The tests
 * also cover selection, copying, the closing title bar, the print entry and what a screen reader
 * is told. Nothing here opens a chapter: the panel only emits requests.
 */
#include "ui/critique/ErrorListPanel.h"
#include "QtPrinters.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

QImage image(const QIcon& icon)
{
    // Icons cannot be compared with each other, so both are drawn at 16x16 and their pixels
    // compared.
    return icon.pixmap(16, 16).toImage();
}

class ErrorListPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The panel has to be on screen with a real size, because the clicks are aimed at the
        // rectangles of laid-out rows.
        panel.resize(600, 300);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    // Fills the panel with one error of each kind, so rows 0, 1 and 2 are plain, confirmable and
    // justifiable with codes 002, 004 and 077. The tests rely on this order.
    void showLines()
    {
        CritiqueRun::Result result;
        result.lines = {
            {" 002: CNPJ da Empresa inválido. Campo menor que 14 caracteres.",
             ErrorKind::Plain,
             4,
             {"dbc03AEMPRESA", "dbc03ASEDE"}},
            {" 004: Nome Fantasia em branco. Confirme ou Retifique.",
             ErrorKind::Confirmable,
             0,
             {"dbc03ANFANTEMP"}},
            {" 077: Pessoal sem salários. Favor retificar ou justificar.",
             ErrorKind::Justifiable,
             2,
             {"dbc005V0036", "dbc021V0123"}},
        };
        panel.showResult(result);
    }

    QTreeWidgetItem* item(int row) const { return panel.list()->topLevelItem(row); }
    QPoint at(int row) const { return panel.list()->visualItemRect(item(row)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, modifiers, at(row));
    }
    // A real double click: the first click, then the second one reported as double.
    void doubleClick(int row)
    {
        click(row);
        QTest::mouseDClick(panel.list()->viewport(), Qt::LeftButton, {}, at(row));
    }

    // The panel is declared before the spies because members are built in that order and the spies
    // connect to it at once. Being members, they count from the start of each test.
    ErrorListPanel panel;
    QSignalSpy clicked{&panel, &ErrorListPanel::lineClicked};
    QSignalSpy detail{&panel, &ErrorListPanel::detailRequested};
};

} // namespace

TEST_F(ErrorListPanelTest, LinesKeepTheirOrderDataRedTextAndKindIcons)
{
    showLines();
    ASSERT_EQ(panel.list()->topLevelItemCount(), 3);
    EXPECT_EQ(panel.list()->headerItem()->text(0), "Validação");
    EXPECT_TRUE(panel.holdsErrors());
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(item(row)->foreground(0).color(), QColor(Qt::red));
    EXPECT_TRUE(item(0)->text(0).startsWith(" 002:"));
    EXPECT_TRUE(item(2)->text(0).startsWith(" 077:"));

    // The whole error is read back from the item, not just the text on show, since following it
    // needs the kind and the fields.
    const ErrorLine last = panel.lineAt(item(2));
    EXPECT_EQ(last.kind, ErrorKind::Justifiable);
    EXPECT_EQ(last.sequence, 2);
    EXPECT_EQ(last.fields, QStringList({"dbc005V0036", "dbc021V0123"}));
    EXPECT_EQ(last.code(), "077");

    // All three pairs are compared, as two different neighbours would not prove that the first and
    // the last differ.
    EXPECT_NE(image(item(0)->icon(0)), image(item(1)->icon(0)));
    EXPECT_NE(image(item(1)->icon(0)), image(item(2)->icon(0)));
    EXPECT_NE(image(item(0)->icon(0)), image(item(2)->icon(0)));

    // A click follows the line with everything it carries.
    click(2);
    ASSERT_EQ(clicked.count(), 1);
    // The spy keeps signal arguments as QVariant, so the line is taken out again by its type.
    const auto followed = clicked.at(0).at(0).value<ErrorLine>();
    EXPECT_EQ(followed.text, last.text);
    EXPECT_EQ(followed.fields, last.fields);
}

TEST_F(ErrorListPanelTest, ScreenReaderHearsEachLinesKindInWords)
{
    showLines();
    // The view lays its lines out before it tells them.
    QApplication::processEvents();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel.list());
    QStringList heard;
    for (int i = 0; i < list->childCount(); ++i) {
        // The accessible children may include more than the lines, such as the header, so only
        // those with the tree item role are kept.
        if (QAccessibleInterface* line = list->child(i); line->role() == QAccessible::TreeItem)
            heard << line->text(QAccessible::Name);
    }
    const QStringList kinds{QStringLiteral("Erro: "), QStringLiteral("Confirmável: "),
                            QStringLiteral("Justificável: ")};
    ASSERT_EQ(heard.size(), kinds.size());
    // The kind is put before the text without its leading space, so the first line is heard as
    // "Erro: 002: CNPJ da Empresa...".
    for (int row = 0; row < kinds.size(); ++row)
        EXPECT_EQ(heard[row], kinds[row] + item(row)->text(0).trimmed());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel.list())->text(QAccessible::Name),
              QStringLiteral("Lista de Erros"));
    EXPECT_TRUE(panel.list()->toolTip().contains(QStringLiteral("F6")));
}

TEST_F(ErrorListPanelTest, NoErrorLineIsBlueWithItsOwnIconAndLeadsNowhere)
{
    showLines();
    // Drawn before the next result is shown, because that replaces the items and row 2 no longer
    // exists afterwards.
    const QImage justifiable = image(item(2)->icon(0));
    // A result without lines still gives one row, a notice and not an error. Clicks, double clicks
    // and F1 on it must therefore emit nothing.
    panel.showResult(CritiqueRun::Result{});

    ASSERT_EQ(panel.list()->topLevelItemCount(), 1);
    EXPECT_EQ(item(0)->text(0), "Nenhum Erro Encontrado!");
    EXPECT_EQ(item(0)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_NE(image(item(0)->icon(0)), justifiable);
    EXPECT_FALSE(panel.holdsErrors());

    click(0);
    doubleClick(0);
    QTest::keyClick(panel.list(), Qt::Key_F1);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(detail.count(), 0);
}

TEST_F(ErrorListPanelTest, DetailIsForTheLineClickedLast)
{
    showLines();
    QTest::keyClick(panel.list(), Qt::Key_F1);
    EXPECT_EQ(detail.count(), 0) << "nothing clicked yet";

    doubleClick(1);
    // At least one request is asked for and the last one is examined, so the test does not fix how
    // many a double click emits.
    ASSERT_GE(detail.count(), 1);
    EXPECT_EQ(detail.last().at(0).value<ErrorLine>().code(), "004");

    // A single click is enough to change which line F1 refers to: the request moves from 004 to
    // 077.
    click(2);
    QTest::keyClick(panel.list(), Qt::Key_F1);
    EXPECT_EQ(detail.last().at(0).value<ErrorLine>().code(), "077");
}

TEST_F(ErrorListPanelTest, EnterFollowsTheHighlightedLineAsAClickDoes)
{
    showLines();
    click(0);
    // The arrows move the highlight from row 0 to row 2 without following anything, so the count
    // stays at the one click. Enter then follows row 2, and F1 refers to that line as well.
    QTest::keyClick(panel.list(), Qt::Key_Down);
    QTest::keyClick(panel.list(), Qt::Key_Down);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(panel.list(), Qt::Key_Return);
    ASSERT_EQ(clicked.count(), 2);
    EXPECT_EQ(clicked.last().at(0).value<ErrorLine>().code(), "077");
    QTest::keyClick(panel.list(), Qt::Key_F1);
    ASSERT_GE(detail.count(), 1);
    EXPECT_EQ(detail.last().at(0).value<ErrorLine>().code(), "077");
}

TEST_F(ErrorListPanelTest, TwoSelectedLinesFollowNothingAndCopyBoth)
{
    showLines();
    click(0);
    ASSERT_EQ(clicked.count(), 1);
    // Ctrl adds row 2 to the selected row 0. With two lines selected it is unclear which to
    // follow, so no further signal may come.
    click(2, Qt::ControlModifier);
    EXPECT_EQ(panel.list()->selectedItems().size(), 2);
    EXPECT_EQ(clicked.count(), 1);

    // Known text goes in first, so that a copy that did nothing could not pass on what was left in
    // the clipboard.
    QApplication::clipboard()->setText("antes");
    QTest::keyClick(panel.list(), Qt::Key_R, Qt::ControlModifier);
    // Rows are copied from top to bottom, and each one ends in a carriage return and line feed,
    // the last included.
    EXPECT_EQ(QApplication::clipboard()->text(),
              item(0)->text(0) + "\r\n" + item(2)->text(0) + "\r\n");
}

TEST_F(ErrorListPanelTest, CopyWithoutSelectionTakesTheFocusedLine)
{
    showLines();
    // NoUpdate makes row 1 the current line without selecting it, and clearing the selection
    // leaves the current line alone. The copy then has only the focused line to fall back on.
    panel.list()->setCurrentItem(item(1), 0, QItemSelectionModel::NoUpdate);
    panel.list()->clearSelection();
    panel.copyAction()->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), item(1)->text(0) + "\r\n");
}

TEST_F(ErrorListPanelTest, SelectAllSelectsEveryLineWithoutFollowing)
{
    showLines();
    panel.list()->setFocus();
    QTest::keyClick(panel.list(), Qt::Key_A, Qt::ControlModifier);
    // Selecting everything changes the selection just as a click does, yet it must not count as a
    // request to follow a line.
    EXPECT_EQ(panel.list()->selectedItems().size(), 3);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(ErrorListPanelTest, TitleBarClickHidesThePanel)
{
    QSignalSpy closed(&panel, &ErrorListPanel::closedByUser);
    auto* bar = panel.findChild<QWidget*>("pnlTituloErros");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->toolTip(), "Clique aqui  para fechar a janela \"Lista de Erros\"");
    // The click lands near the left corner of the bar, not on a button. It must hide the panel and
    // also report it once, so that the owner can tell the user closed it.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ErrorListPanelTest, PrintEntryWaitsForAHandler)
{
    EXPECT_FALSE(panel.printAction()->isEnabled());
    int printed = 0;
    // The print entry is enabled by the presence of a receiver for printRequested. The connection
    // is kept so that it can be removed again below.
    const auto connection =
        QObject::connect(&panel, &ErrorListPanel::printRequested, [&printed] { ++printed; });
    EXPECT_TRUE(panel.printAction()->isEnabled());
    panel.printAction()->trigger();
    EXPECT_EQ(printed, 1);
    QObject::disconnect(connection);
    // Events are processed between the disconnection and the check, so a change of state that is
    // delivered later has arrived by then.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel.printAction()->isEnabled());
}
