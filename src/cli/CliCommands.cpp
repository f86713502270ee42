#include "ArchiveCommands.h"
#include "CliCommand.h"
#include "CritiqueCommand.h"
#include "ExportCommand.h"
#include "ImportLayoutCommand.h"
#include "PackageCommands.h"

const QList<CliCommand>& cliCommands()
{
    static const QList<CliCommand> commands{
        {"critique", "[--mark] [--db DIR] ROOT", critiqueCommand},
        {"export", "[--db DIR] [--settings INI] [--overwrite] ROOT OUTDIR", exportCommand},
        {"verify-package", "[--settings INI] FILE", verifyPackageCommand},
        {"list-package", "[--settings INI] FILE", listPackageCommand},
        {"list-archive", "FILE", listArchiveCommand},
        {"extract-archive", "FILE DIR", extractArchiveCommand},
        {"import-layout", "[--db DIR] [--critique] FILE", importLayoutCommand},
    };
    return commands;
}
