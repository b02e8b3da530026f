/*
 * Reads the lines of the summary section and leaves in the state what the final check of the hand
 * compares: the total pot, the house's shares, the board and the seat numbers named. The line
 * saying that the hand was run two times has to come before the boards, because it decides which
 * board lines are accepted. Seat lines are matched with the seats of the opening and can add shown
 * cards to the hand.
 */
#include "hands/ggpoker/ggpoker_hand_summary.h"

#include <array>

#include "core/unicode_text.h"
#include "hands/ggpoker/ggpoker_amounts.h"
#include "hands/hand_text.h"

namespace tarvo {
namespace {

constexpr std::string_view NOT_SAID_WHICH_RUN = "a board that does not say which run it is";

// "Total pot $1 | Rake $0.05 | Jackpot $0 ...": the total, and every house share summed.
GgpokerFault read_pot_line(GgpokerHandState& state, std::string_view rest) {
  constexpr std::string_view SEPARATOR = " | ";
  constexpr std::array<std::string_view, 5> HOUSE_SHARES = {"Rake ", "Jackpot ", "Bingo ",
                                                            "Fortune ", "Tax "};
  std::optional<Amount> total;
  // "$1 | Rake $0.05 | Jackpot $0" gives a total of 100 and a house sum of 5 + 0 = 5 cents.
  AmountSum house = 0;
  bool first = true;
  while (!rest.empty()) {
    const std::size_t cut = rest.find(SEPARATOR);
    const std::string_view piece = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + SEPARATOR.size());
    if (first) {
      first = false;
      total = parse_ggpoker_amount(piece, state.in_dollars);
      if (!total) return "no total pot";
      continue;
    }
    std::optional<Amount> share;
    for (std::string_view word : HOUSE_SHARES) {
      if (piece.starts_with(word)) {
        share = parse_ggpoker_amount(piece.substr(word.size()), state.in_dollars);
        break;
      }
    }
    // An unknown word or an unreadable share refuses the line; skipping it would leave the house
    // sum short in the final pot check.
    if (!share) return "a pot line the parser does not know";
    house += *share;
  }
  if (!total) return "no total pot";
  // Stored only once the whole line has been read, so a refused line changes nothing.
  state.hand.total_pot = *total;
  state.rake = house;
  state.total_pot_seen = true;
  return std::nullopt;
}

GgpokerFault read_board(GgpokerHandState& state, std::string_view list) {
  auto cards = parse_bracketed_cards(list);
  if (!cards) return cards.error();
  state.summary_board = std::move(*cards);
  return std::nullopt;
}

// "Seat 3: name (button) showed [Ah Kd] and won ...": the seat must be the one dealt in,
// and shown or mucked cards are kept once per player.
GgpokerFault read_seat_line(GgpokerHandState& state, std::string_view rest) {
  auto number_and_rest = split_first(rest, ": ");
  if (!number_and_rest) return "no seat number";
  auto number = parse_u8(number_and_rest->first);
  if (!number) return "no seat number";
  // The array has an entry for each of the 256 values an 8-bit number can take, so the lookup
  // stays in range.
  if (state.seat_of_number[*number] < 0) return "a seat nobody sat in";
  const HandSeat* seat = &state.hand.seats[static_cast<std::size_t>(state.seat_of_number[*number])];
  std::string_view text = number_and_rest->second;
  if (!text.starts_with(seat->player)) return "the seat changed hands";
  // Set for every seat line whose player matches, with or without cards, since the final check
  // wants a line for each seat in play.
  state.summary_seats.set(*number);
  text.remove_prefix(seat->player.size());
  // The search starts behind the name, so a name that itself contains " showed [" is not taken for
  // cards.
  std::size_t open = text.find(" showed [");
  std::size_t skip = std::string_view(" showed [").size();
  if (open == std::string_view::npos) {
    open = text.find(" mucked [");
    skip = std::string_view(" mucked [").size();
  }
  if (open == std::string_view::npos) return std::nullopt;
  // In " showed [Ah Kd]", open is 0, skip 9 and close 14, so the cut starts at 8 and takes 14 + 2
  // - 0 - 9 = 7 characters: "[Ah Kd]".
  const std::size_t close = text.find(']', open + skip);
  if (close == std::string_view::npos) return std::nullopt;
  // From the "[" through the "]".
  auto cards = parse_bracketed_cards(text.substr(open + skip - 1, close + 2 - open - skip));
  if (!cards) return cards.error();
  // Cards already stored from a ": shows" line stay as they are; those here must still read, but
  // are then dropped.
  for (const PlayerCards& shown : state.hand.shown) {
    if (shown.player == seat->player) return std::nullopt;
  }
  state.hand.shown.push_back(PlayerCards{seat->player, std::move(*cards)});
  return std::nullopt;
}

}  // namespace

GgpokerFault read_ggpoker_summary_line(GgpokerHandState& state, std::string_view line) {
  constexpr std::string_view TOTAL_POT = "Total pot ";
  if (line.size() >= TOTAL_POT.size() && line.starts_with(TOTAL_POT)) {
    return read_pot_line(state, line.substr(TOTAL_POT.size()));
  }
  if (line == "Hand was run two times") {
    state.run_twice = true;
    return std::nullopt;
  }
  if (auto list = line.starts_with("Board ") ? std::optional(line.substr(6)) : std::nullopt) {
    // A plain board belongs to a hand run once, a "FIRST Board" to one run twice; either in the
    // wrong kind of hand is refused.
    if (state.run_twice) return NOT_SAID_WHICH_RUN;
    return read_board(state, *list);
  }
  constexpr std::string_view FIRST_BOARD = "FIRST Board ";
  if (line.starts_with(FIRST_BOARD)) {
    if (!state.run_twice) return NOT_SAID_WHICH_RUN;
    return read_board(state, line.substr(FIRST_BOARD.size()));
  }
  constexpr std::string_view SECOND_BOARD = "SECOND Board ";
  if (line.starts_with(SECOND_BOARD)) {
    if (!state.run_twice) return "a second board in a hand run once";
    // The second board must be readable but is not kept; only the first is compared with the cards
    // dealt.
    auto cards = parse_bracketed_cards(line.substr(SECOND_BOARD.size()));
    if (!cards) return cards.error();
    return std::nullopt;
  }
  if (line.starts_with("Seat ")) return read_seat_line(state, line.substr(5));
  return "a summary line the parser does not know";
}

}  // namespace tarvo
