/*
 * Drives the print selection window and the print commands as a user would, then checks the flags
 * handed on, the previews opened, the PDF files written and the messages told. A modal window
 * holds up the code that opened it, so its handler is armed before the click or trigger that opens
 * it, and handlers nest in the order the windows appear. Where a ScriptedInteraction serves the
 * commands, its answers are queued before the command runs, in the order the questions come. One
 * test hands the commands a QtInteraction instead and works Qt's own dialogs.
 */
#include "../app/ModalDriver.h"
#include "AccessibleNames.h"
#include "DeliveryCompanies.h"
#include "PdfTools.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/critique/ErrorListPanel.h"
#include "ui/printing/PreviewOutput.h"
#include "ui/printing/PrintCommands.h"
#include "ui/printing/PrintSelectionWindow.h"
#include "ui/program/ProgramWiring.h"
#include "ui/widgets/QtInteraction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

// Clicks near the left edge, where the indicator is. Without a position the click would land in
// the middle of the widget, and a check box stretched by its layout ignores clicks beyond its
// indicator and text.
void click(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Runs the action on the modal window of that name once it is the active one.
void whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    // The callback is spent on a modal window with another name, so the action is armed again
    // until the right one comes up. The lambda is mutable because the captured action would
    // otherwise be const and std::move would copy it.
    whenModalShown([name, action = std::move(action)](QWidget* modal) mutable {
        if (modal->objectName() == name)
            action(modal);
        else
            whenShown(name, std::move(action));
    });
}

} // namespace

// Walks through the rule between the "all" box and the chapter boxes: ticking a chapter clears
// "all", clearing the last ticked chapter brings "all" back, and clicking "all" clears the ticked
// chapter.
TEST(PrintSelectionWindow, TicksAsTheRulesSayAndHandsTheFlagsOnOk)
{
    // A list rather than a single value, so a callback that ran twice or not at all fails the
    // comparison at the end.
    QList<quint32> printed;
    PrintSelectionWindow window([&printed](quint32 flags) { printed << flags; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), u"Impressão"_s);
    EXPECT_TRUE(window.allBox()->isChecked());
    for (const ChapterSelection::Box& box : ChapterSelection::boxes())
        ASSERT_FALSE(window.chapterBox(box.bit)->isChecked()) << box.bit;

    click(window.chapterBox(10));
    EXPECT_TRUE(window.chapterBox(10)->isChecked());
    EXPECT_FALSE(window.allBox()->isChecked());
    // With 10 and 24 both ticked, clearing 10 still leaves 24, so "all" has to stay off until 24
    // is cleared as well.
    click(window.chapterBox(24));
    click(window.chapterBox(10));
    EXPECT_FALSE(window.allBox()->isChecked());
    click(window.chapterBox(24));
    EXPECT_TRUE(window.allBox()->isChecked());
    click(window.chapterBox(4));
    click(window.allBox());
    EXPECT_TRUE(window.allBox()->isChecked());
    EXPECT_FALSE(window.chapterBox(4)->isChecked());

    // Only box 10 is ticked at this point, yet OK hands over the flags of the whole section 3.
    click(window.chapterBox(10));
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
    EXPECT_EQ(printed, QList<quint32>{ChapterSelection::sectionFlags(3)});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// The boxes name the chapters as the outline and the printed headings do,
// under the outline's groups.
TEST(PrintSelectionWindow, ListsTheOutlinesChaptersUnderItsGroups)
{
    quint32 printed = 0;
    PrintSelectionWindow window([&printed](quint32 flags) { printed = flags; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList titles;
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        titles << group->title();
    EXPECT_EQ(titles,
              (QStringList{u"I - Informações Cadastrais"_s, u"II - Informações da Empresa"_s,
                           u"III - Dados de Regionalização"_s,
                           u"Observações Gerais e Justificativas"_s}));
    // The bit identifies a box and is not the chapter number in its text: bit 11 is labelled "12",
    // bit 17 "18" and bit 21 "20".
    struct Case {
        int bit;
        QString text;
        QString group;
    };
    for (const Case& c :
         {Case{1, u"03 - Da Sede da Empresa (Matriz)"_s, u"I - Informações Cadastrais"_s},
          Case{11, u"12 - Custos das Mercadorias Revendidas"_s, u"II - Informações da Empresa"_s},
          Case{17, u"18 - Aquisições, Produção própria e Melhorias do Ativo Imobilizado no Ano"_s,
               u"II - Informações da Empresa"_s},
          Case{21, u"20 - De Toda a Empresa"_s, u"III - Dados de Regionalização"_s},
          Case{23, u"Observações Gerais/Comentários e/ou Sugestões"_s,
               u"Observações Gerais e Justificativas"_s}}) {
        const QCheckBox* box = window.chapterBox(c.bit);
        ASSERT_NE(box, nullptr) << c.bit;
        EXPECT_EQ(box->text(), c.text) << c.bit;
        // The cast relies on the box being a direct child of its group box, with no container
        // widget in between.
        EXPECT_EQ(qobject_cast<QGroupBox*>(box->parentWidget())->title(), c.group) << c.bit;
    }
    QStringList boxTexts;
    for (const QCheckBox* box : window.findChildren<QCheckBox*>())
        boxTexts << box->text();
    // Numberings and wordings that must not turn up, such as "21 - De Toda a Empresa" beside the
    // expected "20 - De Toda a Empresa". QStringList::contains compares whole entries, so sharing
    // the same beginning does not count as a match.
    for (const QString& other :
         {u"12 - Método de Valoração dos Estoques"_s, u"21 - De Toda a Empresa"_s,
          u"19 - Aquisições (exceto leasing), Produção Própria e Melhorias do Ativo "
          u"Imobilizado no Ano"_s})
        EXPECT_FALSE(boxTexts.contains(other)) << other.toStdString();
    // A box still prints its whole section: "12 - Custos…" prints chapters 08 to 13.
    click(window.chapterBox(11));
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
    EXPECT_EQ(printed, ChapterSelection::sectionFlags(3));
}

TEST(PrintSelectionWindow, CancelPrintsNothing)
{
    // Counts the calls instead of keeping the flags, so even a call with flags of 0 would show.
    int printed = 0;
    PrintSelectionWindow window([&printed](quint32) { ++printed; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnCancelar"_s), Qt::LeftButton);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// Follows the blank questionnaire from the copies question through the selection window to two
// previews in turn, with a PDF saved from the first.
TEST(PrintCommands, BlankQuestionnaireShowsOnePreviewPerCopyAndSavesPdf)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    QTemporaryDir out;
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    ProgramWiring::openStore(window, dm, TempStore::password());
    PrintCommands::install(window, dm, interaction);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(PrintCommands::printerAvailable());

    const QString pdf = out.filePath(u"branco.pdf"_s);
    // The queue order follows the run: the number of copies is needed before there is a preview,
    // the file name only from within the first one.
    interaction.answer(2);   // copies
    interaction.answer(pdf); // "Salvar PDF" in the first preview
    QStringList previews;
    // The checks after trigger() rely on it returning only when the whole chain of windows has
    // closed; until then the nested handlers use previews by reference.
    whenShown(u"frmImpressao"_s, [&](QWidget* selection) {
        auto* stocks = selection->findChild<QCheckBox*>(u"chkCapitulo10"_s);
        // Armed before OK is clicked, because the click leads on to the first preview.
        whenShown(u"frmPreview"_s, [&](QWidget* first) {
            previews << first->windowTitle();
            first->findChild<QAction*>(u"actSalvarPdf"_s)->trigger();
            // The second preview comes up once the first has closed, so its handler has to be in
            // place before first->close().
            whenShown(u"frmPreview"_s, [&](QWidget* second) {
                previews << second->windowTitle();
                second->close();
            });
            first->close();
        });
        click(stocks);
        QTest::mouseClick(selection->findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
    });
    window.menuAction(Command::QuestionarioBranco)->trigger();

    // QStringList(2, text) holds the text twice, one preview title for each of the two copies.
    EXPECT_EQ(previews, QStringList(2, u"Impressão de Questionário"_s));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF", which tells real output from an empty or foreign file.
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_EQ(interaction.texts(), QStringList{PreviewOutput::savedText(pdf)});
    EXPECT_EQ(interaction.last().caption, u"Informação!"_s);
    // An empty queue shows that both questions were asked; the single message above shows that
    // only one save was reported.
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}

TEST(PrintCommands, CancelledPrintDialogPrintsNothing)
{
    TempStore store;
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    ProgramWiring::openStore(window, dm, TempStore::password());
    PrintCommands::install(window, dm, interaction);
    for (Command command : {Command::QuestionarioBranco, Command::Recibo}) {
        // An invalid QVariant stands for a cancelled question. No window handler is armed, since
        // neither command may get as far as opening a window.
        interaction.answer(QVariant());
        window.menuAction(command)->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST(PrintCommands, ErrorListPrintsItsLinesForTheCurrentCompany)
{
    SKIP_WITHOUT_PDF_READER();
    TempStore store;
    // The company is written before ProgramWiring::openStore opens the store, and its root is the
    // one made current further down.
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{u"11222333"_s}));
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    ProgramWiring::openStore(window, dm, TempStore::password());
    PrintCommands::install(window, dm, interaction);
    window.setCurrentCompany(CnpjRoot::parse(u"11222333"_s));
    CritiqueRun::Result result;
    result.lines = {{u" 002: CNPJ da Empresa inválido."_s, ErrorKind::Plain, 1, {}},
                    {u" 286: Despesa com energia."_s, ErrorKind::Justifiable, 2, {}}};
    window.errorPanel()->showResult(result);
    // An action's isVisible() is its own property, so it can be true although this test never
    // shows the window.
    ASSERT_TRUE(window.errorPanel()->printAction()->isVisible());

    QTemporaryDir out;
    const QString pdf = out.filePath(u"erros.pdf"_s);
    interaction.answer(1);
    interaction.answer(pdf);
    QString title;
    // Only a preview handler is armed, as the error list has no selection window in between. The
    // preview is closed here so that trigger() below can return.
    whenShown(u"frmPreview"_s, [&title](QWidget* preview) {
        title = preview->windowTitle();
        preview->findChild<QAction*>(u"actSalvarPdf"_s)->trigger();
        preview->close();
    });
    window.errorPanel()->printAction()->trigger();
    EXPECT_EQ(title, u"Relatório de Erros"_s);
    // The saved PDF holds the list's lines, as a PDF reader extracts them.
    const QString text = popplerOutput(u"pdftotext"_s, {}, pdf, {u"-"_s});
    // The root 11222333 is printed with /0001 after it. The error lines are searched for without
    // the leading blank they were given.
    EXPECT_TRUE(text.contains(u"CNPJ Raiz: 11222333/0001"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"002: CNPJ da Empresa inválido."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"286: Despesa com energia."_s)) << text.toStdString();
    EXPECT_EQ(interaction.texts(), QStringList{PreviewOutput::savedText(pdf)});
}

namespace
{

// Runs the action on the next modal dialog of that class.
template <typename Dialog> void whenShownAs(std::function<void(Dialog*)> action)
{
    // Arms itself again for windows of another class, as whenShown does for other names.
    // qobject_cast also accepts classes derived from Dialog.
    whenModalShown([action = std::move(action)](QWidget* modal) mutable {
        if (auto* dialog = qobject_cast<Dialog*>(modal))
            action(dialog);
        else
            whenShownAs<Dialog>(std::move(action));
    });
}

// Finds the print action by its text, translated in the preview dialog's own context so that the
// match does not depend on the language loaded. Returns null when no action matches, which the
// caller has to check.
QAction* previewPrintAction(QWidget* preview)
{
    for (QAction* action : preview->findChildren<QAction*>())
        if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
            return action;
    return nullptr;
}

// The "-" makes pdftotext write to standard output instead of to a text file.
QString pdfText(const QString& path)
{
    return popplerOutput(u"pdftotext"_s, {}, path, {u"-"_s});
}

} // namespace

// With the real dialogs: "Print to File" in the print dialog is where the
// preview's print goes, without asking again; "Salvar PDF" offers PDF files;
// both say where they wrote.
TEST(PrintCommands, ThePreviewPrintsWhereThePrintDialogChose)
{
    SKIP_WITHOUT_PDF_READER();
    // Test mode moves the standard paths to separate test locations, away from the user's own
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    TempStore store;
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{u"11222333"_s}));
    // The window and dm keep this scripted interaction while the print commands get the real one
    // below. Whatever is recorded here therefore did not go through the commands' own interaction.
    ScriptedInteraction scripted;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(scripted, settings, store.root());
    TDmquestionario dm(scripted);
    ProgramWiring::openStore(window, dm, TempStore::password());
    window.setCurrentCompany(CnpjRoot::parse(u"11222333"_s));
    QtInteraction interaction(&window);
    PrintCommands::install(window, dm, interaction);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTemporaryDir out;
    const QString printed = out.filePath(u"impresso.pdf"_s);
    const QString saved = out.filePath(u"salvo.pdf"_s);
    whenShownAs<QPrintDialog>([&printed](QPrintDialog* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(u"printers"_s);
        // The file entry comes last, after however many printers the machine has, so it is picked
        // by count and not by a fixed index.
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        dialog->findChild<QLineEdit*>(u"filename"_s)->setText(printed);
        dialog->accept();
    });
    QStringList filters;
    QStringList told;
    bool askedAgain = false;
    whenShown(u"frmPreview"_s, [&](QWidget* preview) {
        whenShownAs<QFileDialog>([&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            // Armed before the file dialog is accepted, since the message about the saved file
            // follows from that.
            whenShownAs<QMessageBox>([&told](QMessageBox* box) {
                told << box->text();
                box->accept();
            });
            dialog->selectFile(saved);
            // accept() is virtual, so the call through QDialog still runs QFileDialog's own
            // version.
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        });
        preview->findChild<QAction*>(u"actSalvarPdf"_s)->trigger();
        // Takes whatever modal window comes next, so a second print dialog would be noticed.
        // Rejecting it lets the test go on and fail on askedAgain instead of waiting.
        whenModalShown([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                told << box->text();
                box->accept();
                return;
            }
            askedAgain = true;
            qobject_cast<QDialog*>(modal)->reject();
        });
        QAction* print = previewPrintAction(preview);
        ASSERT_NE(print, nullptr);
        print->trigger();
    });
    window.runCommand(Command::Recibo);

    EXPECT_FALSE(askedAgain);
    EXPECT_EQ(filters, QStringList{u"PDF (*.pdf)"_s});
    // The order matters: the handler saves first and prints afterwards.
    EXPECT_EQ(told,
              (QStringList{PreviewOutput::savedText(saved), PreviewOutput::savedText(printed)}));
    for (const QString& pdf : {saved, printed})
        EXPECT_TRUE(pdfText(pdf).contains(u"RECIBO DE DEVOLUÇÃO DO QUESTIONÁRIO"_s))
            << pdf.toStdString();
    // The handler never closes the preview itself, so this also checks that printing ended it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(scripted.messages().isEmpty()) << scripted.texts().join(u'|').toStdString();
}

TEST(PrintSelectionWindow, EveryInputIsNamed)
{
    PrintSelectionWindow window([](quint32) {});
    // Comparing with an empty list makes a failure print the inputs that lack a name.
    EXPECT_EQ(AccessibleNames::unnamedInputs(window), QStringList());
}
