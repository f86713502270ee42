#include "ui/backup/BackupCommands.h"

#include "core/app/ThreadCall.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/StoreWorker.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/app/WorkProgressDialog.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace BackupCommands
{

namespace
{

// Shows a step of the work from the worker's thread.
using ShowStep = std::function<void(const QString& text, int done, int count)>;
using Work = std::function<void(CompanyRecords& records, Interaction& asked, const ShowStep&)>;

// A backup, a restore or an import of many companies takes a while: it runs on
// a worker of its own, under a progress window that keeps the rest of the
// program from input, and `over` runs on the window's thread once it is done.
void startWork(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
               const QString& caption, Work work, std::function<void()> over = {})
{
    dm.closeCompanySets();
    auto* progress = new WorkProgressDialog(caption, &window);
    progress->show();
    const ShowStep showStep =
        [shown = QPointer<WorkProgressDialog>(progress)](const QString& text, int done, int count) {
            QMetaObject::invokeMethod(
                shown, [shown, text, done, count] { shown->setStep(text, done, count); },
                Qt::QueuedConnection);
        };
    StoreWorker::start(
        interaction, *progress, dm.store(),
        [work = std::move(work), showStep](CompanyRecords& records, Interaction& asked) {
            work(records, asked, showStep);
        },
        [progress, over = std::move(over)] {
            progress->finish();
            if (over)
                over();
        });
}

// The selection dialog, shown; before it shows, the registration dialog (when
// recovering) is checked against the backup and closed.
std::optional<QStringList> chosenIn(TFrmAbreCnpj& dialog, QDialog* registration)
{
    if (!dialog.prepare())
        return std::nullopt;
    if (registration)
        registration->reject();
    dialog.exec();
    if (!dialog.proceeds())
        return std::nullopt;
    return dialog.selectedRoots();
}

// The work asks on its worker; the dialog shows on the window's thread while
// the worker waits for the choice.
TBackup::Chooser backupChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    return [&window, &dm, &interaction] {
        return callOnThreadOf(&window, [&] {
            TFrmAbreCnpj dialog(dm, interaction, TFrmAbreCnpj::Mode::Backup, &window);
            dialog.setHelpAddress(window.helpAddress());
            return chosenIn(dialog, nullptr);
        });
    };
}

TRestore::Chooser archiveChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                                 TFrmAbreCnpj::Mode mode, QPointer<QDialog> registration = {},
                                 const QString& root = {})
{
    return [&window, &dm, &interaction, mode, registration,
            root](const QList<CompanyRecords::CompanyRow>& archived) {
        return callOnThreadOf(&window, [&] {
            TFrmAbreCnpj dialog(dm, interaction, mode, &window);
            dialog.setHelpAddress(window.helpAddress());
            dialog.setArchivedCompanies(archived);
            dialog.setRecoveryRoot(root);
            return chosenIn(dialog, registration);
        });
    };
}

// After a restore or an import: the packages by its outcome; the backup
// whenever the store holds a company, since it can work then.
void reportOutcome(TFrmQovInfC& window, const TRestore::Result& result, bool succeeded)
{
    window.updateState([&result, succeeded](ProgramState& s) {
        s.packagesRecordable = succeeded;
        s.backupHasCompanies = result.companiesRegistered.value_or(succeeded);
        if (result.companiesRegistered)
            s.companiesRegistered = *result.companiesRegistered;
    });
}

void backUp(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
            const QString& executableFolder)
{
    startWork(window, dm, interaction, TFrmAbreCnpj::caption(TFrmAbreCnpj::Mode::Backup),
              [chooser = backupChooser(window, dm, interaction), storeFolder = dm.storeFolder(),
               password = dm.tablePassword(), executableFolder,
               year = window.surveyYear()](CompanyRecords&, Interaction& asked, const ShowStep&) {
                  TBackup backup(storeFolder, password, asked, executableFolder);
                  backup.setSurveyYear(year);
                  backup.run(chooser);
              });
}

// Restore and import: the window gets the outcome once the work is over.
// stepText has the company's number and the count as %1 and %2.
void restoreOnWorker(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                     TFrmAbreCnpj::Mode mode, const QString& stepText,
                     std::function<TRestore::Result(TRestore&)> run,
                     std::function<void(const TRestore::Result&)> outcome)
{
    auto result = std::make_shared<TRestore::Result>();
    startWork(
        window, dm, interaction, TFrmAbreCnpj::caption(mode),
        [result, run = std::move(run), stepText, storeFolder = dm.storeFolder(),
         year = window.surveyYear()](CompanyRecords& records, Interaction& asked,
                                     const ShowStep& showStep) {
            TRestore restorer(records, storeFolder, asked);
            restorer.setSurveyYear(year);
            restorer.setProgress([&showStep, stepText](int done, int count) {
                showStep(stepText.arg(std::min(done + 1, count)).arg(count), done, count);
            });
            *result = run(restorer);
        },
        [result, outcome = std::move(outcome)] { outcome(*result); });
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
            return restorer.restore(chooser);
        },
        [&window](const TRestore::Result& result) {
            if (result.ran())
                reportOutcome(window, result, result.restored);
        });
}

void importPrevious(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    QDialog* registration, const QString& root)
{
    constexpr auto mode = TFrmAbreCnpj::Mode::Import;
    restoreOnWorker(
        window, dm, interaction, mode, QStringLiteral("Importando a empresa %1 de %2"),
        [chooser = archiveChooser(window, dm, interaction, mode, registration, root)](
            TRestore& restorer) { return restorer.importPrevious(chooser); },
        [&window, &dm, &interaction](const TRestore::Result& result) {
            if (!result.ran())
                return;
            reportOutcome(window, result, result.endedNormally);
            if (!result.currentCompany.isEmpty())
                window.setCurrentCompany(result.currentCompany);
            if (!result.companyToOpen.isEmpty() &&
                TRestore::openImported(dm, interaction, result.companyToOpen))
                QuestionnaireWindow::show(window, dm, interaction);
        });
}

} // namespace

void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const QString& executableFolder)
{
    window.setCommandHandler(Command::CopiaSeguranca,
                             [&window, &dm, &interaction, executableFolder] {
                                 backUp(window, dm, interaction, executableFolder);
                             });
    window.setCommandHandler(Command::RestaurarDados, [&window, &dm, &interaction] {
        restore(window, dm, interaction, QString());
    });
    window.setCommandHandler(Command::ImportarDadosAnterior, [&window, &dm, &interaction] {
        importPrevious(window, dm, interaction, nullptr, QString());
    });
}

void restoreArchive(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    const QString& archivePath)
{
    restore(window, dm, interaction, archivePath);
}

void recoverPreviousYear(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                         QDialog& registration, const QString& root)
{
    importPrevious(window, dm, interaction, &registration, root);
}

} // namespace BackupCommands
