#include "ui/widgets/UserQuestion.h"

#include "core/app/Interaction.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTreeWidget>

namespace
{

// Lets the control that had the focus run its focus handling again (selection,
// hints), as when the user comes back to it. An outline would move its current
// item on refocus, so the window's outline is only disabled and enabled again.
void refreshFocus(QWidget* focused)
{
    if (qobject_cast<QTreeWidget*>(focused)) {
        QWidget* window = QApplication::activeWindow();
        if (!window)
            window = focused->window();
        QTreeWidget* outline = window->findChild<QTreeWidget*>();
        if (!outline)
            outline = qobject_cast<QTreeWidget*>(focused);
        outline->setEnabled(false);
        outline->setEnabled(true);
        return;
    }
    QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(focused, &focusOut);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(focused, &focusIn);
    focused->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool userQuestion(Interaction& interaction, const QString& message, const QString& mode,
                  QWidget* fieldToFocus)
{
    if (mode == u"SN") {
        if (!fieldToFocus)
            return false;
        const QPointer<QWidget> focused = QApplication::focusWidget();
        const QPointer<QWidget> field = fieldToFocus;
        if (interaction.userQuestion(message)) {
            if (field)
                field->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (focused)
            refreshFocus(focused);
        return false;
    }
    if (mode == u"OK")
        interaction.userNotice(message);
    return true;
}
