/*
 * Connects the main window's delivery commands to their dialogs and shows the contents of a
 * package file. install registers one handler per command, and nothing opens until the window runs
 * it. Each dialog lives on the stack for one modal run, so no dialog state carries over from one
 * use to the next.
 */
#include "ui/delivery/DeliveryCommands.h"

#include "core/app/ProgramConstants.h"
#include "core/app/Settings.h"
#include "core/delivery/PendingCheck.h"
#include "core/session/TDmquestionario.h"
#include "formats/package/PackageListing.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/delivery/PackageContentsDialog.h"
#include "ui/delivery/TFrmGravaCnpj.h"
#include "ui/delivery/TfrmEnviarQuestionario.h"
#include "ui/delivery/TfrmObterRecibo.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

namespace DeliveryCommands
{

namespace
{

void recordPackage(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                   const Settings& settings)
{
    // From the toolbar with a questionnaire open, the list starts on that company.
    const bool questionnaireWasOpen = QuestionnaireWindow::current(window) != nullptr;
    // Read before the questionnaire is closed, so the starting company does not depend on what
    // closing does to the window's current one.
    const std::optional<CnpjRoot> current = window.currentCompany();
    const std::optional<CnpjRoot> start =
        questionnaireWasOpen && window.triggeredFrom() == TFrmQovInfC::Place::Tool ? current
                                                                                   : std::nullopt;
    // A close that does not go through abandons the command, leaving the questionnaire open and
    // the delivery window unbuilt.
    if (questionnaireWasOpen && !QuestionnaireWindow::close(window))
        return;
    TFrmGravaCnpj dialog(interaction, window,
                         {window.storeFolder(), settings.storePassword(), settings.packageTagKey(),
                          settings.deliveryAddress()},
                         &window);
    dialog.setInternetMode();
    dialog.setBackupCommand([&window] { window.runCommand(Command::CopiaSeguranca); });
    dialog.setPendingCheck([&window, &dm, &interaction](const CnpjRoot& root) {
        return PendingCheck(dm, interaction, window.machineIdentity()).offer(root);
    });
    // On false, load has already shown its message, so the dialog is dropped without appearing.
    if (dialog.load(dm.companyRecords(), start))
        dialog.exec();
}

} // namespace

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const Settings& settings, const QString& executableFolder)
{
    window.setCommandHandler(Command::GravarInternet,
                             [&] { recordPackage(window, dm, interaction, settings); });
    // The folder is captured by value because the caller's string may be gone when the command
    // runs; the window and the interaction are captured by reference and must still exist then.
    window.setCommandHandler(Command::Transmitir, [&window, &interaction, executableFolder] {
        TfrmEnviarQuestionario dialog(interaction, executableFolder, &window);
        dialog.exec();
    });
    window.setCommandHandler(Command::ObterRecibo, [&window, &interaction, executableFolder] {
        TfrmObterRecibo dialog(
            interaction, executableFolder,
            {window.surveyYear(), Program::surveyCode, Program::questionnaireModel}, &window);
        dialog.exec();
    });
}

void showPackage(TFrmQovInfC& window, const Settings& settings, const QString& packagePath)
{
    TPacker packer(settings.packageTagKey());
    packer.setFileName(packagePath);
    // The listing is a temporary: the dialog copies what it shows into its widgets while being
    // built and keeps no reference to it.
    PackageContentsDialog dialog(packagePath, PackageListing::of(packer), &window);
    dialog.exec();
}

} // namespace DeliveryCommands
