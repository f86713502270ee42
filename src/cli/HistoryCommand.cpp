/*
 * Prints one company's recorded changes as tab-separated lines. The arguments are turned into
 * options and a root before the store is touched, then the store is opened for that root, and the
 * history is read last. Each stage that fails returns at once, so nothing reaches out unless the
 * history was read.
 */
#include "cli/HistoryCommand.h"

#include "cli/CliCompany.h"
#include "cli/CliUsage.h"
#include "core/history/HistoryLines.h"
#include "core/store/door/Store.h"

namespace
{

enum Exit { Listed = 0, StoreFailure = CliCompany::storeFailure };

const QString sincePackage = QStringLiteral("since-package");

} // namespace

int historyCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const std::optional<CliOptions> options =
        CliOptions::parse(arguments, {QStringLiteral("db")}, {sincePackage});
    const std::optional<CnpjRoot> root = CliCompany::onlyRoot(options);
    // The options are handed to onlyRoot unchecked; a root stands for options that parsed, which
    // is what lets *options be used below.
    if (!root)
        return refuseCall("history", err);
    CliInteraction interaction(err);
    Store store;
    CompanyRows rows;
    if (const std::optional<int> refused =
            CliCompany::open(store, interaction, *options, *root, err, rows))
        return *refused;

    const auto lines = HistoryLines::read(store.records(), *root,
                                          {{}, {}, options->switches.contains(sincePackage)});
    // No result is a failure to read, while an empty list is a success that prints nothing and
    // returns 0.
    if (!lines) {
        err << "qovinfc-cli: não foi possível abrir a tabela InfHist\n";
        return StoreFailure;
    }
    for (const HistoryLines::Line& line : *lines)
        out << QStringList{line.time,   line.chapter, line.item,
                           line.before, line.after,   line.entry.machine}
                   .join(u'\t')
            << '\n';
    return Listed;
}
