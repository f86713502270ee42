#pragma once

#include "formats/common/Cnpj.h"

#include <functional>

class Interaction;
class QDialog;
class TDmquestionario;
class TFrmQovInfC;

// "Cadastrar CNPJ", "Abrir CNPJ" and "Fechar CNPJ" of the main window: the
// dialogs that lead to a company's questionnaire and the way out of it.
namespace QuestionnaireCommands
{

// "Sim" to the registration dialog's recovery question: last year's data for
// that root, with the dialog left open until the recovery closes it.
using PreviousYearRecovery = std::function<void(QDialog& registration, const CnpjRoot& root)>;

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             PreviousYearRecovery recovery);

} // namespace QuestionnaireCommands
