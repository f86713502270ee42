#pragma once

#include "cli/CliInteraction.h"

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

} // namespace CliStore
