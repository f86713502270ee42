/*
 * Connects the main window to the data module: one function opens the store and records in the
 * window whether it can be used, the other installs the window's commands. Both work on the same
 * window and data module, which they take by reference.
 */
#include "ui/program/ProgramWiring.h"

#include "ui/app/ErrorListController.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/backup/BackupCommands.h"
#include "ui/company/QuestionnaireCommands.h"
#include "ui/delivery/DeliveryCommands.h"
#include "ui/history/HistoryCommands.h"
#include "ui/layoutimport/LayoutImportCommand.h"
#include "ui/printing/PrintCommands.h"
#include "ui/store/RepairCommand.h"

namespace ProgramWiring
{

TDmquestionario::OpenOutcome openStore(TFrmQovInfC& window, TDmquestionario& dm,
                                       const QString& password)
{
    const TDmquestionario::OpenOutcome outcome = dm.openStore(window.storeFolder(), password);
    if (outcome.connected)
        window.setCompaniesRegistered(outcome.companiesRegistered);
    else
        window.updateState([](ProgramState& s) { s.storeUsable = false; });
    // Bound whether or not the store opened, and only after the state above is set, so that an
    // unusable store is already marked by then.
    window.setDataModule(&dm);
    return outcome;
}

void installCommands(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                     const Settings& settings, const QString& executableFolder)
{
    RepairCommand::install(window, dm, interaction);
    // The callback holds references to the window, the data module and the interaction, so all
    // three must still exist whenever it is called.
    QuestionnaireCommands::install(
        window, dm, interaction,
        [&window, &dm, &interaction](QDialog& registration, const CnpjRoot& root) {
            BackupCommands::recoverPreviousYear(window, dm, interaction, registration, root);
        });
    DeliveryCommands::install(window, dm, interaction, settings, executableFolder);
    BackupCommands::install(window, dm, interaction, executableFolder);
    PrintCommands::install(window, dm, interaction);
    LayoutImportCommand::install(window, dm, interaction);
    HistoryCommands::install(window, dm, interaction);
    new ErrorListController(window, dm, interaction);
}

} // namespace ProgramWiring
