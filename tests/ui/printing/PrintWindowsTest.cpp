#include "../app/ModalDriver.h"
#include "DeliveryCompanies.h"
#include "ScriptedInteraction.h"
#include "TempStore.h"
#include "app/TFrmQovInfC.h"
#include "critique/ErrorListPanel.h"
#include "printing/PrintCommands.h"
#include "printing/PrintSelectionWindow.h"
#include "store/TDmquestionario.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

void click(QCheckBox* box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Runs the action on the modal window of that name once it is the active one.
void whenShown(const QString& name, std::function<void(QWidget*)> action)
{
    whenModalShown([name, action = std::move(action)](QWidget* modal) mutable {
        if (modal->objectName() == name)
            action(modal);
        else
            whenShown(name, std::move(action));
    });
}

} // namespace

TEST(PrintSelectionWindow, TicksAsTheRulesSayAndHandsTheFlagsOnOk)
{
    QList<quint32> printed;
    PrintSelectionWindow window([&printed](quint32 flags) { printed << flags; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), u"Impressão"_s);
    EXPECT_TRUE(window.allBox()->isChecked());
    for (int bit = 1; bit <= 25; ++bit)
        ASSERT_FALSE(window.chapterBox(bit)->isChecked()) << bit;

    click(window.chapterBox(10));
    EXPECT_TRUE(window.chapterBox(10)->isChecked());
    EXPECT_FALSE(window.allBox()->isChecked());
    click(window.chapterBox(24));
    click(window.chapterBox(10));
    EXPECT_FALSE(window.allBox()->isChecked());
    click(window.chapterBox(24));
    EXPECT_TRUE(window.allBox()->isChecked());
    click(window.chapterBox(4));
    click(window.allBox());
    EXPECT_TRUE(window.allBox()->isChecked());
    EXPECT_FALSE(window.chapterBox(4)->isChecked());

    click(window.chapterBox(10));
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnOK"_s), Qt::LeftButton);
    EXPECT_EQ(printed, QList<quint32>{ChapterSelection::sectionFlags(3)});
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(PrintSelectionWindow, CancelPrintsNothing)
{
    int printed = 0;
    PrintSelectionWindow window([&printed](quint32) { ++printed; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.findChild<QPushButton*>(u"btnCancelar"_s), Qt::LeftButton);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST(PrintCommands, BlankQuestionnaireShowsOnePreviewPerCopyAndSavesPdf)
{
    TempStore store;
    ASSERT_TRUE(store.isValid());
    QTemporaryDir out;
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    dm.openStore(window.storeFolder(), TempStore::password());
    window.setDataModule(&dm);
    PrintCommands::install(window, dm, interaction);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(PrintCommands::printerAvailable());

    const QString pdf = out.filePath(u"branco.pdf"_s);
    interaction.answer(2);   // copies
    interaction.answer(pdf); // "Salvar PDF" in the first preview
    QStringList previews;
    whenShown(u"frmImpressao"_s, [&](QWidget* selection) {
        auto* stocks = selection->findChild<QCheckBox*>(u"chkCapitulo10"_s);
        whenShown(u"frmPreview"_s, [&](QWidget* first) {
            previews << first->windowTitle();
            first->findChild<QAction*>(u"actSalvarPdf"_s)->trigger();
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

    EXPECT_EQ(previews, QStringList(2, u"Impressão de Questionário"_s));
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
    EXPECT_EQ(interaction.pendingAnswers(), 0);
}

TEST(PrintCommands, CancelledPrintDialogPrintsNothing)
{
    TempStore store;
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    dm.openStore(window.storeFolder(), TempStore::password());
    window.setDataModule(&dm);
    PrintCommands::install(window, dm, interaction);
    for (Command command : {Command::QuestionarioBranco, Command::Recibo}) {
        interaction.answer(QVariant());
        window.menuAction(command)->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_TRUE(interaction.messages().isEmpty());
}

TEST(PrintCommands, ErrorListPrintsItsLinesForTheCurrentCompany)
{
    TempStore store;
    ASSERT_TRUE(DeliveryCompanies::write(store.folder(), TempStore::password(),
                                         DeliveryCompanies::Company{u"11222333"_s}));
    ScriptedInteraction interaction;
    const Settings settings = Settings::fromFile(QStringLiteral(QOV_BIN_DIR "/qovcom.ini"));
    TFrmQovInfC window(interaction, settings, store.root());
    TDmquestionario dm(interaction);
    dm.openStore(window.storeFolder(), TempStore::password());
    window.setDataModule(&dm);
    PrintCommands::install(window, dm, interaction);
    window.setCurrentCompany(u"11222333"_s);
    CritiqueRun::Result result;
    result.lines = {{u" 002: CNPJ da Empresa inválido."_s, ErrorKind::Plain, 1, {}},
                    {u" 286: Despesa com energia."_s, ErrorKind::Justifiable, 2, {}}};
    window.errorPanel()->showResult(result);
    ASSERT_TRUE(window.errorPanel()->printAction()->isVisible());

    QTemporaryDir out;
    const QString pdf = out.filePath(u"erros.pdf"_s);
    interaction.answer(1);
    interaction.answer(pdf);
    QString title;
    whenShown(u"frmPreview"_s, [&title](QWidget* preview) {
        title = preview->windowTitle();
        preview->findChild<QAction*>(u"actSalvarPdf"_s)->trigger();
        preview->close();
    });
    window.errorPanel()->printAction()->trigger();
    EXPECT_EQ(title, u"Relatório de Erros"_s);
    // The saved PDF holds the list's lines, as a PDF reader extracts them.
    QProcess reader;
    reader.start(u"pdftotext"_s, {pdf, u"-"_s});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    EXPECT_TRUE(text.contains(u"CNPJ Raiz: 11222333/0001"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"002: CNPJ da Empresa inválido."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"286: Despesa com energia."_s)) << text.toStdString();
    EXPECT_TRUE(interaction.messages().isEmpty()) << interaction.texts().join(u'|').toStdString();
}
