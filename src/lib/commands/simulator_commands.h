#pragma once
// The table simulator's commands from the main window: the toggle that starts and stops it,
// whether it runs, and the HUD lab, which is for a debug build and always refuses.

#include "lib/command_call.h"

namespace tarvo::commands {

// True when this call started the simulator, false when it stopped it; a failed start is
// "Could not start the simulator: " + the cause (logged). Tells every window
// "simulator:running".
void toggle_simulator(CommandCall& call);

// Synchronous: whether the application's simulator runs.
void simulator_running(CommandCall& call);

// Reads its `lab` table, then refuses: "Could not open the HUD lab: it is for a debug build"
// (logged). Starts nothing, opens nothing, tells nothing.
void open_lab(CommandCall& call);

}  // namespace tarvo::commands
