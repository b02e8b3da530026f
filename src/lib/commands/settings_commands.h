#pragma once
// The settings commands.

#include "lib/command_call.h"

namespace tarvo::commands {

// A snapshot of the settings, taken under the store's lock, in their page form.
void get_settings(CommandCall& call);

}  // namespace tarvo::commands
