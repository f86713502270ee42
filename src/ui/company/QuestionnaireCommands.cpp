/*
 * Connects the main window's commands for registering, opening and closing a company's
 * questionnaire. Registering and opening each run a dialog built for that one call, and
 * QuestionnaireWindow shows the questionnaire. Recovery of last year's data comes in as a
 * callback, so the registration only passes on its dialog and the root.
 */
#include "ui/company/QuestionnaireCommands.h"

#include "ui/app/TFrmQovInfC.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/company/TfrmNovoCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

namespace QuestionnaireCommands
{

namespace
{

void registerCompany(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                     const PreviousYearRecovery& recovery)
{
    TfrmNovoCnpj dialog(dm, interaction, &window);
    // Set by the dialog's signal, not taken from what exec() returns; a dialog closed without that
    // signal, as when a recovery rejects it, ends here with nothing shown.
    bool created = false;
    QObject::connect(&dialog, &TfrmNovoCnpj::questionnaireCreated, &dialog,
                     [&created] { created = true; });
    QObject::connect(&dialog, &TfrmNovoCnpj::recoveryRequested, &dialog,
                     [&](const CnpjRoot& root) { recovery(dialog, root); });
    dialog.exec();
    if (!created)
        return;
    // The new rows are open in edit mode with their totals: show them.
    QuestionnaireWindow::show(window, dm, interaction);
    // A store that started empty has something to deliver now.
    window.updateState([](ProgramState& s) { s.packagesRecordable = true; });
}

void openCompany(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    TFrmAbreCnpj dialog(dm, interaction, TFrmAbreCnpj::Mode::Open, &window);
    dialog.setHelpAddress(window.helpAddress());
    // The dialog learns only whether a questionnaire window was opened: a null pointer becomes
    // false.
    dialog.setOpener([&](const CnpjRoot& root) {
        return QuestionnaireWindow::open(window, dm, interaction, root) != nullptr;
    });
    QObject::connect(&dialog, &TFrmAbreCnpj::companiesRegisteredChanged, &window,
                     [&window](bool registered) { window.setCompaniesRegistered(registered); });
    if (dialog.prepare())
        dialog.exec();
}

} // namespace

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             PreviousYearRecovery recovery)
{
    // The handler owns the callback, because it is needed again at each registration.
    window.setCommandHandler(Command::CadastrarCnpj,
                             [&window, &dm, &interaction, recovery = std::move(recovery)] {
                                 registerCompany(window, dm, interaction, recovery);
                             });
    window.setCommandHandler(Command::AbrirCnpj, [&] { openCompany(window, dm, interaction); });
    window.setCommandHandler(Command::FecharCnpj,
                             [&window] { QuestionnaireWindow::close(window); });
}

} // namespace QuestionnaireCommands
