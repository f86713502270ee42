#include "core/company/QuestionnaireDeletion.h"

#include "core/app/Interaction.h"
#include "formats/table/QuestionnaireTables.h"
#include "core/store/TDmquestionario.h"
#include "core/store/Transaction.h"

namespace {

struct CompanyTable {
    const QString& table;
    QString failure;
};

// The justifications and the previous-year regionalization share one message.
const QList<CompanyTable>& companyTables()
{
    using namespace QuestionnaireTables;
    static const QString justFailure = QStringLiteral("Erro de gravação na tabela InfJust");
    static const QList<CompanyTable> tables{
        {InfCadc, QStringLiteral("Erro de gravação na tabela InfCadc")},
        {InfEmpc, QStringLiteral("Erro de gravação na tabela InfEmpc")},
        {InfRegc, QStringLiteral("Erro de gravação na tabela InfRegc")},
        {InfJust, justFailure},
        {InfRegc_Imp, justFailure},
    };
    return tables;
}

} // namespace

QuestionnaireDeletion::QuestionnaireDeletion(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

QuestionnaireDeletion::Outcome QuestionnaireDeletion::run(const QString& root)
{
    Outcome outcome;
    if (!m_interaction.confirmation(QStringLiteral("Confirma a exclusão do questionário?")))
        return outcome;
    outcome.deleted = deleteRows(root);
    // Whatever the sets held of the company is gone or stale now.
    for (DataSet* set : m_dm.companyDataSets())
        set->close();
    m_dm.qryReg_Imp().close();
    if (!outcome.deleted)
        return outcome;

    m_interaction.warning(QStringLiteral("CNPJ excluído"));
    if (m_dm.openCompanyList())
        outcome.companiesRegistered = !m_dm.QryCad().isEmpty();
    else
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela InfCadc"));
    return outcome;
}

bool QuestionnaireDeletion::deleteRows(const QString& root)
{
    SqlDatabase& db = m_dm.dbQovCom();
    Transaction transaction(db);
    if (!transaction.begun()) {
        m_interaction.error(db.lastError());
        return false;
    }
    for (const CompanyTable& entry : companyTables()) {
        SqlStatement remove = db.prepare(QStringLiteral("Delete From %1 Where empresa =:pempresa ").arg(entry.table));
        remove.bind(QStringLiteral("pempresa"), root);
        if (!remove.run()) {
            m_interaction.error(entry.failure);
            return false;
        }
    }
    if (StoreResult committed = transaction.commit(); !committed) {
        m_interaction.error(committed.message);
        return false;
    }
    return true;
}
