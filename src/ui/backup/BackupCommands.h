#pragma once

#include "formats/common/Cnpj.h"

#include <QString>

class Interaction;
class QDialog;
class TDmquestionario;
class TFrmQovInfC;

// "Cópia de Segurança", "Restaurar Dados" and "Importar Dados de " + last
// year of the main window, and the recovery of last year's data that the
// registration dialog starts. Each runs on a worker of its own under a
// progress window, which keeps the rest of the program from input until the
// work is over; the selection and every question show on the window's thread.
namespace BackupCommands
{

// The data module and the interaction must outlive the window.
void install(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
             const QString& executableFolder);

// "Restaurar Dados" from the archive the program was asked to open, instead
// of asking for one.
void restoreArchive(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                    const QString& archivePath);

// "Sim" to the registration dialog's recovery question: last year's import for
// that root only. The registration dialog closes once the backup holds the root;
// until then it stays open, and the import's messages show over it.
void recoverPreviousYear(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
                         QDialog& registration, const CnpjRoot& root);

} // namespace BackupCommands
