#pragma once

#include "core/printing/ReportOutput.h"

class Interaction;
class QPrinter;
class QWidget;

// Shows each report in the print preview, from which the user prints to
// the printer or file chosen in the print dialog, or saves a PDF; returns
// when the preview is closed.
class PreviewOutput : public ReportOutput
{
public:
    PreviewOutput(QPrinter& printer, Interaction& interaction, QWidget* parent);

    std::optional<QString> deliver(const PrintedReport& report) override;

    static inline const QString savePdfText = QStringLiteral("Salvar PDF");
    // Where a PDF was written, as the user is told.
    static QString savedText(const QString& path);

private:
    QPrinter& m_printer;
    Interaction& m_interaction;
    QWidget* m_parent;
};
