/*
 * Drives the window that takes the justification of one critique error, and the
 * JustificationActions calls that open it or store a confirmation directly. The tests fill the
 * text box, close the window and then compare two results: the prompts recorded by interaction and
 * the rows read from InfJust. An answer has to be given to interaction before the click or call
 * that asks for it. A refused text or a failed insert leaves the window open with its text, while
 * an accepted one closes it.
 */
#include "ui/critique/TfrmJust.h"
#include "../app/ModalDriver.h"
#include "AccessibleNames.h"
#include "JustificationStore.h"
#include "core/critique/Justifications.h"
#include "ui/critique/JustificationActions.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

class TfrmJustTest : public JustificationStore
{
protected:
    void open()
    {
        // The new window is built before the assignment destroys the one of an earlier open(),
        // which matters to a test that opens several times.
        window = std::make_unique<TfrmJust>(*dm, interaction, "2023", CnpjRoot::parse(company),
                                            "077", line);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Accented letters cannot be typed through QTest, so the box is filled.
    void type(const QString& text)
    {
        // setPlainText replaces the whole content and leaves the cursor at the start. Without the
        // move to the end, keys sent afterwards would land in front of the text.
        window->textBox()->setPlainText(text);
        window->textBox()->moveCursor(QTextCursor::End);
    }

    void fechar() { QTest::mouseClick(window->closeButton(), Qt::LeftButton); }

    // As a member of the derived fixture it is destroyed before the members of the base.
    std::unique_ptr<TfrmJust> window;
};

} // namespace

TEST_F(TfrmJustTest, BlankTextAsksAndStoresNothing)
{
    open();
    EXPECT_EQ(window->windowTitle(), "Justificativa do Erro: 077");
    EXPECT_TRUE(window->closeButton()->isDefault());
    EXPECT_EQ(window->closeButton()->text(), "&Fechar");
    // With the Return that follows, the box holds two spaces and a line break, which still counts
    // as not justified.
    type("  ");
    QTest::keyClick(window->textBox(), Qt::Key_Return);

    // No leaves the same window open, so the second half of the test can close it again and answer
    // Yes.
    interaction.answerNo();
    fechar();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(interaction.last().caption, "Confirmação!");
    EXPECT_EQ(interaction.last().text, "O Erro: 077 não foi justificado. Confirma?");

    interaction.answerYes();
    fechar();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(TfrmJustTest, RefusedTextsKeepTheWindowOpenWhateverClosesIt)
{
    open();
    // "aaab" has a letter three times in a row and "abc" is one character shorter than the stored
    // form of "a\nb", which another test sees accepted.
    for (const QString& text :
         {QString("abc"), QString("aaab"), QString("okay"), QString("Os dados estão corretos")}) {
        // Four texts closed in three ways give twelve rounds on one window: the button, close()
        // and Escape must all end in the same refusal.
        for (const auto& close :
             {std::function<void()>([this] { fechar(); }),
              std::function<void()>([this] { window->close(); }),
              std::function<void()>([this] { QTest::keyClick(window.get(), Qt::Key_Escape); })}) {
            // Emptied in each round, so that a count of 1 means this attempt gave exactly one
            // message and not a sum of earlier ones.
            interaction.clear();
            type(text);
            close();
            EXPECT_TRUE(window->isVisible()) << text.toStdString();
            ASSERT_EQ(interaction.messages().size(), 1) << text.toStdString();
            EXPECT_EQ(interaction.last().caption, "Erro!");
            EXPECT_EQ(interaction.last().text, "A justificativa informada é inválida!!");
            EXPECT_TRUE(window->textBox()->hasFocus());
        }
    }
    EXPECT_EQ(rows(), QStringList());
}

TEST_F(TfrmJustTest, GoodTextIsStoredWithTheLinesMessageAndTheRowsReread)
{
    open();
    type("Vendas sazonais");
    QTest::keyClick(window->textBox(), Qt::Key_Return);
    QTest::keyClicks(window->textBox(), "no fim do ano");
    fechar();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(interaction.messages().size(), 0);
    // The line break from the Return key is stored as CR LF, and the last line gets a CR LF of its
    // own although none was typed. The message is the critique line without its " 077: " start.
    EXPECT_EQ(rows(), QStringList("077|Vendas sazonais\r\nno fim do ano\r\n|"
                                  "Pessoal ocupado sem salários. Favor retificar ou justificar."));
    // The query of dm is open and already counts the new row, though the test itself never opened
    // it.
    ASSERT_TRUE(dm->QryJust().isOpen());
    EXPECT_EQ(dm->QryJust().rowCount(), 1);
}

// The checks count a line break as the CR LF the store holds: two characters, none repeated thrice.
TEST_F(TfrmJustTest, LineBreaksAreJudgedAsTheyAreStored)
{
    struct Case {
        QString text, row;
    };
    // "a\nb" has three characters in the box but four when stored: a, CR, LF, b. The three line
    // breaks after "Ok." become CR LF CR LF CR LF, where no character follows itself, so the rule
    // against threefold repetition does not apply.
    const QList<Case> cases{
        {"a\nb", "077|a\r\nb\r\n|"},
        {"Ok.\n\n\nValor conferido", "077|Ok.\r\n\r\n\r\nValor conferido\r\n|"},
    };
    for (const Case& c : cases) {
        open();
        type(c.text);
        fechar();
        EXPECT_FALSE(window->isVisible()) << c.text.toStdString();
        EXPECT_TRUE(interaction.messages().isEmpty()) << c.text.toStdString();
        EXPECT_EQ(rows(), QStringList(c.row + "Pessoal ocupado sem salários. Favor retificar ou "
                                              "justificar."));
        // Each case inserts under code 077. If the row stayed, the next insert would fail, as it
        // does in FailedInsertKeepsTheTextForAnotherTry.
        ASSERT_TRUE(Justifications(dm->companyRecords()).remove(*CnpjRoot::parse(company), "077"));
    }
}

// The stored justification ends each line with CR LF within its 200 characters.
TEST_F(TfrmJustTest, TextBoxTakesWhatTheStoredJustificationHolds)
{
    open();
    QTest::keyClicks(window->textBox(), QString(205, u'x'));
    // One line of 198 characters plus its closing CR LF makes 200, so the last 7 of the 205 keys
    // are dropped.
    EXPECT_EQ(window->textBox()->toPlainText(), QString(198, u'x'));
    window->textBox()->clear();
    QTest::keyClicks(window->textBox(), QStringLiteral("a"));
    // Each round adds three stored characters, CR LF and b. After 65 rounds the stored form has 1
    // + 65 * 3 + 2 = 198 characters; one more Return brings it to 200 and the b after it no longer
    // fits. The 80 rounds therefore run well past the limit.
    for (int line = 0; line < 80; ++line) {
        QTest::keyClick(window->textBox(), Qt::Key_Return);
        QTest::keyClicks(window->textBox(), QStringLiteral("b"));
    }
    EXPECT_EQ(Justifications::storedForm(window->textBox()->toPlainText()).size(), 200);
}

TEST_F(TfrmJustTest, FailedInsertKeepsTheTextForAnotherTry)
{
    // A row with the same code makes the insert fail. The window is opened directly because
    // JustificationActions::justify would refuse the code before showing it.
    store("077", "Anterior");
    open();
    type("Motivo verdadeiro");
    fechar();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(interaction.last().text, "Erro de gravação na tabela InfJust");
    EXPECT_EQ(window->textBox()->toPlainText(), "Motivo verdadeiro");
}

TEST_F(TfrmJustTest, JustifyingTwiceIsRefused)
{
    // Registered before justify(), which shows the window modally and returns only once it is
    // closed. The handler types and closes from inside that call.
    whenModalShown([](QWidget* modal) {
        auto* window = qobject_cast<TfrmJust*>(modal);
        ASSERT_NE(window, nullptr);
        QTest::keyClicks(window->textBox(), "Motivo verdadeiro");
        QTest::mouseClick(window->closeButton(), Qt::LeftButton);
    });
    JustificationActions::justify(*dm, interaction, "2023", CnpjRoot::parse(company), "077", line);
    ASSERT_EQ(rows().size(), 1);
    EXPECT_EQ(interaction.messages().size(), 0);

    // No handler is registered this time: the row found for 077 must lead to the notice without a
    // window.
    JustificationActions::justify(*dm, interaction, "2023", CnpjRoot::parse(company), "077", line);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, "Aviso!");
    EXPECT_EQ(interaction.last().text, "Já existe Justificativa para o Erro: 077");
}

TEST_F(TfrmJustTest, ConfirmRunsTheCritiqueAgainUnlessTheInsertFails)
{
    const QString confirmable = " 004: Nome Fantasia em branco. Confirme ou Retifique.";
    // Answering No stores nothing and still returns true; false is kept for a failed insert.
    interaction.answerNo();
    EXPECT_TRUE(JustificationActions::confirm(*dm, interaction, "2023", CnpjRoot::parse(company),
                                              "004", confirmable));
    EXPECT_EQ(interaction.last().text, "Confirmação do erro: 004");
    EXPECT_EQ(rows(), QStringList());

    interaction.answerYes();
    EXPECT_TRUE(JustificationActions::confirm(*dm, interaction, "2023", CnpjRoot::parse(company),
                                              "004", confirmable));
    // The automatic text is stored as it is, without the closing CR LF that a text from the window
    // gets.
    EXPECT_EQ(rows(), QStringList("004|Confirmação automática do erro :004|"
                                  "Nome Fantasia em branco. Confirme ou Retifique."));

    // The row from the previous call is still there, so the same confirmation now fails on insert,
    // and the row count stays at 1.
    interaction.answerYes();
    EXPECT_FALSE(JustificationActions::confirm(*dm, interaction, "2023", CnpjRoot::parse(company),
                                               "004", confirmable));
    EXPECT_EQ(interaction.last().caption, "Erro!");
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(TfrmJustTest, EveryInputIsNamed)
{
    open();
    EXPECT_EQ(AccessibleNames::unnamedInputs(*window), QStringList());
}
