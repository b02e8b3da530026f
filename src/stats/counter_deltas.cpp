/*
 * Adds up hands into keyed in-memory sums and joins two such sets of sums. A hand first goes to
 * the player maps: counters per table kind, last time seen, and hands per tournament. A hand with
 * a hero then goes on to the hero maps, by quarter hour, by position and table, and by starting
 * hand. Joining goes map by map, moving unknown keys over whole and adding up those known to both
 * sides, so an entry must mean the same in both sets.
 */
#include "stats/counter_deltas.h"

#include <algorithm>

namespace tarvo {
namespace {

// Indexed by the numeric value of Money, so the order here must follow that enum.
constexpr std::string_view MONEY_NAMES[] = {"eur", "usd", "gbp", "cad", "play"};

// Combines two hashes so that their order matters; a plain XOR would give 0 whenever both parts
// were equal.
std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Packs the fields into separate bit ranges, so different keys get different hashes as long as
// position fits in 8 bits. For usd (1), no tournament and 6 seats this is 1 << 24 plus 6 << 8, or
// 16778752, before the position is added.
std::size_t hero_key_hash(const HeroKey& k) {
  return (static_cast<std::size_t>(k.money) << 24) |
         (static_cast<std::size_t>(k.tournament) << 16) |
         (static_cast<std::size_t>(k.max_seats) << 8) | static_cast<std::size_t>(k.position);
}

// Moves every entry of `from` into `into`, joining an entry whose key `into` holds already
// with `join(into_value, from_value)`. New keys move their nodes across without copies.
template <typename Map, typename Join>
void merge_entries(Map& into, Map& from, Join join) {
  // After the merge, `from` holds just the entries whose key `into` already had, which is why the
  // find below cannot miss.
  into.merge(from);
  for (auto& [key, value] : from) join(into.find(key)->second, value);
  from.clear();
}

// Sites where nothing of another player than the user is kept.
bool hero_only(SiteId site) {
  return site == SiteId::partypoker || site == SiteId::ggpoker;
}

}  // namespace

std::string_view money_name(Money money) {
  return MONEY_NAMES[static_cast<std::size_t>(money)];
}

// The cast needs Currency to number its values as Money does; a Currency in another order would
// file money under the wrong name.
Money money_of(const std::optional<Currency>& currency) {
  return currency ? static_cast<Money>(*currency) : Money::play;
}

// The seat count fills the low 8 bits and the tournament flag sits above it: a 9-seat tournament
// table hashes to 256 + 9 = 265.
std::size_t CounterKeyHash::operator()(const TableKey& k) const {
  return (static_cast<std::size_t>(k.tournament) << 8) | k.max_seats;
}
std::size_t CounterKeyHash::operator()(const HeroKey& k) const {
  return hero_key_hash(k);
}
std::size_t CounterKeyHash::operator()(const HeroPeriodKey& k) const {
  return mix(hero_key_hash(k.hero), std::hash<std::int64_t>{}(k.period));
}
std::size_t CounterKeyHash::operator()(const HoldingKey& k) const {
  return mix((static_cast<std::size_t>(k.tournament) << 8) | static_cast<std::size_t>(k.position),
             std::hash<std::string>{}(k.hero_cards));
}
std::size_t CounterKeyHash::operator()(const std::pair<std::string, std::int64_t>& k) const {
  return mix(std::hash<std::string>{}(k.first), std::hash<std::int64_t>{}(k.second));
}

bool CounterDeltas::empty() const {
  return players.empty() && hero_quarters.empty() && hero_totals.empty() && hero_holdings.empty() &&
         players_seen.empty() && player_tournaments.empty();
}

CounterDeltas empty_counter_deltas() {
  return {};
}

// Integer division rounds towards zero, so times before the epoch with a remainder need one step
// down: -1 ms gives 0, then -1, while -900000 ms divides exactly and stays -1.
std::int64_t quarter_of(InstantMs played_at_ms) {
  constexpr std::int64_t QUARTER = 900'000;
  std::int64_t q = played_at_ms / QUARTER;
  return (played_at_ms % QUARTER != 0 && played_at_ms < 0) ? q - 1 : q;
}

void tally_hand_counters(CounterDeltas& deltas, const ParsedHand& hand, const HandFacts& facts) {
  PlayerStatsMap stats;
  hand_player_counters(stats, hand);
  tally_hand_counters(deltas, hand, facts, stats);
}

// Expects `stats` to cover this hand alone, since the whole map is added; a map kept across hands
// would count earlier hands again.
void tally_hand_counters(CounterDeltas& deltas, const ParsedHand& hand, const HandFacts& facts,
                         const PlayerStatsMap& stats) {
  const HeroSummary* hero = facts.hero();
  const bool only_hero = hero_only(hand.site);
  // Without a hero, nobody is kept on a hero-only site.
  auto kept = [&](std::string_view player) {
    return !only_hero || (hero && hero->player == player);
  };

  PlayerStatsMap& table = deltas.players[TableKey{facts.is_tournament, facts.max_seats}];
  for (const auto& [player, player_stats] : stats) {
    if (!kept(player)) continue;
    auto it = table.find(std::string_view(player));
    if (it == table.end()) it = table.emplace(player, Stats{}).first;
    add_stat_counters(it->second, player_stats);
  }
  // The lookup above creates the table even when no player is kept. Removing it again keeps
  // empty() true for deltas that hold no counters. `table` dangles after this and must not be used
  // below.
  if (table.empty()) deltas.players.erase(TableKey{facts.is_tournament, facts.max_seats});

  const SiteTime& played_at = facts.summary.played_at;
  for (const std::string& player : facts.dealt_in) {
    if (!kept(player)) continue;
    auto it = deltas.players_seen.find(std::string_view(player));
    if (it == deltas.players_seen.end()) {
      deltas.players_seen.emplace(player, SeenAt{played_at.local, played_at.zone});
    } else if (it->second.played_at < played_at.local) {
      it->second = SeenAt{played_at.local, played_at.zone};
    }
    if (facts.tournament) {
      // Counts hands, not entries: a player dealt 40 hands of a tournament ends at 40.
      deltas.player_tournaments[{player, static_cast<std::int64_t>(facts.tournament->id)}] += 1;
    }
  }

  if (!hero) return;
  const HeroKey key{money_of(facts.currency), facts.is_tournament, facts.max_seats, facts.position};
  // The quarter-hour counters need statistics for the hero; the totals below count the hand even
  // without them.
  if (auto it = stats.find(std::string_view(hero->player)); it != stats.end()) {
    add_stat_counters(deltas.hero_quarters[HeroPeriodKey{key, quarter_of(facts.played_at_ms)}],
                      it->second);
  }
  HeroTotals& totals = deltas.hero_totals[key];
  totals.hands += 1;
  // Cents and chips are not mixed here, because the key separates tournaments and kinds of money.
  totals.net += facts.net;
  totals.net_bb += facts.net_bb;
  if (facts.saw_flop) totals.flops += 1;
  if (facts.showdown) totals.showdowns += 1;
  // A pot won before the flop enters neither win count: this one needs a flop and the next needs a
  // showdown.
  if (facts.saw_flop && !facts.showdown && facts.hero_won) totals.won_without_showdown += 1;
  if (facts.showdown && facts.hero_won) totals.won_at_showdown += 1;
  // Filled only when the hero's two cards are known, so the dealt counts may add up to less than
  // the hands.
  if (facts.hero_cards) {
    Holding& holding =
        deltas.hero_holdings[HoldingKey{facts.is_tournament, facts.position, *facts.hero_cards}];
    holding.dealt += 1;
    holding.net_bb += facts.net_bb;
    // Breaking even counts as dealt but not as won.
    if (facts.net > 0) holding.won += 1;
  }
}

void add_counter_deltas(CounterDeltas& into, CounterDeltas&& from) {
  auto add_stats = [](Stats& a, const Stats& b) { add_stat_counters(a, b); };
  // The outer merge hands over whole tables when `into` lacks the table key; tables present on
  // both sides are merged player by player.
  merge_entries(into.players, from.players,
                [&](PlayerStatsMap& a, PlayerStatsMap& b) { merge_entries(a, b, add_stats); });
  merge_entries(into.hero_quarters, from.hero_quarters, add_stats);
  merge_entries(into.hero_totals, from.hero_totals, [](HeroTotals& a, const HeroTotals& b) {
    a.hands += b.hands;
    a.net += b.net;
    a.net_bb += b.net_bb;
    a.flops += b.flops;
    a.showdowns += b.showdowns;
    a.won_without_showdown += b.won_without_showdown;
    a.won_at_showdown += b.won_at_showdown;
  });
  merge_entries(into.hero_holdings, from.hero_holdings, [](Holding& a, const Holding& b) {
    a.dealt += b.dealt;
    a.net_bb += b.net_bb;
    a.won += b.won;
  });
  // The one join where order matters: on equal times the entry of `into` stays, as it would if the
  // hands were tallied one after the other.
  merge_entries(into.players_seen, from.players_seen, [](SeenAt& a, SeenAt& b) {
    if (a.played_at < b.played_at) a = std::move(b);
  });
  merge_entries(into.player_tournaments, from.player_tournaments,
                [](std::uint64_t& a, std::uint64_t b) { a += b; });
}

}  // namespace tarvo
