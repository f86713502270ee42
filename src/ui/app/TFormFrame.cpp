/*
 * Keeps the two pictures handed to setImages and paints them in the viewport of the MDI area,
 * which TFormFrame creates and installs as its central widget.
 */
#include "ui/app/TFormFrame.h"

#include <QPainter>

FrameClientArea::FrameClientArea(QWidget* parent) : QMdiArea(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
}

void FrameClientArea::setImages(const QPixmap& background, const QPixmap& logo)
{
    m_background = background;
    m_logo = logo;
    viewport()->update();
}

void FrameClientArea::paintEvent(QPaintEvent* event)
{
    if (m_background.isNull()) {
        QMdiArea::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.drawTiledPixmap(viewport()->rect(), m_background);
    if (!m_logo.isNull()) {
        const QRect area = viewport()->rect();
        const QPoint topLeft(area.center().x() - m_logo.width() / 2,
                             area.center().y() - m_logo.height() / 2);
        // The AND leaves the background unchanged under white logo pixels (0xFF & 0xD8 = 0xD8), so
        // a white-filled logo needs no alpha channel.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawPixmap(topLeft, m_logo);
    }
}

TFormFrame::TFormFrame(QWidget* parent)
    : QMainWindow(parent), m_clientArea(new FrameClientArea(this))
{
    setCentralWidget(m_clientArea);
}

TFormFrame::~TFormFrame() = default;
