#pragma once
// Starting the hand-history watcher from the set-up hook: it is made of the managed states
// (the database, the settings store, the shell's event emitter, the site searches' memory,
// the refused hands' reporter) and the platform's folder watch, process list, folders and
// registry, which the executable registers before the set-up runs.

#include "lib/managed_state.h"

namespace tarvo {

// Starts the thread "hands" and registers `Watcher`. Without the platform's services (set-ups
// run by tests that give none), or without the database or the settings store, no watcher
// is started.
void start_app_watcher(ManagedState& state);

}  // namespace tarvo
