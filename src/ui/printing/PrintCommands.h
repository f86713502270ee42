#pragma once

#include "core/history/HistoryLines.h"

class Interaction;
class TDmquestionario;
class TFrmQovInfC;

// "Configurar Impressora...", "Recibo", "Questionário em Branco",
// "Questionário Preenchido" of the main window and "Imprimir Erros" of its error list.
namespace PrintCommands
{

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

// The history window's list, through the print dialog and the preview.
void printHistory(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                  const QList<HistoryLines::Line>& lines);

// A printer is installed, or at least PDFs can be written, which serve as one.
bool printerAvailable();

} // namespace PrintCommands
