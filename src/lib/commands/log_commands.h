#pragma once
// The pages' own log: a page reports its failures, which are logged for it.

#include "lib/command_call.h"

namespace tarvo::commands {

// `level` ("error" or "warning"), `what` and `detail` (texts), read in that order; one event
// with target `frontend` (logging/frontend_log.h); null.
void log_from_frontend(CommandCall& call);

}  // namespace tarvo::commands
