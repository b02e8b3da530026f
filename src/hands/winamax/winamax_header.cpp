#include "hands/winamax/winamax_header.h"

#include <array>

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/winamax/winamax_time.h"

namespace tarvo {
namespace {

constexpr std::string_view NOT_A_HAND_START = "not the start of a Winamax hand";
constexpr std::string_view NOT_A_GAME_READ = "not a kind of game read yet";
constexpr std::string_view NO_BUY_IN = "no buy-in";
constexpr std::string_view NO_LEVEL = "no level";
constexpr std::string_view UNREADABLE_LEVEL = "unreadable level";
constexpr std::string_view UNREADABLE_BUY_IN = "unreadable buy-in";
constexpr std::string_view NO_HAND_NUMBER = "no hand number";
constexpr std::string_view UNREADABLE_HAND_NUMBER = "unreadable hand number";
constexpr std::string_view NOT_HOLDEM = "not no-limit hold'em";
constexpr std::string_view WINAMAX_NO_STAKES = "no stakes";
constexpr std::string_view UNREADABLE_TIME = "unreadable time";
constexpr std::string_view UNREADABLE_STAKES = "unreadable stakes";
constexpr std::string_view EXPECTED_TABLE = "expected the table";
constexpr std::string_view NO_TABLE_NAME = "no table name";
constexpr std::string_view WINAMAX_NO_TABLE_SIZE = "no table size";
constexpr std::string_view WINAMAX_NO_BUTTON_SEAT = "no button seat";
constexpr std::string_view MONEY_DIFFERS = "the table's money differs from the stakes'";
constexpr std::string_view WINAMAX_NO_TOURNAMENT_NUMBER =
    "no tournament number in the table's name";

// The three digit groups of "A-B-C", or none.
std::optional<std::array<std::string_view, 3>> hand_number_groups(std::string_view number) {
  std::array<std::string_view, 3> groups;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t dash = number.find('-');
    if ((i < 2) == (dash == std::string_view::npos)) return std::nullopt;
    groups[i] = number.substr(0, dash);
    if (groups[i].empty() || !all_ascii_digits(groups[i])) return std::nullopt;
    if (dash != std::string_view::npos) number.remove_prefix(dash + 1);
  }
  return groups;
}

// Small and big blind from "sb/bb", or "ante/sb/bb" in a tournament.
std::optional<std::string_view> read_stakes(std::string_view stakes, AmountKind kind,
                                            bool tournament, ParsedHand& hand) {
  std::array<Amount, 3> values{};
  std::size_t count = 0;
  while (true) {
    const std::size_t slash = stakes.find('/');
    if (count == values.size()) return UNREADABLE_STAKES;
    auto value = parse_winamax_amount(stakes.substr(0, slash), kind);
    if (!value) return UNREADABLE_STAKES;
    values[count++] = *value;
    if (slash == std::string_view::npos) break;
    stakes.remove_prefix(slash + 1);
  }
  if (count == 2) {
    hand.small_blind = values[0];
    hand.big_blind = values[1];
  } else if (count == 3 && tournament) {
    hand.small_blind = values[1];
    hand.big_blind = values[2];
  } else {
    return UNREADABLE_STAKES;
  }
  return std::nullopt;
}

// The digits between the table name's first "(" and the ")#" after it.
std::optional<std::uint64_t> tournament_number(std::string_view table) {
  const std::size_t open = table.find('(');
  if (open == std::string_view::npos) return std::nullopt;
  auto inside = split_first(table.substr(open + 1), ")#");
  if (!inside) return std::nullopt;
  return parse_digits(inside->first);
}

// The buy-in in cents: euro parts joined by " + "; a freeroll's "0 + 0", whose parts carry
// no sign; or "Ticket only", a tournament entered with a ticket, which costs no money.
std::optional<Amount> buy_in_cents(std::string_view buy_in) {
  if (buy_in == "Ticket only") return 0;
  if (auto cents = parse_split_decimals(buy_in, " + ")) return cents;
  constexpr std::string_view SEPARATOR = " + ";
  while (true) {
    const std::size_t at = buy_in.find(SEPARATOR);
    if (parse_decimal_cents(buy_in.substr(0, at)) != Amount{0}) return std::nullopt;
    if (at == std::string_view::npos) return 0;
    buy_in.remove_prefix(at + SEPARATOR.size());
  }
}

}  // namespace

std::uint64_t winamax_hand_id(std::string_view first_group, std::string_view second_group) {
  constexpr std::uint64_t OFFSET_BASIS = 14695981039346656037ull;
  constexpr std::uint64_t PRIME = 1099511628211ull;
  std::uint64_t hash = OFFSET_BASIS;
  auto add = [&](std::string_view bytes) {
    for (char c : bytes) {
      hash ^= static_cast<unsigned char>(c);
      hash *= PRIME;
    }
  };
  add(first_group);
  add("-");
  add(second_group);
  return hash & ((std::uint64_t{1} << 53) - 1);
}

std::expected<AmountKind, std::string_view> read_winamax_first_line(std::string_view line,
                                                                    ParsedHand& hand) {
  constexpr std::string_view PREFIX = "Winamax Poker - ";
  if (!line.starts_with(PREFIX)) return std::unexpected(NOT_A_HAND_START);
  std::string_view rest = line.substr(PREFIX.size());
  hand.site = SiteId::winamax;

  std::optional<AmountKind> kind;
  std::string_view tail;
  if (rest.starts_with("Tournament \"")) {
    auto name_and_rest = split_first(rest.substr(12), "\" buyIn: ");
    if (!name_and_rest) return std::unexpected(NO_BUY_IN);
    auto buy_in_and_rest = split_first(name_and_rest->second, " level: ");
    if (!buy_in_and_rest) return std::unexpected(NO_LEVEL);
    auto level_and_rest = split_first(buy_in_and_rest->second, " - ");
    if (!level_and_rest) return std::unexpected(NO_LEVEL);
    auto level = parse_u32(level_and_rest->first);
    if (!level) return std::unexpected(UNREADABLE_LEVEL);
    const std::string_view buy_in = buy_in_and_rest->first;
    auto cents = buy_in_cents(buy_in);
    if (!cents) return std::unexpected(UNREADABLE_BUY_IN);
    Tournament tournament;
    tournament.buy_in = std::string(trim_end(buy_in));
    tournament.level = *level;
    tournament.buy_in_cents = cents;
    tournament.currency = Currency::eur;
    hand.tournament = std::move(tournament);
    kind = AmountKind::chips;
    tail = level_and_rest->second;
  } else if (rest.starts_with("ESCAPE \"")) {
    auto name_and_rest = split_first(rest.substr(8), "\" - ");
    if (!name_and_rest) return std::unexpected(NO_HAND_NUMBER);
    hand.format = TableFormat::fastFold;
    tail = name_and_rest->second;
  } else if (rest.starts_with("CashGame - ")) {
    tail = rest.substr(11);
  } else {
    return std::unexpected(NOT_A_GAME_READ);
  }

  constexpr std::string_view HAND_ID = "HandId: #";
  if (!tail.starts_with(HAND_ID)) return std::unexpected(NO_HAND_NUMBER);
  auto number_and_rest = split_first(tail.substr(HAND_ID.size()), " - ");
  if (!number_and_rest) return std::unexpected(NO_HAND_NUMBER);
  auto groups = hand_number_groups(number_and_rest->first);
  if (!groups) return std::unexpected(UNREADABLE_HAND_NUMBER);
  hand.id = winamax_hand_id((*groups)[0], (*groups)[1]);
  hand.site_number = std::string(number_and_rest->first);

  constexpr std::string_view GAME = "Holdem no limit (";
  if (!number_and_rest->second.starts_with(GAME)) return std::unexpected(NOT_HOLDEM);
  auto stakes_and_time = split_first(number_and_rest->second.substr(GAME.size()), ") - ");
  if (!stakes_and_time) return std::unexpected(WINAMAX_NO_STAKES);
  auto time = parse_winamax_time(stakes_and_time->second);
  if (!time) return std::unexpected(UNREADABLE_TIME);
  hand.played_at = std::move(*time);

  const std::string_view stakes = stakes_and_time->first;
  if (!kind) {
    if (stakes.size() >= 3 && stakes.ends_with(EURO_SIGN)) {
      kind = AmountKind::euros;
      hand.currency = Currency::eur;
    } else {
      kind = AmountKind::plain;
    }
  }
  if (auto reason = read_stakes(stakes, *kind, hand.tournament.has_value(), hand)) {
    return std::unexpected(*reason);
  }
  return *kind;
}

std::optional<std::string_view> read_winamax_table_line(std::string_view line, AmountKind kind,
                                                        ParsedHand& hand) {
  constexpr std::string_view PREFIX = "Table: '";
  if (!line.starts_with(PREFIX)) return EXPECTED_TABLE;
  auto name_and_rest = split_last(line.substr(PREFIX.size()), "' ");
  if (!name_and_rest) return NO_TABLE_NAME;
  auto size_and_rest = split_first(name_and_rest->second, "-max ");
  if (!size_and_rest) return WINAMAX_NO_TABLE_SIZE;
  auto money_and_rest = split_first(size_and_rest->second, ") ");
  if (!money_and_rest) return WINAMAX_NO_BUTTON_SEAT;
  const std::string_view money = kind == AmountKind::plain ? "(play money" : "(real money";
  if (money_and_rest->first != money) return MONEY_DIFFERS;

  constexpr std::string_view SEAT = "Seat #";
  constexpr std::string_view BUTTON = " is the button";
  const std::string_view button = money_and_rest->second;
  if (button.size() < 20 || !button.starts_with(SEAT) || !button.ends_with(BUTTON)) {
    return WINAMAX_NO_BUTTON_SEAT;
  }
  auto max_seats = parse_u8(size_and_rest->first);
  if (!max_seats) return WINAMAX_NO_TABLE_SIZE;
  auto button_seat =
      parse_u8(button.substr(SEAT.size(), button.size() - SEAT.size() - BUTTON.size()));
  if (!button_seat) return WINAMAX_NO_BUTTON_SEAT;

  const std::string_view table = name_and_rest->first;
  if (hand.tournament) {
    auto id = tournament_number(table);
    if (!id) return WINAMAX_NO_TOURNAMENT_NUMBER;
    hand.tournament->id = *id;
  }
  hand.table = std::string(table);
  hand.max_seats = *max_seats;
  hand.button_seat = *button_seat;
  return std::nullopt;
}

}  // namespace tarvo
