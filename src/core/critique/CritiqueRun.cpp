/*
 * Runs the critique and returns its lines in list order. For the open company, run() saves the
 * edits, copies the rows into a CompanyRows and hands them to over(), which works on that copy and
 * its environment alone and so serves a stored company too.
 */
#include "core/critique/CritiqueRun.h"

#include "core/critique/OpenCompanyEnvironment.h"
#include "core/critique/TCriticaCQOVINF.h"
#include "core/session/TDmquestionario.h"

CritiqueRun::Result CritiqueRun::over(const CompanyRows& rows, CritiqueEnvironment& environment,
                                      const QString& referenceYear)
{
    TCriticaCQOVINF critique(environment, referenceYear);
    Result result;
    try {
        critique.CriticaCompleta(rows.cad, rows.emp, rows.reg, rows.previousRegionalization);
    } catch (const TCustomCritica::Abandoned&) {
        // The engine is declared outside the try block, so the lines it holds are still returned
        // after an abandoned run.
        result.abandoned = true;
    }
    result.lines = critique.lines();
    sortErrorLines(result.lines);
    return result;
}

CritiqueRun::CritiqueRun(TDmquestionario& dm, Interaction& interaction,
                         const QString& referenceYear)
    : m_dm(dm), m_interaction(interaction), m_year(referenceYear)
{
}

CritiqueRun::Result CritiqueRun::run()
{
    for (DataSet* set : {&m_dm.QryCad(), &m_dm.QryEmp(), &m_dm.QryReg(), &m_dm.QryJust()})
        m_dm.savePending(*set);
    // Closed only after the loop above has saved any justification still being edited.
    m_dm.QryJust().close();

    const CompanyRows rows = openCompanyRows(m_dm);
    OpenCompanyEnvironment environment(m_dm, m_interaction);
    return over(rows, environment, m_year);
}

CompanyRows CritiqueRun::openCompanyRows(TDmquestionario& dm)
{
    CompanyRows rows = CompanyRows::current(dm);
    DataSet& previous = dm.qryReg_Imp();
    // The optional stays empty unless a company is open, its set opens and it holds a row.
    if (const std::optional<CnpjRoot> root = dm.openRoot();
        root && CompanyRecords::openCompanyRows(previous, *root) && !previous.isEmpty())
        rows.previousRegionalization = RowValues::fromCurrentRow(previous);
    previous.close();
    return rows;
}

CompanyRows CompanyRows::current(TDmquestionario& dm)
{
    return {RowValues::fromCurrentRow(dm.QryCad()), RowValues::fromCurrentRow(dm.QryEmp()),
            RowValues::fromCurrentRow(dm.QryReg()), std::nullopt};
}
