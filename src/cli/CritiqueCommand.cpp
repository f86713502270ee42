/*
 * Runs the critique over one company's stored rows and prints its lines. The arguments give a
 * root, CliCompany opens the store and fills the rows, and CritiqueRun works on those rows. Status
 * 0 means the critique ran, even if it found errors; callers have to read the output to tell.
 */
#include "cli/CritiqueCommand.h"

#include "cli/CliCompany.h"
#include "cli/CliUsage.h"
#include "core/app/ProgramConstants.h"
#include "core/critique/CritiqueRun.h"
#include "core/critique/ErrorExplanation.h"
#include "core/critique/ErrorMark.h"
#include "core/critique/StoreCritiqueEnvironment.h"
#include "core/store/door/Store.h"

namespace
{

enum Exit { Ran = 0, StoreFailure = CliCompany::storeFailure };

} // namespace

int critiqueCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options = CliOptions::parse(
        arguments, {QStringLiteral("db")}, {QStringLiteral("mark"), QStringLiteral("explain")});
    // A root is returned only when the options parsed, so *options holds a value below this check.
    const std::optional<CnpjRoot> root = CliCompany::onlyRoot(options);
    if (!root) {
        return refuseCall("critique", err);
    }
    CliInteraction interaction(err);
    Store store;
    CompanyRows rows;
    if (const std::optional<int> refused =
            CliCompany::open(store, interaction, *options, *root, err, rows))
        return *refused;

    CompanyRecords records = store.records();
    StoreCritiqueEnvironment environment(records, *root, interaction);
    const CritiqueRun::Result result = CritiqueRun::over(rows, environment, Program::surveyYear);
    // The mark comes before the abandoned check, so ErrorMark::write receives the result of an
    // abandoned run too. Nothing has been printed to out at this point.
    if (options->switches.contains(QStringLiteral("mark")) &&
        !ErrorMark::write(records, *root, result, interaction))
        return StoreFailure;
    if (result.abandoned)
        return StoreFailure;
    // Does not end the output: any lines in the result are still printed after it.
    if (!result.foundErrors())
        out << "Nenhum Erro Encontrado!\n";
    const bool explain = options->switches.contains(QStringLiteral("explain"));
    for (const ErrorLine& line : result.lines) {
        // Three columns split by tabs: text, kind, and the fields joined by semicolons.
        out << line.text << '\t' << errorKindName(line.kind) << '\t' << line.fields.join(u';')
            << '\n';
        if (explain) {
            for (const QString& explained : explainLine(line, rows).lines())
                out << '\t' << explained << '\n';
        }
    }
    return Ran;
}
