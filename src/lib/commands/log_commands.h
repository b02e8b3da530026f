#pragma once
// The pages' own log: a page reports its failures, which are logged for it; the user's bug
// report goes with the log's tail.

#include "lib/command_call.h"

namespace tarvo::commands {

// `level` ("error" or "warning"), `what` and `detail` (texts), read in that order; one event
// with target `frontend` (logging/frontend_log.h); null.
void log_from_frontend(CommandCall& call);

// `description`: the report with the last 80 lines of the newest log file; one of "sent",
// "reportsOff", "unavailable", "notDelivered" (never an error sentence). Waits up to 8 s.
void send_bug_report(CommandCall& call);

}  // namespace tarvo::commands
