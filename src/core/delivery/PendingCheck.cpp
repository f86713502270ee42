#include "core/delivery/PendingCheck.h"

#include "core/app/Interaction.h"
#include "core/company/QuestionnaireClose.h"
#include "core/session/TDmquestionario.h"

PendingCheck::PendingCheck(TDmquestionario& dm, Interaction& interaction,
                           const QString& machineIdentity)
    : m_dm(dm), m_interaction(interaction), m_machine(machineIdentity)
{
}

QString PendingCheck::question(const CnpjRoot& root)
{
    return QStringLiteral("Deseja verificar agora as pendências do questionário do CNPJ ") +
           root.text() + u'?';
}

QString PendingCheck::remaining(const CnpjRoot& root, qsizetype errors)
{
    const bool one = errors == 1;
    return (one ? QStringLiteral("Resta 1 pendência")
                : QStringLiteral("Restam %1 pendências").arg(errors)) +
           QStringLiteral(" no questionário do CNPJ ") + root.text() + QStringLiteral(".\r") +
           QStringLiteral("Abra o questionário e corrija, confirme ou justifique ") +
           (one ? QStringLiteral("a pendência") : QStringLiteral("as pendências")) +
           QStringLiteral(" antes de gravá-lo.");
}

bool PendingCheck::offer(const CnpjRoot& root)
{
    if (!m_interaction.confirmation(question(root)) || !openRows(root))
        return false;
    QuestionnaireClose::Outcome outcome;
    {
        // The close saves several times; a store that refuses them says so once.
        const TDmquestionario::SaveBatch saves(m_dm);
        outcome = QuestionnaireClose(m_dm, m_interaction).run(m_machine);
    }
    // A run that could not finish or a mark that was not saved has had its message.
    if (!outcome.saved || outcome.critique.abandoned)
        return false;
    if (outcome.critique.foundErrors()) {
        m_interaction.warning(remaining(root, outcome.critique.lines.size()));
        return false;
    }
    return true;
}

bool PendingCheck::openRows(const CnpjRoot& root)
{
    m_dm.switchToCompany(root); // shows its own failures
    for (DataSet* set : {&m_dm.QryCad(), &m_dm.QryEmp(), &m_dm.QryReg()}) {
        if (!set->isOpen() || set->isEmpty() || !set->edit()) {
            m_interaction.error(
                QStringLiteral("Erro de Abertura nas tabelas de Infcadc, Infempc e InfRegc"));
            return false;
        }
    }
    // As opening the questionnaire would: imported rows come without their totals.
    m_dm.recomputeAllTotals();
    return true;
}
