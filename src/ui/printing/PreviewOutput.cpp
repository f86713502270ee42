/*
 * Shows a report in Qt's print preview and returns once the preview is closed, giving back the
 * failure text if painting failed. The same painting callback serves the screen and the real
 * printing, because the preview asks for the pages again when it prints. The preview's print
 * button is rewired to use the printer as already set up, and an added button writes a PDF through
 * PdfOutput instead.
 */
#include "ui/printing/PreviewOutput.h"

#include "core/app/Interaction.h"
#include "core/printing/PrintWorkflow.h"
#include "print/PagePainter.h"
#include "print/PdfOutput.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace
{

// The preview's own print button, found by the caption Qt gives it in any language.
QAction* printActionOf(QPrintPreviewDialog& preview)
{
    // Looked up in Qt's own translation context, so it matches whichever translation is loaded.
    // Without a match the caller gets null and leaves the preview's button as Qt made it.
    const QString caption = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    for (QAction* action : preview.findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

bool writesFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

} // namespace

PreviewOutput::PreviewOutput(QPrinter& printer, Interaction& interaction, QWidget* parent)
    : m_printer(printer), m_interaction(interaction), m_parent(parent)
{
}

QString PreviewOutput::savedText(const QString& path)
{
    return u"Arquivo PDF salvo em "_s + QDir::toNativeSeparators(path) + u'.';
}

std::optional<QString> PreviewOutput::deliver(const PrintedReport& report)
{
    std::optional<QString> failure;
    QPrintPreviewDialog preview(&m_printer, m_parent);
    preview.setObjectName(u"frmPreview"_s);
    preview.setWindowTitle(report.title);
    preview.setWindowState(Qt::WindowMaximized);
    m_printer.setDocName(report.title);
    // Full page puts the origin at the paper's corner rather than at the printable area's.
    m_printer.setFullPage(true);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
            // This can run many times for one report; the latest failure is kept for the caller.
            if (std::optional<QString> painted = PagePainter::paintReport(*printer, report))
                failure = painted;
        });
    const auto savePdf = [this, &report] {
        const QString path = m_interaction.chooseFileToSave(
            savePdfText, u"PDF (*.pdf)"_s, Interaction::FileKind::Reports, u"pdf"_s);
        // An empty path means that the user cancelled.
        if (path.isEmpty())
            return;
        if (const std::optional<QString> written = PdfOutput(path).deliver(report))
            m_interaction.errorBox(PrintWorkflow::failureCaption,
                                   PrintWorkflow::failureText(*written));
        else
            m_interaction.information(savedText(path));
    };
    // The print dialog shown before the preview chose the printer or the
    // file: printing goes there without asking again.
    if (QAction* print = printActionOf(preview)) {
        // Must come before the connect below: the new handler also has the preview as its receiver
        // and would be removed along with Qt's.
        QObject::disconnect(print, nullptr, &preview, nullptr);
        QObject::connect(print, &QAction::triggered, &preview, [&] {
            // A PDF printer without a file name has nowhere to write, so the user is asked for a
            // file and the preview stays open.
            if (writesFile(m_printer) && m_printer.outputFileName().isEmpty()) {
                savePdf();
                return;
            }
            preview.findChild<QPrintPreviewWidget*>()->print();
            preview.accept();
            // print() has already run the painting callback, so failure is up to date here.
            if (writesFile(m_printer) && !failure)
                m_interaction.information(savedText(m_printer.outputFileName()));
        });
    }
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        QAction* save = toolBar->addAction(savePdfText);
        save->setObjectName(u"actSalvarPdf"_s);
        QObject::connect(save, &QAction::triggered, &preview, savePdf);
    }
    // Blocks until closing, which keeps the locals captured by reference alive for the callbacks.
    preview.exec();
    return failure;
}
