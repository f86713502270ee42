#include "PreviewOutput.h"

#include "PagePainter.h"
#include "PdfOutput.h"
#include "app/Interaction.h"
#include "printing/PrintWorkflow.h"

#include <QAction>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

PreviewOutput::PreviewOutput(QPrinter& printer, Interaction& interaction, QWidget* parent)
    : m_printer(printer), m_interaction(interaction), m_parent(parent)
{
}

std::optional<QString> PreviewOutput::deliver(const PrintedReport& report)
{
    std::optional<QString> failure;
    QPrintPreviewDialog preview(&m_printer, m_parent);
    preview.setObjectName(QStringLiteral("frmPreview"));
    preview.setWindowTitle(report.title);
    preview.setWindowState(Qt::WindowMaximized);
    m_printer.setDocName(report.title);
    m_printer.setFullPage(true);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* printer) {
            if (std::optional<QString> painted = PagePainter::paintReport(*printer, report))
                failure = painted;
        });
    if (auto* toolBar = preview.findChild<QToolBar*>()) {
        QAction* savePdf = toolBar->addAction(savePdfText);
        savePdf->setObjectName(QStringLiteral("actSalvarPdf"));
        QObject::connect(savePdf, &QAction::triggered, &preview, [this, &report] {
            const QString path = m_interaction.chooseFileToSave(
                savePdfText, QStringLiteral("PDF|*.pdf"), QDir::homePath(), QStringLiteral("pdf"));
            if (path.isEmpty())
                return;
            if (const std::optional<QString> written = PdfOutput(path).deliver(report))
                m_interaction.errorBox(PrintWorkflow::failureCaption,
                                       PrintWorkflow::failureText(*written));
        });
    }
    preview.exec();
    return failure;
}
