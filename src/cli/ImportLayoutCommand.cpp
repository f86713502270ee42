/*
 * Imports a layout file into the store and, on request, runs the critique over the companies that
 * came in. The import reports its log through a callback that prints each batch as it arrives, and
 * its result carries the roots that the critique then walks through. Both steps work on the one
 * store opened here and ask their questions through the same interaction.
 */
#include "cli/ImportLayoutCommand.h"

#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "cli/CliStore.h"
#include "cli/CliUsage.h"
#include "core/app/MachineIdentity.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/StoreCritiqueEnvironment.h"
#include "core/critique/StoredCompanyRows.h"
#include "core/layoutimport/LayoutImport.h"
#include "core/store/door/Store.h"

namespace
{

enum Exit { AllImported = 0, NotAllImported = 1, Failure = 2 };

// The log's carriage returns (the two halves of a truncation message) become line ends.
void print(QTextStream& out, const ImportLogLines& lines)
{
    for (const ImportLogLine& line : lines)
        out << line.text().replace(u'\r', u'\n') << '\n';
    // Flushed batch by batch, so the log can be followed while the import is still running.
    out.flush();
}

// Each company's root, then its lines as the critique command prints them.
bool critique(Store& store, Interaction& interaction, const QList<CnpjRoot>& roots,
              QTextStream& out)
{
    for (const CnpjRoot& root : roots) {
        // The records and rows are fetched anew for each root, so one company's rows never reach
        // another's critique.
        const CompanyRecords records = store.records();
        const StoredCompanyRows stored = StoredCompanyRows::of(records, root, interaction);
        StoreCritiqueEnvironment environment(records, root, interaction);
        const CritiqueRun::Result result =
            CritiqueRun::over(stored.rows, environment, Program::surveyYear);
        // One abandoned run ends the whole loop; the companies before it have already been written
        // to out.
        if (result.abandoned)
            return false;
        out << root.text() << '\n';
        if (!result.foundErrors())
            out << "Nenhum Erro Encontrado!\n";
        for (const ErrorLine& line : result.lines)
            out << line.text << '\t' << errorKindName(line.kind) << '\t' << line.fields.join(u';')
                << '\n';
    }
    out.flush();
    return true;
}

} // namespace

int importLayoutCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db")}, {QStringLiteral("critique")});
    if (!options || options->positional.size() != 1) {
        return refuseCall("import-layout", err);
    }
    CliInteraction interaction(err);
    Store store;
    if (!CliStore::open(store, *options, interaction, err))
        return Failure;
    LayoutImport import(store.records(), interaction, MachineIdentity::current(),
                        {[&out](const ImportLogLines& lines) { print(out, lines); }, {}});
    const LayoutImport::Result result = import.run(options->positional.first());
    if (result.stopped())
        return Failure;
    // The critique also runs after an incomplete import, over the roots that did come in.
    // Abandoning it returns 2 even if every questionnaire was imported, while errors it finds
    // leave the exit code alone.
    if (options->switches.contains(QStringLiteral("critique")) &&
        !critique(store, interaction, result.importedRoots, out))
        return Failure;
    return result.complete() ? AllImported : NotAllImported;
}
