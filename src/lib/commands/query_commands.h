#pragma once
// The data pages' hand queries: the hands list, the replayer's hand ids, the hand matrix and
// one hand's exchange rate. Each reads on a read connection of its own and answers the
// query's record, or its sentence ("Could not list the hands", "Could not read the hand
// matrix", "Could not read the hand's exchange rate") with ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `filter`, `order`, `page`, `size`, `within` (a session id, optional), `clock` (optional):
// the `HandsPage`.
void hands_page(CommandCall& call);
// `filter`, `order`, `limit`, `within`, `clock`: the first hands of the same selection as
// {"site", "id"} each.
void hand_ids(CommandCall& call);
// `game`, `position`, `site` (optional), `sites` (optional; wins when not empty): one cell
// per starting hand dealt. Reads no settings.
void hand_matrix(CommandCall& call);
// `id`, `site` (optional): {"currency", "rate"} or null; null at once, reading nothing, when
// no display currency is set or no rates are loaded.
void shown_rate(CommandCall& call);

}  // namespace tarvo::commands
