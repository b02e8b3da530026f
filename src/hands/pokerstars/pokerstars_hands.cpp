/*
 * Turns PokerStars hand history text into parsed hands or refusals that name a reason, a line
 * number and that line's text. A block reader cuts the text at blank lines, and each block then
 * goes through the first line, the table line, the remaining lines in order and the checks at the
 * end, all writing into one HandState. The first fault ends that block alone, so a text with many
 * hands gives one result per block. The order matters: the currency found in the first line
 * decides how later amounts are read. Hands read from a file also have their names bounded, while
 * parse_one_pokerstars_hand leaves them as written.
 */
#include "hands/pokerstars/pokerstars_hands.h"

#include <array>

#include "core/unicode_text.h"
#include "hands/amount_sum.h"
#include "hands/hand_name_bounds.h"
#include "hands/hand_text.h"
#include "hands/pokerstars/pokerstars_hand_state.h"
#include "hands/pokerstars/pokerstars_summary.h"

namespace tarvo {
namespace {

using pokerstars::HandState;
using pokerstars::has_prefix;
using pokerstars::has_suffix;
using pokerstars::is_text;
namespace reason = pokerstars::reason;

// A refusal of the block at one of its lines.
std::unexpected<HandRefusal> refusal_at(const HandLine& line, std::string_view why) {
  return std::unexpected(HandRefusal{std::string(why), line.first, std::string(line.second)});
}

// Roman level of the letters I, V, X, L and C; none for any other character or a total
// that is not above 0.
std::optional<std::uint32_t> roman_level(std::string_view text) {
  auto value = [](char c) -> int {
    switch (c) {
      case 'I': return 1;
      case 'V': return 5;
      case 'X': return 10;
      case 'L': return 50;
      case 'C': return 100;
      default: return 0;
    }
  };
  // The total is signed because a leading smaller letter is subtracted: "XIV" goes 10, 9, 14, and
  // "IV" passes through -1 before it reaches 4.
  std::int64_t total = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int v = value(text[i]);
    if (v == 0) return std::nullopt;
    const int next = i + 1 < text.size() ? value(text[i + 1]) : 0;
    total += v < next ? -v : v;
    // Checked on every letter, so a long run of letters can't overflow the total and the cast at
    // the end loses nothing.
    if (total > static_cast<std::int64_t>(UINT32_MAX)) return std::nullopt;
  }
  if (total <= 0) return std::nullopt;
  return static_cast<std::uint32_t>(total);
}

// A form that reads but has no money value leaves both fields empty; a freeroll has 0 cents and no
// currency. A form that does not read is no BuyIn at all.
struct BuyIn {
  std::optional<Amount> cents;
  std::optional<Currency> currency;
};

// The tournament buy-in forms the parser reads: "Freeroll", two or three money parts with
// the currency's symbol and a code, or one to three chip numbers joined by "+".
std::optional<BuyIn> read_buy_in(std::string_view text, const PokerStarsMarkers& m) {
  if (is_text(text, m.freeroll)) return BuyIn{0, std::nullopt};
  if (auto currency = currency_suffix(text)) {
    // The cut of 4 assumes that the ending currency_suffix found is a space and a three-letter
    // code, as in " USD".
    std::string_view parts = text.substr(0, text.size() - 4);
    std::size_t count = 0;
    AmountSum sum = 0;
    bool readable = true;
    // For "$1.00+$0.10 USD" the rounds add 100 and 10, giving 110 cents with a count of 2. A part
    // without one of the currency's symbols, or with an amount that does not read, ends the loop
    // and leaves the text to the chip form below.
    while (readable) {
      const std::size_t plus = parts.find('+');
      std::string_view part = parts.substr(0, plus);
      std::optional<Amount> cents;
      for (std::string_view symbol : currency_symbols(*currency)) {
        if (has_prefix(part, symbol)) {
          cents = parse_money_cents(part.substr(symbol.size()));
          break;
        }
      }
      if (!cents)
        readable = false;
      else
        sum += *cents;
      ++count;
      if (plus == std::string_view::npos) break;
      parts.remove_prefix(plus + 1);
    }
    // A sum above the storable range reads as none, like any single amount would.
    if (readable && count >= 2 && count <= 3 && sum <= MAX_STORABLE) {
      return BuyIn{static_cast<Amount>(sum), currency};
    }
  }
  // One or two plus signs mean two or three numbers, so a lone number such as "500" is not taken
  // as a buy-in.
  std::size_t pluses = 0;
  for (char c : text) pluses += c == '+' ? 1 : 0;
  if (pluses < 1 || pluses > 2) return std::nullopt;
  std::string_view parts = text;
  while (true) {
    const std::size_t plus = parts.find('+');
    // Only white space before a plus or at the end is dropped; the numbers are checked but not
    // kept, since chips have no value in cents.
    if (!parse_digits(trim_end(parts.substr(0, plus)))) return std::nullopt;
    if (plus == std::string_view::npos) break;
    parts.remove_prefix(plus + 1);
  }
  return BuyIn{std::nullopt, std::nullopt};
}

// The currency of cash stakes; a code after the stakes is removed when its symbol leads.
std::optional<Currency> stakes_currency(std::string_view& stakes) {
  if (stakes.empty()) return std::nullopt;
  struct Coded {
    std::string_view code;
    std::string_view symbol;
    std::string_view other_symbol;
    Currency currency;
  };
  static constexpr std::array<Coded, 4> CODED = {{
      {" EUR", "\xE2\x82\xAC", "", Currency::eur},
      {" USD", "$", "", Currency::usd},
      {" GBP", "\xC2\xA3", "", Currency::gbp},
      {" CAD", "C$", "$", Currency::cad},
  }};
  // The forms with a code are tried before the bare symbols, because "$0.01/$0.02 CAD" would
  // otherwise be read as US dollars. A code whose symbol does not lead is left in place, and the
  // symbol alone then decides.
  for (const Coded& c : CODED) {
    if (!has_suffix(stakes, c.code)) continue;
    if (has_prefix(stakes, c.symbol) ||
        (!c.other_symbol.empty() && has_prefix(stakes, c.other_symbol))) {
      // The caller's view is shortened so that the big blind, which is split off at the "/"
      // afterwards, ends with its amount: "$0.01/$0.02 USD" becomes "$0.01/$0.02".
      stakes.remove_suffix(c.code.size());
      return c.currency;
    }
  }
  if (has_prefix(stakes, "\xE2\x82\xAC")) return Currency::eur;
  if (has_prefix(stakes, "\xC2\xA3")) return Currency::gbp;
  if (has_prefix(stakes, "$")) return Currency::usd;
  return std::nullopt;
}

// Exactly three numbers separated by `sep`, each within its bound.
bool three_numbers(std::string_view text, char sep, const std::array<std::uint64_t, 3>& max,
                   std::array<unsigned, 3>& out) {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = text.find(sep);
    // The first two rounds need a separator and the third must not find one, so both "2024/05" and
    // "2024/05/06/07" fail.
    if ((i < 2) == (at == std::string_view::npos)) return false;
    auto value = parse_digits(text.substr(0, at), max[i]);
    if (!value) return false;
    out[i] = static_cast<unsigned>(*value);
    if (at != std::string_view::npos) text.remove_prefix(at + 1);
  }
  return true;
}

// Needs exactly a date, a clock and a zone of one word, parted by single spaces: "2024/05/06
// 9:08:07 ET" gives "2024-05-06T09:08:07" and "ET". The zone is kept as written and the clock is
// not converted.
std::optional<SiteTime> read_time(std::string_view text) {
  const std::size_t first = text.find(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = text.find(' ', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  std::string_view zone = text.substr(second + 1);
  if (zone.empty() || zone.find(' ') != std::string_view::npos) return std::nullopt;
  // The record's local text has a four-digit year and two-digit fields.
  std::array<unsigned, 3> date{};
  std::array<unsigned, 3> clock{};
  if (!three_numbers(text.substr(0, first), '/', {9999, 99, 99}, date)) return std::nullopt;
  if (!three_numbers(text.substr(first + 1, second - first - 1), ':', {99, 99, 99}, clock)) {
    return std::nullopt;
  }
  // "YYYY-MM-DDTHH:MM:SS"
  std::string local(19, '-');
  // Writes digits from the right, padding with zeros: 7 in two digits becomes "07". Higher digits
  // would be cut off, which the bounds given to three_numbers rule out. The dashes of the date are
  // never written, as they remain from the fill.
  auto put = [&](std::size_t at, unsigned value, std::size_t digits) {
    for (std::size_t i = digits; i-- > 0; value /= 10)
      local[at + i] = static_cast<char>('0' + value % 10);
  };
  put(0, date[0], 4);
  put(5, date[1], 2);
  put(8, date[2], 2);
  local[10] = 'T';
  put(11, clock[0], 2);
  local[13] = ':';
  put(14, clock[1], 2);
  local[16] = ':';
  put(17, clock[2], 2);
  return SiteTime{std::move(local), std::string(zone)};
}

// The first line: site, format, hand number, tournament, stakes and time.
std::optional<std::string_view> read_first_line(HandState& state, std::string_view line) {
  const PokerStarsMarkers& m = state.markers;
  ParsedHand& hand = state.hand;
  if (!has_prefix(line, m.pokerstars)) return reason::NOT_START;
  std::string_view rest = line.substr(m.pokerstars.size());
  if (has_prefix(rest, m.zoom)) {
    hand.format = TableFormat::fastFold;
    rest.remove_prefix(m.zoom.size());
  }
  if (!has_prefix(rest, m.hand_number)) return reason::NOT_A_HAND;
  rest.remove_prefix(m.hand_number.size());
  // The number is only cut out here and converted near the end, so a fault in the game or the
  // stakes is reported ahead of an unreadable hand number.
  auto number_and_rest = split_first(rest, ":");
  if (!number_and_rest) return reason::NO_HAND_NUMBER;
  const std::string_view hand_number = number_and_rest->first;
  rest = trim_start(number_and_rest->second);

  std::string_view stakes_and_time;
  // A look ahead on a copy: a zoom marker after the hand number is consumed only when the
  // tournament marker follows it. Otherwise `rest` still holds it and the cash branch sees the
  // text unchanged.
  std::string_view after_zoom = rest;
  const bool zoom_tournament = has_prefix(after_zoom, m.zoom);
  if (zoom_tournament) after_zoom.remove_prefix(m.zoom.size());
  const bool tournament = has_prefix(after_zoom, m.tournament);
  if (tournament) {
    if (zoom_tournament) hand.format = TableFormat::fastFold;
    rest = after_zoom.substr(m.tournament.size());
    auto number = split_first(rest, ", ");
    if (!number) return reason::NO_TOURNAMENT_NUMBER;
    auto buy_in_and_game = split_first(number->second, m.holdem_no_limit);
    if (!buy_in_and_game) return reason::OTHER_GAME;
    const std::string_view buy_in_text = trim_end(buy_in_and_game->first);
    auto buy_in = read_buy_in(buy_in_text, m);
    if (!buy_in) return reason::UNSEEN_BUY_IN;
    std::string_view after_game = buy_in_and_game->second;
    if (!has_prefix(after_game, m.level)) return reason::NO_LEVEL;
    // Splitting at " (" takes the bracket away, so "XI (400/800) - ..." leaves "400/800) - ...".
    // The cash branch stops at the same point, which lets both share the code for stakes and time.
    auto level_and_rest = split_first(after_game.substr(m.level.size()), " (");
    if (!level_and_rest) return reason::NO_LEVEL;
    auto id = parse_u64(number->first);
    if (!id) return reason::NO_TOURNAMENT_NUMBER;
    auto level = roman_level(level_and_rest->first);
    if (!level) return reason::NO_LEVEL;
    hand.tournament =
        Tournament{*id, std::string(buy_in_text), *level, buy_in->cents, buy_in->currency};
    stakes_and_time = level_and_rest->second;
  } else {
    if (!has_prefix(rest, m.holdem_no_limit)) return reason::OTHER_GAME;
    rest.remove_prefix(m.holdem_no_limit.size());
    if (!rest.starts_with(" (")) return reason::OTHER_GAME;
    stakes_and_time = rest.substr(2);
  }

  auto stakes_time = split_first(stakes_and_time, ") - ");
  if (!stakes_time) return reason::NO_STAKES;
  std::string_view stakes = stakes_time->first;
  // Must come before the split at "/", since it may shorten `stakes`. Tournament blinds are chips,
  // so no currency is looked for there.
  if (!tournament) hand.currency = stakes_currency(stakes);
  auto blinds = split_first(stakes, "/");
  if (!blinds) return reason::NO_STAKES;
  auto id = parse_u64(hand_number);
  if (!id) return reason::NO_HAND_NUMBER;
  hand.id = *id;
  auto small_blind = parse_stake_amount(blinds->first, hand.currency);
  auto big_blind = parse_stake_amount(blinds->second, hand.currency);
  if (!small_blind || !big_blind) return reason::UNREAD_STAKES;
  hand.small_blind = *small_blind;
  hand.big_blind = *big_blind;
  auto time = parse_pokerstars_time(stakes_time->second);
  if (!time) return reason::UNREADABLE_TIME;
  hand.played_at = std::move(*time);
  return std::nullopt;
}

// The table line: name, size and button seat.
std::optional<std::string_view> read_table_line(HandState& state, std::string_view line) {
  const PokerStarsMarkers& m = state.markers;
  if (!has_prefix(line, m.table)) return reason::EXPECTED_TABLE;
  // Splits at the last quote and space, so a table name that itself contains "' " stays whole.
  auto name_and_rest = split_last(line.substr(m.table.size()), "' ");
  if (!name_and_rest) return reason::NO_TABLE_NAME;
  auto size_and_rest = split_first(name_and_rest->second, m.max);
  if (!size_and_rest) return reason::NO_TABLE_SIZE;
  std::string_view rest = size_and_rest->second;
  if (has_prefix(rest, m.play_money)) rest.remove_prefix(m.play_money.size());
  // The length test matters because the two markers could otherwise match overlapping bytes, and
  // the unsigned length computed for the button number would wrap round.
  if (!has_prefix(rest, m.button_seat) || !has_suffix(rest, m.is_the_button) ||
      rest.size() < m.button_seat.size() + m.is_the_button.size()) {
    return reason::NO_BUTTON_SEAT;
  }
  auto size = parse_u8(size_and_rest->first);
  if (!size) return reason::NO_TABLE_SIZE;
  auto button = parse_u8(rest.substr(m.button_seat.size(),
                                     rest.size() - m.button_seat.size() - m.is_the_button.size()));
  if (!button) return reason::NO_BUTTON_SEAT;
  state.hand.table = std::string(name_and_rest->first);
  state.hand.max_seats = *size;
  state.hand.button_seat = *button;
  return std::nullopt;
}

// Cuts a text into hand blocks one at a time, so that a parse needs one block's lines at
// a time.
class HandBlockReader {
 public:
  explicit HandBlockReader(std::string_view text) : lines_(skip_byte_order_marks(text)) {}

  // The next block into `block` (its old lines dropped); false at the end of the text.
  bool next(HandBlock& block) {
    block.clear();
    while (auto line = lines_.next()) {
      ++number_;
      const std::string_view trimmed = trim_end(*line);
      if (trimmed.empty()) {
        if (!block.empty()) return true;
        continue;
      }
      block.emplace_back(number_, trimmed);
    }
    // The last block needs no blank line after it.
    return !block.empty();
  }

 private:
  LineSplitter lines_;
  std::uint32_t number_ = 0;
};

// A hand of a file being read, its names bounded (a stored hand is read as it is).
HandResult parse_pokerstars_file_hand(const HandBlock& block) {
  return refuse_overlong_names(parse_pokerstars_hand(block, pokerstars_markers()), block);
}

std::string joined_lines(const HandBlock& block) {
  // Counts a line feed for every line, one more than is written, so the appends below fit in the
  // reserved space.
  std::size_t size = 0;
  for (const HandLine& line : block) size += line.second.size() + 1;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (i > 0) text.push_back('\n');
    text.append(block[i].second);
  }
  return text;
}

}  // namespace

std::vector<HandBlock> split_pokerstars_hands(std::string_view text) {
  std::vector<HandBlock> blocks;
  HandBlockReader reader(text);
  HandBlock block;
  while (reader.next(block)) blocks.push_back(block);
  return blocks;
}

HandResult parse_pokerstars_hand(const HandBlock& block, const PokerStarsMarkers& markers) {
  HandState state(markers);
  state.hand.site = SiteId::pokerstars;
  state.hand.seats.reserve(10);
  state.hand.actions.reserve(block.size());
  if (block.empty())
    return std::unexpected(HandRefusal{std::string(reason::ENDS_AFTER_FIRST_LINE), 1, ""});
  // Tested before the line is read, so a lone line gets this reason whatever it says.
  if (block.size() == 1) return refusal_at(block[0], reason::ENDS_AFTER_FIRST_LINE);
  if (auto why = read_first_line(state, block[0].second)) return refusal_at(block[0], *why);
  if (auto why = read_table_line(state, block[1].second)) return refusal_at(block[1], *why);
  for (std::size_t i = 2; i < block.size(); ++i) {
    if (auto why = pokerstars::read_hand_line(state, block[i].second)) {
      return refusal_at(block[i], *why);
    }
  }
  // These faults concern the hand as a whole, so they are reported on the block's last line.
  if (auto why = pokerstars::finish_hand(state)) return refusal_at(block.back(), *why);
  // The move is written out because a member of a local object is not moved from implicitly on
  // return.
  return std::move(state.hand);
}

std::vector<HandResult> parse_pokerstars_hands(std::string_view text) {
  std::vector<HandResult> results;
  HandBlockReader reader(text);
  HandBlock block;
  while (reader.next(block)) results.push_back(parse_pokerstars_file_hand(block));
  return results;
}

HandTextResult parse_pokerstars_block(const HandBlock& block) {
  return {joined_lines(block), parse_pokerstars_file_hand(block)};
}

std::vector<HandTextResult> parse_pokerstars_hand_results(std::string_view text) {
  std::vector<HandTextResult> results;
  HandBlockReader reader(text);
  HandBlock block;
  while (reader.next(block)) results.push_back(parse_pokerstars_block(block));
  return results;
}

HandResult parse_one_pokerstars_hand(std::string_view text) {
  std::vector<HandBlock> blocks = split_pokerstars_hands(text);
  if (blocks.size() == 1) return parse_pokerstars_hand(blocks[0], pokerstars_markers());
  std::string why(reason::EXPECTED_ONE_HAND);
  why.append(std::to_string(blocks.size()));
  return std::unexpected(HandRefusal{std::move(why), 1, std::string(first_line_of(text))});
}

std::optional<HandResult> last_pokerstars_hand(std::string_view text) {
  std::vector<HandBlock> blocks = split_pokerstars_hands(text);
  // Empty means there was no block at all; a last block that does not parse comes back as a
  // refusal, and earlier blocks are not tried in its place.
  if (blocks.empty()) return std::nullopt;
  return parse_pokerstars_file_hand(blocks.back());
}

bool is_pokerstars_hand(std::string_view text) {
  auto line = first_nonempty_line(text);
  return line &&
         (line->starts_with("PokerStars Hand #") || line->starts_with("PokerStars Zoom Hand #"));
}

// Decides by elimination: the text opens like PokerStars output, is not a summary of a known kind,
// and has none of the English phrases below. The whole text is searched, so one English phrase in
// any hand makes the answer false.
bool is_pokerstars_other_language(std::string_view text) {
  auto line = first_nonempty_line(text);
  if (!line || line->size() < 11 || !line->starts_with("PokerStars ")) return false;
  if (is_pokerstars_summary(text) != PokerStarsSummaryKind::none) return false;
  LineSplitter lines(skip_byte_order_marks(text));
  while (auto l = lines.next()) {
    if (trim(*l) == "*** SUMMARY ***") return false;
  }
  for (std::string_view english :
       {": posts small blind ", ": posts big blind ", ": posts the ante ", ": folds"}) {
    if (text.find(english) != std::string_view::npos) return false;
  }
  return true;
}

std::expected<HandSeat, std::string_view> parse_pokerstars_seat(std::string_view line,
                                                                const PokerStarsMarkers& m,
                                                                std::optional<Currency> currency) {
  if (!has_prefix(line, m.seat)) return std::unexpected(reason::EXPECTED_SEAT);
  // The number is split off at the first ": " and everything after it is cut from the end, because
  // a player's name may contain ": " or " (" itself.
  auto number_and_rest = split_first(line.substr(m.seat.size()), ": ");
  if (!number_and_rest) return std::unexpected(reason::NO_SEAT_NUMBER);
  std::string_view rest = number_and_rest->second;
  HandSeat seat;
  // The status ending goes first, since the bounty and chip tests below look at the end of what is
  // left. Both endings count as sitting out.
  if (has_suffix(rest, m.is_sitting_out)) {
    rest.remove_suffix(m.is_sitting_out.size());
    seat.sitting_out = true;
  } else if (has_suffix(rest, m.out_of_hand)) {
    rest.remove_suffix(m.out_of_hand.size());
    seat.sitting_out = true;
  }
  // `body` is the rest without its " in chips)" ending: the name, " (" and the stack.
  std::optional<std::string_view> body;
  if (has_suffix(rest, m.bounty)) {
    if (auto stack_and_bounty = split_last(rest, m.in_chips_comma)) {
      std::string_view bounty = stack_and_bounty->second;
      bounty.remove_suffix(std::min(bounty.size(), m.bounty.size()));
      // The size test makes sure the whole bounty ending lies after the comma marker, and the
      // `min` above keeps the cut within the view. The bounty must read as money, but its value is
      // not kept.
      if (stack_and_bounty->second.size() < m.bounty.size() || !parse_money_any_symbol(bounty)) {
        return std::unexpected(reason::NO_BOUNTY);
      }
      body = stack_and_bounty->first;
    }
  }
  if (!body) {
    if (!has_suffix(rest, m.in_chips)) return std::unexpected(reason::NO_STACK);
    body = rest.substr(0, rest.size() - m.in_chips.size());
  }
  // The last " (" opens the stack: "a (b) (1500" gives the name "a (b)" and the stack "1500".
  auto name_and_stack = split_last(*body, " (");
  if (!name_and_stack) return std::unexpected(reason::NO_SEAT_NUMBER);
  auto number = parse_u8(number_and_rest->first);
  if (!number) return std::unexpected(reason::NO_SEAT_NUMBER);
  auto stack = parse_stake_amount(name_and_stack->second, currency);
  if (!stack) return std::unexpected(reason::NO_STACK);
  seat.number = *number;
  seat.player = std::string(name_and_stack->first);
  seat.stack = *stack;
  return seat;
}

std::optional<SiteTime> parse_pokerstars_time(std::string_view text) {
  if (auto before_and_bracket = split_first(text, " [")) {
    // With two times, both must read, but the one in brackets is returned: "2024/05/06 14:00:00
    // CET [2024/05/06 8:00:00 ET]" gives "2024-05-06T08:00:00" and "ET".
    if (!read_time(before_and_bracket->first) || !has_suffix(text, "]")) return std::nullopt;
    std::string_view inside = before_and_bracket->second;
    if (inside.empty()) return std::nullopt;
    inside.remove_suffix(1);
    return read_time(inside);
  }
  return read_time(text);
}

}  // namespace tarvo
