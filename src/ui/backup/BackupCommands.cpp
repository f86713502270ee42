#include "ui/backup/BackupCommands.h"

#include "core/app/ThreadCall.h"
#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "core/store/StoreWorker.h"
#include "core/store/TDmquestionario.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/app/WorkProgressDialog.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <memory>

namespace BackupCommands
{

namespace
{

// The busy cursor while the work runs; message boxes show the normal one.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The selection dialog, shown; before it shows, the registration dialog (when
// recovering) is checked against the backup and closed.
std::optional<QStringList> chosenIn(TFrmAbreCnpj& dialog, QDialog* registration)
{
    if (!dialog.prepare())
        return std::nullopt;
    if (registration)
        registration->reject();
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    dialog.exec();
    QApplication::restoreOverrideCursor();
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

// The restore asks on its worker; the dialog shows on the window's thread
// with the archive's companies, while the worker waits for the choice.
TRestore::Chooser archiveChooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                                 TFrmAbreCnpj::Mode mode, QPointer<QDialog> registration = {},
                                 const QString& root = {})
{
    return [&window, &dm, &interaction, mode, registration,
            root](const QList<CompanyRecords::CompanyRow>& archived) {
        return callOnThreadOf(&window, [&]() {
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
    TBackup backup(dm, interaction, executableFolder);
    backup.setSurveyYear(window.surveyYear());
    backup.run(backupChooser(window, dm, interaction));
}

// A restore or an import of many companies takes a while: it runs on a worker
// of its own, with its progress shown, and the window gets its outcome once it
// is over. stepText has the company's number and the count as %1 and %2.
void runOnWorker(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                 const QString& caption, const QString& stepText,
                 std::function<TRestore::Result(TRestore&)> work,
                 std::function<void(const TRestore::Result&)> outcome)
{
    dm.closeCompanySets();
    auto* progress = new WorkProgressDialog(caption, &window);
    auto* worker = new StoreWorker(interaction, progress);
    auto result = std::make_shared<TRestore::Result>();
    QObject::connect(worker, &StoreWorker::finished, progress,
                     [progress, result, outcome = std::move(outcome)] {
                         progress->finish();
                         outcome(*result);
                     });
    progress->show();
    const QPointer<WorkProgressDialog> shown(progress);
    worker->start(dm.storeFolder(), dm.tablePassword(),
                  [shown, stepText, result, work = std::move(work), storeFolder = dm.storeFolder(),
                   year = window.surveyYear()](CompanyRecords& records, Interaction& asked) {
                      TRestore restorer(records, storeFolder, asked);
                      restorer.setSurveyYear(year);
                      restorer.setProgress([shown, stepText](int done, int count) {
                          const QString text = stepText.arg(std::min(done + 1, count)).arg(count);
                          QMetaObject::invokeMethod(
                              shown,
                              [shown, text, done, count] { shown->setStep(text, done, count); },
                              Qt::QueuedConnection);
                      });
                      *result = work(restorer);
                  });
}

void restore(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    runOnWorker(
        window, dm, interaction, TFrmAbreCnpj::caption(TFrmAbreCnpj::Mode::Restore),
        QStringLiteral("Restaurando a empresa %1 de %2"),
        [chooser = archiveChooser(window, dm, interaction, TFrmAbreCnpj::Mode::Restore)](
            TRestore& restorer) { return restorer.restore(chooser); },
        [&window](const TRestore::Result& result) {
            if (result.ran())
                reportOutcome(window, result, result.restored);
        });
}

void importPrevious(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    QDialog* registration, const QString& root)
{
    runOnWorker(
        window, dm, interaction, TFrmAbreCnpj::caption(TFrmAbreCnpj::Mode::Import),
        QStringLiteral("Importando a empresa %1 de %2"),
        [chooser = archiveChooser(window, dm, interaction, TFrmAbreCnpj::Mode::Import, registration,
                                  root)](TRestore& restorer) {
            return restorer.importPrevious(chooser);
        },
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
                                 const BusyCursor busy;
                                 backUp(window, dm, interaction, executableFolder);
                             });
    window.setCommandHandler(Command::RestaurarDados,
                             [&window, &dm, &interaction] { restore(window, dm, interaction); });
    window.setCommandHandler(Command::ImportarDadosAnterior, [&window, &dm, &interaction] {
        importPrevious(window, dm, interaction, nullptr, QString());
    });
}

void recoverPreviousYear(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                         QDialog& registration, const QString& root)
{
    importPrevious(window, dm, interaction, &registration, root);
}

} // namespace BackupCommands
