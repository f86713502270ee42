/*
 * Closes the questionnaire by running the critique, storing its mark and the machine name on the
 * registration row, then saving the InfEmpc and InfRegc rows. These two are saved even when the
 * registration row failed.
 */
#include "core/company/QuestionnaireClose.h"

#include "core/app/ProgramConstants.h"
#include "core/critique/ErrorMark.h"
#include "core/session/TDmquestionario.h"

QuestionnaireClose::QuestionnaireClose(TDmquestionario& dm, Interaction& interaction)
    : m_dm(dm), m_interaction(interaction)
{
}

QuestionnaireClose::Outcome QuestionnaireClose::run(const QString& machineIdentity)
{
    Outcome outcome;
    outcome.critique = CritiqueRun(m_dm, m_interaction, Program::surveyYear).run();
    const bool marked = ErrorMark::write(m_dm, outcome.critique);
    DataSet& cad = m_dm.QryCad();
    // A mark that failed stops the chain, so the machine name is not written.
    outcome.saved = marked && cad.edit() &&
                    cad.setValue(QStringLiteral("NOMEMAQ"), machineIdentity) &&
                    m_dm.savePending(cad);
    DataSet& emp = m_dm.QryEmp();
    DataSet& reg = m_dm.QryReg();
    for (DataSet* set : {&emp, &reg}) {
        if (set->isEditing() && !m_dm.savePending(*set))
            outcome.saved = false;
    }
    for (DataSet* set : {&cad, &emp, &reg})
        m_dm.postIfEditing(*set);
    return outcome;
}
