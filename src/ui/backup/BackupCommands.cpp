#include "ui/backup/BackupCommands.h"

#include "core/backup/ArchiveCopy.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/store/StoreWorker.h"
#include "core/store/TDmquestionario.h"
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

// Shows a step of the work from the worker's thread on the progress window.
ShowStep stepShower(WorkProgressDialog& progress)
{
    return [shown = QPointer<WorkProgressDialog>(&progress)](const QString& text, int done,
                                                             int count) {
        QMetaObject::invokeMethod(
            shown, [shown, text, done, count] { shown->setStep(text, done, count); },
            Qt::QueuedConnection);
    };
}

// Runs `then` on the window's thread once a worker's own connection opened
// every table: a table another program holds is told before anything is
// asked, and the work is not started.
void whenStoreTakesWork(TDmquestionario& dm, Interaction& interaction, WorkProgressDialog& progress,
                        std::function<void()> then)
{
    auto opened = std::make_shared<bool>(false);
    auto* check = new StoreWorker(interaction, &progress);
    QObject::connect(check, &StoreWorker::finished, &progress,
                     [opened, shown = &progress, then = std::move(then)] {
                         if (!*opened) {
                             shown->finish();
                             return;
                         }
                         // Out of the worker's signal: the questions open dialogs of their own.
                         QMetaObject::invokeMethod(shown, then, Qt::QueuedConnection);
                     });
    check->start(dm.storeFolder(), dm.tablePassword(),
                 [opened](CompanyRecords&, Interaction&) { *opened = true; });
}

// What a workflow asked: its plan, or the result when there is nothing to do.
template <typename Plan, typename Report> struct Asked {
    std::optional<Plan> plan;
    Report result;
};

// A backup, a restore or an import of many companies takes a while. Under a
// progress window that keeps the rest of the program from input, once the
// store takes the work, `ask` asks every question here; `work` then runs on a
// worker of its own, which only tells its progress, and `present` shows the
// report here once it is over (the report of the questions alone when there
// was nothing to do).
template <typename Plan, typename Report>
void askThenWork(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                 const QString& caption, std::function<Asked<Plan, Report>()> ask,
                 std::function<Report(CompanyRecords&, const Plan&, const ShowStep&)> work,
                 std::function<void(const Report&)> present)
{
    dm.closeCompanySets();
    auto* progress = new WorkProgressDialog(caption, &window);
    progress->show();
    const auto presented = [&interaction, present = std::move(present)](const Report& report) {
        report.messages.showTo(interaction);
        present(report);
    };
    whenStoreTakesWork(
        dm, interaction, *progress,
        [&dm, &interaction, progress, ask = std::move(ask), work = std::move(work), presented] {
            Asked<Plan, Report> asked = ask();
            if (!asked.plan) {
                progress->finish();
                presented(asked.result);
                return;
            }
            auto report = std::make_shared<Report>();
            auto* worker = new StoreWorker(interaction, progress);
            QObject::connect(worker, &StoreWorker::finished, progress,
                             [progress, report, presented] {
                                 progress->finish();
                                 presented(*report);
                             });
            worker->start(
                dm.storeFolder(), dm.tablePassword(),
                [report, work, plan = std::move(*asked.plan),
                 showStep = stepShower(*progress)](CompanyRecords& records, Interaction&) {
                    *report = work(records, plan, showStep);
                });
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

TBackup::Chooser backupChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    return [&window, &dm, &interaction] {
        TFrmAbreCnpj dialog(dm, interaction, TFrmAbreCnpj::Mode::Backup, &window);
        dialog.setHelpAddress(window.helpAddress());
        return chosenIn(dialog, nullptr);
    };
}

TRestore::Chooser archiveChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                                 TFrmAbreCnpj::Mode mode, QPointer<QDialog> registration = {},
                                 const QString& root = {})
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
        s.backupHasCompanies = result.companiesRegistered.value_or(succeeded);
        if (result.companiesRegistered)
            s.companiesRegistered = *result.companiesRegistered;
    });
}

void backUp(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
            const QString& executableFolder)
{
    auto backup = std::make_shared<TBackup>(dm.storeFolder(), dm.tablePassword(), interaction,
                                            executableFolder);
    backup->setSurveyYear(window.surveyYear());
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
            CompanyRecords records = dm.companyRecords();
            TRestore restorer(records, dm.storeFolder(), interaction);
            restorer.setSurveyYear(window.surveyYear());
            TRestore::Asked asked = ask(restorer);
            return RestoreAsked{std::move(asked.plan), std::move(asked.result)};
        },
        [storeFolder = dm.storeFolder(), stepText](CompanyRecords& records, const ArchivePlan& plan,
                                                   const ShowStep& showStep) {
            ArchiveCopy copy(records, storeFolder);
            copy.setProgress([&showStep, &stepText](int done, int count) {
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
            TRestore& restorer) { return restorer.askPreviousYear(chooser); },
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
