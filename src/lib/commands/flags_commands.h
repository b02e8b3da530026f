#pragma once
// The feature-flag command.

#include "lib/command_call.h"

namespace tarvo::commands {

// The kept flag object (empty when there are none); the install id stays inside.
void get_flags(CommandCall& call);

}  // namespace tarvo::commands
