#pragma once

#include "core/printing/ReportOutput.h"

// Writes each report it is given to one PDF file, under a temporary name
// renamed into place when complete.
class PdfOutput : public ReportOutput
{
public:
    explicit PdfOutput(QString path) : m_path(std::move(path)) {}

    std::optional<QString> deliver(const PrintedReport& report) override;

private:
    QString m_path;
};
