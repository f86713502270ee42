/*
 * Checks the error bar and the error detail window as single widgets, with no questionnaire around
 * them. The bar is given a code, a kind, a position and a count, and its four buttons must be
 * enabled from those alone. The detail window is built from one error line and must show the
 * matching text read-only, then delete itself once closed.
 */
#include "ui/critique/ErrorBar.h"
#include "QtPrinters.h"
#include "ui/critique/ErrorDetailWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(ErrorBarTest, ButtonsFollowKindPositionAndCount)
{
    struct Case {
        ErrorKind kind;
        int position, count;
        bool previous, next, justify, confirm;
    };
    // Position decides Previous and Next, kind decides Justify and Confirm. The last two rows go
    // outside 1..count: 0 of 3 allows only Next and 4 of 3 only Previous, so the bar must accept
    // positions beyond either end.
    const Case cases[]{
        {ErrorKind::Plain, 1, 1, false, false, false, false},
        {ErrorKind::Plain, 1, 2, false, true, false, false},
        {ErrorKind::Plain, 2, 2, true, false, false, false},
        {ErrorKind::Justifiable, 1, 3, false, true, true, false},
        {ErrorKind::Justifiable, 2, 3, true, true, true, false},
        {ErrorKind::Justifiable, 3, 3, true, false, true, false},
        {ErrorKind::Confirmable, 1, 1, false, false, false, true},
        {ErrorKind::Confirmable, 0, 3, false, true, false, true},
        {ErrorKind::Confirmable, 4, 3, true, false, false, true},
    };
    // One bar takes the cases in turn, so each setError must also undo what the case before it had
    // enabled.
    ErrorBar bar;
    for (const Case& c : cases) {
        bar.setError("077", c.kind, c.position, c.count);
        // Names the failing row, since the expectations sit in a loop and share their line
        // numbers.
        const std::string where = errorKindName(c.kind).toStdString() + " " +
                                  std::to_string(c.position) + "/" + std::to_string(c.count);
        EXPECT_EQ(bar.previousButton()->isEnabled(), c.previous) << where;
        EXPECT_EQ(bar.nextButton()->isEnabled(), c.next) << where;
        EXPECT_EQ(bar.justifyButton()->isEnabled(), c.justify) << where;
        EXPECT_EQ(bar.confirmButton()->isEnabled(), c.confirm) << where;
    }
}

TEST(ErrorBarTest, ShowsTheCodeAndSignalsEachButton)
{
    ErrorBar bar;
    bar.setError("077", ErrorKind::Justifiable, 2, 3);
    EXPECT_EQ(bar.height(), 30);
    EXPECT_EQ(bar.findChild<QLabel*>()->text(), "Erro:077");
    EXPECT_EQ(bar.previousButton()->toolTip(), "Campo anterior referente ao erro selecionado");
    EXPECT_EQ(bar.nextButton()->toolTip(), "Próximo campo referente ao erro selecionado");

    // The spies are connected before the clicks, as they record only what is emitted after they
    // exist.
    QSignalSpy previous(&bar, &ErrorBar::previousRequested);
    QSignalSpy next(&bar, &ErrorBar::nextRequested);
    QSignalSpy justify(&bar, &ErrorBar::justifyRequested);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::mouseClick(bar.previousButton(), Qt::LeftButton);
    QTest::mouseClick(bar.nextButton(), Qt::LeftButton);
    QTest::mouseClick(bar.justifyButton(), Qt::LeftButton);
    QTest::mouseClick(bar.confirmButton(), Qt::LeftButton); // disabled for a justifiable error
    EXPECT_EQ(previous.count(), 1);
    EXPECT_EQ(next.count(), 1);
    EXPECT_EQ(justify.count(), 1);
}

TEST(ErrorDetailWindowTest, ShowsTheCodesDetailReadOnlyAndGoesWhenClosed)
{
    // The QPointer turns null when the window is deleted, which is how the end of the test sees
    // the deletion without touching freed memory.
    QPointer<ErrorDetailWindow> window = new ErrorDetailWindow(
        ErrorLine{QStringLiteral(" 133: linha."), ErrorKind::Justifiable, 0, {}}, "2023");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // The title carries only the code: " 133: linha." gives 133.
    EXPECT_EQ(window->windowTitle(), "Informações detalhadas do Erro: 133");
    EXPECT_EQ(window->size(), QSize(500, 300));
    EXPECT_FALSE(window->isModal());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->textBox()->isReadOnly());
    EXPECT_EQ(window->textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(window->textBox()->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(window->textBox()->font().pointSize(), 8);
    EXPECT_TRUE(window->textBox()->toPlainText().startsWith(
        "Há registro de pessoal ocupado em PE (capítulo 20 código 135)"));

    window->close();
    QTest::qWait(0);
    // A deleteLater is not carried out by an ordinary processing of events at this loop level, so
    // the deferred deletions are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}
