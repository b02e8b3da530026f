#pragma once
// The players pages' queries: the players list, one player, where the user played with a
// player, the counters of given players (a replayed hand's) and the hand histories of
// sessions. None reads the settings. Each answers its record, or its sentence with ": " and
// the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// `query`, `format` (optional), `seats` (optional), `page`, `size`: the `PlayersPage`.
void players_page(CommandCall& call);
// `site`, `name`, `format` (optional), `seats` (optional): the player's row, or null.
void get_player(CommandCall& call);
// `site`, `player`: the `PlayedTogether`.
void played_together(CommandCall& call);
// `players`, `format`, `seats`, `tournament`, `site` (all but `players` optional): the
// counters by name.
void players_counters(CommandCall& call);
// `sessions` (ids): one text of the sessions' hand histories.
void session_hand_histories(CommandCall& call);

}  // namespace tarvo::commands
