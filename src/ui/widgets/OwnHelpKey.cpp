/*
 * Gives a widget its own F1. Qt sends ShortcutOverride before it tries shortcuts; accepting it
 * makes the key arrive as an ordinary KeyPress, and only then does the action run. The filter is
 * the widget's child and dies with it.
 */
#include "ui/widgets/OwnHelpKey.h"

#include <QKeyEvent>
#include <QWidget>

OwnHelpKey::OwnHelpKey(QWidget* widget, std::function<void()> action)
    : QObject(widget), m_action(std::move(action))
{
    widget->installEventFilter(this);
}

bool OwnHelpKey::eventFilter(QObject* watched, QEvent* event)
{
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    if (!shortcut && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    if (shortcut) {
        key->accept();
        return true;
    }
    m_action();
    return true;
}
