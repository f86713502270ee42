#pragma once

#include "cli/CliInteraction.h"
#include "cli/CliOptions.h"

#include <QString>

class Store;

// Every command opens its store here, as the window opens its own: any
// repair cut short put back, the files opened with the table password and
// the company list read. What went wrong is said on the interaction.
namespace CliStore
{

// False when the store did not open or anything was said while opening it.
bool open(Store& store, const QString& storeFolder, const QString& tablePassword,
          CliInteraction& interaction);
// The same in the folder of "--db DIR" (or the program's), with the table
// password of the command's settings, for a command that needs neither else.
bool open(Store& store, const CliOptions& options, CliInteraction& interaction, QTextStream& err);

} // namespace CliStore
