/*
 * Carries work between a store worker's thread and the window's: progress steps are queued to the
 * progress window, and the follow-up starts from the event loop after a first worker got its
 * records.
 */
#include "ui/backup/AskThenWork.h"

#include <QPointer>

namespace BackupCommands
{

ShowStep stepShower(WorkProgressDialog& progress)
{
    return [shown = QPointer<WorkProgressDialog>(&progress)](const QString& text, int done,
                                                             int count) {
        QMetaObject::invokeMethod(
            shown, [shown, text, done, count] { shown->setStep(text, done, count); },
            Qt::QueuedConnection);
    };
}

void whenStoreTakesWork(TDmquestionario& dm, Interaction& interaction, WorkProgressDialog& progress,
                        std::function<void()> then)
{
    // Shared by both callbacks; it stays false unless the worker runs its task, which is how the
    // closing callback knows the store was not opened.
    auto opened = std::make_shared<bool>(false);
    StoreWorker::start(
        interaction, progress, dm.store(), [opened](CompanyRecords&) { *opened = true; },
        [opened, shown = &progress, then = std::move(then)] {
            if (!*opened) {
                shown->finish();
                return;
            }
            // Out of the worker's signal: the questions open dialogs of their own.
            QMetaObject::invokeMethod(shown, then, Qt::QueuedConnection);
        });
}

} // namespace BackupCommands
