#pragma once

#include "formats/common/Cnpj.h"

#include <QString>

class Interaction;
class QuestionnaireHost;
class TDmquestionario;
class TmcForm;

// Opening and closing the one questionnaire window inside the window that holds it (the main
// window).
namespace QuestionnaireWindow
{

// nullptr while no questionnaire is open.
TmcForm* current(const QuestionnaireHost& host);

// Shows the window for the company the data sets are already on, in edit mode.
TmcForm* show(QuestionnaireHost& host, TDmquestionario& dm, Interaction& interaction);

// Puts the company's data sets on the root, in edit mode with the totals
// recomputed, and shows the window; a failure is shown and nothing opens.
TmcForm* open(QuestionnaireHost& host, TDmquestionario& dm, Interaction& interaction,
              const CnpjRoot& root);

// Closes the open questionnaire through the window's close step; false when
// it stays open.
bool close(QuestionnaireHost& host);

} // namespace QuestionnaireWindow
