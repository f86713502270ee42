#pragma once

#include <QString>

class Interaction;
class Settings;
class TDmquestionario;
class TFrmQovInfC;

// "Gravar Questionário para envio ao KVEX", "Transmitir Questionário via
// Internet" and "Obter Recibo de Entrega" of the main window.
namespace DeliveryCommands
{

// The data module, the settings and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const Settings& settings, const QString& executableFolder);

// A package file the program was asked to open: its verification with the
// installation's tag key, and what it carries.
void showPackage(TFrmQovInfC& window, const Settings& settings, const QString& packagePath);

} // namespace DeliveryCommands
