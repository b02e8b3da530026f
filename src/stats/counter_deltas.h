#pragma once
// The counter increments of a set of hands, summed in memory so that a file's hands are
// written to the counters tables once rather than once per hand. The same sums written with
// the sign -1 take removed hands out again. They hold no site: one CounterDeltas serves one
// site, named when they are written.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "core/types.h"
#include "hands/hand_records.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"
#include "stats/stats_table.h"

namespace tarvo {

// "eur", "usd", "gbp", "cad" for a currency; "play" without one (play money, tournaments).
enum class Money : std::uint8_t { eur, usd, gbp, cad, play };
std::string_view money_name(Money money);
Money money_of(const std::optional<Currency>& currency);

struct TableKey {
  bool tournament = false;
  std::uint8_t max_seats = 0;
  friend bool operator==(const TableKey&, const TableKey&) = default;
};

struct HeroKey {
  Money money = Money::play;
  bool tournament = false;
  std::uint8_t max_seats = 0;
  Position position = Position::btn;
  friend bool operator==(const HeroKey&, const HeroKey&) = default;
};

// A hero key with a period: the quarter hour (or the UTC day) since the epoch.
struct HeroPeriodKey {
  HeroKey hero;
  std::int64_t period = 0;
  friend bool operator==(const HeroPeriodKey&, const HeroPeriodKey&) = default;
};

struct HoldingKey {
  bool tournament = false;
  Position position = Position::btn;
  std::string hero_cards;
  friend bool operator==(const HoldingKey&, const HoldingKey&) = default;
};

struct HeroTotals {
  std::uint64_t hands = 0;
  std::int64_t net = 0;
  double net_bb = 0.0;
  std::uint64_t flops = 0;
  std::uint64_t showdowns = 0;
  std::uint64_t won_without_showdown = 0;
  std::uint64_t won_at_showdown = 0;
  friend bool operator==(const HeroTotals&, const HeroTotals&) = default;
};

struct Holding {
  std::uint64_t dealt = 0;
  double net_bb = 0.0;
  std::uint64_t won = 0;
  friend bool operator==(const Holding&, const Holding&) = default;
};

struct SeenAt {
  std::string played_at;  // the site's local time text, compared as text
  std::string zone;
  friend bool operator==(const SeenAt&, const SeenAt&) = default;
};

struct CounterKeyHash {
  std::size_t operator()(const TableKey& k) const;
  std::size_t operator()(const HeroKey& k) const;
  std::size_t operator()(const HeroPeriodKey& k) const;
  std::size_t operator()(const HoldingKey& k) const;
  std::size_t operator()(const std::pair<std::string, std::int64_t>& k) const;
};

struct CounterDeltas {
  std::unordered_map<TableKey, PlayerStatsMap, CounterKeyHash> players;
  std::unordered_map<HeroPeriodKey, Stats, CounterKeyHash> hero_quarters;
  std::unordered_map<HeroKey, HeroTotals, CounterKeyHash> hero_totals;
  std::unordered_map<HoldingKey, Holding, CounterKeyHash> hero_holdings;
  std::unordered_map<std::string, SeenAt, NameHash, std::equal_to<>> players_seen;
  std::unordered_map<std::pair<std::string, std::int64_t>, std::uint64_t, CounterKeyHash>
      player_tournaments;

  bool empty() const;
};

CounterDeltas empty_counter_deltas();

// The quarter hour since the epoch (rounded towards minus infinity).
std::int64_t quarter_of(InstantMs played_at_ms);

// Adds one hand. For partypoker and GGPoker hands only the hero's counters, players seen and
// tournaments are kept (nothing of another player is kept on those sites).
void tally_hand_counters(CounterDeltas& deltas, const ParsedHand& hand, const HandFacts& facts);
// The same, given the hand's statistics (`hand_player_counters` of this hand alone).
void tally_hand_counters(CounterDeltas& deltas, const ParsedHand& hand, const HandFacts& facts,
                         const PlayerStatsMap& hand_stats);

// Adds the increments of `from` (hands tallied after those of `into`) to `into`: the same
// sums as tallying its hands into `into`. `from` is left empty.
void add_counter_deltas(CounterDeltas& into, CounterDeltas&& from);

}  // namespace tarvo
