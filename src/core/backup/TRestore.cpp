/*
 * Turns the user's answers into a plan and hands it to ArchiveCopy. Restore and previous-year
 * import follow the same path: pick and read an archive, let the caller's chooser select
 * companies, sift out rows that cannot be used, then ask about each company already registered.
 * Either path ends in a plan or in a result that says why there is none, and the work step accepts
 * both. Survey year and given archive must be set before the questions, the progress callback
 * before the work. Opening an imported company for editing is a separate step that needs only its
 * data sets and root.
 */
#include "core/backup/TRestore.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/CopyRecipe.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/archive/BackupCompany.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireTables.h"

#include <QFileInfo>
#include <utility>

namespace
{

// The sequence is not numeric: V0070 follows V0115, and V0247 comes before V0123. openImported
// sets the fields in this order, so sorting the list would change the order in which the attached
// rules run.
const QStringList importedTotalsOrder{
    QStringLiteral("V0001"), QStringLiteral("V0006"), QStringLiteral("V0011"),
    QStringLiteral("V0016"), QStringLiteral("V0021"), QStringLiteral("V0031"),
    QStringLiteral("V0038"), QStringLiteral("V0041"), QStringLiteral("V0046"),
    QStringLiteral("V0050"), QStringLiteral("V0055"), QStringLiteral("V0061"),
    QStringLiteral("V0092"), QStringLiteral("V0098"), QStringLiteral("V0105"),
    QStringLiteral("V0110"), QStringLiteral("V0115"), QStringLiteral("V0070"),
    QStringLiteral("V0247"), QStringLiteral("V0253"), QStringLiteral("V0123"),
    QStringLiteral("V0151"), QStringLiteral("V0179"), QStringLiteral("V0207"),
};

// The verb is an infinitive ("restaurar", "importar") that completes the sentence; refuseDamaged
// takes a participle for the same purpose.
QString withCnpj(const QString& start, const QString& cnpj, const QString& verb)
{
    return start + QStringLiteral("\r") + Cnpj::format(cnpj) +
           QStringLiteral(" já existem no seu computador.") + QStringLiteral("\r") +
           QStringLiteral("Estas informações serão apagadas caso se opte por ") + verb +
           QStringLiteral(" a cópia de segurança. Deseja continuar?");
}

QString cnpjOf(const BackupCompany::Keys& keys)
{
    // Root 12345678, suffix 0001 and check digits 95 join into 12345678000195, the unpunctuated
    // form handed to Cnpj::format.
    return keys.root + keys.suffix + keys.checkDigits;
}

// Damaged rows are listed too, in the archive's order, so the user can choose one and is then told
// why it was left out.
QList<CompanyRecords::CompanyRow> listed(const BackupArchive& archive)
{
    QList<CompanyRecords::CompanyRow> rows;
    for (const BackupArchive::Company& company : archive.companies())
        rows.append(company.row);
    return rows;
}

} // namespace

TRestore::TRestore(CompanyRecords& records, QString storeFolder, Interaction& interaction)
    : m_records(records), m_storeFolder(std::move(storeFolder)), m_interaction(interaction),
      m_surveyYear(Program::surveyYear)
{
}

QString TRestore::previousYear() const
{
    // "2023" gives "2022". A year that is not a number counts as 0 and gives "-1".
    return QString::number(m_surveyYear.toInt() - 1);
}

QString TRestore::chooseArchive(const QString& year, const QString& notFound,
                                bool quietWhenCancelled)
{
    // A given archive skips the dialog but still has to pass the checks below.
    const QString path =
        !m_givenArchive.isEmpty()
            ? m_givenArchive
            : m_interaction.chooseFileToOpen(fileCaption, BackupFiles::archivePattern(year),
                                             Interaction::FileKind::Backups, QString());
    if (path.isEmpty() && quietWhenCancelled)
        return QString();
    // The match is case-sensitive. An empty path fails it as well, which is how a cancelled dialog
    // gets the not-found message when it is not to be quiet.
    if (!path.contains(QStringLiteral("Bkp")) || !QFileInfo(path).isFile()) {
        m_interaction.error(notFound);
        return QString();
    }
    return path;
}

// The result is touched only on failure; on success the caller goes on with it as it was.
std::shared_ptr<const BackupArchive> TRestore::readArchive(const QString& path, Result& result)
{
    auto archive = std::make_shared<BackupArchive>();
    if (const QString error = archive->read(path); !error.isEmpty()) {
        m_interaction.error(error);
        result.outcome = Outcome::Unreadable;
        return nullptr;
    }
    return archive;
}

ArchivePlan TRestore::newPlan(ArchivePlan::Kind kind,
                              const std::shared_ptr<const BackupArchive>& archive) const
{
    ArchivePlan plan;
    plan.kind = kind;
    plan.surveyYear = m_surveyYear;
    // The plan shares ownership of the archive, which therefore outlives the questions and is
    // still there when the work runs.
    plan.archive = archive;
    return plan;
}

bool TRestore::refuseDamaged(const BackupArchive::Company& row, const QStringList& chosen,
                             QSet<QString>& excluded, QStringList& damaged,
                             const QString& participle)
{
    // A row without a root has unusable keys. Callers may dereference row.root only after this
    // function returned false or after finding the company not excluded.
    if (row.root)
        return false;
    const QString& root = row.keys.root;
    excluded.insert(root);
    // The return value is true for each damaged row, but only a chosen company is reported, and
    // once: two damaged rows of one chosen root give one message and one entry.
    if (chosen.contains(root) && !damaged.contains(root)) {
        damaged << root;
        m_interaction.error(BackupArchive::damaged(
            BackupFiles::copyName(QuestionnaireTables::InfCadc) + QuestionnaireTables::jsonSuffix,
            QStringLiteral("traz o campo %1 inválido na empresa \"%2\", que não foi %3.")
                .arg(BackupCompany::faultyField(row.keys), root, participle)));
    }
    return true;
}

bool TRestore::askOverwrites(ArchivePlan& plan, const QList<CnpjRoot>& roots,
                             const QHash<QString, QString>& cnpj, const QString& verb)
{
    for (const CnpjRoot& root : roots) {
        // Three answers are possible: registered, not registered, or unknown because the store
        // could not be read. The last ends the questions.
        const std::optional<bool> registered =
            m_records.holdsRows(QuestionnaireTables::InfCadc, root);
        if (!registered) {
            m_interaction.error(CopyRecipe::registrationFailure(plan.kind));
            return false;
        }
        const bool overwritten =
            *registered &&
            m_interaction.confirmation(withCnpj(QStringLiteral("Os dados referentes ao CNPJ "),
                                                cnpj.value(root.text()), verb),
                                       Interaction::DefaultAnswer::No);
        // A company goes into the plan even when the user answered No. The two flags tell the
        // cases apart: false and false for a new company, true and false for one to be kept, true
        // and true for one to be overwritten.
        plan.companies.append({root, cnpj.value(root.text()), *registered, overwritten});
    }
    return true;
}

TRestore::Asked TRestore::stopped(Result result)
{
    // Failed makes ran() true, so the caller updates its command states from the company list read
    // here.
    result.outcome = Outcome::Failed;
    result.companiesRegistered = ArchiveCopy::companiesRegistered(m_records, m_interaction);
    return {std::nullopt, std::move(result)};
}

TRestore::Asked TRestore::askRestore(const Chooser& chooseCompanies)
{
    // The outcome starts as Cancelled, so the plain returns below report that nothing was done.
    Result result;
    const QString path =
        chooseArchive(m_surveyYear, QStringLiteral("Arquivo de backup não encontrado"));
    if (path.isEmpty())
        return {std::nullopt, result};
    const std::shared_ptr<const BackupArchive> archive = readArchive(path, result);
    if (!archive)
        return {std::nullopt, result};
    const QList<BackupArchive::Company>& rows = archive->companies();
    const QString firstYear = rows.isEmpty() ? QString() : rows.first().keys.year;
    // The first row's year decides for the whole archive. An archive without rows has an empty
    // year and is refused the same way; later rows are checked one by one below.
    if (firstYear != m_surveyYear) {
        m_interaction.error(
            QStringLiteral("Não é possível recuperar backup. Ano da pesquisa inválido!!") +
            QStringLiteral("\r Ano = ") + firstYear);
        result.outcome = Outcome::Refused;
        return {std::nullopt, result};
    }
    const std::optional<QStringList> chosen = chooseCompanies(listed(*archive));
    if (!chosen || chosen->isEmpty())
        return {std::nullopt, result};

    QSet<QString> excluded;
    QHash<QString, QString> cnpj;
    // This pass only collects exclusions and CNPJs. A root that appears twice keeps the CNPJ of
    // its last undamaged row.
    for (const BackupArchive::Company& row : rows) {
        if (refuseDamaged(row, *chosen, excluded, result.damaged, QStringLiteral("restaurada")))
            continue;
        const BackupCompany::Keys& keys = row.keys;
        cnpj.insert(keys.root, cnpjOf(keys));
        if (keys.year.toInt() == m_surveyYear.toInt())
            continue;
        m_interaction.information(
            QStringLiteral("Os dados referentes ao CNPJ ") + QStringLiteral("\r") +
            Cnpj::format(cnpjOf(keys)) +
            QStringLiteral(" não serão recuperados porque o ano da pesquisa para este CNPJ é "
                           "diferente do ano da pesquisa atual."));
        excluded.insert(keys.root);
    }
    // A second pass is needed because a later row can exclude a company whose first row was good.
    // Duplicates are dropped so that each company is asked about once, and the exclusion test
    // comes before *row.root, which a damaged row does not have.
    QList<CnpjRoot> restorable;
    for (const BackupArchive::Company& row : rows) {
        if (chosen->contains(row.keys.root) && !excluded.contains(row.keys.root) &&
            !restorable.contains(*row.root))
            restorable << *row.root;
    }
    ArchivePlan plan = newPlan(ArchivePlan::Kind::Restore, archive);
    // The damaged list travels in the plan as well, because once there is a plan the work returns
    // ArchiveCopy's report and drops this result.
    plan.damaged = result.damaged;
    if (!askOverwrites(plan, restorable, cnpj, QStringLiteral("restaurar")))
        return stopped(std::move(result));
    // If every chosen company was excluded, the plan is still returned, with no companies in it.
    return {std::move(plan), result};
}

TRestore::Asked TRestore::askPreviousYear(const Chooser& chooseCompanies)
{
    Result result;
    const QString lastYear = previousYear();
    // The file name shown uses the last two digits of the year: for "2022", mid(2, 2) gives "22"
    // and the name reads BkpQovCom22_*.dat.
    m_interaction.warning(
        QStringLiteral("Para efetuar a importação dos dados de ") + lastYear +
        QStringLiteral(", você deve ter a cópia de segurança ") + QStringLiteral("da QOV") +
        lastYear + QStringLiteral(" (modelo completo), disponível para recuperação. ") +
        QStringLiteral("\r") +
        QStringLiteral("O nome do arquivo que contem a cópia de segurança é ") + u'"' +
        QStringLiteral("BkpQovCom") + lastYear.mid(2, 2) + QStringLiteral("_*.dat") + u'"' +
        QStringLiteral(". ") + QStringLiteral("\r") +
        QStringLiteral("Selecione o arquivo que possui a cópia de segurança da empresa desejada."));
    // Cancelling the dialog is silent here, while in a restore it gives the not-found message.
    const QString path =
        chooseArchive(lastYear, QStringLiteral("Cópia de segurança não encontrada."), true);
    if (path.isEmpty())
        return {std::nullopt, result};
    const std::shared_ptr<const BackupArchive> archive = readArchive(path, result);
    if (!archive)
        return {std::nullopt, result};
    const std::optional<QStringList> chosen = chooseCompanies(listed(*archive));
    if (!chosen || chosen->isEmpty())
        return {std::nullopt, result};

    // Every chosen row is checked before anything is written.
    ArchivePlan plan = newPlan(ArchivePlan::Kind::PreviousYear, archive);
    QSet<QString> excluded;
    QHash<QString, QString> cnpj;
    QList<CnpjRoot> importable;
    for (const BackupArchive::Company& row : archive->companies()) {
        const BackupCompany::Keys& keys = row.keys;
        // The order of the two tests matters: refuseDamaged records and reports, so it must run
        // only for chosen companies.
        if (!chosen->contains(keys.root) ||
            refuseDamaged(row, *chosen, excluded, result.damaged, QStringLiteral("importada")))
            continue;
        // Ends up as the root of the last chosen row with usable keys, even if that company is
        // turned down just below for its suffix.
        plan.lastRoot = row.root;
        cnpj.insert(keys.root, cnpjOf(keys));
        // Another suffix excludes only this company. The row still goes on to the year check,
        // which can stop the whole import.
        if (keys.suffix != QStringLiteral("0001")) {
            m_interaction.warning(
                QStringLiteral("A Empresa ") + keys.root +
                QStringLiteral(" foi preenchida no ano anterior com sede diferente de 0001. ") +
                QStringLiteral("\r") +
                QStringLiteral(
                    "Logo, a importação não será permitida, ou seja, os dados cadastrais "
                    "deverão ser digitados.") +
                QStringLiteral(" Sufixo da Sede = ") + keys.suffix + u'.');
            excluded.insert(keys.root);
        }
        // One chosen row of another year ends the import for all companies, whereas a restore only
        // leaves that company out. Nothing has been written yet.
        if (keys.year != lastYear) {
            m_interaction.error(QStringLiteral("Ano da pesquisa inválido. Ano = ") + keys.year);
            return stopped(std::move(result));
        }
        if (!excluded.contains(keys.root) && !importable.contains(*row.root))
            importable << *row.root;
    }
    // A later row of a company may have been damaged.
    importable.removeIf(
        [&excluded](const CnpjRoot& root) { return excluded.contains(root.text()); });
    plan.damaged = result.damaged;
    if (!askOverwrites(plan, importable, cnpj, QStringLiteral("importar")))
        return stopped(std::move(result));
    return {std::move(plan), result};
}

TRestore::Result TRestore::work(Asked asked)
{
    // Without a plan the messages were shown during the questions, so the result goes back
    // unchanged.
    if (!asked.plan)
        return asked.result;
    ArchiveCopy copy(m_records, m_storeFolder);
    copy.setProgress(m_progress);
    Result result = copy.run(*asked.plan);
    // Taking the messages out keeps a caller from showing them a second time.
    const ReportMessages told = std::exchange(result.messages, ReportMessages());
    told.showTo(m_interaction);
    return result;
}

TRestore::Result TRestore::restore(const Chooser& chooseCompanies)
{
    return work(askRestore(chooseCompanies));
}

TRestore::Result TRestore::importPrevious(const Chooser& chooseCompanies)
{
    return work(askPreviousYear(chooseCompanies));
}

bool TRestore::openImported(TDmquestionario& dm, Interaction& interaction, const CnpjRoot& root)
{
    for (DataSet* set : {&dm.QryCad(), &dm.QryEmp(), &dm.QryReg()}) {
        // Each set is closed before its parameter changes, so that open() fetches the rows of this
        // company. The chain then needs a row to exist before edit(), and the assignments below
        // need the sets in edit mode.
        set->close();
        set->setParam(QStringLiteral("pEmpresa"), root.text());
        if (!set->open() || set->isEmpty() || !set->edit()) {
            interaction.error(
                QStringLiteral("Erro de Abertura nas tabelas de Infcad, Infemp e InfReg"));
            return false;
        }
    }
    // Setting a source field again runs the totals attached to it.
    for (const QString& field : importedTotalsOrder) {
        // A field that the economic set does not have is taken to be in the regional one. The
        // value written is the one just read, so the assignment serves only to set off the rules.
        DataSet& set = dm.QryEmp().fieldIndex(field) >= 0 ? dm.QryEmp() : dm.QryReg();
        set.setValue(field, set.value(field));
    }
    // Nothing is posted here; saving the edited rows is left to the caller.
    return true;
}
