/*
 * Tests the lookup that compares a typed activity description with a set of rules and, where one
 * applies, has the user pick an official description and code in a dialog. Each test gets a
 * temporary folder with small rule, description and synonym files, and may remove some of them to
 * see how their absence is reported. Tests of the whole check go through a helper that answers the
 * modal dialog from a timer, while tests of the dialog alone create it directly and show it
 * without blocking. In both, the introduction has to be dismissed with the search button before
 * most controls can be used.
 */
#include "AccessibleNames.h"
#include "QtPrinters.h"
#include "ScriptedInteraction.h"
#include "StoreTextFiles.h"
#include "core/questionnaire/StoreTextFile.h"
#include "ui/questionnaire/TPesqCNAE.h"
#include "ui/questionnaire/TfrmPesqCNAEDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Compared character by character, so the mixture of a bare line feed and a carriage return with
// line feed matters.
const QString confirmationText =
    u"Confirmação de saida\nNenhuma descrição foi selecionada.\r\ndeseja retornar assim mesmo?"_s;

class PesqCnaeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files are written before any lookup is created. The line starting with "//" is a
        // remark, and the others have the text of a rule before the semicolon.
        ASSERT_TRUE(
            writeStoreTextFile(folder(), u"SrcReg.dat"_s,
                               {u"// regras de teste"_s, u"comércio varejista;termo genérico"_s,
                                u"armazenamento;teste"_s, u"vestuário;teste"_s}));
        // A line starts with the code and its check digit, followed by a space and the
        // description. The order of the lines is also the order in which the tests expect the
        // results.
        ASSERT_TRUE(writeStoreTextFile(
            folder(), u"SrcCNAE.dat"_s,
            {u"4642-7 Comércio atacadista de artigos do vestuário e acessórios"_s,
             u"4711-3 Comércio varejista de mercadorias em geral - hipermercados e supermercados"_s,
             u"4781-4 Comércio varejista de artigos do vestuário e acessórios"_s,
             u"4789-0 Comércio varejista de roupas usadas"_s, u"5211-7 Armazenamento"_s}));
        // Words on one line are synonyms of each other. "vestuario" stands here without its accent
        // and still finds "vestuário" in the descriptions.
        ASSERT_TRUE(writeStoreTextFile(folder(), u"SrcSIN.dat"_s,
                                       {u"varejo varejista loja"_s, u"roupa roupas vestuario"_s}));
    }

    QString folder() const { return m_dir.path(); }
    void remove(const QString& name) { QFile::remove(QDir(folder()).filePath(name)); }

    // Runs the check; `onDialog` answers the dialog if one is shown, and a
    // dialog shown without it fails the test.
    int check(TPesqCNAE& pesq, const QString& description,
              const std::function<void(TfrmPesqCNAEDlg*)>& onDialog = {})
    {
        bool shown = false;
        // Lives only as long as the check, so it never meets a later dialog.
        QTimer watcher;
        // pesq.check() blocks while its dialog is open, so the dialog can be answered only from
        // within its event loop. An interval of 0 makes the timer fire whenever that loop has
        // nothing else to do.
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TfrmPesqCNAEDlg*>(QApplication::activeModalWidget());
            // No lookup dialog is open yet, so the timer stays on and tries again.
            if (!dialog)
                return;
            // Stopped before the answer is given, because clicks in the handler may process events
            // and would otherwise bring the timer back in for the same dialog.
            watcher.stop();
            shown = true;
            if (onDialog) {
                onDialog(dialog);
            } else {
                ADD_FAILURE() << "unexpected dialog";
                // The dialog has to be closed even though the test has already failed, or the
                // check would never return.
                dialog->done(TfrmPesqCNAEDlg::Cancelled);
            }
        });
        watcher.start();
        const int result = pesq.check(description);
        // Works both ways: an expected dialog that did not appear fails as well as an unexpected
        // one.
        EXPECT_EQ(shown, bool(onDialog));
        return result;
    }

    // Leaves the introduction, which enables the list, the fields and the buttons. Being static,
    // it can be called from dialog handlers that capture nothing.
    static void pressSearch(TfrmPesqCNAEDlg* dialog)
    {
        QTest::mouseClick(dialog->searchButton(), Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    ScriptedInteraction interaction;
};

// Reads the first column from top to bottom, so comparisons made with it check the order of the
// rows as well as their content.
QStringList listedCodes(const TfrmPesqCNAEDlg& dialog)
{
    QStringList codes;
    for (int row = 0; row < dialog.list()->rowCount(); ++row)
        codes << dialog.list()->item(row, 0)->text();
    return codes;
}

} // namespace

TEST_F(PesqCnaeTest, DescriptionNoRuleCoversPasses)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    EXPECT_TRUE(pesq.ruleFileError().isEmpty());
    // The rule "comércio varejista" is contained in this text but does not apply to it: the added
    // "de calçados" makes the description specific enough to pass.
    EXPECT_EQ(check(pesq, u"Comércio varejista de calçados"_s), TPesqCNAE::NothingToDo);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PesqCnaeTest, NearlyIdenticalFirstDescriptionPassesWithoutDialog)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    // A rule does exist for this word, but the search finds "Armazenamento", which differs only in
    // its capitals, so there is nothing to ask the user.
    EXPECT_EQ(check(pesq, u"ARMAZENAMENTO"_s), TPesqCNAE::NothingToDo);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PesqCnaeTest, ChosenRowGivesDescriptionCodeAndCheckDigit)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    const int result = check(pesq, u"Comércio varejista"_s, [](TfrmPesqCNAEDlg* dialog) {
        // "varejista" took its synonym group; "comercio" is searched anywhere.
        EXPECT_EQ(listedCodes(*dialog), (QStringList{u"4711-3"_s, u"4781-4"_s, u"4789-0"_s}));
        EXPECT_EQ(dialog->modeChoice()->currentText(), u"Qualquer lugar"_s);
        EXPECT_EQ(dialog->textBox()->text(), u"Comércio varejista"_s);
        EXPECT_FALSE(dialog->introductionPanel()->isHidden());
        // The results are already listed behind the introduction, but nothing can be chosen until
        // it has been dismissed.
        EXPECT_FALSE(dialog->okButton()->isEnabled());
        EXPECT_FALSE(dialog->list()->isEnabled());
        pressSearch(dialog);
        EXPECT_TRUE(dialog->introductionPanel()->isHidden());
        EXPECT_TRUE(dialog->okButton()->isEnabled());
        EXPECT_TRUE(dialog->list()->isEnabled());
        // Selects the second row, 4781-4. The code comes back in two parts, "4781" and the check
        // digit "4", and the description without either.
        dialog->list()->setCurrentCell(1, 1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(result, TPesqCNAE::Chosen);
    EXPECT_EQ(pesq.description(), u"Comércio varejista de artigos do vestuário e acessórios"_s);
    EXPECT_EQ(pesq.cnae(), u"4781"_s);
    EXPECT_EQ(pesq.dvCnae(), u"4"_s);
}

TEST_F(PesqCnaeTest, DoubleClickChoosesTheRow)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    const int result = check(pesq, u"vestuário"_s, [](TfrmPesqCNAEDlg* dialog) {
        pressSearch(dialog);
        QTableWidget* list = dialog->list();
        // Rows 4642-7 and 4781-4 contain the word itself; 4789-0 speaks of "roupas" and is found
        // through the synonyms. It is the last row, the one chosen below.
        ASSERT_EQ(list->rowCount(), 3);
        // The rectangle is in the coordinates of the viewport, which is also the widget that has
        // to receive the clicks.
        const QPoint point = list->visualItemRect(list->item(2, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
    });
    EXPECT_EQ(result, TPesqCNAE::Chosen);
    EXPECT_EQ(pesq.cnae(), u"4789"_s);
    EXPECT_EQ(pesq.dvCnae(), u"0"_s);
}

TEST_F(PesqCnaeTest, CancelAsksAndOnlyYesLeaves)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    // The answers are used up in this order: No for the cancel button, then Yes for the close box.
    // They must be in place before the check, which does not return until the dialog is closed.
    interaction.answerNo();
    interaction.answerYes();
    const int result = check(pesq, u"Comércio varejista"_s, [this](TfrmPesqCNAEDlg* dialog) {
        pressSearch(dialog);
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        // The No keeps the dialog open.
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(interaction.messages().size(), 1);
        EXPECT_EQ(interaction.last().caption, u"Confirmação"_s);
        EXPECT_EQ(interaction.last().icon, u"question"_s);
        EXPECT_EQ(interaction.last().text, confirmationText);
        // The close box asks the same.
        dialog->close();
    });
    // A cancelled lookup still fills in a code, here that of the first row, so a caller has to go
    // by the result and not by whether a code is present.
    EXPECT_EQ(result, TPesqCNAE::Cancelled);
    EXPECT_EQ(interaction.messages().size(), 2);
    EXPECT_EQ(interaction.pendingAnswers(), 0);
    // The current row when it closed.
    EXPECT_EQ(pesq.cnae(), u"4711"_s);
}

TEST_F(PesqCnaeTest, BackLeavesWithoutAsking)
{
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    const int result = check(pesq, u"Comércio varejista"_s, [](TfrmPesqCNAEDlg* dialog) {
        // Works while the introduction is still showing, so the search button is not pressed
        // first.
        QTest::mouseClick(dialog->backButton(), Qt::LeftButton);
    });
    EXPECT_EQ(result, TPesqCNAE::Cancelled);
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PesqCnaeTest, MissingFiles)
{
    // Removed before the lookup is created, so that it does not find the file at any point.
    remove(u"SrcSIN.dat"_s);
    TPesqCNAE pesq(folder(), u"Pesquisa"_s, interaction, nullptr);
    // No handler is passed, so the helper also makes sure that no dialog opens when the synonyms
    // are missing.
    EXPECT_EQ(check(pesq, u"Comércio varejista"_s), TPesqCNAE::Incomplete);
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.last().caption, u"Erro!"_s);
    EXPECT_EQ(interaction.last().text, missingStoreFileMessage(folder(), u"SrcSIN.dat"_s));
    // The message names the file by its full path in the platform's own notation, so the path
    // begins with the root folder.
    EXPECT_TRUE(interaction.last().text.startsWith(u"Arquivo inexistente: \r\n"_s +
                                                   QDir::toNativeSeparators(QDir::rootPath())));
    EXPECT_TRUE(pesq.description().isEmpty());

    remove(u"SrcReg.dat"_s);
    TPesqCNAE noRules(folder(), u"Pesquisa"_s, interaction, nullptr);
    // Missing rules are reported through this method as soon as the lookup exists, before any
    // check is run.
    EXPECT_EQ(noRules.ruleFileError(),
              u"Arquivo inexistente: \r\n"_s +
                  QDir::toNativeSeparators(QDir(folder()).filePath(u"SrcReg.dat"_s)));
}

TEST_F(PesqCnaeTest, LaterSearchesLeaveSynonymsAndFollowTheControls)
{
    TfrmPesqCNAEDlg dialog(folder(), u"Pesquisa"_s, interaction);
    dialog.setMode(CnaeSearch::Mode::Anywhere);
    dialog.setSearchText(u"roupa"_s);
    // This first search takes in the synonyms and may run before the dialog is shown. Searches
    // started later with the filter button leave them out.
    dialog.runSearch();
    const QString synonymHint =
        u"   Esta pesquisa contém sinônimos (para pesquisar as CNAEs sem os sinônimos clique em \"Filtrar\")"_s;
    EXPECT_EQ(dialog.hintLine()->text(), synonymHint);
    // "roupa" itself occurs only in 4789-0, within "roupas"; the other two are found through
    // "vestuario" in the same synonym group.
    EXPECT_EQ(listedCodes(dialog), (QStringList{u"4642-7"_s, u"4781-4"_s, u"4789-0"_s}));

    dialog.show();
    // The checks of isVisible() below need a dialog that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.filterButton()->isEnabled());
    pressSearch(&dialog);
    EXPECT_EQ(dialog.rowCountLabel()->text(), u"3"_s);

    QTest::mouseClick(dialog.filterButton(), Qt::LeftButton);
    // Without synonyms the three rows shrink to the one whose text contains "roupa".
    EXPECT_EQ(listedCodes(dialog), QStringList{u"4789-0"_s});
    EXPECT_EQ(dialog.hintLine()->text(), u"Qualquer lugar"_s);
    EXPECT_EQ(dialog.rowCountLabel()->text(), u"1"_s);

    // "roupas" is not the whole word "roupa", so the last row goes too and the panel with hints
    // takes the place of the list.
    dialog.modeChoice()->setCurrentIndex(int(CnaeSearch::Mode::WholeWord));
    QTest::mouseClick(dialog.filterButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.hintLine()->text(), u"Palavra Completa"_s);
    EXPECT_TRUE(dialog.list()->isHidden());
    EXPECT_TRUE(dialog.noResultPanel()->isVisible());
    EXPECT_TRUE(
        dialog.noResultPanel()->text().startsWith(u"Nenhum registro encontrado !\n\nDicas:\n"_s));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(dialog.rowCountLabel()->text(), u"0"_s);

    // The code field takes a masked code and starts empty.
    dialog.fieldChoice()->setCurrentIndex(int(CnaeSearch::Field::Code));
    // The dash belongs to the mask and stays when no digit has been entered, so an empty code
    // field reads "-" and not an empty string.
    EXPECT_EQ(dialog.textBox()->inputMask(), u"0000-0"_s);
    EXPECT_EQ(dialog.textBox()->text(), u"-"_s);
    dialog.textBox()->setFocus();
    // The cursor skips the dash, so five digits typed in a row become "4781-3".
    QTest::keyClicks(dialog.textBox(), u"47813"_s);
    EXPECT_EQ(dialog.textBox()->text(), u"4781-3"_s);
    // Removes the wrong check digit 3; with the 4 typed next the code is 4781-4, and Return starts
    // the search.
    QTest::keyClick(dialog.textBox(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.textBox(), u"4"_s);
    QTest::keyClick(dialog.textBox(), Qt::Key_Return);
    EXPECT_EQ(listedCodes(dialog), QStringList{u"4781-4"_s});
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // Going back to descriptions has to drop both the mask and the typed code, since the mask
    // would accept no letters.
    dialog.fieldChoice()->setCurrentIndex(int(CnaeSearch::Field::Description));
    EXPECT_TRUE(dialog.textBox()->inputMask().isEmpty());
    EXPECT_TRUE(dialog.textBox()->text().isEmpty());
}

TEST_F(PesqCnaeTest, UnreadableDescriptionListIsToldInTheNoResultPanel)
{
    remove(u"SrcCNAE.dat"_s);
    TfrmPesqCNAEDlg dialog(folder(), u"Pesquisa"_s, interaction);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.noResultPanel()->isVisible());
    // Without the list there is nothing to search, and the panel for empty results gives the
    // reason with the path of the file. No message box appears, unlike the check with missing
    // synonyms.
    EXPECT_EQ(dialog.noResultPanel()->text(),
              u"Não foi possível ler a lista de descrições CNAE ("_s +
                  storeTextFilePath(folder(), u"SrcCNAE.dat"_s) + u')');
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST_F(PesqCnaeTest, IntroductionPanel)
{
    // The neighbouring literals are joined into one string, so the spaces at their ends are part
    // of the text.
    const QString introduction =
        u"Descrever a atividade da empresa de forma mais detalhada possível . Evite termos genéricos como por exemplo:\n\n"_s
        u"comércio, comércio varejista , comércio atacadista, revenda, distribuidora, comércio de máquinas, comércio em geral, "_s
        u"comércio de produtos, cooperativa agrícola, importadora, exportadora, comércio varejista de mercadorias não "_s
        u"especificadas, representação comercial, comércio e serviços prestados, venda por catálogo, comércio de outros "_s
        u"produtos, etc.\n\nA descrição deve possibilitar a identificação mais precisa da atividade que a empresa desenvolve."_s;
    // The title decides the height of the introduction: with "Comércio" in it the panel fills the
    // whole dialog, otherwise it does not.
    for (const QString& title : {u"Pesquisa Anual de Comércio"_s, u"Pesquisa Anual"_s}) {
        TfrmPesqCNAEDlg dialog(folder(), title, interaction);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), u"Pesquisa de CNAE"_s);
        EXPECT_EQ(dialog.introductionText()->toPlainText(), introduction);
        EXPECT_TRUE(dialog.introductionText()->isReadOnly());
        // Two conditions are compared with each other, so one line covers both titles.
        EXPECT_EQ(dialog.introductionPanel()->height() == dialog.height(),
                  title.contains(u"Comércio"_s))
            << title.toStdString();
        // The casts are needed because the list must have a single element type and the controls
        // are of different classes.
        for (QWidget* control :
             {static_cast<QWidget*>(dialog.cancelButton()), static_cast<QWidget*>(dialog.textBox()),
              static_cast<QWidget*>(dialog.fieldChoice()),
              static_cast<QWidget*>(dialog.filterButton())})
            EXPECT_FALSE(control->isEnabled());
        pressSearch(&dialog);
        EXPECT_TRUE(dialog.cancelButton()->isEnabled());
        EXPECT_TRUE(dialog.introductionPanel()->isHidden());
    }
}

TEST_F(PesqCnaeTest, EveryInputOfTheLookupIsNamed)
{
    TfrmPesqCNAEDlg dialog(folder(), u"Pesquisa"_s, interaction);
    // Comparing with an empty list instead of checking a count lets a failure show which inputs
    // have no name.
    EXPECT_EQ(AccessibleNames::unnamedInputs(dialog), QStringList());
}
