#include "core/critique/CritiqueRun.h"

#include "core/critique/RowValues.h"
#include "core/critique/StoreCritiqueEnvironment.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/session/TDmquestionario.h"

CritiqueRun::CritiqueRun(TDmquestionario& dm, Interaction& interaction,
                         const QString& referenceYear)
    : m_dm(dm), m_interaction(interaction), m_year(referenceYear)
{
}

CritiqueRun::Result CritiqueRun::run()
{
    for (DataSet* set : {&m_dm.QryCad(), &m_dm.QryEmp(), &m_dm.QryReg(), &m_dm.QryJust()})
        m_dm.savePending(*set);
    m_dm.QryJust().close();

    const std::optional<RowValues> regAnterior = previousRegionalization(m_dm);

    StoreCritiqueEnvironment environment(m_dm, m_interaction);
    TCriticaCQOVINF critique(environment, m_year);
    Result result;
    try {
        critique.CriticaCompleta(RowValues::fromCurrentRow(m_dm.QryCad()),
                                 RowValues::fromCurrentRow(m_dm.QryEmp()),
                                 RowValues::fromCurrentRow(m_dm.QryReg()), regAnterior);
    } catch (const TCustomCritica::Abandoned&) {
        result.abandoned = true;
    }
    result.lines = critique.lines();
    sortErrorLines(result.lines);
    return result;
}

std::optional<RowValues> CritiqueRun::previousRegionalization(TDmquestionario& dm)
{
    DataSet& previous = dm.qryReg_Imp();
    previous.close();
    previous.setParam(QStringLiteral("pEmpresa"), dm.QryCad().text(QStringLiteral("EMPRESA")));
    std::optional<RowValues> regAnterior;
    if (previous.open() && !previous.isEmpty())
        regAnterior = RowValues::fromCurrentRow(previous);
    previous.close();
    return regAnterior;
}
