#include "core/company/QuestionnaireRegistration.h"

#include "formats/common/Cnpj.h"
#include "core/app/Interaction.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/ErrorMark.h"
#include "core/store/ReferenceLookups.h"
#include "core/store/TDmquestionario.h"
#include "core/store/Transaction.h"

namespace {

const QString empresa = QStringLiteral("EMPRESA");
const QString anoPesq = QStringLiteral("ANOPESQ");
const QString unused = QStringLiteral("0");
const QString savepoint = QStringLiteral("regionalizacao");

bool registrable(const QString& root, const QString& suffix, const QString& checkDigits)
{
    return root.size() == 8 && suffix.size() == 4 && checkDigits.size() == 2 &&
           suffix != QStringLiteral("0000") && Cnpj::isValidForRegistration(root + suffix + checkDigits);
}

} // namespace

QuestionnaireRegistration::QuestionnaireRegistration(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

QuestionnaireRegistration::Outcome QuestionnaireRegistration::create(const QString& root,
                                                                     const QString& suffix,
                                                                     const QString& checkDigits)
{
    if (!registrable(root, suffix, checkDigits)) {
        m_interaction.error(QStringLiteral("CNPJ Inválido!!"));
        return Outcome::Invalid;
    }
    m_dm.switchToCompany(root); // shows its own failures
    DataSet& cad = m_dm.QryCad();
    DataSet& emp = m_dm.QryEmp();
    DataSet& reg = m_dm.QryReg();
    if (!cad.isOpen() || !emp.isOpen() || !reg.isOpen())
        return Outcome::Failed;
    if (!cad.isEmpty())
        return Outcome::AlreadyRegistered;

    Transaction transaction(m_dm.dbQovCom());
    if (!transaction.begun()) {
        m_interaction.error(m_dm.dbQovCom().lastError());
        return Outcome::Failed;
    }
    const std::pair<QString, QVariant> year{anoPesq, Program::surveyYear};
    const std::pair<QString, QVariant> company{empresa, root};
    const bool written =
        appendRow(cad, {year, company, {QStringLiteral("SEDE"), suffix}, {QStringLiteral("DVCNPJ"), checkDigits},
                        {QStringLiteral("UTILCD"), unused}, {QStringLiteral("UTILDISK"), unused},
                        {QStringLiteral("UTILINTERNET"), unused}, {QStringLiteral("UTILEMAIL"), unused},
                        {QStringLiteral("MARCAERRO"), ErrorMark::marked}, {QStringLiteral("IND_IMPORTADO"), 0}}) &&
        appendRow(emp, {year, company}) && appendRow(reg, {year, company});
    if (!written) {
        // The sets still hold the rows the rollback takes back.
        closeCompanySets();
        return Outcome::Failed;
    }
    copyPreviousRegionalization(root);
    if (StoreResult committed = transaction.commit(); !committed) {
        m_interaction.error(committed.message);
        closeCompanySets();
        return Outcome::Failed;
    }
    m_dm.recomputeAllTotals();
    return Outcome::Created;
}

bool QuestionnaireRegistration::appendRow(DataSet& set, const QList<std::pair<QString, QVariant>>& values)
{
    if (!set.append())
        return false;
    for (const auto& [field, value] : values)
        set.setValue(field, value);
    if (StoreResult posted = set.post(); !posted) {
        m_interaction.error(posted.message);
        set.cancel();
        return false;
    }
    return set.edit();
}

void QuestionnaireRegistration::copyPreviousRegionalization(const QString& root)
{
    // The copy replaces an older one as a whole or not at all, and never takes
    // the new questionnaire with it.
    SqlDatabase& db = m_dm.dbQovCom();
    const bool copied = db.exec(QStringLiteral("SAVEPOINT ") + savepoint) && writePreviousRegionalization(root);
    if (!copied) {
        db.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
        m_dm.qryReg_Imp().close();
        m_interaction.error(QStringLiteral("Não foi possível abrir a tabela de informações regionais"));
    }
    db.exec(QStringLiteral("RELEASE ") + savepoint);
}

bool QuestionnaireRegistration::writePreviousRegionalization(const QString& root)
{
    ReferenceLookups lookups(m_dm, m_interaction);
    const std::optional<QVariantMap> previous = lookups.previousRegionalization(root, Program::previousSurveyYear());
    if (!previous)
        return false;
    if (previous->isEmpty())
        return true;

    SqlStatement remove = m_dm.dbQovCom().prepare(
        QStringLiteral("delete from Infregc_Imp where empresa = :pEmpresa and anopesq = :pAnoPesq"));
    remove.bind(QStringLiteral("pEmpresa"), root);
    remove.bind(QStringLiteral("pAnoPesq"), Program::surveyYear);
    if (!remove.run())
        return false;

    DataSet& imp = m_dm.qryReg_Imp();
    imp.close();
    imp.setParam(QStringLiteral("pEmpresa"), root);
    if (!imp.open() || !imp.append())
        return false;
    for (auto it = previous->cbegin(); it != previous->cend(); ++it) {
        if (imp.fieldIndex(it.key()) >= 0)
            imp.setValue(it.key(), it.value());
    }
    imp.setValue(anoPesq, Program::surveyYear);
    return bool(imp.post());
}

void QuestionnaireRegistration::closeCompanySets()
{
    for (DataSet* set : m_dm.companyDataSets())
        set->close();
    m_dm.qryReg_Imp().close();
}
