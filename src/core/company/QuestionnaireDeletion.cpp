/*
 * Deletes one company's questionnaire after a confirmation. The rows go through CompanyRecords,
 * then the sets are closed whether the deletion worked or not, and only a success reads the
 * company list again.
 */
#include "core/company/QuestionnaireDeletion.h"

#include "core/app/Interaction.h"
#include "core/session/TDmquestionario.h"
#include "core/store/door/CompanyRecords.h"
#include "formats/table/QuestionnaireTables.h"

namespace
{

// The justifications and the previous-year regionalization share one message.
QString failure(const QString& table)
{
    const QString shown =
        table == QuestionnaireTables::InfRegc_Imp ? QuestionnaireTables::InfJust : table;
    return QStringLiteral("Erro de gravação na tabela ") + shown;
}

} // namespace

QuestionnaireDeletion::QuestionnaireDeletion(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

QuestionnaireDeletion::Outcome QuestionnaireDeletion::run(const CnpjRoot& root)
{
    Outcome outcome;
    // A refusal returns before anything is touched, so the open sets stay as they were.
    if (!m_interaction.confirmation(QStringLiteral("Confirma a exclusão do questionário?"),
                                    Interaction::DefaultAnswer::No))
        return outcome;
    outcome.deleted = deleteRows(root);
    // Whatever the sets held of the company is gone or stale now.
    m_dm.closeCompanySets();
    if (!outcome.deleted)
        return outcome;

    m_interaction.warning(QStringLiteral("CNPJ excluído"));
    // The rows are already gone here, so a list that cannot be read leaves deleted true and
    // companiesRegistered at its default, true.
    if (m_dm.openCompanyList())
        outcome.companiesRegistered = !m_dm.QryCad().isEmpty();
    else
        m_interaction.error(CompanyRecords::companyListFailure);
    return outcome;
}

bool QuestionnaireDeletion::deleteRows(const CnpjRoot& root)
{
    const std::optional<CompanyRecords::WriteFailure> failed =
        m_dm.companyRecords().deleteCompany(root);
    if (!failed)
        return true;
    // A failure that names no table brings its own message; otherwise the text is built from the
    // table's name.
    m_interaction.error(failed->table.isEmpty() ? failed->message : failure(failed->table));
    return false;
}
