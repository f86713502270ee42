#include "cli/CliCompany.h"

#include "cli/CliFolders.h"
#include "core/session/TDmquestionario.h"

namespace CliCompany
{

std::optional<CnpjRoot> onlyRoot(const std::optional<CliOptions>& options)
{
    return options && options->positional.size() == 1 ? CnpjRoot::parse(options->positional.first())
                                                      : std::nullopt;
}

std::optional<int> open(TDmquestionario& dm, const CliInteraction& interaction,
                        const CliOptions& options, const CnpjRoot& root, QTextStream& err)
{
    const QString storeFolder = CliFolders::store(options, err);
    const TDmquestionario::OpenOutcome opened =
        dm.openStore(storeFolder, CliFolders::settings(options, err).storePassword());
    if (!opened.connected || interaction.messageCount() > 0)
        return storeFailure;
    dm.switchToCompany(root.text());
    if (interaction.messageCount() > 0)
        return storeFailure;
    if (dm.QryCad().isEmpty()) {
        err << "qovinfc-cli: a empresa " << root.text() << " não está cadastrada\n";
        return notRegistered;
    }
    return std::nullopt;
}

} // namespace CliCompany
