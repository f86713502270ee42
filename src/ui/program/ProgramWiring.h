#pragma once

#include "core/session/TDmquestionario.h"

#include <QString>

class Interaction;
class Settings;
class TFrmQovInfC;

// The main window and the data module as the program sets them up when it
// starts; the program and the tests of its windows take them from here.
namespace ProgramWiring
{

// Opens the store of the window's folder and binds the window to the data
// module. Without a usable store no command may reach the tables and start a
// row of failure boxes.
TDmquestionario::OpenOutcome openStore(TFrmQovInfC& window, TDmquestionario& dm,
                                       const QString& password);

// Every command of the main window, with the error list's controller. The data
// module, the interaction and the settings must outlive the window.
void installCommands(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                     const Settings& settings, const QString& executableFolder);

} // namespace ProgramWiring
