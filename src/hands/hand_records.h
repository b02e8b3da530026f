#pragma once
// The record every hand parser produces: a ParsedHand, or a HandRefusal saying why a hand
// does not read. Plain data that owns all its texts; field order is also the JSON key order.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"

namespace tarvo {

// A rank ("23456789TJQKA") and a suit ("cdhs"); text form rank then suit, as in "Ah".
struct Card {
  char32_t rank = 0;
  char32_t suit = 0;

  std::string text() const;
  friend bool operator==(const Card&, const Card&) = default;
};

// The moment as the site wrote it: local "YYYY-MM-DDTHH:MM:SS" and the zone word.
struct SiteTime {
  std::string local;
  std::string zone;

  friend bool operator==(const SiteTime&, const SiteTime&) = default;
};

// The table's speed: a regular table or a fast-fold pool.
enum class TableFormat : std::uint8_t { regular = 0, fastFold = 1 };
using TableSpeed = TableFormat;
inline constexpr std::string_view TABLE_SPEED_NAMES[] = {"regular", "fastFold"};
std::string_view table_format_name(TableFormat format);
constexpr std::span<const std::string_view> json_enum_names(TableFormat) {
  return TABLE_SPEED_NAMES;
}

enum class Street : std::uint8_t { preflop = 0, flop = 1, turn = 2, river = 3 };
inline constexpr std::string_view STREET_NAMES[] = {"preflop", "flop", "turn", "river"};
std::string_view street_name(Street street);
constexpr std::span<const std::string_view> json_enum_names(Street) {
  return STREET_NAMES;
}

enum class ActionType : std::uint8_t {
  postAnte = 0,
  postSmallBlind = 1,
  postBigBlind = 2,
  fold = 3,
  check = 4,
  call = 5,
  bet = 6,
  raise = 7,
};
inline constexpr std::string_view ACTION_TYPE_NAMES[] = {
    "postAnte", "postSmallBlind", "postBigBlind", "fold", "check", "call", "bet", "raise"};
std::string_view action_type_name(ActionType type);

// An action kind with its data: `amount` for the posts, call and bet; `by` and `to` for a
// raise; nothing for fold and check.
struct ActionKind {
  ActionType type = ActionType::fold;
  Amount amount = 0;
  Amount by = 0;
  Amount to = 0;

  static ActionKind post_ante(Amount a) { return {ActionType::postAnte, a, 0, 0}; }
  static ActionKind post_small_blind(Amount a) { return {ActionType::postSmallBlind, a, 0, 0}; }
  static ActionKind post_big_blind(Amount a) { return {ActionType::postBigBlind, a, 0, 0}; }
  static ActionKind fold() { return {ActionType::fold, 0, 0, 0}; }
  static ActionKind check() { return {ActionType::check, 0, 0, 0}; }
  static ActionKind call(Amount a) { return {ActionType::call, a, 0, 0}; }
  static ActionKind bet(Amount a) { return {ActionType::bet, a, 0, 0}; }
  static ActionKind raise(Amount by, Amount to) { return {ActionType::raise, 0, by, to}; }

  friend bool operator==(const ActionKind&, const ActionKind&) = default;
};

struct HandSeat {
  std::uint8_t number = 0;
  std::string player;
  Amount stack = 0;
  bool sitting_out = false;

  friend bool operator==(const HandSeat&, const HandSeat&) = default;
};

struct HandAction {
  Street street = Street::preflop;
  std::string player;
  ActionKind kind;
  bool all_in = false;

  friend bool operator==(const HandAction&, const HandAction&) = default;
};

struct PlayerCards {
  std::string player;
  std::vector<Card> cards;

  friend bool operator==(const PlayerCards&, const PlayerCards&) = default;
};

struct PlayerAmount {
  std::string player;
  Amount amount = 0;

  friend bool operator==(const PlayerAmount&, const PlayerAmount&) = default;
};

struct Finish {
  std::string player;
  std::optional<std::uint32_t> place;
  std::optional<Amount> prize;

  friend bool operator==(const Finish&, const Finish&) = default;
};

struct Tournament {
  std::uint64_t id = 0;
  std::string buy_in;
  std::uint32_t level = 0;
  std::optional<Amount> buy_in_cents;
  std::optional<Currency> currency;

  friend bool operator==(const Tournament&, const Tournament&) = default;
};

struct ParsedHand {
  SiteId site = SiteId::pokerstars;
  std::uint64_t id = 0;
  std::optional<std::string> site_number;
  TableFormat format = TableFormat::regular;
  Amount small_blind = 0;
  Amount big_blind = 0;
  std::optional<Currency> currency;
  SiteTime played_at;
  std::string table;
  std::uint8_t max_seats = 0;
  std::uint8_t button_seat = 0;
  std::vector<HandSeat> seats;
  std::optional<PlayerCards> hero;
  std::vector<HandAction> actions;
  std::vector<Card> board;
  std::vector<PlayerCards> shown;
  std::vector<PlayerAmount> uncalled;
  std::vector<PlayerAmount> collected;
  Amount total_pot = 0;
  Amount rake = 0;
  std::optional<Tournament> tournament;
  std::vector<Finish> finishes;
  std::vector<PlayerAmount> bounties;
  std::optional<Amount> cash_drop;

  friend bool operator==(const ParsedHand&, const ParsedHand&) = default;
};

// Why a hand was refused: the reason, the 1-based line number in the file (or stored
// text) at which parsing stopped, and that line with trailing white space removed.
struct HandRefusal {
  std::string reason;
  std::uint32_t line_number = 0;
  std::string line;

  friend bool operator==(const HandRefusal&, const HandRefusal&) = default;
};

// The refusal of a hand whose summary lacks the line of a seat it must name: the hand was
// cut off while being written, and is read whole once its file has grown.
inline constexpr std::string_view CUT_OFF_IN_SUMMARY =
    "the hand is cut off: its summary has no line for a seated player";

// One hand as a file splitter cuts it: (1-based line number, line without trailing white
// space) pairs in file order. Never empty. The views point into the file's text.
using HandLine = std::pair<std::uint32_t, std::string_view>;
using HandBlock = std::vector<HandLine>;

// Exactly one of a parsed hand or a refusal.
using HandResult = std::expected<ParsedHand, HandRefusal>;

// A hand's stored text with its result, as a file's parser pairs them.
struct HandTextResult {
  std::string text;
  HandResult result;
};

}  // namespace tarvo
