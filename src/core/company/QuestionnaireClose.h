#pragma once

#include "core/critique/CritiqueRun.h"

class Interaction;
class TDmquestionario;

// What closing the open questionnaire does to its data: the final critique,
// the error mark and the machine that closed it, then everything posted.
class QuestionnaireClose
{
public:
    struct Outcome {
        CritiqueRun::Result critique;
        bool saved = false; // false: the failure was shown and the rows stay as typed
    };

    QuestionnaireClose(TDmquestionario& dm, Interaction& interaction);

    // The critique runs once: the close command and the chapter window's
    // close step would run it twice over the same rows.
    Outcome run(const QString& machineIdentity);

private:
    TDmquestionario& m_dm;
    Interaction& m_interaction;
};
