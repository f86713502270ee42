#pragma once

#include "core/store/door/HistoryEntry.h"

#include <QString>

class Interaction;
class TDmquestionario;
class TFrmQovInfC;

// "Histórico de Alterações" and "Desfazer Última Alteração" of the main
// window, and a field's history from its menu; the command states keep both
// to an open questionnaire.
namespace HistoryCommands
{

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

// The history window over the open questionnaire, on one field when named.
void showHistory(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                 const QString& field = QString());

// Puts the change's old value back, shown also in the field being typed in;
// false when it could not (told).
bool undo(TFrmQovInfC& window, TDmquestionario& dm, const HistoryEntry& change);

// Puts back the open questionnaire's last change; told when there is none.
void undoLastChange(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

} // namespace HistoryCommands
