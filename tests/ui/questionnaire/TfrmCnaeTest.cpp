/*
 * Runs the CNAE search window as a user would and checks the rows it lists and the result and code
 * it hands back. consult() arms an action for the window about to open and then waits in the
 * window's own consult() until that action closes it, so the checks on listed rows sit inside the
 * lambdas and those on the outcome come after. The tests cover searching with the button, moving
 * by typing, picking with a double click, reopening, and a table that cannot be read.
 */
#include "ui/questionnaire/TfrmCnae.h"
#include "../../core/store/StoreFixture.h"
#include "../app/ModalDriver.h"
#include "AccessibleNames.h"
#include "QtPrinters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class TfrmCnaeTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        window = std::make_unique<TfrmCnae>(*dm, interaction);
    }

    void TearDown() override { window.reset(); }

    // Consults with `action` run on the shown window.
    TfrmCnae::Outcome consult(const std::function<void(TfrmCnae&)>& action)
    {
        // The action has to be armed before consult(), which does not return while the window is
        // open.
        whenModalShown([this, action](QWidget* modal) {
            EXPECT_EQ(modal, window.get());
            action(*window);
        });
        return window->consult();
    }

    static void consultFor(TfrmCnae& window, const QString& text)
    {
        window.textBox()->setText(text);
        QTest::mouseClick(window.consultButton(), Qt::LeftButton);
    }

    // The code is spread over two columns, four digits and then the last one: "4711" and "3" come
    // back as "47113".
    static QStringList codes(const TfrmCnae& window)
    {
        QStringList result;
        for (int row = 0; row < window.list()->rowCount(); ++row)
            result << window.list()->item(row, 0)->text() + window.list()->item(row, 1)->text();
        return result;
    }

    // Gives just the four digits of the first column. A row must be current: with none,
    // currentRow() is -1 and item() returns null.
    static QString currentCode(const TfrmCnae& window)
    {
        const int row = window.list()->currentRow();
        return window.list()->item(row, 0)->text();
    }

    std::unique_ptr<TfrmCnae> window;
};

} // namespace

TEST_F(TfrmCnaeTest, ConsultarSearchesCodesByDigitsAndDescriptionsByLetters)
{
    int total = 0;
    const TfrmCnae::Outcome outcome = consult([&total](TfrmCnae& w) {
        EXPECT_EQ(w.windowTitle(), u"Consulta a Classificação CNAE"_s);
        EXPECT_TRUE(w.textBox()->text().isEmpty());
        EXPECT_TRUE(w.textBox()->hasFocus());
        total = w.list()->rowCount();
        EXPECT_EQ(codes(w).value(0), u"01113"_s);

        consultFor(w, u" 4711 "_s);
        EXPECT_EQ(codes(w), QStringList{u"47113"_s});
        consultFor(w, u"47"_s);
        // The digits may stand anywhere in the first four places, so the check is contains() and
        // not startsWith(). The fifth digit is cut off because a match that needs it does not
        // count.
        for (const QString& code : codes(w))
            EXPECT_TRUE(code.left(4).contains(u"47"_s)) << code.toStdString();
        EXPECT_LT(codes(w).size(), total);

        // Upper case by Unicode rules on both sides: accented capitals find the stored text.
        consultFor(w, u"COMÉRCIO VAREJISTA DE CALÇADOS"_s);
        EXPECT_EQ(codes(w), QStringList{u"47822"_s});
        consultFor(w, u"criação de bovinos"_s);
        EXPECT_EQ(codes(w), QStringList{u"01512"_s});
        // Accents or none, on either side.
        consultFor(w, u"criacao de bovinos"_s);
        EXPECT_EQ(codes(w), QStringList{u"01512"_s});
        EXPECT_FALSE(w.noResultNote()->isVisible());
        // Wildcards and quotes are plain text; finding nothing is said.
        consultFor(w, u"%"_s);
        EXPECT_TRUE(codes(w).isEmpty());
        EXPECT_TRUE(w.noResultNote()->isVisible());
        EXPECT_EQ(w.noResultNote()->text(), u"Nenhum registro encontrado !"_s);
        consultFor(w, u"x' OR '1'='1"_s);
        EXPECT_TRUE(codes(w).isEmpty());
        consultFor(w, u"  "_s);
        // Blanks alone count as no search text: the full list is back and the note is gone.
        EXPECT_EQ(w.list()->rowCount(), total);
        EXPECT_FALSE(w.noResultNote()->isVisible());
        // Every button has its access key.
        for (const QPushButton* button : {w.okButton(), w.cancelButton(), w.consultButton()})
            EXPECT_TRUE(button->text().contains(u'&')) << button->text().toStdString();

        consultFor(w, u"calçados"_s);
        ASSERT_EQ(w.list()->rowCount(), 3);
        // The last of the three rows is picked, not the first, so the code returned shows that OK
        // takes the current row.
        w.list()->setCurrentCell(2, 2);
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.code, u"47822"_s);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(TfrmCnaeTest, TypingMovesToTheCodeAndEmptyTextReloads)
{
    const TfrmCnae::Outcome outcome = consult([](TfrmCnae& w) {
        const int total = w.list()->rowCount();
        QTest::keyClicks(w.textBox(), u"472"_s);
        EXPECT_EQ(currentCode(w), u"4721"_s);
        // Backspace leaves "47" and the 9 makes "479", so the current row moves on from 4721 to
        // 4790.
        QTest::keyClick(w.textBox(), Qt::Key_Backspace);
        QTest::keyClicks(w.textBox(), u"9"_s);
        EXPECT_EQ(currentCode(w), u"4790"_s);
        // The list is narrowed first, so that the full count after Delete can come only from a
        // reload without the button.
        consultFor(w, u"47"_s);
        w.textBox()->selectAll();
        QTest::keyClick(w.textBox(), Qt::Key_Delete);
        EXPECT_EQ(w.list()->rowCount(), total);
        QTest::keyClicks(w.textBox(), u"4530"_s);
        QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    });
    EXPECT_EQ(outcome.result, 2);
    // Cancelling gives result 2 but still hands over the current row: 4530 and its last digit 7.
    EXPECT_EQ(outcome.code, u"45307"_s);
}

TEST_F(TfrmCnaeTest, DoubleClickTakesTheRowAndTheWindowIsReloadedAtEachOpening)
{
    TfrmCnae::Outcome outcome = consult([](TfrmCnae& w) {
        consultFor(w, u"bebidas"_s);
        QTableWidget* list = w.list();
        ASSERT_GE(list->rowCount(), 2);
        const QPoint point = list->visualItemRect(list->item(1, 2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.code.size(), 5);

    int rows = 0;
    outcome = consult([&rows](TfrmCnae& w) {
        EXPECT_TRUE(w.textBox()->text().isEmpty());
        rows = w.list()->rowCount();
        w.reject();
    });
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.code, u"01113"_s);
    // The search for "bebidas" is forgotten: the long list is back, with its first row, 01113, as
    // the current one.
    EXPECT_GT(rows, 100);
}

TEST_F(TfrmCnaeTest, UnreadableTableEndsWithoutResult)
{
    // The store is a private copy.
    ASSERT_TRUE(dm->companyRecords().connection().exec(u"DROP TABLE CNAE"_s));
    // No action is armed, because the window must not open at all; the error message takes its
    // place.
    const TfrmCnae::Outcome outcome = window->consult();
    EXPECT_EQ(outcome.result, 0);
    EXPECT_TRUE(outcome.code.isEmpty());
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, u"Erro!"_s);
    EXPECT_EQ(interaction.last().text, u"Erro na Abertura da tabela CNAE"_s);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(TfrmCnaeTest, EveryInputIsNamed)
{
    EXPECT_EQ(AccessibleNames::unnamedInputs(*window), QStringList());
}
