#include "ui/program/OpenedFile.h"

#include "core/app/Interaction.h"
#include "core/backup/BackupFiles.h"
#include "ui/app/TFrmQovInfC.h"
#include "ui/backup/BackupCommands.h"
#include "ui/delivery/DeliveryCommands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace OpenedFile
{

void open(TFrmQovInfC& window, TDmquestionario& dm, Interaction& interaction,
          const Settings& settings, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // A window of its own over a dialog or an entry the user is in the middle
    // of would pull the work from under them.
    if (QApplication::activeModalWidget() || window.isLocked()) {
        interaction.warning(
            QStringLiteral("O arquivo %1 não pode ser aberto agora: conclua antes a operação em "
                           "andamento.")
                .arg(shown));
        return;
    }
    if (!QFileInfo(path).isFile()) {
        interaction.error(QStringLiteral("O arquivo %1 não existe.").arg(shown));
        return;
    }
    if (path.endsWith(QStringLiteral(".pck"), Qt::CaseInsensitive)) {
        DeliveryCommands::showPackage(window, settings, path);
    } else if (BackupFiles::isArchiveName(path)) {
        // Where the menu would not restore now (a questionnaire open, no usable store).
        if (window.isCommandEnabled(Command::RestaurarDados, TFrmQovInfC::Place::Menu))
            BackupCommands::restoreArchive(window, dm, interaction, path);
        else
            interaction.warning(QStringLiteral("O arquivo %1 é uma cópia de segurança, mas "
                                               "\"Restaurar Dados\" não está disponível agora.")
                                    .arg(shown));
    } else {
        interaction.warning(
            QStringLiteral("O arquivo %1 não é um pacote de entrega nem uma cópia de segurança do "
                           "questionário.")
                .arg(shown));
    }
}

} // namespace OpenedFile
