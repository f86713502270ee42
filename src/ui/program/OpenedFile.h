#pragma once

#include <QString>

class Interaction;
class Settings;
class TDmquestionario;
class TFrmQovInfC;

// A file the program was started with, by itself or by a second start that
// handed it on: a delivery package shows its verification and contents, a
// backup archive starts "Restaurar Dados" with it.
namespace OpenedFile
{

void open(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
          const Settings& settings, const QString& path);

} // namespace OpenedFile
