/*
 * Ties the repair command to the store; the folder is asked of the window at each run, not at
 * installation.
 */
#include "ui/store/RepairCommand.h"

#include "core/repair/StoreRepair.h"
#include "core/session/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"

#include <QApplication>

namespace RepairCommand
{

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    window.setCommandHandler(Command::RepararBanco, [&window, &dm, &interaction] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Closed first, so the repair does not work on tables these sets hold open.
        dm.closeCompanySets();
        StoreRepair(dm.store(), interaction).run(window.storeFolder());
        QApplication::restoreOverrideCursor();
    });
}

} // namespace RepairCommand
