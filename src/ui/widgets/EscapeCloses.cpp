/*
 * Closes a window on Escape through a shortcut the window owns and deletes.
 */
#include "ui/widgets/EscapeCloses.h"

#include <QShortcut>
#include <QWidget>

void closeOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}
