/*
 * Asks the desktop to open an address and reports a refusal to the user.
 */
#include "ui/widgets/ShellOpen.h"

#include "core/app/Interaction.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool openExternally(const QUrl& address, Interaction& interaction)
{
    if (QDesktopServices::openUrl(address))
        return true;
    // Dropping a fragment would misname the target, so such a file keeps its URL form.
    const QString named = address.isLocalFile() && !address.hasFragment()
                              ? QDir::toNativeSeparators(address.toLocalFile())
                              : address.toString();
    interaction.error(QStringLiteral("Não foi possível abrir:\r\n") + named);
    return false;
}
