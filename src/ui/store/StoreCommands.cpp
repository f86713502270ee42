/*
 * Turns off the nine listed main-window commands in one pass; nothing here turns them on again,
 * and a command missing from the list keeps its state.
 */
#include "ui/store/StoreCommands.h"

#include "ui/app/TFrmQovInfC.h"

namespace StoreCommands
{

void disableWithoutStore(TFrmQovInfC& window)
{
    for (Command command : {Command::CadastrarCnpj, Command::AbrirCnpj, Command::CopiaSeguranca,
                            Command::RestaurarDados, Command::ImportarQuestionario,
                            Command::ImportarDadosAnterior, Command::RepararBanco, Command::GravarDisquete,
                            Command::GravarInternet})
        window.setCommandEnabled(command, false);
}

} // namespace StoreCommands
