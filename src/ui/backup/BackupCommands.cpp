#include "ui/backup/BackupCommands.h"

#include "core/backup/TBackup.h"
#include "core/backup/TRestore.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/company/TFrmAbreCnpj.h"
#include "ui/questionnaire/QuestionnaireWindow.h"

#include <QApplication>
#include <QDialog>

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

// The selection dialog in a mode; before it shows, the registration dialog
// (when recovering) is checked against the backup and closed.
std::function<std::optional<QStringList>()>
chooser(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction, TFrmAbreCnpj::Mode mode,
        QDialog* registration = nullptr, const QString& root = {})
{
    return [&window, &dm, &interaction, mode, registration, root]() -> std::optional<QStringList> {
        TFrmAbreCnpj dialog(dm, interaction, mode, &window);
        dialog.setHelpAddress(window.helpAddress());
        dialog.setRecoveryRoot(root);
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
    backup.run(chooser(window, dm, interaction, TFrmAbreCnpj::Mode::Backup));
}

void restore(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction)
{
    TRestore restorer(dm, interaction);
    restorer.setSurveyYear(window.surveyYear());
    const TRestore::Result result =
        restorer.restore(chooser(window, dm, interaction, TFrmAbreCnpj::Mode::Restore));
    if (result.ran())
        reportOutcome(window, result, result.restored);
}

void importPrevious(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    QDialog* registration, const QString& root)
{
    TRestore restorer(dm, interaction);
    restorer.setSurveyYear(window.surveyYear());
    const TRestore::Result result = restorer.importPrevious(
        chooser(window, dm, interaction, TFrmAbreCnpj::Mode::Import, registration, root));
    if (!result.ran())
        return;
    reportOutcome(window, result, result.endedNormally);
    if (!result.currentCompany.isEmpty())
        window.setCurrentCompany(result.currentCompany);
    if (!result.companyToOpen.isEmpty() &&
        TRestore::openImported(dm, interaction, result.companyToOpen))
        QuestionnaireWindow::show(window, dm, interaction);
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
    window.setCommandHandler(Command::RestaurarDados, [&window, &dm, &interaction] {
        const BusyCursor busy;
        restore(window, dm, interaction);
    });
    window.setCommandHandler(Command::ImportarDadosAnterior, [&window, &dm, &interaction] {
        const BusyCursor busy;
        importPrevious(window, dm, interaction, nullptr, QString());
    });
}

void recoverPreviousYear(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                         QDialog& registration, const QString& root)
{
    const BusyCursor busy;
    importPrevious(window, dm, interaction, &registration, root);
}

} // namespace BackupCommands
