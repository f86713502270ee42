/*
 * Watches key presses application-wide and turns a plain Enter or Return on a focused, enabled
 * button into a click. A handled press is consumed, so it goes no further; other events pass
 * untouched.
 */
#include "ui/widgets/FocusedButtonEnter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

void FocusedButtonEnter::install(QCoreApplication& application)
{
    application.installEventFilter(new FocusedButtonEnter(&application));
}

bool FocusedButtonEnter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) ||
        !button->hasFocus() || !button->isEnabled())
        return false;
    // A held key clicks once: its repeats are swallowed without a click.
    if (!key->isAutoRepeat())
        button->click();
    return true;
}
