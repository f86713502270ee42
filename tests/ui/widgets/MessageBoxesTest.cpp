/*
 * Checks the message boxes and the file, folder and print dialogs behind QtInteraction, and the
 * folders that FolderMemory keeps. The dialogs are modal, so a test arms what to do with the next
 * one through whenModalShown() or answerWith() and then makes the call, which returns once that
 * action has closed the dialog. Standard paths are switched to test mode where folders are
 * remembered. The Qt translations installed by one test are taken out again at its end, since the
 * application object is shared.
 */
#include "ui/widgets/QtInteraction.h"

#include "../app/ModalDriver.h"
#include "ui/widgets/FolderMemory.h"
#include "ui/widgets/TMsgBoxDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

QStringList buttonTexts(const QMessageBox& box)
{
    QStringList texts;
    for (QAbstractButton* button : box.buttons())
        texts << button->text();
    // The order of buttons in a QMessageBox depends on the platform, so the texts are compared
    // sorted; that is why "&Não" stands before "&Sim" in the expected list.
    texts.sort();
    return texts;
}

// Presses the button with this text on the message box about to be shown.
void answerWith(const QString& buttonText)
{
    whenModalShown([buttonText](QWidget* modal) {
        // The text is compared with its access key mark, so callers pass "&Sim" and not "Sim".
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text() == buttonText) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        // The dialog is closed even without the button, as the call waiting on it would otherwise
        // not return.
        qobject_cast<QDialog*>(modal)->reject();
    });
}

} // namespace

TEST(MessageBoxes, CaptionIconAndButtonsOfEachKind)
{
    using Box = QtInteraction::Box;
    const QStringList ok{"OK"};
    const QStringList yesNo{"&Não", "&Sim"};
    struct Case {
        Box box;
        QString caption;
        QMessageBox::Icon icon;
        QStringList buttons;
    } cases[] = {
        {Box::Warning, "Aviso!", QMessageBox::Warning, ok},
        {Box::Information, "Informação!", QMessageBox::Information, ok},
        {Box::Confirmation, "Confirmação!", QMessageBox::Question, yesNo},
        {Box::Error, "Erro!", QMessageBox::Critical, ok},
        {Box::UserQuestion, "Aviso ao Usuário", QMessageBox::Question, yesNo},
        {Box::UserNotice, "Aviso ao Usuário", QMessageBox::Information, ok},
        {Box::Plain, "QovInfC23", QMessageBox::NoIcon, ok},
    };
    for (const Case& c : cases) {
        // The box is built but not shown, so its properties can be read without a modal loop. The
        // two spaces in the text must come through unchanged.
        const auto box = QtInteraction::buildBox(c.box, "Texto  com espaços!!");
        EXPECT_EQ(box->windowTitle(), c.caption);
        EXPECT_EQ(box->icon(), c.icon) << c.caption.toStdString();
        EXPECT_EQ(buttonTexts(*box), c.buttons) << c.caption.toStdString();
        EXPECT_EQ(box->text(), "Texto  com espaços!!");
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    }
}

TEST(MessageBoxes, OnlyYesGoesAhead)
{
    QWidget parent;
    QtInteraction boxes(&parent);
    Interaction& interaction = boxes;
    // Each answer serves one box, so it is armed anew before each call below.
    answerWith("&Sim");
    EXPECT_TRUE(interaction.confirmation("Confirma?"));
    answerWith("&Não");
    EXPECT_FALSE(interaction.confirmation("Confirma?"));
    // Escape presses neither button and must count as No.
    whenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_FALSE(interaction.userQuestion("Continua?"));
    answerWith("&Sim");
    EXPECT_TRUE(interaction.userQuestion("Continua?"));
}

// Enter answers with the default; a question whose Yes destroys says No is.
TEST(MessageBoxes, EnterGivesTheQuestionsDefaultAnswer)
{
    QtInteraction boxes(nullptr);
    Interaction& interaction = boxes;
    using Default = Interaction::DefaultAnswer;
    const struct {
        Default given;
        bool answer;
    } cases[] = {{Default::Yes, true}, {Default::No, false}};
    for (const auto& c : cases) {
        // The key goes to the box itself and not to a button, so the default button answers.
        whenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        EXPECT_EQ(interaction.confirmation("Confirma a exclusão?", c.given), c.answer);
    }
    // A focused button still answers for itself.
    whenModalShown([](QWidget* modal) {
        QAbstractButton* yes = qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes);
        // No is the default here; the focus on Yes must win over it.
        yes->setFocus();
        QTest::keyClick(yes, Qt::Key_Return);
    });
    EXPECT_TRUE(interaction.confirmation("Confirma a exclusão?", Default::No));
}

TEST(MessageBoxes, NoticesCloseWithOk)
{
    QtInteraction interaction(nullptr);
    const std::function<void(QtInteraction&)> notices[] = {
        [](QtInteraction& i) { i.warning("a"); },      [](QtInteraction& i) { i.information("a"); },
        [](QtInteraction& i) { i.error("a"); },        [](QtInteraction& i) { i.userNotice("a"); },
        [](QtInteraction& i) { i.plainMessage("a"); },
    };
    for (const auto& notice : notices) {
        answerWith("OK");
        notice(interaction);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The dialogs are checked as set up and then cancelled: what they return on
// acceptance is Qt's own business.
TEST(MessageBoxes, FileAndFolderDialogsAsAskedAndEmptyOnCancel)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    const QString start = QDir(folder.path()).absolutePath();
    // A known folder is planted for both kinds, so that the starting folder of each dialog can be
    // foretold.
    FolderMemory::rememberFolder(Interaction::FileKind::LayoutFiles, start);
    FolderMemory::rememberFolder(Interaction::FileKind::Backups, start);
    QtInteraction interaction(nullptr);
    QStringList seen;
    const auto inspectAndCancel = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        // Five strings are noted per dialog: title, folder, mode, suffix and filters joined with a
        // bar. The comparisons below rely on this order.
        seen << dialog->windowTitle() << dialog->directory().absolutePath()
             << QString::number(dialog->fileMode()) << dialog->defaultSuffix()
             << dialog->nameFilters().join(u'|');
        dialog->reject();
    };

    whenModalShown(inspectAndCancel);
    EXPECT_TRUE(interaction
                    .chooseFileToOpen("Abrir", "Arquivos CSV (*.csv)",
                                      Interaction::FileKind::LayoutFiles, "csv")
                    .isEmpty());
    EXPECT_EQ(seen, QStringList({"Abrir", start, QString::number(QFileDialog::ExistingFile), "csv",
                                 "Arquivos CSV (*.csv)"}));

    seen.clear();
    whenModalShown(inspectAndCancel);
    EXPECT_TRUE(interaction.chooseFolder("Pasta", Interaction::FileKind::Backups).isEmpty());
    // The size is asserted before mid() picks the title, folder and mode; suffix and filters are
    // not compared for the folder dialog.
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen.mid(0, 3),
              QStringList({"Pasta", start, QString::number(QFileDialog::Directory)}));
}

TEST(MessageBoxes, CancelledPrintDialogGivesNoCopies)
{
    QtInteraction interaction(nullptr);
    whenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling is told apart from a choice by an empty optional, not by a zero number of copies.
    EXPECT_FALSE(interaction.printChoice().has_value());
}

// One folder per kind of file: each kind starts where its last dialog ended,
// the first time in the documents folder, never in "/" nor in the program's
// own folders, nor in a folder that is gone.
TEST(FolderMemory, EachKindOfFileStartsWhereTheLastOfItsKindEnded)
{
    using Kind = Interaction::FileKind;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir settings;
    // setPath() affects just the QSettings objects made after it, so it comes before the first use
    // of FolderMemory here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QTemporaryDir program;
    QTemporaryDir place;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // In test mode the documents folder need not exist yet, so it is created before it is expected
    // as the starting folder.
    ASSERT_TRUE(QDir().mkpath(documents));
    ASSERT_TRUE(QDir(place.path()).mkpath(u"b/c"_s));
    // "db" has to exist, so that it is turned down for lying below the program's folder and not
    // for being gone.
    ASSERT_TRUE(QDir(program.path()).mkpath(u"db"_s));
    const QStringList programFolders{program.path()};
    const auto at = [&place](const QString& name) { return QDir(place.path()).filePath(name); };

    const struct {
        const char* purpose;
        Kind kind;
        QString fileOrFolder;
        bool isFile; // a file: its folder is kept
        QString starts;
    } cases[] = {
        {"backup written", Kind::Backups, place.path(), false, place.path()},
        {"package written", Kind::Packages, at(u"b"_s), false, at(u"b"_s)},
        {"layout file read", Kind::LayoutFiles, at(u"b/c/empresas.csv"_s), true, at(u"b/c"_s)},
        {"report saved", Kind::Reports, at(u"b/c/relatorio.pdf"_s), true, at(u"b/c"_s)},
    };
    // Nothing is remembered yet, so each kind falls back to documents.
    for (const auto& c : cases)
        EXPECT_EQ(FolderMemory::startFolder(c.kind, programFolders), documents) << c.purpose;
    // Each kind keeps its own, whatever the others keep.
    for (const auto& c : cases) {
        if (c.isFile)
            FolderMemory::rememberFile(c.kind, c.fileOrFolder);
        else
            FolderMemory::rememberFolder(c.kind, c.fileOrFolder);
    }
    // Read back after the last one is stored: with one shared place, Backups and Packages would
    // give "b/c", the folder stored last.
    for (const auto& c : cases)
        EXPECT_EQ(FolderMemory::startFolder(c.kind, programFolders), c.starts) << c.purpose;

    const struct {
        const char* name;
        QString folder;
    } unfit[] = {
        {"the root", QDir::rootPath()},
        {"the program's folder", program.path()},
        {"below the program's folder", QDir(program.path()).filePath(u"db"_s)},
        {"the executable's folder", QCoreApplication::applicationDirPath()},
        {"a folder that is gone", at(u"gone"_s)},
    };
    for (const auto& u : unfit) {
        // Backups still holds place.path() at the first round, so getting documents shows that an
        // unfit folder does not lead back to the earlier one.
        FolderMemory::rememberFolder(Kind::Backups, u.folder);
        EXPECT_EQ(FolderMemory::startFolder(Kind::Backups, programFolders), documents) << u.name;
    }
    // The unfit folders were given to Backups alone; Packages keeps its own.
    EXPECT_EQ(FolderMemory::startFolder(Kind::Packages, programFolders), at(u"b"_s));
}

// The print dialog's "Print to File" with its file and copies, as the
// printing then uses them.
TEST(MessageBoxes, PrintDialogTellsThePdfFileAndTheCopies)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows shows its own print dialog, not Qt's widgets";
#endif
    QTemporaryDir folder;
    const QString pdf = QDir(folder.path()).filePath(u"questionario.pdf"_s);
    QtInteraction interaction(nullptr);
    whenModalShown([&pdf](QWidget* modal) {
        // The widgets are found by the object names that Qt gives them in its own print dialog.
        auto* printers = modal->findChild<QComboBox*>(u"printers"_s);
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)" comes last
        auto* name = modal->findChild<QLineEdit*>(u"filename"_s);
        ASSERT_NE(name, nullptr);
        name->setText(pdf);
        auto* copies = modal->findChild<QSpinBox*>(u"copies"_s);
        ASSERT_NE(copies, nullptr);
        copies->setValue(2);
        qobject_cast<QDialog*>(modal)->accept();
    });
    const std::optional<Interaction::PrintChoice> choice = interaction.printChoice();
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->copies, 2);
    EXPECT_EQ(choice->outputFile, pdf);
    // With a file as the target, no printer is named.
    EXPECT_TRUE(choice->printer.isEmpty());
}

// Qt's own dialogs and buttons speak Portuguese.
TEST(MessageBoxes, QtsOwnTextsInPortuguese)
{
    // The translator comes back to the caller, who takes it out and deletes it below, so that
    // later tests do not get the Portuguese texts from it.
    QTranslator* translator = QtInteraction::installQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print"), u"Imprimir"_s);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Procurar em:"_s);
    // Built after the translator is installed, because a button takes its text when it is made.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), u"Cancelar"_s);
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

TEST(MessageBoxes, CustomQuestionIsTheOwnConfirmationDialogWithNoFocused)
{
    QtInteraction interaction;
    whenModalShown([](QWidget* modal) {
        auto* dialog = qobject_cast<TMsgBoxDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Confirmação"));
        EXPECT_EQ(dialog->headingLabel()->text(), QStringLiteral("Confirmação de saida"));
        ASSERT_EQ(dialog->buttons().size(), 2);
        EXPECT_EQ(dialog->buttons()[0]->text(), QStringLiteral("&Sim"));
        EXPECT_EQ(dialog->buttons()[1]->text(), QStringLiteral("&Não"));
        // Enter goes to whichever widget has the focus, so the false below shows that No had it.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    EXPECT_FALSE(interaction.customQuestion(QStringLiteral("Confirmação de saida"),
                                            QStringLiteral("Nenhuma descrição foi selecionada.")));
    answerWith(QStringLiteral("&Sim"));
    EXPECT_TRUE(interaction.customQuestion(QStringLiteral("Pergunta"), QStringLiteral("Sim?")));
}
