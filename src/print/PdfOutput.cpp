/*
 * Writes a report as a PDF through a temporary file that takes its final name only after painting
 * has succeeded.
 */
#include "print/PdfOutput.h"

#include "core/app/ProgramConstants.h"
#include "print/PagePainter.h"

#include <QPdfWriter>
#include <QSaveFile>

std::optional<QString> PdfOutput::deliver(const PrintedReport& report)
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The inner block ends the writer's life before commit, so it cannot write to the file
        // afterwards.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(report.title);
        writer.setCreator(Program::applicationTitle);
        if (std::optional<QString> failure = PagePainter::paintReport(writer, report)) {
            file.cancelWriting();
            return failure;
        }
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
