#pragma once

#include "core/printing/PageModel.h"

#include <optional>

// Where a printout goes: the print preview of the window, or a PDF file.
class ReportOutput
{
public:
    virtual ~ReportOutput() = default;
    // Shows or writes the report and returns when done; the failure's text
    // when it could not.
    virtual std::optional<QString> deliver(const PrintedReport& report) = 0;
};
