#include "core/critique/OpenCompanyEnvironment.h"

#include "core/session/TDmquestionario.h"

OpenCompanyEnvironment::OpenCompanyEnvironment(TDmquestionario& dm, Interaction& interaction)
    : LookupEnvironment(dm.companyRecords(), interaction), m_dm(dm)
{
}

bool OpenCompanyEnvironment::verifyJustification(const QString& code, bool condition)
{
    // Check-only while the rule fires; removal once it no longer does.
    return m_dm.checkJustification(code, condition);
}
