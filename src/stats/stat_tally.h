#pragma once
// The statistics engine: for one parsed hand, which of the statistics of STATS each player
// had a chance at and which chances turned into the event. At most 1 is added to any total
// and any count of a player per hand. Only seats, the button, actions, the board size, the
// collected amounts and the uncalled bets are read.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "hands/hand_records.h"
#include "stats/stats_table.h"
#include "stats/table_positions.h"

namespace tarvo {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>{}(name);
  }
};

// Player name (exact text) to statistics; looked up by std::string_view as well.
using PlayerStatsMap = std::unordered_map<std::string, Stats, NameHash, std::equal_to<>>;

// Adds the hand's statistics to `into` (the sitting-out rule, then the rules of the table).
void hand_player_counters(PlayerStatsMap& into, const ParsedHand& hand);

// The rules alone, adding directly into `into`.
void tally_stat_chances(PlayerStatsMap& into, const ParsedHand& hand);

// For one preflop decision: the player could put in a raise, and such a raise could be
// answered by another player still in the hand with chips behind.
struct RaiseOptions {
  bool can_raise = false;
  bool can_be_answered = false;

  friend bool operator==(const RaiseOptions&, const RaiseOptions&) = default;
};

// One entry per preflop decision (fold, check, call, bet or raise), in action order.
std::vector<RaiseOptions> preflop_raise_options(const ParsedHand& hand);

// Whether the player acts last after the flop among the players still in it.
enum class FlopPosition : std::uint8_t { outOfPosition = 0, inPosition = 1, notApplicable = 2 };
FlopPosition hand_player_flag(const ParsedHand& hand, std::string_view player,
                              const std::vector<PlayerPosition>& positions);

// Seated players marked sitting out who act but never call, bet or raise.
std::vector<std::string_view> sitting_out_players(const ParsedHand& hand);

}  // namespace tarvo
