#pragma once

#include <QFocusEvent>

// The focus leaves a field for another one of the program: not for a popup
// (the field's menu), nor for another window (a message box, another program).
inline bool leftByUser(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
