#pragma once

#include <QString>

class Interaction;
class QWidget;
class TDmquestionario;
class TFrmQovInfC;
class TfrmImportaQuest;

// "Importar Questionário" of the main window: the import of the chosen layout
// file with its log window.
namespace LayoutImportCommand
{

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction);

// Runs the import with a new log window over the parent. The window stays
// responsive while the file is read; input to every other window waits until
// the import is done. Returns the log window, left open.
TfrmImportaQuest* run(QWidget& parent, TDmquestionario& dm, Interaction& interaction,
                      const QString& machineIdentity, const QString& file);

} // namespace LayoutImportCommand
