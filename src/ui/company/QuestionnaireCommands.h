#pragma once

class Interaction;
class TDmquestionario;
class TFrmQovInfC;

// "Cadastrar CNPJ", "Abrir CNPJ" and "Fechar CNPJ" of the main window: the
// dialogs that lead to a company's questionnaire and the way out of it.
namespace QuestionnaireCommands
{

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

} // namespace QuestionnaireCommands
