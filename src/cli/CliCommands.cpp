#include "cli/ArchiveCommands.h"
#include "cli/BackupCommands.h"
#include "cli/CliCommand.h"
#include "cli/CritiqueCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/ImportLayoutCommand.h"
#include "cli/PackageCommands.h"
#include "cli/PrintCommand.h"

const QList<CliCommand>& cliCommands()
{
    static const QList<CliCommand> commands{
        {"critique", "[--mark] [--db DIR] ROOT", critiqueCommand},
        {"export", "[--db DIR] [--settings INI] [--overwrite] ROOT OUTDIR", exportCommand},
        {"verify-package", "[--settings INI] FILE", verifyPackageCommand},
        {"list-package", "[--settings INI] FILE", listPackageCommand},
        {"list-archive", "FILE", listArchiveCommand},
        {"extract-archive", "FILE DIR", extractArchiveCommand},
        {"backup", "[--db DIR] [--settings INI] [--overwrite] ROOT... OUTDIR", backupCommand},
        {"restore", "[--db DIR] [--settings INI] [--overwrite] FILE", restoreCommand},
        {"import-previous", "[--db DIR] [--settings INI] [--overwrite] FILE",
         importPreviousCommand},
        {"print",
         "[--db DIR] --what questionnaire|blank|errors|receipt [--chapters LIST] [ROOT] OUT.pdf",
         printCommand, true},
        {"import-layout", "[--db DIR] [--critique] FILE", importLayoutCommand},
        {"history", "[--since-package] [--db DIR] ROOT", historyCommand},
    };
    return commands;
}
