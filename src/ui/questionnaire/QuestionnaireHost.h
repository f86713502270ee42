#pragma once

#include "formats/common/Cnpj.h"

#include <QEvent>
#include <QString>
#include <optional>

class PendingPanel;
class QMdiArea;
class QTreeWidget;
class QWidget;

// What the questionnaire window and its chapters need of the window that
// holds them (the main window); they know nothing more of it.
class QuestionnaireHost
{
public:
    // The lock a chapter posts to the host while an entry must be completed
    // first; the host passes it on to the questionnaire window.
    static const QEvent::Type pendingOperationEventType;
    enum LockArgument { Lock = 0, Unlock = 1 };
    // The text says which entry must be completed; it is kept while locked.
    static void postPendingOperationLock(QObject* host, int argument,
                                         const QString& text = QString());
    class PendingOperationEvent : public QEvent
    {
    public:
        explicit PendingOperationEvent(int argument, const QString& text = QString())
            : QEvent(pendingOperationEventType), argument(argument), text(text)
        {
        }
        const int argument;
        const QString text;
    };

    virtual ~QuestionnaireHost() = default;

    // The host as a window: where the locks are posted and the panes cycle.
    virtual QWidget* hostWindow() = 0;
    // Where the questionnaire window is shown.
    virtual QMdiArea* questionnaireArea() const = 0;
    // The critique's list beside the questionnaire window.
    virtual QTreeWidget* errorListView() const = 0;
    // The status bar's pending count, which follows every page opened.
    virtual PendingPanel* pendingPanel() const = 0;

    virtual QString helpAddress() const = 0;
    virtual QString programTitle() const = 0;
    virtual QString machineIdentity() const = 0;

    // While the head office's suffix is invalid; `why` is shown while locked.
    virtual bool isSuffixLocked() const = 0;
    virtual void setSuffixLock(bool locked, const QString& why = {}) = 0;
    // The questionnaire window opened or closed, on that company (nothing: none).
    virtual void setQuestionnaireOpen(bool open) = 0;
    virtual void setCurrentCompany(const std::optional<CnpjRoot>& root) = 0;
    // The questionnaire closed: the critique's list emptied and put away.
    virtual void clearErrorList() = 0;
    // The history of changes of one field, asked for from the field's menu.
    virtual void showFieldHistory(const QString& field) = 0;
};
