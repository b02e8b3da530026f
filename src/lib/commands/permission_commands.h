#pragma once
// The system permissions the pages ask about: none is missing on this system.

#include "lib/command_call.h"

namespace tarvo::commands {

// [] every time.
void check_permissions(CommandCall& call);
// `id` (a PermissionId); null, as there is nothing to ask for.
void request_permission(CommandCall& call);

}  // namespace tarvo::commands
