/*
 * Opens the store and loads one company's rows, where an empty result means success and a number
 * is the exit status to return. open is CliStore::open followed by read.
 */
#include "cli/CliCompany.h"

#include "cli/CliStore.h"
#include "core/critique/StoredCompanyRows.h"
#include "core/store/door/Store.h"

namespace CliCompany
{

std::optional<CnpjRoot> onlyRoot(const std::optional<CliOptions>& options)
{
    return options && options->positional.size() == 1 ? CnpjRoot::parse(options->positional.first())
                                                      : std::nullopt;
}

std::optional<int> open(Store& store, CliInteraction& interaction, const CliOptions& options,
                        const CnpjRoot& root, QTextStream& err, CompanyRows& rows)
{
    if (!CliStore::open(store, options, interaction, err))
        return storeFailure;
    return read(store, interaction, root, err, rows);
}

std::optional<int> read(Store& store, CliInteraction& interaction, const CnpjRoot& root,
                        QTextStream& err, CompanyRows& rows)
{
    const StoredCompanyRows stored = StoredCompanyRows::of(store.records(), root, interaction);
    // The count covers everything said on this interaction, even before this call. Tested ahead of
    // registered, so a read that complained gives 2, not 1.
    if (interaction.messageCount() > 0)
        return storeFailure;
    if (!stored.registered) {
        err << "qovinfc-cli: a empresa " << root.text() << " não está cadastrada\n";
        return notRegistered;
    }
    // Written only on success; after a failure the caller's rows are unchanged.
    rows = stored.rows;
    return std::nullopt;
}

} // namespace CliCompany
