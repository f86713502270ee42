/*
 * Draws a start-up window entirely with QPainter, from fixed positions inside a fixed size. The
 * constructor composes the two text lines, display centres and shows the window, and paintEvent
 * rebuilds the whole picture each time from those texts and the program's constants. Painting is
 * forced with repaint, both in display and on activation, because an ordinary update would wait
 * for an event loop that may not be running yet.
 */
#include "ui/widgets/SplashWindow.h"

#include "core/app/ProgramConstants.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace
{

constexpr QSize splashSize(520, 320);
constexpr int shadowOffset = 2;
const QColor grey(192, 192, 192);

// Black first, then white slightly up and left: the raised look of the texts.
void drawShadowed(QPainter& painter, const QRect& area, int flags, const QString& text)
{
    painter.setPen(Qt::black);
    painter.drawText(area, flags, text);
    painter.setPen(Qt::white);
    painter.drawText(area.translated(-shadowOffset, -shadowOffset), flags, text);
}

// A small bar chart over a grid: the survey's figures.
void drawPicture(QPainter& painter, const QRect& area)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(QColor(224, 224, 224));
    painter.drawRect(area);
    const int bars = 5;
    const int gap = 6;
    // The gaps stand before, between and after the bars: for a width of 130, (130 - 36) / 5 gives
    // 18, and the 4 pixels lost in rounding stay at the right.
    const int barWidth = (area.width() - gap * (bars + 1)) / bars;
    const int heights[bars] = {35, 55, 45, 75, 90};
    const QColor colours[bars] = {QColor(0, 70, 140), QColor(0, 110, 60), QColor(200, 140, 0),
                                  QColor(160, 30, 30), QColor(0, 70, 140)};
    for (int i = 0; i < bars; ++i) {
        // The heights are percentages of the area less a gap above and below: 90 in a height of
        // 130 gives 118 * 90 / 100 = 106.
        const int height = (area.height() - 2 * gap) * heights[i] / 100;
        const QRect bar(area.left() + gap + i * (barWidth + gap), area.bottom() - gap - height,
                        barWidth, height);
        painter.fillRect(bar, colours[i]);
    }
    QPainterPath trend;
    trend.moveTo(area.left() + gap, area.bottom() - area.height() / 3);
    trend.cubicTo(area.center().x(), area.bottom() - area.height() / 4, area.center().x(),
                  area.top() + area.height() / 3, area.right() - gap, area.top() + gap);
    painter.setPen(QPen(Qt::black, 2));
    // The curve is an open path; the grey brush left from the frame would fill it.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(trend);
}

} // namespace

// Both values go into one arg call, so a percent sign in the first cannot be taken for the
// second's place.
SplashWindow::SplashWindow(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_versionText(QStringLiteral("Versão %1 - %2").arg(Program::version, Program::versionDate)),
      m_editionText(QStringLiteral("Completa - %1").arg(Program::surveyYear))
{
    setFixedSize(splashSize);
    // Qt no longer clears the background first, so paintEvent must cover every pixel; its first
    // fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SplashWindow::display()
{
    QRect frame(QPoint(), size());
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    show();
    raise();
    repaint();
}

// The base class handles the event first, and its answer is returned unchanged whether or not a
// repaint follows.
bool SplashWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Nothing else gets painted while the main window is built: paint now.
    if (event->type() == QEvent::WindowActivate)
        repaint();
    return handled;
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect all = rect();
    painter.fillRect(all, grey);

    // Raised border and the decorative bars at top and bottom.
    painter.setPen(Qt::white);
    painter.drawLine(all.topLeft(), all.topRight());
    painter.drawLine(all.topLeft(), all.bottomLeft());
    painter.setPen(Qt::darkGray);
    painter.drawLine(all.bottomLeft(), all.bottomRight());
    painter.drawLine(all.topRight(), all.bottomRight());
    painter.fillRect(QRect(12, 12, width() - 24, 8), QColor(0, 70, 140));
    painter.fillRect(QRect(12, 22, width() - 24, 3), QColor(200, 140, 0));
    // The lower bars mirror the upper ones: blue fills rows 300 to 307 of 320, leaving the same 12
    // pixels to the edge.
    painter.fillRect(QRect(12, height() - 25, width() - 24, 3), QColor(200, 140, 0));
    painter.fillRect(QRect(12, height() - 20, width() - 24, 8), QColor(0, 70, 140));

    const int textLeft = 170;
    // The texts start right of the picture, which ends at 154, and 330 pixels remain for them.
    const int textWidth = width() - textLeft - 20;
    drawPicture(painter, QRect(24, 60, 130, 130));

    QFont title = font();
    title.setPointSize(24);
    title.setBold(true);
    painter.setFont(title);
    drawShadowed(painter, QRect(textLeft, 50, textWidth, 80), Qt::AlignLeft | Qt::TextWordWrap,
                 Program::productName);

    QFont subtitle = font();
    subtitle.setPointSize(12);
    subtitle.setBold(true);
    painter.setFont(subtitle);
    drawShadowed(painter, QRect(textLeft, 140, textWidth, 24), Qt::AlignLeft, m_versionText);
    drawShadowed(painter, QRect(textLeft, 168, textWidth, 24), Qt::AlignLeft, m_editionText);

    QFont organisation = font();
    organisation.setPointSize(14);
    organisation.setBold(true);
    painter.setFont(organisation);
    painter.setPen(QColor(0, 70, 140));
    painter.drawText(QRect(24, 220, width() - 48, 28), Qt::AlignCenter, organisationShortName);
    organisation.setPointSize(10);
    organisation.setBold(false);
    painter.setFont(organisation);
    painter.setPen(Qt::black);
    painter.drawText(QRect(24, 250, width() - 48, 22), Qt::AlignCenter, organisationFullName);
}
