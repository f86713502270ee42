#pragma once

#include "core/critique/LookupEnvironment.h"

class TDmquestionario;

// The environment of a run on the open company: its justifications are the
// data module's, which the justification windows show.
class OpenCompanyEnvironment : public LookupEnvironment
{
public:
    OpenCompanyEnvironment(TDmquestionario& dm, Interaction& interaction);

    bool verifyJustification(const QString& code, bool condition) override;

private:
    TDmquestionario& m_dm;
};
