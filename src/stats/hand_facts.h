#pragma once
// Everything the `hands` table keeps beside a hand's raw text, worked out from the parsed
// hand and the user's zone: the summary the pages list and show, the hero's street facts and
// one value for each derived column. Pure: no input or output, no shared state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "stats/hand_summary.h"
#include "stats/local_time.h"
#include "stats/preflop_spot.h"
#include "stats/stat_tally.h"

namespace tarvo {

struct HandFacts {
  HandSummary summary;
  HeroStreetFacts street;
  std::optional<Tournament> tournament;
  std::optional<HeroFinish> finish;       // the hero's finish in the tournament
  bool has_hero = false;                  // false: the hand names no hero
  std::optional<std::string> hero_cards;  // starting hand: "AA", "AKs", "AKo"
  std::int64_t net = 0;                   // the hero's, cents or chips
  double net_bb = 0.0;
  Amount bounties = 0;  // won by the hero, cents
  bool saw_flop = false;
  bool showdown = false;
  bool hero_won = false;  // net above 0
  bool all_in_shown = false;
  Position position = Position::btn;
  std::string day;  // "%Y-%m-%d" on the user's clock
  std::string table;
  std::vector<std::string> dealt_in;  // seat-list order
  std::uint64_t id = 0;
  InstantMs played_at_ms = 0;
  Amount small_blind = 0;
  Amount big_blind = 0;
  bool is_tournament = false;
  std::optional<Currency> currency;
  std::uint8_t hour = 0;
  std::uint8_t weekday = 0;  // 0 Monday
  std::uint8_t max_seats = 0;
  std::uint8_t players = 0;

  // The hero's summary, or null when the hand names no hero.
  const HeroSummary* hero() const { return summary.hero ? &*summary.hero : nullptr; }
};

// The zones a hand's times are read in: the user's, and the computer's own for sites that
// write local time (asked of the system once for many hands rather than once per hand).
struct HandClocks {
  UserZone user;
  ComputerZone computer;

  static HandClocks of(const UserZone& user) { return {user, ComputerZone::from_system()}; }
};

// The facts of one hand. The same hand and zone always give the same facts.
HandFacts count_hand_facts(const ParsedHand& hand, const UserZone& zone);
// The same, given the hand's statistics (`hand_player_counters` of this hand alone), for a
// caller that needs them too.
HandFacts count_hand_facts(const ParsedHand& hand, const HandClocks& clocks,
                           const PlayerStatsMap& hand_stats);

// The hand's summary with the hero's part (none without a hero).
HandSummary summarize_hand(const ParsedHand& hand);
HandSummary summarize_hand(const ParsedHand& hand, const PlayerStatsMap& hand_stats);

// The hero's preflop moves with the raises and callers met before the first (none when the
// hero made no preflop move but posts), and the hero's moves of the later streets.
std::optional<PreflopSpot> hero_preflop_spot(const ParsedHand& hand, std::string_view hero);
PostflopMoves hero_postflop_moves(const ParsedHand& hand, std::string_view hero);

// The time, text and money columns from a summary (street facts left neutral); also used to
// file again a hand whose summary is read back from the database.
HandFacts hand_columns(HandSummary summary, std::vector<std::string> dealt_in,
                       const UserZone& zone);
HandFacts hand_columns(HandSummary summary, std::vector<std::string> dealt_in,
                       const HandClocks& clocks);

// The starting hand of two cards: ranks in "AKQJT98765432" order, then s (suited) or o;
// none for any other count or an unknown rank.
std::optional<std::string> starting_hand_text(const std::vector<Card>& cards);

}  // namespace tarvo
