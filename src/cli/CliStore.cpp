/*
 * Opens a store and proves it readable before a command uses it, reporting trouble through the
 * interaction.
 */
#include "cli/CliStore.h"

#include "cli/CliFolders.h"
#include "core/store/door/Store.h"

namespace CliStore
{

bool open(Store& store, const QString& storeFolder, const QString& tablePassword,
          CliInteraction& interaction)
{
    if (StoreResult opened = store.open(storeFolder, tablePassword); !opened) {
        interaction.error(opened.message);
        return false;
    }
    // The list itself is discarded; reading it here only shows that it can be read.
    if (!store.records().companies(CompanyRecords::ListOrder::AsStored))
        interaction.error(CompanyRecords::companyListFailure);
    // Counts all messages on this interaction, so one said before the call also gives false.
    return interaction.messageCount() == 0;
}

bool open(Store& store, const CliOptions& options, CliInteraction& interaction, QTextStream& err)
{
    // Folder failures reported here go to err directly, not through the interaction, so they do
    // not count against the opening.
    const QString storeFolder = CliFolders::store(options, err);
    return open(store, storeFolder, CliFolders::settings(options, err).storePassword(),
                interaction);
}

} // namespace CliStore
