/*
 * Turns the fixed text at the top of a hand, and its seat lines, into fields by peeling off one
 * separator after another. The first line picks a tournament or a cash reader, which hands back
 * stakes and time as raw text and settles the hand's currency; that currency then decides whether
 * the blinds are read as dollars or chips. The table line is tried only when the first line was
 * read. Reasons for a refusal are views of string constants, so they outlive the call, while a
 * refused hand may already hold some fields.
 */
#include "hands/ggpoker/ggpoker_header.h"

#include "core/unicode_text.h"
#include "hands/ggpoker/ggpoker_amounts.h"
#include "hands/ggpoker/ggpoker_time.h"

namespace tarvo {
namespace {

constexpr std::string_view HAND_START = "Poker Hand #";
constexpr std::string_view TOURNAMENT_START = "Tournament #";
constexpr std::string_view TOURNAMENT_GAME = " Hold'em No Limit - Level";
constexpr std::string_view CASH_GAME = "Hold'em No Limit (";
constexpr std::string_view SITTING_OUT = " is sitting out";
constexpr std::string_view IN_CHIPS = " in chips)";

constexpr std::string_view OTHER_GAME = "a game other than No Limit Hold'em";
constexpr std::string_view NO_TOURNAMENT_NUMBER = "no tournament number";
constexpr std::string_view NO_TOURNAMENT_LEVEL = "no tournament level";
constexpr std::string_view NO_BLINDS = "no blinds";
constexpr std::string_view NO_STAKES = "no stakes";
constexpr std::string_view NO_TABLE_SIZE = "no table size";
constexpr std::string_view NO_BUTTON_SEAT = "no button seat";
constexpr std::string_view NO_SEAT_NUMBER = "no seat number";
constexpr std::string_view NO_STACK = "no stack";

bool is_capital(char c) {
  return c >= 'A' && c <= 'Z';
}

// The game text's stakes and time, read into `hand`; a reason on a fault.
struct GameParts {
  // These views point into the block's line, so they are good only while its text lives.
  std::string_view small_blind;
  std::string_view big_blind;
  std::string_view time;
};

// Peels the text from left to right and turns the number and level into integers only once every
// separator was found, so a line with both kinds of fault is refused for its shape. The tournament
// is stored after the last check, so a refusal leaves `hand` as it was.
std::expected<GameParts, std::string_view> read_tournament_game(std::string_view game,
                                                                ParsedHand& hand) {
  auto number_and_rest = split_first(game.substr(TOURNAMENT_START.size()), ", ");
  if (!number_and_rest) return std::unexpected(NO_TOURNAMENT_NUMBER);
  auto buy_in_and_rest = split_first(number_and_rest->second, TOURNAMENT_GAME);
  if (!buy_in_and_rest) return std::unexpected(OTHER_GAME);
  auto level_and_rest = split_first(buy_in_and_rest->second, "(");
  if (!level_and_rest) return std::unexpected(NO_TOURNAMENT_LEVEL);
  auto blinds_and_time = split_first(level_and_rest->second, ") - ");
  if (!blinds_and_time) return std::unexpected(NO_BLINDS);
  std::string_view blinds = blinds_and_time->first;
  // For "Level8(50/100(10)) - " the split above leaves "50/100(10)" and this cut gives "50/100";
  // with no parenthesis, find returns npos and the whole text stays.
  blinds = blinds.substr(0, blinds.find('('));  // the ante in parentheses is not read
  auto small_and_big = split_first(blinds, "/");
  if (!small_and_big) return std::unexpected(NO_BLINDS);
  auto id = parse_u64(number_and_rest->first);
  if (!id) return std::unexpected(NO_TOURNAMENT_NUMBER);
  auto level = parse_u32(trim(level_and_rest->first));
  if (!level) return std::unexpected(NO_TOURNAMENT_LEVEL);
  Tournament tournament;
  tournament.id = *id;
  tournament.buy_in = std::string(trim_end(buy_in_and_rest->first));
  tournament.level = *level;
  tournament.currency = Currency::usd;
  hand.tournament = std::move(tournament);
  hand.currency = std::nullopt;
  return GameParts{small_and_big->first, small_and_big->second, blinds_and_time->second};
}

std::expected<GameParts, std::string_view> read_cash_game(std::string_view game, ParsedHand& hand) {
  auto stakes_and_time = split_first(game.substr(CASH_GAME.size()), ") - ");
  if (!stakes_and_time) return std::unexpected(NO_STAKES);
  auto small_and_big = split_first(stakes_and_time->first, "/");
  if (!small_and_big) return std::unexpected(NO_STAKES);
  hand.currency = Currency::usd;
  return GameParts{small_and_big->first, small_and_big->second, stakes_and_time->second};
}

// Line 1: hand id, game, stakes and time.
std::optional<std::string_view> read_first_line(std::string_view line, ParsedHand& hand) {
  if (line.size() < HAND_START.size() || !line.starts_with(HAND_START)) {
    return "not the start of a GGPoker hand";
  }
  auto id_and_game = split_first(line.substr(HAND_START.size()), ": ");
  if (!id_and_game) return "no hand number";
  const std::string_view id_text = id_and_game->first;
  auto id = parse_ggpoker_hand_id(id_text);
  if (!id) return "no hand number";
  const std::string_view game = id_and_game->second;
  if (game.size() < 12) return OTHER_GAME;
  std::expected<GameParts, std::string_view> parts = std::unexpected(OTHER_GAME);
  if (game.starts_with(TOURNAMENT_START)) {
    parts = read_tournament_game(game, hand);
  } else if (game.starts_with(CASH_GAME)) {
    parts = read_cash_game(game, hand);
  }
  if (!parts) return parts.error();
  // From here on fields are written before the stakes and time are checked, so a later refusal
  // leaves the site and id set in `hand`.
  hand.site = SiteId::ggpoker;
  hand.site_number = std::string(id_text);
  // parse_ggpoker_hand_id accepts any two capitals; only "RC" gives the fast-fold format, and
  // other pairs give a regular table.
  hand.format = id_text.starts_with("RC") ? TableFormat::fastFold : TableFormat::regular;
  hand.id = static_cast<std::uint64_t>(*id);
  const bool in_dollars = hand.currency.has_value();
  auto small_blind = parse_ggpoker_amount(parts->small_blind, in_dollars);
  if (!small_blind) return "stakes the parser does not read";
  auto big_blind = parse_ggpoker_amount(parts->big_blind, in_dollars);
  if (!big_blind) return "stakes the parser does not read";
  hand.small_blind = *small_blind;
  hand.big_blind = *big_blind;
  auto time = parse_ggpoker_time(parts->time);
  if (!time) return "an unreadable time";
  hand.played_at = std::move(*time);
  return std::nullopt;
}

// Line 2: "Table 'name' 6-max Seat #1 is the button".
std::optional<std::string_view> read_table_line(std::string_view line, ParsedHand& hand) {
  constexpr std::string_view TABLE_START = "Table '";
  if (line.size() < TABLE_START.size() || !line.starts_with(TABLE_START)) {
    return "expected the table";
  }
  auto name_and_rest = split_last(line.substr(TABLE_START.size()), "' ");
  if (!name_and_rest) return "no table name";
  auto size_and_button = split_first(name_and_rest->second, "-max");
  if (!size_and_button) return NO_TABLE_SIZE;
  constexpr std::string_view SEAT_START = " Seat #";
  constexpr std::string_view BUTTON_END = " is the button";
  std::string_view button = size_and_button->second;
  // The two fixed parts take 7 and 14 characters, so a length of at least 21 keeps them from
  // overlapping and the subtraction below from wrapping. " Seat #1 is the button" has 22, which
  // leaves 22 - 7 - 14 = 1 character, the "1".
  if (button.size() <= 20 || !button.starts_with(SEAT_START) || !button.ends_with(BUTTON_END)) {
    return NO_BUTTON_SEAT;
  }
  button = button.substr(SEAT_START.size(), button.size() - SEAT_START.size() - BUTTON_END.size());
  auto max_seats = parse_u8(size_and_button->first);
  if (!max_seats) return NO_TABLE_SIZE;
  auto button_seat = parse_u8(button);
  if (!button_seat) return NO_BUTTON_SEAT;
  hand.table = std::string(name_and_rest->first);
  hand.max_seats = *max_seats;
  hand.button_seat = *button_seat;
  return std::nullopt;
}

}  // namespace

// At most 13 digits stay below 10^13, so the number never runs into the part made from the
// letters, and different pairs cannot give the same id.
std::optional<std::int64_t> parse_ggpoker_hand_id(std::string_view text) {
  if (text.size() < 3 || text.size() > 15) return std::nullopt;
  if (!is_capital(text[0]) || !is_capital(text[1])) return std::nullopt;
  auto number = parse_digits(text.substr(2));
  if (!number) return std::nullopt;
  // R is 17 and C is 2, so "RC" gives 26 × 17 + 2 = 444 and its ids start at 445 × 10^13. The
  // added one keeps "AA" from giving the bare number; the largest pair, "ZZ", gives 676 × 10^13,
  // which fits in 64 bits.
  const std::int64_t letters = 26 * (text[0] - 'A') + (text[1] - 'A');
  return (letters + 1) * 10'000'000'000'000 + static_cast<std::int64_t>(*number);
}

std::optional<GgpokerHeaderFault> parse_ggpoker_header(const HandBlock& block, ParsedHand& hand) {
  if (auto reason = read_first_line(block[0].second, hand)) return GgpokerHeaderFault{*reason, 0};
  if (auto reason = read_table_line(block[1].second, hand)) return GgpokerHeaderFault{*reason, 1};
  return std::nullopt;
}

// A line such as "Seat 3: name is sitting out" passes here without a stack, and parse_ggpoker_seat
// then refuses it with NO_STACK.
bool is_ggpoker_seat_line(std::string_view line) {
  return line.starts_with("Seat ") && (line.ends_with(IN_CHIPS) || line.ends_with(SITTING_OUT));
}

std::expected<HandSeat, std::string_view> parse_ggpoker_seat(std::string_view line,
                                                             bool in_dollars) {
  if (!line.starts_with("Seat ")) return std::unexpected("expected a seat");
  auto number_and_rest = split_first(line.substr(5), ": ");
  if (!number_and_rest) return std::unexpected(NO_SEAT_NUMBER);
  std::string_view rest = number_and_rest->second;
  HandSeat seat;
  // The sitting-out text follows the chips, so it must go first, or the check for " in chips)" at
  // the end would fail.
  if (rest.ends_with(SITTING_OUT)) {
    seat.sitting_out = true;
    rest.remove_suffix(SITTING_OUT.size());
  }
  if (rest.size() < 10 || !rest.ends_with(IN_CHIPS)) return std::unexpected(NO_STACK);
  rest.remove_suffix(IN_CHIPS.size());
  // A name may hold " (" itself: "ab (x) ($1.50" splits into "ab (x)" and "$1.50".
  auto name_and_stack = split_last(rest, " (");
  if (!name_and_stack) return std::unexpected(NO_STACK);
  auto number = parse_u8(number_and_rest->first);
  if (!number) return std::unexpected(NO_SEAT_NUMBER);
  auto stack = parse_ggpoker_amount(name_and_stack->second, in_dollars);
  if (!stack) return std::unexpected(NO_STACK);
  seat.number = *number;
  seat.player = std::string(name_and_stack->first);
  seat.stack = *stack;
  return seat;
}

}  // namespace tarvo
