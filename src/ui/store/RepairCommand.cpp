#include "ui/store/RepairCommand.h"

#include "core/session/TDmquestionario.h"
#include "core/store/StoreRepair.h"
#include "ui/app/TFrmQovInfC.h"

#include <QApplication>

namespace RepairCommand
{

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    window.setCommandHandler(Command::RepararBanco, [&window, &dm, &interaction] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dm.closeCompanySets();
        StoreRepair(dm.store(), interaction).run(window.storeFolder());
        QApplication::restoreOverrideCursor();
    });
}

} // namespace RepairCommand
