#pragma once

#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"
#include "core/critique/CompanyRows.h"
#include "formats/common/Cnpj.h"

#include <QTextStream>
#include <optional>

class Store;

// The commands that work on one registered company: its root, the only
// positional argument, and its rows read from the store of the command's
// folders.
namespace CliCompany
{

inline constexpr int notRegistered = 1;
inline constexpr int storeFailure = 2;

std::optional<CnpjRoot> onlyRoot(const std::optional<CliOptions>& options);

// Nothing when the store is open and the company's rows are read into rows;
// otherwise the exit status: notRegistered (said on err) or storeFailure
// (the store said why).
std::optional<int> open(Store& store, CliInteraction& interaction, const CliOptions& options,
                        const CnpjRoot& root, QTextStream& err, CompanyRows& rows);
// The company's rows from a store already open, told as open tells them.
std::optional<int> read(Store& store, CliInteraction& interaction, const CnpjRoot& root,
                        QTextStream& err, CompanyRows& rows);

} // namespace CliCompany
