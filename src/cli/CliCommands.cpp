#include "ArchiveCommands.h"
#include "CliCommand.h"
#include "PackageCommands.h"

const QList<CliCommand>& cliCommands()
{
    static const QList<CliCommand> commands{
        {"verify-package", "[--settings INI] FILE", verifyPackageCommand},
        {"list-package", "[--settings INI] FILE", listPackageCommand},
        {"list-archive", "FILE", listArchiveCommand},
        {"extract-archive", "FILE DIR", extractArchiveCommand},
    };
    return commands;
}
