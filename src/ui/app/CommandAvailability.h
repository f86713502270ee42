#pragma once

#include "ui/app/MainCommands.h"
#include "ui/app/ProgramState.h"

// Which commands of the main window are on in a state: the one place that
// decides it.
namespace CommandAvailability
{

// The command's menu item and toolbar button alike.
bool enabled(Command command, const ProgramState& state);

// The parts of the window a chapter's lock turns off as a whole; the outline
// and the help menu stay usable.
struct Frame {
    bool toolBar;
    bool errorList;
    bool fileMenu;
    bool toolsMenu;
};
Frame frame(const ProgramState& state);

} // namespace CommandAvailability
