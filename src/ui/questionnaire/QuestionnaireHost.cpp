/*
 * Registers the pending-operation event type and posts such events to the host.
 */
#include "ui/questionnaire/QuestionnaireHost.h"

#include <QCoreApplication>

const QEvent::Type QuestionnaireHost::pendingOperationEventType =
    static_cast<QEvent::Type>(QEvent::registerEventType(QEvent::User + 1224));

void QuestionnaireHost::postPendingOperationLock(QObject* host, int argument, const QString& text)
{
    // Qt deletes a posted event after delivery, so it must be heap-allocated.
    QCoreApplication::postEvent(host, new PendingOperationEvent(argument, text));
}
