#pragma once
// The table simulator's side of the set-up and the exit: `Started` is registered (before the
// overlay threads, which read what it starts), with the application's own executable and
// process id, its child processes, the user's temporary folder, the events and a wake of the
// table tracking once the overlay runs; at exit the simulator is stopped.

#include "lib/managed_state.h"

namespace tarvo {

void manage_simulator(ManagedState& state);

// Stops the simulator the application started, if any; nothing without `Started`.
void stop_simulator_at_exit(ManagedState& state);

}  // namespace tarvo
