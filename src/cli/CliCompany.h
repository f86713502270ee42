#pragma once

#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "formats/common/Cnpj.h"

#include <QTextStream>
#include <optional>

class TDmquestionario;

// The commands that work on one registered company: its root, the only
// positional argument, and the data module opened with the command's folders
// and switched to it.
namespace CliCompany
{

inline constexpr int notRegistered = 1;
inline constexpr int storeFailure = 2;

std::optional<CnpjRoot> onlyRoot(const std::optional<CliOptions>& options);

// Nothing when the data module is on the company; otherwise the exit status:
// notRegistered (said on err) or storeFailure (the store said why).
std::optional<int> open(TDmquestionario& dm, const CliInteraction& interaction,
                        const CliOptions& options, const CnpjRoot& root, QTextStream& err);

} // namespace CliCompany
