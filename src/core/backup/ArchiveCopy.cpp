/*
 * Carries the planned companies from an archive already in memory into the store. run first loads
 * the archive as temporary tables, then hands the companies one by one to copyCompany and stops at
 * the first failure; companies committed before that stay in the store. Most tables are copied
 * from those temporary tables by the passes of a CopyRecipe, while the registration row goes
 * through memory so that its address can be normalized. Counts gathers what was committed across
 * the run, and finish turns it into the outcome and the messages.
 */
#include "core/backup/ArchiveCopy.h"

#include "core/backup/AddressNormalization.h"
#include "core/backup/BackupFiles.h"
#include "core/backup/BackupTables.h"
#include "core/backup/CopyRecipe.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/table/QuestionnaireTables.h"

#include <utility>

namespace
{

using namespace QuestionnaireTables;
using Copied = CompanyRecords::Copied;

const QString backupCad = BackupFiles::copyName(InfCadc);
const QString backupJust = BackupFiles::copyName(InfJust);

// Returns false so that a step can report its message and leave in one statement; from copyCompany
// that false also ends the whole run.
bool failed(RestoreReport& report, const QString& message)
{
    report.messages.error(message);
    return false;
}

} // namespace

ArchiveCopy::ArchiveCopy(CompanyRecords& records, QString storeFolder)
    : m_records(records), m_storeFolder(std::move(storeFolder))
{
}

RestoreReport ArchiveCopy::run(const ArchivePlan& plan)
{
    RestoreReport report;
    report.damaged = plan.damaged;
    // Failed is set in advance and holds for a run that stops halfway; only a failed load
    // (Unreadable) or finish (Done) replaces it.
    report.outcome = RestoreReport::Outcome::Failed;
    BackupFiles::removeScratchFiles(m_storeFolder);
    // Must outlive the loop, since the copies read its tables; they are dropped when run returns.
    BackupTables tables(m_records);
    if (const QString error = tables.load(*plan.archive); !error.isEmpty()) {
        report.outcome = RestoreReport::Outcome::Unreadable;
        report.messages.error(error);
        return report;
    }
    Counts counts;
    const qsizetype count = plan.companies.size();
    bool stopped = false;
    for (qsizetype i = 0; i < count && !stopped; ++i) {
        // With three companies the calls are 0 of 3, 1 of 3 and 2 of 3, and 3 of 3 follows only
        // when no company failed.
        if (m_progress)
            m_progress(int(i), int(count));
        stopped = !copyCompany(plan, plan.companies.at(i), counts, report);
    }
    if (m_progress && !stopped)
        m_progress(int(count), int(count));
    BackupFiles::removeScratchFiles(m_storeFolder);
    // A stopped restore still counts as restored when earlier companies were committed, because
    // report.companies receives a company only after its commit. The outcome stays Failed.
    if (!stopped)
        finish(plan, counts, report);
    else if (plan.kind == ArchivePlan::Kind::Restore)
        report.restored = !report.companies.isEmpty();
    report.companiesRegistered = companiesRegistered(m_records, report.messages);
    return report;
}

std::optional<bool> ArchiveCopy::companiesRegistered(const CompanyRecords& records,
                                                     Interaction& interaction)
{
    // The order does not matter here, as only the emptiness of the list is looked at. An empty
    // list gives false, which callers must keep apart from the missing answer of a failed read.
    const std::optional<QList<CompanyRecords::CompanyRow>> companies =
        records.companies(CompanyRecords::ListOrder::AsStored);
    if (!companies) {
        interaction.error(CompanyRecords::companyListFailure);
        return std::nullopt;
    }
    return !companies->isEmpty();
}

// Every early return before the commit leaves counts and report.companies untouched, so they
// describe committed companies only. A company for which nothing needed writing still returns true
// and lets the run go on.
bool ArchiveCopy::copyCompany(const ArchivePlan& plan, const ArchivePlan::Company& company,
                              Counts& counts, RestoreReport& report)
{
    const CnpjRoot& root = company.root;
    CompanyRecords::Change change(m_records);
    if (!change.beginFailure().isEmpty())
        return failed(report, change.beginFailure());
    const QString registrationFailure = CopyRecipe::registrationFailure(plan.kind);
    // The answer holds for the company as it was asked about.
    const std::optional<bool> registered = m_records.holdsRows(InfCadc, root);
    if (!registered)
        return failed(report, registrationFailure);
    // Replacing needs the company in the store now, in the store when the user was asked, and a
    // yes. A company registered since the question is therefore not overwritten and keeps its
    // registration row; one that has disappeared since is written as new.
    const bool overwritten = *registered && company.registered && company.overwritten;
    // The old row goes first because writeRegistration only adds a row.
    if (overwritten && !m_records.deleteRows(InfCadc, root))
        return failed(report, registrationFailure);

    const CopyRecipe recipe = CopyRecipe::of(plan, root, overwritten);
    RestoreReport::Company written{root, {}};
    int inserted = 0;
    if (!*registered || overwritten) {
        if (!writeRegistration(plan, recipe, root, report.messages))
            return failed(report, registrationFailure);
        // A replaced row is not an insertion; finish learns of it through counts.overwritten
        // instead.
        inserted += overwritten ? 0 : 1;
        written.tables << InfCadc;
    }
    for (const CopyRecipe::Pass& pass : recipe.passes) {
        // Of the results that reach the end of this loop only Added raises the count, but each of
        // them lists the table as written. A skipped table appears in neither.
        const Copied copied =
            m_records.copyTable(pass.table, pass.columns, pass.archiveTable, root, overwritten);
        if (copied == Copied::Failed)
            return failed(report, pass.failure);
        if (copied == Copied::Skipped)
            continue;
        inserted += copied == Copied::Added ? 1 : 0;
        written.tables << pass.table;
    }
    if (recipe.copiesJustifications) {
        if (!copyJustifications(plan, root, !*registered, overwritten, inserted, written))
            return failed(report, CopyRecipe::justificationFailure());
    } else if (!m_records.archiveHoldsRows(backupJust, root)) {
        // The test is whether there is an answer at all, not what it is: an archive without
        // justifications for this company answers false and passes, while a query that fails stops
        // the import.
        return failed(report, CopyRecipe::justificationFailure());
    }

    // Recorded before the commit, so that the history entry belongs to the same transaction as the
    // rows it tells of. A company with nothing written gets no entry.
    if (!written.tables.isEmpty())
        if (StoreResult recorded =
                m_records.recordEvent(root, recipe.history, plan.archive->fileName());
            !recorded)
            return failed(report, recorded.message);
    if (StoreResult committed = change.commit(); !committed)
        return failed(report, committed.message);
    counts.inserted += inserted;
    counts.imported += written.tables.contains(InfCadc) ? 1 : 0;
    counts.overwritten = counts.overwritten || overwritten;
    if (!written.tables.isEmpty())
        report.companies.append(written);
    return true;
}

bool ArchiveCopy::writeRegistration(const ArchivePlan& plan, const CopyRecipe& recipe,
                                    const CnpjRoot& root, ReportMessages& messages)
{
    const QVariantMap archived = plan.archive->registration(root);
    QVariantMap row;
    QStringList names;
    for (const CompanyRecords::CopiedColumn& column : recipe.registration) {
        const QString name = column.name.toUpper();
        // A column without a source field carries a fixed value; the others take the archive's
        // value under the upper-case name that registration uses as key.
        row.insert(name,
                   column.from.isEmpty() ? column.value : archived.value(column.from.toUpper()));
        names << name;
    }
    AddressNormalization(m_records, messages).apply(row);
    // The normalization may fill fields the recipe does not name, and they would be lost if not
    // added here. The separate list also keeps the recipe's order, which the map, sorted by key,
    // does not.
    for (const QString& field : AddressNormalization::fields()) {
        if (!names.contains(field))
            names << field;
    }
    QList<CompanyRecords::CopiedColumn> columns;
    // The source field is left empty for every column, so that the normalized values are written
    // and not the archive's original ones.
    for (const QString& name : std::as_const(names))
        columns.append({name, QString(), row.value(name)});
    return m_records.copyIn(InfCadc, columns, backupCad, root);
}

bool ArchiveCopy::copyJustifications(const ArchivePlan& plan, const CnpjRoot& root, bool isNew,
                                     bool overwritten, int& inserted,
                                     RestoreReport::Company& written)
{
    const std::optional<bool> inArchive = m_records.archiveHoldsRows(backupJust, root);
    const std::optional<bool> inStore = m_records.holdsRows(InfJust, root);
    if (!inArchive || !inStore)
        return false;
    // A registered company that is not overwritten and has no justifications still gets them when
    // another company of the run is new; if it has some, they stay. isNew is judged at copy time,
    // so it also covers a company that left the store after the question, which anyNew would miss.
    if (!*inArchive || !(overwritten || (!*inStore && (isNew || plan.anyNew()))))
        return true;
    if ((*inStore && !m_records.deleteRows(InfJust, root)) ||
        !m_records.copyIn(InfJust, CompanyRecords::sameFields(InfJust, InfJust), backupJust, root))
        return false;
    inserted += *inStore ? 1 : 0;
    written.tables << InfJust;
    return true;
}

void ArchiveCopy::finish(const ArchivePlan& plan, const Counts& counts, RestoreReport& report)
{
    report.outcome = RestoreReport::Outcome::Done;
    const bool wrote = counts.overwritten || counts.inserted > 0;
    if (plan.kind == ArchivePlan::Kind::Restore) {
        report.restored = wrote;
        report.messages.information(
            report.restored ? QStringLiteral("Cópia de segurança foi restaurada com sucesso.")
                            : QStringLiteral("Nenhuma cópia de segurança foi restaurada."));
        return;
    }
    report.endedNormally = true;
    // Rows added to other tables alone do not make an import successful; at least one registration
    // row must have come in.
    if (wrote && counts.imported > 0) {
        report.currentCompany = plan.lastRoot;
        report.restored = true;
        report.messages.information(QStringLiteral("Importação efetuada com sucesso!"));
    } else {
        report.messages.information(QStringLiteral("Importação cancelada!"));
    }
    if (report.restored) {
        // For the survey year 2024 the message names 2023.
        const QString lastYear = QString::number(plan.surveyYear.toInt() - 1);
        report.messages.warning(
            QStringLiteral("Você acaba de recuperar os dados cadastrais da pesquisa de ") +
            lastYear + u'.' + QStringLiteral("\r") +
            QStringLiteral(
                "Favor conferir se os dados cadastrais da empresa e da unidade de coleta "
                "estão corretos, ") +
            QStringLiteral("especialmente os campos nome do município e CEP. O bairro deverá ser "
                           "preenchido."));
    }
    // Reached by imports only. Other companies in the report may have received other tables, so
    // the one with a registration row has to be searched for.
    if (counts.imported == 1) {
        for (const RestoreReport::Company& company : std::as_const(report.companies)) {
            if (company.tables.contains(InfCadc))
                report.companyToOpen = company.root;
        }
    }
}
