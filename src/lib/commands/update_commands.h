#pragma once
// The updater's commands: look for a newer release in the signed update feed, download its
// package (its signature checked as it streams, progress told by "update-progress" to every
// window), and install it: the executable is replaced, started again with the same
// arguments, and the application leaves through its exit handler. A release whose
// `minimumVersion` is above the running version is required: the HUD then waits for it.
// Failed checks and downloads are expected without a network and are logged as warnings.
//
// Each step is a plain call that waits for the network in the caller's thread (a thread of
// the waiting calls, not the command pool); its transfers end when the application leaves.

#include "lib/command_call.h"

namespace tarvo::commands {

// The `UpdateInfo` of a newer release, with the feed's host as the maker's web site, or null
// (also in a build without a feed, which asks nothing). Failure:
// "Could not look for an update: " + the cause.
void check_for_update(CommandCall& call);
// Null once the pending update's package is downloaded and verified. Failure: "Could not
// download the update: " + the cause.
void download_update(CommandCall& call);
// Does not answer when the update is installed: the application restarts. Failure: "Could
// not install the update: " + the cause.
void install_update(CommandCall& call);

}  // namespace tarvo::commands
