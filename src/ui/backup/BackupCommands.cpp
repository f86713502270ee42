/*
 * Runs backup, restore and import for the main window, each through askThenWork: questions first,
 * then the work on a worker, then the outcome. The choosers are closures that show the company
 * selection dialog when the questions call for it. Restore and import share restoreOnWorker and
 * differ in what they ask and in how they present the result. When the questions yield no plan, no
 * copying starts and their own result is presented instead.
 */
#include "ui/backup/BackupCommands.h"

#include "core/backup/ArchiveCopy.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/StoreWorker.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/backup/AskThenWork.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"
#include "ui/widgets/WorkProgressDialog.h"

#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace BackupCommands
{

namespace
{

// The selection dialog, shown; before it shows, the registration dialog (when
// recovering) is checked against the backup and closed.
std::optional<QStringList> chosenIn(TFrmAbreCnpj& dialog, QDialog* registration)
{
    // A dialog that cannot be prepared and one left without proceeding both give nullopt. In the
    // first case the registration dialog has not been touched yet and stays open.
    if (!dialog.prepare())
        return std::nullopt;
    if (registration)
        registration->reject();
    dialog.exec();
    if (!dialog.proceeds())
        return std::nullopt;
    return dialog.selectedRoots();
}

TBackup::Chooser backupChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    return [&window, &dm, &interaction] {
        TFrmAbreCnpj dialog(dm, interaction, TFrmAbreCnpj::Mode::Backup, &window);
        dialog.setHelpAddress(window.helpAddress());
        // The lines of the store's own list: each holds a root.
        const std::optional<QStringList> chosen = chosenIn(dialog, nullptr);
        // Both returns spell out the same optional type because the lambda's return type is
        // deduced from them; nullopt means no choice, which is not the same as an empty list.
        if (!chosen)
            return std::optional<QList<CnpjRoot>>();
        QList<CnpjRoot> roots;
        for (const QString& text : *chosen)
            if (const std::optional<CnpjRoot> root = CnpjRoot::parse(text))
                roots << *root;
        return std::optional<QList<CnpjRoot>>(roots);
    };
}

// The returned closure builds a new dialog at each call, filled with the companies found in the
// archive. It may run after the caller has returned, so root is copied and registration is held by
// QPointer: a registration dialog destroyed meanwhile reads as null and is not closed.
TRestore::Chooser archiveChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                                 TFrmAbreCnpj::Mode mode, QPointer<QDialog> registration = {},
                                 const std::optional<CnpjRoot>& root = std::nullopt)
{
    return [&window, &dm, &interaction, mode, registration,
            root](const QList<CompanyRecords::CompanyRow>& archived) {
        TFrmAbreCnpj dialog(dm, interaction, mode, &window);
        dialog.setHelpAddress(window.helpAddress());
        dialog.setArchivedCompanies(archived);
        dialog.setRecoveryRoot(root);
        return chosenIn(dialog, registration);
    };
}

// After a restore or an import: the packages by its outcome; the backup
// whenever the store holds a company, since it can work then.
void reportOutcome(TFrmQovInfC& window, const TRestore::Result& result, bool succeeded)
{
    window.updateState([&result, succeeded](ProgramState& s) {
        s.packagesRecordable = succeeded;
        // A known answer about the store wins over the outcome: a failed run that still reports
        // registered companies gives packages false but backup true. Without an answer, backup
        // follows succeeded and the window's companiesRegistered keeps its old value.
        s.backupHasCompanies = result.companiesRegistered.value_or(succeeded);
        if (result.companiesRegistered)
            s.companiesRegistered = *result.companiesRegistered;
    });
}

void backUp(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
            const QString& executableFolder)
{
    // The question and work closures share this one TBackup, so the plan is carried out by the
    // object that asked for it, and it lives as long as either closure does.
    auto backup = std::make_shared<TBackup>(dm.storeFolder(), dm.tablePassword(), interaction,
                                            executableFolder);
    backup->setSurveyYear(window.surveyYear());
    // The presenter at the end is empty because askThenWork itself shows the messages of the
    // result.
    askThenWork<TBackup::Plan, TBackup::Result>(
        window, dm, interaction, TFrmAbreCnpj::caption(TFrmAbreCnpj::Mode::Backup),
        [backup, chooser = backupChooser(window, dm, interaction)] {
            TBackup::Asked asked = backup->ask(chooser);
            return Asked<TBackup::Plan, TBackup::Result>{std::move(asked.plan),
                                                         std::move(asked.result)};
        },
        [backup](CompanyRecords&, const TBackup::Plan& plan, const ShowStep&) {
            return backup->work(plan);
        },
        [](const TBackup::Result&) {});
}

using RestoreAsked = Asked<ArchivePlan, TRestore::Result>;

// Restore and import: the questions over the window's door, the copy on the
// worker's. stepText has the company's number and the count as %1 and %2.
void restoreOnWorker(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                     TFrmAbreCnpj::Mode mode, const QString& stepText,
                     std::function<TRestore::Asked(TRestore&)> ask,
                     std::function<void(const TRestore::Result&)> present)
{
    askThenWork<ArchivePlan, TRestore::Result>(
        window, dm, interaction, TFrmAbreCnpj::caption(mode),
        [&window, &dm, &interaction, ask = std::move(ask)] {
            // These records and the restorer last only for the questions; just the plan and the
            // result leave this closure, so nothing tied to the window's connection reaches the
            // worker.
            CompanyRecords records = dm.companyRecords();
            TRestore restorer(records, dm.storeFolder(), interaction);
            restorer.setSurveyYear(window.surveyYear());
            TRestore::Asked asked = ask(restorer);
            return RestoreAsked{std::move(asked.plan), std::move(asked.result)};
        },
        [storeFolder = dm.storeFolder(), stepText](CompanyRecords& records, const ArchivePlan& plan,
                                                   const ShowStep& showStep) {
            // The copy writes through the records the worker was given; storeFolder was copied
            // beforehand, so this closure does not need dm.
            ArchiveCopy copy(records, storeFolder);
            // Capturing by reference works here because copy, which holds the callback, ends
            // before this closure does.
            copy.setProgress([&showStep, &stepText](int done, int count) {
                // done counts finished companies while the text names the one in hand: done 0 of 3
                // reads "1 de 3" and done 2 reads "3 de 3". At done 3 std::min keeps the text at
                // "3 de 3" instead of 4. The progress window still gets the plain done.
                showStep(stepText.arg(std::min(done + 1, count)).arg(count), done, count);
            });
            return copy.run(plan);
        },
        std::move(present));
}

// archive: the file to restore, empty to ask for one.
void restore(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const QString& archive)
{
    constexpr auto mode = TFrmAbreCnpj::Mode::Restore;
    restoreOnWorker(
        window, dm, interaction, mode, QStringLiteral("Restaurando a empresa %1 de %2"),
        [chooser = archiveChooser(window, dm, interaction, mode), archive](TRestore& restorer) {
            restorer.setArchive(archive);
            return restorer.askRestore(chooser);
        },
        [&window](const TRestore::Result& result) {
            // If ran() is false the window's state is left as it was.
            if (result.ran())
                reportOutcome(window, result, result.restored);
        });
}

// The menu command passes a null registration and no root; the recovery passes both, which limits
// the import to that root and lets the chooser close the registration dialog.
void importPrevious(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    QDialog* registration, const std::optional<CnpjRoot>& root)
{
    constexpr auto mode = TFrmAbreCnpj::Mode::Import;
    restoreOnWorker(
        window, dm, interaction, mode, QStringLiteral("Importando a empresa %1 de %2"),
        [chooser = archiveChooser(window, dm, interaction, mode, registration, root)](
            TRestore& restorer) { return restorer.askPreviousYear(chooser); },
        [&window, &dm, &interaction](const TRestore::Result& result) {
            if (!result.ran())
                return;
            reportOutcome(window, result, result.endedNormally);
            if (result.currentCompany)
                window.setCurrentCompany(result.currentCompany);
            // The order of the conditions matters: companyToOpen is dereferenced only once it is
            // known to be set, and the questionnaire shows only if openImported succeeds.
            if (result.companyToOpen &&
                TRestore::openImported(dm, interaction, *result.companyToOpen))
                QuestionnaireWindow::show(window, dm, interaction);
        });
}

} // namespace

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const QString& executableFolder)
{
    // The folder is copied into the handler, since the caller's string may be gone when the
    // command runs; the other three are kept by reference.
    window.setCommandHandler(Command::CopiaSeguranca,
                             [&window, &dm, &interaction, executableFolder] {
                                 backUp(window, dm, interaction, executableFolder);
                             });
    window.setCommandHandler(Command::RestaurarDados, [&window, &dm, &interaction] {
        restore(window, dm, interaction, QString());
    });
    window.setCommandHandler(Command::ImportarDadosAnterior, [&window, &dm, &interaction] {
        importPrevious(window, dm, interaction, nullptr, std::nullopt);
    });
}

void restoreArchive(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    const QString& archivePath)
{
    restore(window, dm, interaction, archivePath);
}

void recoverPreviousYear(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                         QDialog& registration, const CnpjRoot& root)
{
    importPrevious(window, dm, interaction, &registration, root);
}

} // namespace BackupCommands
