/*
 * Registers a company by appending its rows through the open data sets inside one
 * CompanyRecords::Change. Switching to the company comes first: it opens the sets the rows are
 * appended to and shows whether a registration exists. Any return after the change begins but
 * before its commit leaves nothing written, and the sets are closed so they don't show rows that
 * were undone.
 */
#include "core/company/QuestionnaireRegistration.h"

#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/common/Cnpj.h"
#include "formats/table/QuestionnaireColumns.h"

QuestionnaireRegistration::QuestionnaireRegistration(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

QuestionnaireRegistration::Outcome QuestionnaireRegistration::create(const Cnpj& cnpj)
{
    // Checked before the switch, so a refused CNPJ leaves the current company open.
    if (cnpj.suffix() == QStringLiteral("0000")) {
        m_interaction.error(QStringLiteral("CNPJ Inválido!!"));
        return Outcome::Invalid;
    }
    const CnpjRoot root = cnpj.root();
    m_dm.switchToCompany(root); // shows its own failures
    DataSet& cad = m_dm.QryCad();
    DataSet& emp = m_dm.QryEmp();
    DataSet& reg = m_dm.QryReg();
    // The switch reports its failure only through sets left closed.
    if (!cad.isOpen() || !emp.isOpen() || !reg.isOpen())
        return Outcome::Failed;
    if (!cad.isEmpty())
        return Outcome::AlreadyRegistered;

    CompanyRecords records = m_dm.companyRecords();
    // Must exist before the first append, so that all the rows and the copy belong to it.
    CompanyRecords::Change change(records);
    if (!change.beginFailure().isEmpty()) {
        m_interaction.error(change.beginFailure());
        return Outcome::Failed;
    }
    CompanyRecords::FieldValues registration =
        CompanyRecords::setUpValues(CompanyRecords::Origin::Registered, root, Program::surveyYear);
    registration.append({QuestionnaireColumns::SEDE, cnpj.suffix()});
    registration.append({QuestionnaireColumns::DVCNPJ, cnpj.checkDigits()});
    const CompanyRecords::FieldValues keys = CompanyRecords::keyValues(root, Program::surveyYear);
    // The first failing append stops the rest.
    const bool written =
        appendRow(cad, registration) && appendRow(emp, keys) && appendRow(reg, keys);
    if (!written) {
        // The sets still hold the rows the rollback takes back.
        m_dm.closeCompanySets();
        return Outcome::Failed;
    }
    // Runs before the commit to share its transaction, and returns nothing because a failed copy
    // does not stop the registration.
    copyPreviousRegionalization(records, root);
    if (StoreResult committed = change.commit(); !committed) {
        m_interaction.error(committed.message);
        m_dm.closeCompanySets();
        return Outcome::Failed;
    }
    m_dm.recomputeAllTotals();
    return Outcome::Created;
}

bool QuestionnaireRegistration::appendRow(DataSet& set,
                                          const QList<std::pair<QString, QVariant>>& values)
{
    if (!set.append())
        return false;
    for (const auto& [field, value] : values)
        set.setValue(field, value);
    // The refused row is cancelled so that the set does not stay in the middle of an append.
    if (StoreResult posted = set.post(); !posted) {
        m_interaction.error(posted.message);
        set.cancel();
        return false;
    }
    // Posting ends the edit, so the row is reopened for typing; failing here counts as a failed
    // append.
    return set.edit();
}

void QuestionnaireRegistration::copyPreviousRegionalization(CompanyRecords& records,
                                                            const CnpjRoot& root)
{
    // No value means the copy failed, false that there was nothing to copy, true that rows were
    // copied.
    const std::optional<bool> copied = records.copyPreviousRegionalization(root);
    if (copied && !*copied)
        return; // the reference holds none
    DataSet& imp = m_dm.qryReg_Imp();
    imp.close();
    if (copied) {
        // The set shows the copy, for the critique.
        imp.setParam(QStringLiteral("pEmpresa"), root.text());
        if (imp.open())
            return;
    }
    // Reached both when the copy failed and when the copied rows could not be opened.
    m_interaction.error(QStringLiteral("Não foi possível abrir a tabela de informações regionais"));
}
