#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs `action` on the modal dialog as soon as one is shown and active, so a
// test can answer a dialog whose exec() it is about to call.
inline void whenModalShown(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, qApp, [action = std::move(action)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalShown(std::move(action));
            return;
        }
        if (!QTest::qWaitForWindowActive(modal))
            qWarning("modal dialog never became active");
        action(modal);
    });
}
