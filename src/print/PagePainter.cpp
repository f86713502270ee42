/*
 * Paints laid-out pages onto any paint device. paintReport prepares the device and calls paint
 * once per page; paint scales the page's millimetre rectangles to device units, draws the boxes
 * and then the texts, so that shading never covers a text of the same page.
 */
#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace PagePainter
{

namespace
{

// Used for both measuring and drawing; if the two differed, a text measured as fitting could wrap
// differently on paper.
constexpr int textFlags = Qt::TextWordWrap;

QRectF onDevice(const QRectF& millimetres, double scale)
{
    return {millimetres.x() * scale, millimetres.y() * scale, millimetres.width() * scale,
            millimetres.height() * scale};
}

// The page's font, made smaller until the text fits its rectangle: the layout
// measures text without fonts, so a face wider than it assumed still fits.
QFont fittingFont(const PageText& text, const QRectF& rect, QPaintDevice* device)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(text.bold);
    double size = text.pointSize;
    // Each round takes 90 % of the last size. After eight tries the font is returned even if it is
    // still too large, at about 48 % of the start: 10 points end near 4.8.
    for (int attempt = 0; attempt < 8; ++attempt) {
        font.setPointSizeF(size);
        const QRectF needed = QFontMetricsF(font, device)
                                  .boundingRect(rect, int(text.alignment) | textFlags, text.text);
        if (needed.height() <= rect.height() + 0.5 && needed.width() <= rect.width() + 0.5)
            break;
        size *= 0.9;
    }
    return font;
}

} // namespace

void paint(QPainter& painter, const PrintedPage& page)
{
    const double scale = painter.device()->width() / PageModel::pageWidth;
    painter.save();
    QPen pen(Qt::black);
    // Scaled like the rectangles, so lines keep their thickness at any resolution.
    pen.setWidthF(0.2 * scale);
    painter.setPen(pen);
    for (const PageBox& box : page.boxes) {
        const QRectF rect = onDevice(box.rect, scale);
        // A box without height stands for a horizontal rule.
        if (rect.height() <= 0.0) {
            painter.drawLine(rect.topLeft(), rect.topRight());
            continue;
        }
        // Filled before the outline, which would otherwise be partly covered.
        if (box.shaded)
            painter.fillRect(rect, QColor(225, 225, 225));
        painter.drawRect(rect);
    }
    for (const PageText& text : page.texts) {
        if (text.text.isEmpty())
            continue;
        const QRectF rect = onDevice(text.rect, scale);
        painter.setFont(fittingFont(text, rect, painter.device()));
        painter.drawText(rect, int(text.alignment) | textFlags, text.text);
    }
    painter.restore();
}

std::optional<QString> paintReport(QPagedPaintDevice& device, const PrintedReport& report)
{
    // The page layout is set before the painter begins, because begin already starts the first
    // page.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device))
        return QStringLiteral("O dispositivo de impressão não pôde ser aberto.");
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        // Page 0 is already open after begin, so a new page is asked for only from the second on.
        if (i > 0 && !device.newPage())
            return QStringLiteral("Não foi possível iniciar uma nova página.");
        paint(painter, report.pages[i]);
    }
    if (!painter.end())
        return QStringLiteral("A impressão não pôde ser concluída.");
    return std::nullopt;
}

} // namespace PagePainter
