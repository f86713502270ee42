#pragma once

#include "core/printing/PageModel.h"

#include <optional>

class QPagedPaintDevice;
class QPainter;

// The one way pages reach paper, screen and PDF: the preview, the printer
// and the PDF writer all paint through here, so they show the same pages.
namespace PagePainter
{

// Paints one page on a painter whose device holds a whole A4 page.
void paint(QPainter& painter, const PrintedPage& page);
// Every page of the report, one per device page, the device's margins set to
// none; the failure's text when the device cannot be painted on.
std::optional<QString> paintReport(QPagedPaintDevice& device, const PrintedReport& report);

} // namespace PagePainter
