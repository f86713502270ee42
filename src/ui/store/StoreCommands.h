#pragma once

class TFrmQovInfC;

// Command states that follow the store itself rather than the open questionnaire.
namespace StoreCommands
{

// Without a usable store (no folder, a password that opens none of its
// files) every command that reads or writes the tables is turned off, so
// none of them can start a row of failure boxes.
void disableWithoutStore(TFrmQovInfC& window);

} // namespace StoreCommands
