#pragma once

#include <QString>

class Interaction;
class TDmquestionario;
class TFrmQovInfC;
class TmcForm;

// Opening and closing the one questionnaire window inside the main window.
namespace QuestionnaireWindow
{

// nullptr while no questionnaire is open.
TmcForm* current(const TFrmQovInfC& mainWindow);

// Shows the window for the company the data sets are already on, in edit mode.
TmcForm* show(TFrmQovInfC& mainWindow, TDmquestionario& dm, Interaction& interaction);

// Puts the company's data sets on the root, in edit mode with the totals
// recomputed, and shows the window; a failure is shown and nothing opens.
TmcForm* open(TFrmQovInfC& mainWindow, TDmquestionario& dm, Interaction& interaction,
              const QString& root);

// Closes the open questionnaire through the window's close step; false when
// it stays open.
bool close(TFrmQovInfC& mainWindow);

} // namespace QuestionnaireWindow
