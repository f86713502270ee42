/*
 * Puts the program's messages and questions to the user as modal dialogs. Most message methods go
 * through run, which closes the covering window, builds the box from its fixed look and waits for
 * the answer. The file and folder choosers take their start folder from FolderMemory and hand the
 * choice back to it, so the next dialog of that kind opens there. A cancelled chooser returns an
 * empty string, and a cancelled print dialog returns no value.
 */
#include "ui/widgets/QtInteraction.h"

#include "core/app/ProgramConstants.h"
#include "ui/widgets/FolderMemory.h"
#include "ui/widgets/TMsgBoxDlg.h"

#include <QApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>

namespace
{

struct BoxLook {
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// The one table of looks. The buttons chosen here also decide behaviour: buildBox gives a default
// and an escape answer only to boxes with a Yes button, and run can return true only for those.
BoxLook lookOf(QtInteraction::Box box)
{
    const QString userCaption = QStringLiteral("Aviso ao Usuário");
    const auto yesNo = QMessageBox::Yes | QMessageBox::No;
    switch (box) {
    case QtInteraction::Box::Warning:
        return {QStringLiteral("Aviso!"), QMessageBox::Warning, QMessageBox::Ok};
    case QtInteraction::Box::Information:
        return {QStringLiteral("Informação!"), QMessageBox::Information, QMessageBox::Ok};
    case QtInteraction::Box::Confirmation:
        return {QStringLiteral("Confirmação!"), QMessageBox::Question, yesNo};
    case QtInteraction::Box::Error:
        return {QStringLiteral("Erro!"), QMessageBox::Critical, QMessageBox::Ok};
    case QtInteraction::Box::UserQuestion:
        return {userCaption, QMessageBox::Question, yesNo};
    case QtInteraction::Box::UserNotice:
        return {userCaption, QMessageBox::Information, QMessageBox::Ok};
    case QtInteraction::Box::Refusal:
        return {Program::applicationTitle, QMessageBox::Critical, QMessageBox::Ok};
    case QtInteraction::Box::Plain:
        // Plain leaves the switch for the return below, which also gives a value outside the
        // enumeration a usable look.
        break;
    }
    return {Program::applicationTitle, QMessageBox::NoIcon, QMessageBox::Ok};
}

} // namespace

QtInteraction::QtInteraction(QWidget* parent) : m_parent(parent) {}

// The caller owns the box and runs it. A parent, when given, would also delete it, so the returned
// pointer must be released before that parent is destroyed.
std::unique_ptr<QMessageBox> QtInteraction::buildBox(Box box, const QString& text, QWidget* parent,
                                                     DefaultAnswer defaultAnswer)
{
    const BoxLook look = lookOf(box);
    auto messageBox =
        std::make_unique<QMessageBox>(look.icon, look.caption, text, look.buttons, parent);
    messageBox->setWindowModality(Qt::ApplicationModal);
    // Our own texts, whatever language the platform's buttons speak.
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Yes, QStringLiteral("&Sim")},
        {QMessageBox::No, QStringLiteral("&Não")},
        {QMessageBox::Ok, QStringLiteral("OK")},
    };
    for (const auto& [which, buttonText] : texts) {
        // button() returns null for a button the box does not have, so an OK box skips the Yes and
        // No texts.
        if (QAbstractButton* button = messageBox->button(which))
            button->setText(buttonText);
    }
    if (look.buttons.testFlag(QMessageBox::Yes)) {
        // The default is the button Enter presses; callers pass No where a hasty Enter must not
        // agree.
        messageBox->setDefaultButton(defaultAnswer == DefaultAnswer::No ? QMessageBox::No
                                                                        : QMessageBox::Yes);
        // Escape and the close box count as No, whichever button is the default.
        messageBox->setEscapeButton(QMessageBox::No);
    }
    return messageBox;
}

void QtInteraction::uncover()
{
    // The guarded pointer is null once the covering window has been destroyed, so this can run
    // before each dialog.
    if (m_covering)
        m_covering->close();
}

bool QtInteraction::run(Box box, const QString& text, DefaultAnswer defaultAnswer)
{
    uncover();
    const auto messageBox = buildBox(box, text, m_parent, defaultAnswer);
    // A box with only OK ends in Ok, so the result is false; the notice methods ignore it.
    return messageBox->exec() == QMessageBox::Yes;
}

void QtInteraction::warning(const QString& text)
{
    run(Box::Warning, text);
}

void QtInteraction::information(const QString& text)
{
    run(Box::Information, text);
}

bool QtInteraction::confirmation(const QString& text, DefaultAnswer defaultAnswer)
{
    return run(Box::Confirmation, text, defaultAnswer);
}

void QtInteraction::error(const QString& text)
{
    run(Box::Error, text);
}

bool QtInteraction::userQuestion(const QString& text)
{
    return run(Box::UserQuestion, text);
}

void QtInteraction::userNotice(const QString& text)
{
    run(Box::UserNotice, text);
}

bool QtInteraction::customQuestion(const QString& heading, const QString& message)
{
    uncover();
    // Centred on the dialog that asks, when one is open.
    QWidget* owner = QApplication::activeModalWidget();
    // Only an explicit Yes result gives true; the focus starts on No, so a quick Enter declines.
    return TMsgBoxDlg::execute(owner ? owner : m_parent.data(), heading, message,
                               TMsgBoxDlg::Confirmation,
                               TMsgBoxDlg::ShowYes | TMsgBoxDlg::FocusNo) == TMsgBoxDlg::ResultYes;
}

void QtInteraction::plainMessage(const QString& text)
{
    run(Box::Plain, text);
}

void QtInteraction::refusal(const QString& text)
{
    run(Box::Refusal, text);
}

QString QtInteraction::chooseFolder(const QString& caption, FileKind kind)
{
    uncover();
    const QString folder = QFileDialog::getExistingDirectory(
        m_parent, caption, FolderMemory::startFolder(kind, m_programFolders));
    // On cancel the folder is empty, which rememberFolder ignores, so the earlier folder stays
    // remembered.
    FolderMemory::rememberFolder(kind, folder);
    return folder;
}

QString QtInteraction::chooseFileToOpen(const QString& caption, const QString& filter,
                                        FileKind kind, const QString& defaultSuffix)
{
    uncover();
    QFileDialog dialog(m_parent, caption, FolderMemory::startFolder(kind, m_programFolders),
                       filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a single file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // value(0) yields an empty string for an empty list, where indexing would be out of range.
    const QString file = dialog.selectedFiles().value(0);
    FolderMemory::rememberFile(kind, file);
    return file;
}

std::optional<Interaction::PrintChoice> QtInteraction::printChoice()
{
    uncover();
    // The dialog writes the user's settings into this printer. It serves only to carry them:
    // nothing is printed on it here, and the choice is copied out before it goes.
    QPrinter printer;
    QPrintDialog dialog(&printer, m_parent);
    // Each copy is its own preview, printed whole: no page ranges to offer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Printing to a file is recognised by the PDF output format. Either the printer name or the
    // file name is then filled, and the other stays empty, which tells the caller where the copies
    // go.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    return PrintChoice{printer.copyCount(), toFile ? QString() : printer.printerName(),
                       toFile ? printer.outputFileName() : QString()};
}

void QtInteraction::errorBox(const QString& caption, const QString& text)
{
    // Carriage returns serve as line breaks in the given text: "a\rb" becomes "a\nb", two lines in
    // the box. The replacement works on a copy, as the argument is constant.
    const auto messageBox = buildBox(Box::Error, QString(text).replace(u'\r', u'\n'), m_parent);
    // The caller's caption replaces the fixed one that buildBox has set for an error.
    messageBox->setWindowTitle(caption);
    messageBox->exec();
}

QString QtInteraction::chooseFileToSave(const QString& caption, const QString& filter,
                                        FileKind kind, const QString& defaultSuffix)
{
    QFileDialog dialog(m_parent, caption, FolderMemory::startFolder(kind, m_programFolders),
                       filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension: with the suffix "txt", "lista" becomes
    // "lista.txt".
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QString file = dialog.selectedFiles().value(0);
    // Reached only after acceptance, so a cancelled save leaves the remembered folder alone.
    FolderMemory::rememberFile(kind, file);
    return file;
}

QTranslator* QtInteraction::installQtTranslations(QCoreApplication& application)
{
    // The translator has two possible owners: on failure the unique pointer deletes it, which also
    // detaches it from the application.
    auto translator = std::make_unique<QTranslator>(&application);
    if (!translator->load(QStringLiteral("qtbase_pt_BR"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    // From here the application, its parent, deletes it; the caller must not.
    return translator.release();
}
