#pragma once

class Interaction;
class TDmquestionario;
class TFrmQovInfC;

// "Reparar Banco de Dados" of the main window. The window's command states
// already keep it off while a questionnaire is open.
namespace RepairCommand
{

// Makes the command repair the window's store folder, with the busy cursor
// shown while it runs. The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

} // namespace RepairCommand
