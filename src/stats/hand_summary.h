#pragma once
// The summary stored with every hand (the `summary` column of `hands`, compact JSON) and
// returned in hand lists: the hand as the Hands list shows it, with the user's part in it.
// SQL reads "board" (a top-level array of card texts), "playedAt.zone" and the top-level
// "id" of the stored text.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "json/fwd.h"
#include "stats/hand_moves.h"

namespace tarvo {

// The hero's position at the table.
enum class Position : std::uint8_t { btn, sb, bb, utg, utg1, utg2, mp, lj, hj, co };
inline constexpr std::string_view POSITION_NAMES[] = {"btn",  "sb", "bb", "utg", "utg1",
                                                      "utg2", "mp", "lj", "hj",  "co"};
constexpr std::span<const std::string_view> json_enum_names(Position) {
  return POSITION_NAMES;
}

// How a hand came in: from a watched hand-history folder, or by an import.
enum class HandSource : std::uint8_t { folder, imported };
inline constexpr std::string_view HAND_SOURCE_NAMES[] = {"folder", "imported"};
constexpr std::span<const std::string_view> json_enum_names(HandSource) {
  return HAND_SOURCE_NAMES;
}

// Cash game or tournament.
enum class GameFormat : std::uint8_t { cash, tournament };
inline constexpr std::string_view GAME_FORMAT_NAMES[] = {"cash", "tournament"};
constexpr std::span<const std::string_view> json_enum_names(GameFormat) {
  return GAME_FORMAT_NAMES;
}

// The hero's tournament finish in a hand.
struct HeroFinish {
  std::optional<std::uint32_t> place;  // 1 for the winner
  std::optional<Amount> prize;         // cents

  friend bool operator==(const HeroFinish&, const HeroFinish&) = default;
};

// The user's part in a hand. Amounts in the hand's units (cents with a currency, chips
// otherwise); bounties in cents.
struct HeroSummary {
  std::string player;
  std::vector<Card> cards;
  Position position = Position::btn;
  std::int64_t net = 0;  // collected minus put in
  bool saw_flop = false;
  bool showdown = false;
  std::optional<HeroFinish> finish;
  Amount bounties = 0;
  bool all_in_shown = false;
  std::optional<PreflopSpot> preflop;
  PostflopMoves postflop;
  // The hand's outcome for these statistics of the hero: none when it was no chance.
  std::optional<bool> three_bet;
  std::optional<bool> fold_to_three_bet;
  std::optional<bool> pfr;
  std::optional<bool> collected;
  // The net in the hand's own currency when "net" was converted for a hand list; never
  // stored.
  std::optional<std::int64_t> net_as_played;

  friend bool operator==(const HeroSummary&, const HeroSummary&) = default;
};

struct HandSummary {
  std::uint64_t id = 0;
  SiteId site = SiteId::pokerstars;
  SiteTime played_at;
  std::string table;
  TableSpeed format = TableSpeed::regular;
  std::uint8_t max_seats = 0;
  Amount small_blind = 0;
  Amount big_blind = 0;
  std::optional<Currency> currency;
  std::uint8_t players = 0;  // dealt in
  std::optional<HeroSummary> hero;
  HandSource source = HandSource::folder;  // stored as folder; hand lists set the real one
  std::optional<std::int64_t> import_id;   // stored as none; hand lists set the real one
  std::optional<Tournament> tournament;
  std::vector<Card> board;

  friend bool operator==(const HandSummary&, const HandSummary&) = default;
};

TARVO_JSON_HOOKS(HeroFinish);
TARVO_JSON_HOOKS(HeroSummary);
TARVO_JSON_HOOKS(HandSummary);

}  // namespace tarvo
