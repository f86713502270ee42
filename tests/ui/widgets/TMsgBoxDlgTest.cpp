/*
 * Checks the program's own message dialog, whose buttons and focus are driven by one integer of
 * bit flags. The tests build it with chosen flags, a type number and a message, then read its
 * widgets or press a button and compare the result code. Where exec() or execute() blocks, the key
 * or click is armed with whenModalShown() beforehand; elsewhere the dialog is shown without
 * blocking or not at all.
 */
#include "ui/widgets/TMsgBoxDlg.h"

#include "../app/ModalDriver.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace
{

QStringList captionsOf(const TMsgBoxDlg& dialog)
{
    QStringList captions;
    for (const QPushButton* button : dialog.buttons())
        captions << button->text();
    return captions;
}

} // namespace

TEST(TMsgBoxDlg, YesNoWithNoFocusedAnswersNoOnEnter)
{
    // The CNAE search's exit question.
    const int flags = TMsgBoxDlg::ShowYes | TMsgBoxDlg::FocusNo | 1;
    ASSERT_EQ(flags, 16393);
    TMsgBoxDlg dialog(nullptr, "Confirmação de saida",
                      "Nenhuma descrição foi selecionada.\r\ndeseja retornar assim mesmo?", 2,
                      flags);
    EXPECT_EQ(captionsOf(dialog), QStringList({"&Sim", "&Não"}));

    QStringList focusedCaption;
    whenModalShown([&](QWidget* modal) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focusedCaption << (focused ? focused->text() : QString());
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.exec(), TMsgBoxDlg::ResultNo);
    EXPECT_EQ(focusedCaption, QStringList{"&Não"});
}

TEST(TMsgBoxDlg, ExecuteReturnsTheButtonPressed)
{
    whenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<TMsgBoxDlg*>(modal);
        QTest::mouseClick(dialog->buttons().at(0), Qt::LeftButton);
    });
    EXPECT_EQ(TMsgBoxDlg::execute(nullptr, "Título", "Texto", 1,
                                  TMsgBoxDlg::ShowYes | TMsgBoxDlg::ShowNo),
              TMsgBoxDlg::ResultYes);

    // Escape or the close box count as Cancel.
    whenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // Closing this way gives Cancel even though OK is the one button shown.
    EXPECT_EQ(TMsgBoxDlg::execute(nullptr, "Título", "Texto", 1, TMsgBoxDlg::ShowOk),
              TMsgBoxDlg::ResultCancel);
}

TEST(TMsgBoxDlg, EachButtonByItsFlags)
{
    struct Case {
        // A button can have one flag that shows it and another that shows it with the focus: No
        // has 4 and 16384, and both give result 7.
        int flags;
        QString caption;
        int result;
        bool focused;
    } cases[] = {
        {8, "&Sim", 6, false},        {4, "&Não", 7, false},         {16384, "&Não", 7, true},
        {2, "&Ok", 1, false},         {32, "&Novamente", 4, false},  {8192, "&Novamente", 4, true},
        {16, "&Cancelar", 2, false},  {32768, "&Cancelar", 2, true}, {64, "&Abortar", 3, false},
        {65536, "&Abortar", 3, true}, {128, "C1", 10, false},        {1024, "C1", 10, true},
        {256, "C2", 11, false},       {2048, "C2", 11, true},        {512, "C3", 12, false},
        {4096, "C3", 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        TMsgBoxDlg dialog(nullptr, "h", "m", 3, c.flags | TMsgBoxDlg::ShowOk);
        // OK is shown beside it so that focusing is a choice, not the only button.
        const QStringList captions = captionsOf(dialog);
        ASSERT_TRUE(captions.contains(c.caption));
        // OK is itself the button added by the flags, so its own case has a single button: 2 | 2
        // is still 2.
        EXPECT_EQ(captions.size(), c.caption == "&Ok" ? 1 : 2);
        QPushButton* button = dialog.buttons().at(captions.indexOf(c.caption));
        dialog.show();
        // hasFocus() is true only in an active window, so showing the dialog is not enough.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (c.focused) {
            EXPECT_TRUE(button->hasFocus());
        }
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), c.result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(TMsgBoxDlg, ButtonsFollowTheTableOrder)
{
    // 0x1FFFF sets bits 0 to 16, which takes in the show and focus flags of the table above; a
    // button with both still appears once.
    TMsgBoxDlg all(nullptr, "h", "m", 1, 0x1FFFF);
    EXPECT_EQ(captionsOf(all), QStringList({"&Sim", "&Não", "&Ok", "&Novamente", "&Cancelar",
                                            "&Abortar", "C1", "C2", "C3"}));
    TMsgBoxDlg none(nullptr, "h", "m", 1, 0);
    EXPECT_TRUE(none.buttons().isEmpty());
}

TEST(TMsgBoxDlg, ButtonsAreCentredSeventyFiveApart)
{
    // The row is 75 per button less the 5 after the last, centred: (690 - 675 + 5) / 2 = 10 for
    // nine buttons.
    struct Formula {
        int areaWidth, shown, left;
    } formulas[] = {
        {400, 2, 127}, // (400 - 150 + 5) / 2 = 127.5
        {400, 1, 165},
        {100, 2, -22}, // -22.5 rounds toward zero
        {690, 9, 10},
    };
    for (const Formula& f : formulas)
        EXPECT_EQ(TMsgBoxDlg::firstButtonLeft(f.areaWidth, f.shown), f.left)
            << f.areaWidth << " " << f.shown;

    // One, two, four and eight buttons: 0x1FF has the show flags up to 256, so C3 with 512 is left
    // out.
    for (int flags : {8, 8 | 4, 8 | 4 | 2 | 16, 0x1FF}) {
        TMsgBoxDlg dialog(nullptr, "h", "m", 2, flags);
        const auto& buttons = dialog.buttons();
        int left = TMsgBoxDlg::firstButtonLeft(dialog.buttonArea()->width(), int(buttons.size()));
        EXPECT_GE(left, 0) << "buttons fit the area";
        for (const QPushButton* button : buttons) {
            EXPECT_EQ(button->x(), left) << button->text().toStdString();
            left += 75;
        }
    }
}

TEST(TMsgBoxDlg, ScrollBarOnlyForMoreThanFourLines)
{
    // A line break at the end does not count as a fifth line, so the third case still shows no
    // bar.
    struct Case {
        QString message;
        bool scrollBar;
    } cases[] = {
        {"um", false},
        {"1\r\n2\r\n3\r\n4", false},
        {"1\r\n2\r\n3\r\n4\r\n", false},
        {"1\r\n2\r\n3\r\n4\r\n5", true},
        {"1\n2\n3\n4\n5\n6", true},
    };
    for (const Case& c : cases) {
        TMsgBoxDlg dialog(nullptr, "h", c.message, 3, 2);
        // A scroll bar's isVisible() stays false while the dialog is hidden, so the dialog is
        // shown first.
        dialog.show();
        EXPECT_EQ(dialog.messageArea()->verticalScrollBar()->isVisible(), c.scrollBar)
            << c.message.toStdString();
        EXPECT_FALSE(dialog.messageArea()->toPlainText().contains(u'\r'));
    }
}

TEST(TMsgBoxDlg, CaptionAndHeadingByType)
{
    // Indexed by type: 1 to 4 have a caption, while 0 and 5, on either side of that range, give an
    // empty one.
    const QString captions[] = {"", "Atenção", "Confirmação", "Informação", "ERRO", ""};
    for (int type = 0; type <= 5; ++type) {
        TMsgBoxDlg dialog(nullptr, "Cabeçalho", "m", type, 2);
        EXPECT_EQ(dialog.windowTitle(), captions[type]) << type;
        EXPECT_EQ(dialog.headingLabel()->text(), "Cabeçalho");
        EXPECT_TRUE(dialog.headingLabel()->font().bold());
        EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(dialog.windowType(), Qt::Tool);
    }
}
