/*
 * Builds icons whose disabled pixmaps are computed pixel by pixel from the normal ones.
 */
#include "ui/widgets/ToolbarIcon.h"

#include <QImage>
#include <QPainter>

namespace ToolbarIcon
{

QPixmap faded(const QPixmap& pixmap)
{
    // This format keeps colours unmultiplied by alpha, so alpha can be cut alone; 255 becomes 85.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 3);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Both forms need the same ratio to appear equally large.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

QIcon withFadedDisabledForm(const QIcon& icon, const QSize& size)
{
    QIcon result;
    for (const QSize& wanted : {size, size * 2}) {
        const QPixmap normal = icon.pixmap(wanted);
        // An icon without pixmaps ends up as an empty one.
        if (normal.isNull())
            continue;
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(faded(normal), QIcon::Disabled);
    }
    return result;
}

} // namespace ToolbarIcon
