/*
 * Holds the one table that ties a command's name to its usage text and its function. The usage and
 * help printers walk it in order, and refuseCall looks names up in it, so a name has to equal the
 * string its command passes there, or a wrong call prints no usage. Capitalised words in the usage
 * text select which placeholder explanations follow.
 */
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
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Only print sets drawsPages.
    static const QList<CliCommand> commands{
        {"critique", "[--mark] [--explain] [--db PASTA] RAIZ", critiqueCommand},
        {"export", "[--db PASTA] [--settings INI] [--overwrite] RAIZ PASTA_SAÍDA", exportCommand},
        {"verify-package", "[--settings INI] ARQUIVO", verifyPackageCommand},
        {"list-package", "[--settings INI] ARQUIVO", listPackageCommand},
        {"list-archive", "ARQUIVO", listArchiveCommand},
        {"extract-archive", "ARQUIVO PASTA", extractArchiveCommand},
        {"backup", "[--db PASTA] [--settings INI] [--overwrite] RAIZ... PASTA_SAÍDA",
         backupCommand},
        {"restore", "[--db PASTA] [--settings INI] [--overwrite] ARQUIVO", restoreCommand},
        {"import-previous", "[--db PASTA] [--settings INI] [--overwrite] ARQUIVO",
         importPreviousCommand},
        {"print",
         "[--db PASTA] --what questionnaire|blank|errors|receipt [--chapters LISTA] [RAIZ] "
         "SAÍDA.pdf",
         printCommand, true},
        {"import-layout", "[--db PASTA] [--critique] ARQUIVO", importLayoutCommand},
        {"history", "[--since-package] [--db PASTA] RAIZ", historyCommand},
    };
    return commands;
}
