/*
 * Lists or unpacks one TZLB archive and turns the outcome into an exit status. Both commands check
 * the argument count first, then open the archive through a shared helper that writes the reason
 * for a failure to err, leaving them only to return 1. Results go to out.
 */
#include "cli/ArchiveCommands.h"

#include "cli/CliFileArgument.h"
#include "cli/CliUsage.h"

#include "formats/archive/TZLBArchive.h"

namespace
{

bool opened(TZLBArchive& archive, const QString& path, QTextStream& err)
{
    // Checked before openArchive, so a folder gets its own message rather than an error from the
    // archive reader.
    if (const std::optional<QString> folder = folderInsteadOfFile(path)) {
        err << *folder << '\n';
        return false;
    }
    const QString error = archive.openArchive(path);
    if (!error.isEmpty())
        err << error << '\n';
    return error.isEmpty();
}

} // namespace

int listArchiveCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 1) {
        return refuseCall("list-archive", err);
    }
    TZLBArchive archive;
    if (!opened(archive, arguments.first(), err))
        return 1;
    for (const TZLBArchive::Entry& e : archive.entries())
        out << e.name << '\t' << e.size << '\t' << (e.stored ? "armazenado" : "comprimido") << '\n';
    return 0;
}

int extractArchiveCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (arguments.size() != 2) {
        return refuseCall("extract-archive", err);
    }
    TZLBArchive archive;
    if (!opened(archive, arguments.first(), err))
        return 1;
    if (const QString error = archive.extractAll(arguments.at(1)); !error.isEmpty()) {
        err << error << '\n';
        return 1;
    }
    const int count = archive.entryCount();
    // Only 1 takes the singular: 0 gives "0 arquivos extraídos" and 3 gives "3 arquivos
    // extraídos".
    out << (count == 1 ? QStringLiteral("1 arquivo extraído")
                       : QStringLiteral("%1 arquivos extraídos").arg(count))
        << '\n';
    return 0;
}
