#pragma once
// The data pages' session queries: the sessions list, one session, the tournaments list and
// the dashboard, with amounts in the display currency; and the small lists of the sites and
// currencies played. Each reads on a read connection of its own and answers the query's
// record, or its sentence with ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `filter`, `order`, `page`, `size`, `clock` (optional): the `SessionsPage`.
void sessions_page(CommandCall& call);
// `id`: the session, or null.
void get_session(CommandCall& call);
// `period`, `seats` (optional), `site` (optional), `clock` (optional): the tournaments.
void tournaments(CommandCall& call);
// `period`, `clock` (optional): the `DashboardPage`.
void dashboard(CommandCall& call);
// No arguments: the sites that have sessions.
void sites_played(CommandCall& call);
// No arguments: the currencies of the cash sessions and paid tournaments.
void currencies_played(CommandCall& call);

}  // namespace tarvo::commands
