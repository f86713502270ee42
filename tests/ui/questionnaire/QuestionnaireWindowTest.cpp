/*
 * Tests the questionnaire window as a whole: its outline, headings, chapter texts and layout, and
 * what reaches the store when a chapter or the questionnaire is closed. A test opens a chapter,
 * types or clicks in it, and then checks the form, the stored row and the messages that the
 * interaction object recorded. Several tests walk the whole outline, so a new line or variable in
 * the catalogue is covered without a change here. Answers to questions are queued before the
 * action that asks them, since the question is put and answered inside that call.
 */
#include "QuestionnaireWindowFixture.h"

#include "core/questionnaire/ChapterNotes.h"
#include "ui/critique/TmdicJust.h"
#include "ui/questionnaire/ChapterTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

using Window = QuestionnaireWindowFixture;

namespace
{

// The search goes through nested widgets and includes hidden labels, so finding a text here proves
// that it is on the page, not that it can be seen.
QStringList labelTexts(const QWidget* page)
{
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST_F(Window, OpensOnTheInstructionsWithTheCompanyHeadingAndTheOpenCommands)
{
    EXPECT_EQ(form->currentPosition(), 1);
    EXPECT_EQ(form->currentPage()->objectName(), QStringLiteral("pnlInstrucoes"));
    EXPECT_EQ(form->cnpjCaption(), QStringLiteral("CNPJ Raiz: 11.222.333/0001-") +
                                       Cnpj::checkDigits(root + QStringLiteral("0001")));
    EXPECT_EQ(form->nameCaption(), QStringLiteral("Razão: ") + companyName);
    EXPECT_EQ(window->currentCompany(), CnpjRoot::parse(root));

    int lines = 0;
    // The iterator walks the whole tree, so the 27 counts group lines and the chapters below them
    // alike. Lines with children must be expanded, or the user would not see those chapters at
    // first.
    for (QTreeWidgetItemIterator it(form->outline()); *it; ++it) {
        ++lines;
        if ((*it)->childCount()) {
            EXPECT_TRUE((*it)->isExpanded());
        }
    }
    EXPECT_EQ(lines, 27);

    // With a company open, the commands that work on it are on, and those that register, open,
    // copy, restore or repair are off. Closing swaps the two states, as the closing test checks
    // for one command of each kind.
    for (Command open :
         {Command::FecharCnpj, Command::VerificarPendencias, Command::QuestionarioPreenchido})
        EXPECT_TRUE(window->isCommandEnabled(open, TFrmQovInfC::Place::Menu));
    for (Command closed :
         {Command::CadastrarCnpj, Command::AbrirCnpj, Command::CopiaSeguranca,
          Command::RestaurarDados, Command::RepararBanco, Command::QuestionarioBranco})
        EXPECT_FALSE(window->isCommandEnabled(closed, TFrmQovInfC::Place::Menu));
}

TEST_F(Window, EveryChapterShowsItsFieldsBoundUnderTheirControlNames)
{
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        // Lines without a chapter code have no chapter form, so there are no fields to look for.
        if (line.chapterCode.isEmpty())
            continue;
        form->selectPosition(line.position);
        ChapterForm* chapter = form->currentChapter();
        ASSERT_NE(chapter, nullptr) << line.chapterCode.toStdString();
        EXPECT_EQ(chapter->objectName(), line.form);
        for (const CatalogueVariable* variable : VariableCatalogue::variablesAt(line.position)) {
            QWidget* control = chapter->findControl(variable->controlName);
            ASSERT_NE(control, nullptr) << variable->controlName.toStdString();
            // Registration fields also wait for what they depend on (the place, the suffix).
            // Totals are read only, readable in full; other untyped fields are disabled.
            if (auto* edit = qobject_cast<QLineEdit*>(control);
                edit && !variable->typed && variable->kind != VariableKind::Text) {
                EXPECT_TRUE(edit->isReadOnly() && edit->isEnabled())
                    << variable->controlName.toStdString();
            } else if (!variable->typed || line.table != QStringLiteral("InfCadc")) {
                // A typed control outside InfCadc must be enabled, and an untyped one that is a
                // text or not a line edit must be disabled. Typed registration fields reach
                // neither branch.
                EXPECT_EQ(control->isEnabled(), variable->typed)
                    << variable->controlName.toStdString();
            }
        }
    }
}

// Every chapter fits the chapter area of a 1024x768 screen, the registration
// chapters with the most they show: the neighbourhood list beside its free text.
TEST_F(Window, NoChapterIsWiderThanTheChapterAreaAt1024By768)
{
    DataSet& cad = dm->QryCad();
    // The names are built from stem and suffix: SGLUF gives SGLUFEMP for the head office and
    // SGLUFUC for the collection unit. The neighbourhood is one the district's list lacks, which
    // makes the free text show beside the list.
    for (const QString& suffix : {QStringLiteral("EMP"), QStringLiteral("UC")}) {
        for (const auto& [field, text] : QList<std::pair<QString, QString>>{
                 {QStringLiteral("SGLUF"), QStringLiteral("SP")},
                 {QStringLiteral("CODUF"), QStringLiteral("35")},
                 {QStringLiteral("NMUN"), QStringLiteral("Sao Paulo")},
                 {QStringLiteral("CODMUN"), QStringLiteral("50308")},
                 {QStringLiteral("NDISTR"), QStringLiteral("Bela Vista")},
                 {QStringLiteral("CODDISTR"), QStringLiteral("08")},
                 {QStringLiteral("BAIRRO"), QStringLiteral("VILA QUE A LISTA NAO TEM")}})
            cad.setValue(field + suffix, text);
    }
    // A suffix other than the head office's 0001 gives the collection unit a place of its own.
    cad.setValue(QStringLiteral("UCALT"), QStringLiteral("0002"));
    // Saved before the walk, because the chapters are built from the stored row.
    ASSERT_TRUE(dm->savePending(cad));

    window->resize(1024, 768);
    QApplication::processEvents();
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("sbCapitulo"));
    ASSERT_NE(scroll, nullptr);
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        form->selectPosition(line.position);
        QApplication::processEvents();
        if (line.chapterCode == QStringLiteral("03A") ||
            line.chapterCode == QStringLiteral("03B")) {
            // Proves that the prepared row took effect. Without this the width check could pass on
            // a form that shows less than it can.
            EXPECT_TRUE(form->currentPage()
                            ->findChild<QWidget*>(QStringLiteral("lblNomeBairro"))
                            ->isVisible());
        }
        // The page's smallest width is compared with the visible part of the scroll area; one
        // pixel more and the chapter would need sideways scrolling.
        EXPECT_LE(scroll->widget()->minimumSizeHint().width(), scroll->viewport()->width())
            << line.text.toStdString();
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << line.text.toStdString();
    }
}

TEST_F(Window, TheCodesTheRegionalNoteNamesStandBesideTheirTotals)
{
    openChapter(QStringLiteral("021"));
    const QStringList texts = labelTexts(form->currentPage());
    // The list's contains compares whole texts, so a label that merely has 150 somewhere in it
    // does not count.
    EXPECT_TRUE(texts.contains(QStringLiteral("150")));
    EXPECT_TRUE(texts.contains(QStringLiteral("178")));
}

TEST_F(Window, TheHeadingFollowsTheCompanysNameAsSoonAsItIsLeft)
{
    openChapter(QStringLiteral("03A"));
    QLineEdit* name = field(QStringLiteral("dbc03aRAZAO"));
    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Loja Nova"));
    // While the name is being typed the heading still shows the old one; it changes when Tab
    // leaves the field and the value goes to the row.
    EXPECT_EQ(form->nameCaption(), QStringLiteral("Razão: ") + companyName);
    QTest::keyClick(name, Qt::Key_Tab);
    QApplication::processEvents();
    const QString stored = dm->QryCad().text(QStringLiteral("RAZAO"));
    // Letter case is left open, as the field may change it. The heading is then compared with the
    // text the row really holds.
    EXPECT_TRUE(stored.startsWith(QStringLiteral("Loja Nova"), Qt::CaseInsensitive));
    EXPECT_EQ(form->nameCaption(), QStringLiteral("Razão: ") + stored);
}

TEST_F(Window, AChapterOpensOnItsFirstFieldAndTheHeadOfficeOnItsName)
{
    openChapter(QStringLiteral("03A"));
    // In chapter 03A the focus goes to the company's name, although the chapter also has the
    // suffix field.
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("dbc03aRAZAO")));
    openChapter(QStringLiteral("005"));
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("dbc005V0001")));
}

TEST_F(Window, LabelsFollowTheSurveyYear)
{
    // The dates are whole label texts written out here, for the earlier year and the survey year,
    // so they have to be changed together with the year the program is set to.
    EXPECT_TRUE(
        labelTexts(openChapter(QStringLiteral("011"))).contains(QStringLiteral("Em 31/12/2022")));
    EXPECT_TRUE(labelTexts(form->currentPage()).contains(QStringLiteral("Em 31/12/2023")));
    EXPECT_TRUE(
        labelTexts(openChapter(QStringLiteral("006"))).contains(QStringLiteral("Ano de 2022")));
    EXPECT_TRUE(
        labelTexts(openChapter(QStringLiteral("005"))).contains(QStringLiteral("Ano de 2023")));
    EXPECT_TRUE(labelTexts(openChapter(QStringLiteral("021")))
                    .contains(QStringLiteral("Pessoal Ocupado em 31/12/2023")));
    // This heading breaks its line with \n\r, in that order, and has a blank before it. The
    // comparison is exact, so both must stay.
    EXPECT_TRUE(labelTexts(openChapter(QStringLiteral("19B")))
                    .contains(QStringLiteral("Valor em Reais \n\r2022")));
}

TEST_F(Window, SwitchingChaptersSavesTheRowAndReopeningRebuildsItFromTheStore)
{
    openChapter(QStringLiteral("005"));
    type(field(QStringLiteral("dbc005V0001")), QStringLiteral("12"));
    // Typing alone writes nothing to the store; the value waits in the row until the chapter is
    // closed.
    EXPECT_TRUE(stored(QStringLiteral("InfEmpc"), QStringLiteral("V0001")).isNull());

    // A click on a group line closes and saves the chapter.
    QTreeWidgetItem* group = form->outline()->topLevelItem(1);
    QTest::mouseClick(form->outline()->viewport(), Qt::LeftButton, {},
                      form->outline()->visualItemRect(group).center());
    QApplication::processEvents();
    EXPECT_EQ(form->currentPage()->objectName(), QStringLiteral("pnlInstrucoes"));
    EXPECT_EQ(stored(QStringLiteral("InfEmpc"), QStringLiteral("V0001")).toDouble(), 12.0);
    // After the save the row is open for editing again, ready for the fields of the next chapter.
    EXPECT_TRUE(dm->QryEmp().isEditing());

    openChapter(QStringLiteral("005"));
    EXPECT_EQ(field(QStringLiteral("dbc005V0001"))->text(), QStringLiteral("12"));
}

TEST_F(Window, ClickingTheOpenChapterReopensItSaved)
{
    ChapterForm* first = openChapter(QStringLiteral("007"));
    const QString control =
        VariableCatalogue::chapterVariables(QStringLiteral("007")).first()->controlName;
    type(field(control), QStringLiteral("5"));
    // A guarded pointer shows that the old form was destroyed. Comparing raw addresses would not
    // do, since the new form could be given the address of the old one.
    const QPointer<ChapterForm> before(first);
    // The outline's current line is the open chapter itself, so the click changes no selection and
    // must still close and rebuild the form.
    QTreeWidgetItem* line = form->outline()->currentItem();
    QTest::mouseClick(form->outline()->viewport(), Qt::LeftButton, {},
                      form->outline()->visualItemRect(line).center());
    QApplication::processEvents();
    EXPECT_TRUE(before.isNull());
    EXPECT_NE(form->currentChapter(), nullptr);
    EXPECT_EQ(field(control)->text(), QStringLiteral("5"));
    EXPECT_EQ(stored(QStringLiteral("InfEmpc"),
                     VariableCatalogue::chapterVariables(QStringLiteral("007")).first()->name)
                  .toDouble(),
              5.0);
}

TEST_F(Window, TheLockKeepsTheOutlineAndTheMenusOffUntilUnlocked)
{
    openChapter(QStringLiteral("005"));
    // The lock is posted, not applied at once, so the event loop has to run before its effect can
    // be seen. The same holds for the unlock below.
    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Lock);
    QApplication::processEvents();
    EXPECT_FALSE(form->outline()->isEnabled());
    EXPECT_FALSE(window->toolBar()->isEnabled());

    QTreeWidgetItem* other = form->outline()->topLevelItem(2);
    // A click on the disabled outline must do nothing: chapter 005 is still the open one
    // afterwards.
    QTest::mouseClick(form->outline()->viewport(), Qt::LeftButton, {},
                      form->outline()->visualItemRect(other).center());
    QApplication::processEvents();
    EXPECT_EQ(form->currentChapter()->objectName(), QStringLiteral("TmdicEmp005"));

    TFrmQovInfC::postPendingOperationLock(window.get(), TFrmQovInfC::Unlock);
    QApplication::processEvents();
    EXPECT_TRUE(form->outline()->isEnabled());
}

TEST_F(Window, LocatingAFieldIgnoresLetterCaseAndReportsAnUnknownOne)
{
    openChapter(QStringLiteral("005"));
    // The name is given in mixed case on purpose. Success puts the focus in the field and shows no
    // box.
    EXPECT_TRUE(form->locateField(QStringLiteral("DBC005v0002"), QStringLiteral("077")));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field(QStringLiteral("dbc005V0002")));
    EXPECT_TRUE(interaction.messages().isEmpty());

    // For a name that is not on the form the result is false, and one message carries both the
    // error code and the name as it was given.
    EXPECT_FALSE(form->locateField(QStringLiteral("dbc005V9999"), QStringLiteral("077")));
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.messages()[0].caption, QStringLiteral("Erro!"));
    EXPECT_EQ(interaction.messages()[0].text,
              QStringLiteral("Erro: 077 -  Variável: dbc005V9999 não encontrada!"));
}

TEST_F(Window, RegionalizationHelpShowsWhenTheUserOpensTheChapterOnly)
{
    // The lengths guard the help texts themselves: an empty or cut text would otherwise compare
    // equal to itself further down.
    ASSERT_EQ(ChapterTexts::helpBox(QStringLiteral("021")).size(), 235);
    ASSERT_EQ(ChapterTexts::helpBox(QStringLiteral("022")).size(), 744);

    // Chapters opened by the program or from an error stay silent; the box belongs to a chapter
    // the user opens.
    openChapter(QStringLiteral("022"), TmcForm::Opening::Error);
    openChapter(QStringLiteral("021"), TmcForm::Opening::Program);
    EXPECT_TRUE(interaction.messages().isEmpty());

    QTreeWidgetItem* line = nullptr;
    for (QTreeWidgetItemIterator it(form->outline()); *it; ++it) {
        // The number in the outline is not the chapter code: the line that starts with 21 opens
        // code 022, whose help is expected below.
        if ((*it)->text(0).startsWith(QStringLiteral("21 - ")))
            line = *it;
    }
    ASSERT_NE(line, nullptr);
    // The line must be inside the viewport, or the click at its rectangle would miss it.
    form->outline()->scrollToItem(line);
    QTest::mouseClick(form->outline()->viewport(), Qt::LeftButton, {},
                      form->outline()->visualItemRect(line).center());
    QApplication::processEvents();
    ASSERT_EQ(interaction.messages().size(), 1);
    EXPECT_EQ(interaction.messages()[0].caption, QStringLiteral("Informação!"));
    EXPECT_EQ(interaction.messages()[0].text, ChapterTexts::helpBox(QStringLiteral("022")));
}

TEST_F(Window, ClosingStoresTheErrorMarkByTheCritiqueAndTheMachine)
{
    openChapter(QStringLiteral("005"));
    type(field(QStringLiteral("dbc005V0001")), QStringLiteral("3"));
    // The field is not left first, so closing itself has to take over the 3 that is still being
    // typed.
    ASSERT_TRUE(QuestionnaireWindow::close(*window));
    QApplication::processEvents();

    EXPECT_EQ(QuestionnaireWindow::current(*window), nullptr);
    // With a single value filled in, the questionnaire gets the mark E on closing.
    EXPECT_EQ(stored(QStringLiteral("InfCadc"), QStringLiteral("MARCAERRO")).toString(),
              QStringLiteral("E"));
    EXPECT_EQ(stored(QStringLiteral("InfCadc"), QStringLiteral("NOMEMAQ")).toString(),
              window->machineIdentity());
    EXPECT_EQ(stored(QStringLiteral("InfEmpc"), QStringLiteral("V0001")).toDouble(), 3.0);
    // Closing also frees the main window: no current company, the commands for a closed state back
    // on and the error panel hidden.
    EXPECT_FALSE(window->currentCompany().has_value());
    EXPECT_FALSE(window->isCommandEnabled(Command::FecharCnpj, TFrmQovInfC::Place::Menu));
    EXPECT_TRUE(window->isCommandEnabled(Command::CadastrarCnpj, TFrmQovInfC::Place::Menu));
    EXPECT_FALSE(window->errorPanel()->isVisible());
}

TEST_F(Window, AnEmptiedJustificationKeepsTheQuestionnaireOpenUntilItsDeletionIsAccepted)
{
    addJustification(root, QStringLiteral("077"));
    // Position 27 holds the justifications, which the cast below confirms.
    form->selectPosition(27);
    auto* chapter = qobject_cast<TmdicJust*>(form->currentPage());
    ASSERT_NE(chapter, nullptr);
    ASSERT_EQ(chapter->currentCode(), QStringLiteral("077"));
    // Typing an empty text sends no keys; the call just gives the box the focus.
    type(chapter->textBox(), QString());
    chapter->textBox()->selectAll();
    QTest::keyClick(chapter->textBox(), Qt::Key_Delete);

    // Queued before the close, which asks its question before it returns.
    interaction.answerNo();
    EXPECT_FALSE(QuestionnaireWindow::close(*window));
    EXPECT_NE(QuestionnaireWindow::current(*window), nullptr);
    // A refused close stops before it stores the machine's name, so the field is still null.
    EXPECT_TRUE(stored(QStringLiteral("InfCadc"), QStringLiteral("NOMEMAQ")).isNull());
    EXPECT_EQ(interaction.texts(),
              QStringList{QStringLiteral("Confirma a exclusão da justificativa 077?")});

    // Nor can the user leave it for another chapter.
    interaction.answerNo();
    form->selectPosition(VariableCatalogue::outlinePositionOf(QStringLiteral("005")),
                         TmcForm::Opening::User);
    EXPECT_EQ(form->currentPosition(), 27);

    interaction.answerYes();
    EXPECT_TRUE(QuestionnaireWindow::close(*window));
    // An invalid value means that there is no row left, whereas a null one, as tested above for
    // NOMEMAQ, means a row with an empty field.
    EXPECT_FALSE(stored(QStringLiteral("InfJust"), QStringLiteral("CODERRO")).isValid());
}

// The data module goes before the window when the program ends in the other
// order: the window's fields give up their rows quietly.
TEST_F(Window, AWindowWithAnOpenChapterOutlivesItsDataModuleSafely)
{
    // One chapter of plain values and one registration chapter, so that both kinds of bound fields
    // go through opening and closing before the module is destroyed.
    for (const char* chapter : {"005", "03A"}) {
        openChapter(QString::fromLatin1(chapter));
        QWidget* first = form->currentChapter()->entries().value(3);
        ASSERT_NE(first, nullptr);
        first->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    // Taken while the module still exists, so that the steps after it work on fields already in
    // hand.
    QList<QWidget*> fields = form->currentChapter()->entries();
    dm.reset();
    // Focus moving between fields as the window goes: shown and committed values need their rows.
    fields.value(4)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(fields.value(4), QStringLiteral("X"));
    fields.value(5)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    window.reset();
    // The result is to get here without a crash. TearDown then resets two pointers that are
    // already empty, which does nothing.
    SUCCEED();
}

// Every note, caption and column heading a chapter has is on its form, and
// percentages carry their sign.
TEST_F(Window, EveryChapterShowsItsOwnTexts)
{
    for (const OutlineLine& line : VariableCatalogue::outline()) {
        // Groups, lines without a form and the justifications have no chapter form with notes to
        // compare.
        if (line.form.isEmpty() || line.form == QStringLiteral("TmdicJust") ||
            line.level == OutlineLevel::Group)
            continue;
        form->selectPosition(line.position);
        ChapterForm* chapter = form->currentChapter();
        ASSERT_NE(chapter, nullptr) << line.form.toStdString();
        QStringList shown;
        for (const QLabel* label : chapter->findChildren<QLabel*>())
            shown << label->text();
        const ChapterNotes& notes = chapterNotes(line.chapterCode);
        // The four kinds of text are joined into one list, since the test asks whether they are on
        // the form and not where.
        QStringList expected = notes.headingNotes + notes.columnSubheadings +
                               notes.captionBefore.values() + notes.noteAfter.values();
        if (!notes.valueColumn.isEmpty())
            expected << notes.valueColumn;
        for (const QString& text : expected)
            EXPECT_TRUE(shown.contains(text))
                << line.form.toStdString() << ": " << text.toStdString();
        if (!notes.valueSuffix.isEmpty()) {
            qsizetype numbers = 0;
            // Each comparison adds 1 or 0, so numbers counts the variables that are not text. A
            // chapter with eight of them must show the suffix exactly eight times.
            for (const CatalogueVariable* variable : VariableCatalogue::variablesAt(line.position))
                numbers += variable->kind != VariableKind::Text;
            EXPECT_EQ(shown.count(notes.valueSuffix), numbers) << line.form.toStdString();
        }
    }
    // Keeps the loop honest: if the notes were empty, it would find nothing missing and pass.
    EXPECT_FALSE(chapterNotes(QStringLiteral("006")).captionBefore.isEmpty());
    EXPECT_EQ(chapterNotes(QStringLiteral("021")).captionBefore.size(), 5);
}

// A store nothing can be written to: leaving still works, with one box that
// names what stayed unsaved.
TEST_F(Window, ClosingOnAStoreThatRefusesWritesSaysSoOnceAndCloses)
{
    openChapter(QStringLiteral("005"));
    QLineEdit* persons = field(QStringLiteral("dbc005V0001"));
    persons->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(persons, QStringLiteral("7"));
    for (const char* table : {"InfCadc", "InfEmpc", "InfRegc"}) {
        const QString name = QString::fromLatin1(table);
        // A temporary trigger belongs to this connection and goes with it. It makes updates on the
        // table fail with the given text, while reads still work, so the close meets the refusal
        // at the moment it saves.
        ASSERT_TRUE(dm->companyRecords().connection().exec(
            QStringLiteral("create temp trigger refuse_") + name +
            QStringLiteral(" before update on ") + name +
            QStringLiteral(
                " begin select raise(abort, 'attempt to write a readonly database'); end")));
    }
    interaction.clear();
    EXPECT_TRUE(QuestionnaireWindow::close(*window));
    EXPECT_EQ(QuestionnaireWindow::current(*window), nullptr);
    // Three tables refuse updates, yet the user gets one box, and it names the variable V0001 that
    // was lost.
    ASSERT_EQ(interaction.messages().size(), 1) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(interaction.last().caption, QStringLiteral("Erro!"));
    EXPECT_TRUE(interaction.last().text.contains(QStringLiteral("Valores não gravados: ")));
    EXPECT_TRUE(interaction.last().text.contains(QStringLiteral("V0001")));
}

// Chapter 12 names the cost's formula once, under its field.
TEST_F(Window, TheCostOfGoodsNamesItsFormulaOnce)
{
    ChapterForm* chapter = openChapter(QStringLiteral("013"));
    ASSERT_NE(chapter, nullptr);
    int shown = 0;
    // Counts occurrences inside the texts, so a formula written twice in one label would be
    // noticed too.
    for (const QLabel* label : chapter->findChildren<QLabel*>())
        shown += int(label->text().count(QStringLiteral("(Código 046 + 050 - 055)")));
    EXPECT_EQ(shown, 1);
}
