#pragma once
// Equity for the pages: the shares of each pot of a table (`count_pots`), and the all-in EV
// exchange, in which the statistics pages value the hero's past all-ins a round at a time
// (`all_ins_pending`) and hand the values back to be kept (`keep_all_in_ev`). None of them
// computes or keeps equity while a client whose site bans equity tools runs (Winamax,
// partypoker, GGPoker): `count_pots` and `keep_all_in_ev` answer "No equity while Winamax,
// Party Poker or GGPoker is open", `all_ins_pending` an empty list. Whether one runs is
// looked at on every call.

#include <string_view>

#include "lib/command_call.h"

namespace tarvo::commands {

inline constexpr std::string_view NO_EQUITY_WHILE_OPEN =
    "No equity while Winamax, Party Poker or GGPoker is open";

// `holdings`, `board`, `pots`: per pot each player's share; the calculator's refusals as
// they are.
void count_pots(CommandCall& call);
// `limit`: the pending all-ins parsed again, newest first, each with its stored id.
// Failure: "Could not read the all-in hands: " + the cause.
void all_ins_pending(CommandCall& call);
// `worth` (pairs of hand id and EV): null. Failure: "Could not keep the all-in EV: " + the
// cause.
void keep_all_in_ev(CommandCall& call);

}  // namespace tarvo::commands
