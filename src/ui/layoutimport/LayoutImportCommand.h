#pragma once

#include <QString>
#include <functional>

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

// Starts the import with a new log window over the parent and returns the
// window, left open. The import runs on a thread and a connection of its own
// and sends the window its log and progress; the parent takes no input until
// it is done, and then `done` is called.
TfrmImportaQuest* run(QWidget& parent, TDmquestionario& dm, Interaction& interaction,
                      const QString& machineIdentity, const QString& file,
                      std::function<void()> done = {});

} // namespace LayoutImportCommand
