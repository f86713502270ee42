#pragma once

#include "printing/ReportOutput.h"

class Interaction;
class QPrinter;
class QWidget;

// Shows each report in the print preview, from which the user prints or
// saves a PDF, and returns when the preview is closed.
class PreviewOutput : public ReportOutput
{
public:
    PreviewOutput(QPrinter& printer, Interaction& interaction, QWidget* parent);

    std::optional<QString> deliver(const PrintedReport& report) override;

    static inline const QString savePdfText = QStringLiteral("Salvar PDF");

private:
    QPrinter& m_printer;
    Interaction& m_interaction;
    QWidget* m_parent;
};
