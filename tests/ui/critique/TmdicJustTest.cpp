/*
 * Drives TmdicJust, which lists the stored justifications of a company and lets their texts be
 * edited or deleted. Most of the tests are about when an edited text reaches InfJust: on selecting
 * another line, on leaving the text box and on leaveCheck(). Three rows are seeded by SQL and both
 * the list and rows() go by code, so index 0 is 004, 1 is 077 and 2 is 099 in either. Write
 * failures are produced by detaching the table while the chapter is open.
 */
#include "ui/critique/TmdicJust.h"
#include "JustificationStore.h"
#include "core/critique/ErrorDetail.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace
{

class TmdicJustTest : public JustificationStore
{
protected:
    // The rows are seeded before open(), since the chapter fills its list from the table when it
    // opens. 004 has no closing CR LF, unlike the other two, and the tests on unedited and edited
    // texts build on that difference.
    void SetUp() override
    {
        JustificationStore::SetUp();
        store("004", "Confirmação automática do erro :004");
        store("077", "Vendas sazonais\r\n");
        store("099", "Loja nova\r\n");
    }

    void open()
    {
        chapter = std::make_unique<TmdicJust>(*dm, interaction, "2023", CnpjRoot::parse(company));
        chapter->resize(600, 500);
        chapter->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(chapter.get()));
    }

    // topLevelItem gives null for a row outside the list, and the callers dereference the result,
    // so the row must exist.
    QTreeWidgetItem* item(int row) const { return chapter->list()->topLevelItem(row); }
    void select(int row)
    {
        // A real click in the middle of the line, sent to the viewport because that is the widget
        // that receives mouse events in an item view. The line has to lie in the visible part of
        // the list, for which open() sets a size.
        QTest::mouseClick(chapter->list()->viewport(), Qt::LeftButton, {},
                          chapter->list()->visualItemRect(item(row)).center());
    }
    QStringList lines() const
    {
        QStringList list;
        for (int row = 0; row < chapter->list()->topLevelItemCount(); ++row)
            list << item(row)->text(0) + u'|' + item(row)->text(1);
        return list;
    }
    void emptyTextBox()
    {
        // Emptied through the keyboard, so the chapter sees the same input as from a user.
        chapter->textBox()->selectAll();
        QTest::keyClick(chapter->textBox(), Qt::Key_Delete);
    }

    std::unique_ptr<TmdicJust> chapter;
};

} // namespace

TEST_F(TmdicJustTest, OpeningListsTheCompanysJustificationsByCode)
{
    // Inserted last but expected second, which shows that the list is ordered by code and not by
    // insertion.
    store("050", "Outra");
    open();
    EXPECT_EQ(chapter->objectName(), "TmdicJust");
    EXPECT_EQ(chapter->list()->headerItem()->text(0), "Nº Justificativa");
    EXPECT_EQ(chapter->list()->headerItem()->text(1), "Descrição");
    EXPECT_EQ(lines(), QStringList({"004|Mensagem 004", "050|Mensagem 050", "077|Mensagem 077",
                                    "099|Mensagem 099"}));
    // Opening selects no line: the text box and the current code stay empty until a click.
    EXPECT_EQ(chapter->textBox()->toPlainText(), "");
    EXPECT_EQ(chapter->currentCode(), "");
}

TEST_F(TmdicJustTest, SelectingShowsTheCodeAndStoresTheEditedTextOfTheLineBefore)
{
    open();
    select(1);
    EXPECT_EQ(chapter->label()->text(), "Justificativa para o Erro 077");
    EXPECT_EQ(chapter->deleteButton()->toolTip(), "Apaga a Jusitificativa do Erro 077");
    // errorDetail separates lines with CR LF while toPlainText returns LF, so the expected text is
    // converted before comparing.
    EXPECT_EQ(chapter->detailBox()->toPlainText(),
              errorDetail("077", "2023").replace("\r\n", "\n"));
    EXPECT_TRUE(chapter->detailBox()->isReadOnly());
    // The closing CR LF of the stored text is not shown in the box; it comes back when the text is
    // stored.
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Vendas sazonais");

    // Ctrl+End puts the cursor behind the shown text; otherwise the typed words could land in
    // front of it.
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(chapter->textBox(), " de fim de ano");
    // The click on 099 is what writes the edited text of 077. No message is involved, and the row
    // keeps its own MSGERRO.
    select(2);
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Loja nova");
    EXPECT_EQ(rows().at(1), "077|Vendas sazonais de fim de ano\r\n|Mensagem 077");

    // Back on 077 it reads what was stored.
    select(1);
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Vendas sazonais de fim de ano");
}

TEST_F(TmdicJustTest, DeleteAsksAndSelectsTheFirstRemainingLine)
{
    open();
    select(1);
    // No must leave both the table and the list at three lines, which are checked separately.
    interaction.answerNo();
    QTest::mouseClick(chapter->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(interaction.last().text, "Confirma a exclusão da justificativa 077?");
    EXPECT_EQ(interaction.last().defaultAnswer, QStringLiteral("Não")); // Enter keeps it
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(lines().size(), 3);

    interaction.answerYes();
    QTest::mouseClick(chapter->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList({"004|Mensagem 004", "099|Mensagem 099"}));
    EXPECT_EQ(rows().size(), 2);
    // The selection goes to the first line, 004, and not to 099, which moved into the place of the
    // deleted line.
    EXPECT_EQ(chapter->currentCode(), "004");
    EXPECT_TRUE(item(0)->isSelected());
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Confirmação automática do erro :004");
}

TEST_F(TmdicJustTest, DeletingTheLastLineClearsBothBoxes)
{
    open();
    for (int left = 3; left > 0; --left) {
        select(0);
        interaction.answerYes();
        QTest::mouseClick(chapter->deleteButton(), Qt::LeftButton);
    }
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(chapter->list()->topLevelItemCount(), 0);
    EXPECT_EQ(chapter->textBox()->toPlainText(), "");
    EXPECT_EQ(chapter->detailBox()->toPlainText(), "");
}

TEST_F(TmdicJustTest, LeaveCheckOffersBlankJustificationsForDeletion)
{
    open();
    select(2);
    // Leaves 099 with an empty text, the state leaveCheck() asks about.
    emptyTextBox();

    // No means that the user stays: leaveCheck() returns false and the focus goes back to the text
    // box. The empty text is in the table all the same, so declining the deletion does not bring
    // back the old one.
    interaction.answerNo();
    EXPECT_FALSE(chapter->leaveCheck());
    EXPECT_EQ(interaction.last().caption, "Confirmação!");
    EXPECT_EQ(interaction.last().text, "Confirma a exclusão da justificativa 099?");
    EXPECT_TRUE(chapter->textBox()->hasFocus());
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows().at(2), "099||Mensagem 099") << "the emptied text was stored";

    // The second call finds 099 still blank and asks again; Yes removes it from table and list and
    // allows leaving.
    interaction.answerYes();
    EXPECT_TRUE(chapter->leaveCheck());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(lines(), QStringList({"004|Mensagem 004", "077|Mensagem 077"}));
}

TEST_F(TmdicJustTest, LeaveCheckStoresTheTextAndGoesOnWhenNothingIsBlank)
{
    open();
    select(0);
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(chapter->textBox(), " conferido");
    EXPECT_TRUE(chapter->leaveCheck());
    EXPECT_EQ(interaction.messages().size(), 0);
    // 004 was seeded without a closing CR LF and gains one here, since an edited text is stored in
    // its normal form.
    EXPECT_EQ(rows().at(0), "004|Confirmação automática do erro :004 conferido\r\n|Mensagem 004");
}

TEST_F(TmdicJustTest, LeaveCheckLeavesUneditedRowsAsTheyAre)
{
    open();
    // Writing 004 back would add a CR LF to it, so equal rows before and after show that a line
    // merely selected is not rewritten.
    const QStringList before = rows();
    EXPECT_TRUE(chapter->leaveCheck()) << "nothing selected";
    select(0);
    EXPECT_TRUE(chapter->leaveCheck());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(interaction.messages().size(), 0);
}

TEST_F(TmdicJustTest, KeyboardCopyAndPasteEmptyTheClipboardFirst)
{
    open();
    select(1);
    // Text from elsewhere must not get in: the clipboard is emptied before the paste, which then
    // has nothing to insert, and it stays empty afterwards.
    QApplication::clipboard()->setText("de fora");
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(chapter->textBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Vendas sazonais");
    EXPECT_EQ(QApplication::clipboard()->text(), "");

    // Copying inside the box still works, because the selection is put on the clipboard after the
    // emptying.
    chapter->textBox()->selectAll();
    QTest::keyClick(chapter->textBox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Vendas sazonais");
    // Without a context menu, its copy and paste entries cannot go round the handling of the keys.
    EXPECT_EQ(chapter->textBox()->contextMenuPolicy(), Qt::PreventContextMenu);
    EXPECT_EQ(chapter->detailBox()->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST_F(TmdicJustTest, FailedWritesKeepTheLineAndWhatWasTyped)
{
    open();
    select(1);
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(chapter->textBox(), " e mais");
    // Detached only after the chapter has loaded and the text was typed, so the next write is the
    // first thing to fail.
    ASSERT_TRUE(dm->store().detachTable("InfJust"));

    // The failed write cancels the change of line: 077 stays current and selected with the typed
    // text, so nothing is lost.
    select(2);
    EXPECT_EQ(interaction.texts(), QStringList("Erro de gravação na tabela InfJust"));
    EXPECT_EQ(chapter->currentCode(), "077");
    EXPECT_TRUE(item(1)->isSelected());
    EXPECT_EQ(chapter->textBox()->toPlainText(), "Vendas sazonais e mais");

    interaction.clear();
    interaction.answerYes();
    QTest::mouseClick(chapter->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(interaction.texts(), QStringList({"Confirma a exclusão da justificativa 077?",
                                                "Erro de gravação na tabela InfJust"}));
    // The line stays in the list when its row could not be deleted.
    EXPECT_EQ(lines().size(), 3);

    interaction.clear();
    // Unlike a declined deletion, a failed write is reported but does not hold the user back.
    EXPECT_TRUE(chapter->leaveCheck()) << "a failed write lets the user go on";
    EXPECT_EQ(interaction.texts(), QStringList("Erro de gravação na tabela InfJust"));
}

TEST_F(TmdicJustTest, TheTextIsStoredWhenItsBoxIsLeftAndAFailedWriteWaitsSilentlyForTheNextLeave)
{
    open();
    select(1);
    // The box needs the focus first, otherwise moving it to the list would not count as leaving
    // the box.
    chapter->textBox()->setFocus();
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(chapter->textBox(), " de fim de ano");
    chapter->list()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rows().at(1), "077|Vendas sazonais de fim de ano\r\n|Mensagem 077");

    ASSERT_TRUE(dm->store().detachTable("InfJust"));
    chapter->textBox()->setFocus();
    QTest::keyClick(chapter->textBox(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(chapter->textBox(), "!");
    chapter->list()->setFocus();
    QApplication::processEvents();
    // The same failure is reported when another line is selected, but not when only the focus
    // moves.
    EXPECT_TRUE(interaction.texts().isEmpty()) << interaction.texts().join('|').toStdString();
    ASSERT_TRUE(dm->store().attachTable("InfJust"));
    // Nothing new is typed here. The "!" of the failed attempt still counts as unsaved, so
    // entering and leaving the box again is enough to store it.
    chapter->textBox()->setFocus();
    chapter->list()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(rows().at(1), "077|Vendas sazonais de fim de ano!\r\n|Mensagem 077");
    EXPECT_TRUE(interaction.texts().isEmpty());
}
