/*
 * Takes the SUMMARY section one line at a time and stores what each says. The line's opening words
 * choose the reader: pot, rake, board and amounts won go into the WinamaxHandState, while cards
 * shown go into the ParsedHand. An empty result means the line was read; a text is the reason for
 * refusing it. Seat lines are matched against hand.seats, so the seats must be filled before the
 * first of them arrives.
 */
#include "hands/winamax/winamax_summary_section.h"

#include <algorithm>
#include <array>

#include "core/unicode_text.h"
#include "hands/hand_text.h"
#include "hands/winamax/winamax_seats.h"

namespace tarvo {
namespace {

// The reasons are returned as views, which outlive the call because they point at string literals.
constexpr std::string_view UNREADABLE_TOTAL_POT = "unreadable total pot";
constexpr std::string_view UNREADABLE_RAKE = "unreadable rake";
constexpr std::string_view NOT_THE_PLAYERS_SEAT = "a summary seat that is not the player's";
constexpr std::string_view UNREADABLE_AMOUNT_WON = "unreadable amount won";
constexpr std::string_view UNKNOWN_SUMMARY_LINE = "an unknown line";

// Both amounts are read before either is stored, so a refused line leaves the state as it was.
// Text without " | " is refused as an unreadable pot, before the rake is looked at.
std::optional<std::string_view> read_total_pot(WinamaxHandState& state, std::string_view text) {
  auto pot_and_rake = split_first(text, " | ");
  if (!pot_and_rake) return UNREADABLE_TOTAL_POT;
  auto pot = parse_winamax_amount(pot_and_rake->first, state.kind);
  if (!pot) return UNREADABLE_TOTAL_POT;
  // Stays empty for an unknown wording as well as for an unreadable amount, so both end in the
  // same refusal; "No rake" is a real zero, not a missing value.
  std::optional<Amount> rake;
  constexpr std::string_view RAKE = "Rake ";
  if (pot_and_rake->second == "No rake") {
    rake = 0;
  } else if (pot_and_rake->second.starts_with(RAKE)) {
    rake = parse_winamax_amount(pot_and_rake->second.substr(RAKE.size()), state.kind);
  }
  if (!rake) return UNREADABLE_RAKE;
  state.summary_pot = pot;
  state.summary_rake = *rake;
  return std::nullopt;
}

// The older client's line of a player who folded, naming the street; it records nothing.
bool is_fold_outcome(std::string_view outcome) {
  // Each text starts with a space because the outcome begins right after the name or its last
  // marker. The whole outcome must match, so extra words after the street make the line unknown.
  constexpr std::array<std::string_view, 4> FOLDS = {" folded on the pre-flop",
                                                     " folded on the flop", " folded on the turn",
                                                     " folded on the river"};
  return std::find(FOLDS.begin(), FOLDS.end(), outcome) != FOLDS.end();
}

// What follows a summary seat's name and markers: " won X", " showed [..] and ..." or a fold.
std::optional<std::string_view> read_seat_outcome(ParsedHand& hand, WinamaxHandState& state,
                                                  std::string_view player,
                                                  std::string_view outcome) {
  constexpr std::string_view WON = " won ";
  constexpr std::string_view SHOWED = " showed ";
  if (outcome.starts_with(WON)) {
    auto amount = parse_winamax_amount(outcome.substr(WON.size()), state.kind);
    if (!amount) return UNREADABLE_AMOUNT_WON;
    state.summary_won.add(player, *amount);
    return std::nullopt;
  }
  if (is_fold_outcome(outcome)) return std::nullopt;
  if (!outcome.starts_with(SHOWED)) return UNKNOWN_SUMMARY_LINE;
  const std::string_view showed = outcome.substr(SHOWED.size());
  // The closing bracket ends the cards and the six characters of "] and " are skipped. In "[Ah Kd]
  // and won 50 with a pair", cut is 6: the cards are the first 7 characters and the result starts
  // at 12, "won 50 with a pair".
  const std::size_t cut = showed.find("] and ");
  if (cut == std::string_view::npos) return UNKNOWN_SUMMARY_LINE;
  auto cards = parse_bracketed_cards(showed.substr(0, cut + 1));
  if (!cards) return cards.error();
  const std::string_view result = showed.substr(cut + 6);
  // A winner's amount stands between "won " and " with "; the name of the winning or losing hand
  // after "with" is not kept.
  if (result.starts_with("won ")) {
    auto amount_and_rest = split_first(result.substr(4), " with ");
    if (!amount_and_rest) return UNKNOWN_SUMMARY_LINE;
    auto amount = parse_winamax_amount(amount_and_rest->first, state.kind);
    if (!amount) return UNREADABLE_AMOUNT_WON;
    state.summary_won.add(player, *amount);
  } else if (!result.starts_with("lost with ")) {
    return UNKNOWN_SUMMARY_LINE;
  }
  // Cards already recorded for this player stay and the ones on this line are dropped without
  // being compared. The amount won was added above, so it counts in either case.
  for (const PlayerCards& entry : hand.shown) {
    if (entry.player == player) return std::nullopt;
  }
  hand.shown.push_back(PlayerCards{std::string(player), std::move(*cards)});
  return std::nullopt;
}

// Gets the text after "Seat ", such as "3: Name (button) won 50". The name is looked up among the
// seated players, not cut at a separator, and what follows it is left for read_seat_outcome.
std::optional<std::string_view> read_summary_seat(ParsedHand& hand, WinamaxHandState& state,
                                                  std::string_view text) {
  auto number_and_rest = split_first(text, ": ");
  if (!number_and_rest) return UNKNOWN_SUMMARY_LINE;
  auto seated = find_seated_player(hand.seats, number_and_rest->second);
  if (!seated) return seated.error();
  auto number = parse_u8(number_and_rest->first);
  // The seat number must agree with the seat the player holds in hand.seats; an unreadable number
  // gets the same refusal as a wrong one.
  if (!number || *number != seated->seat->number) return NOT_THE_PLAYERS_SEAT;
  // Cutting by the name's length relies on the found name standing at the very start of the text.
  std::string_view outcome = number_and_rest->second.substr(seated->name.size());
  constexpr std::array<std::string_view, 3> MARKERS = {" (button)", " (small blind)",
                                                       " (big blind)"};
  // Goes round until a whole pass removes nothing, so markers may come in any order. With " (small
  // blind) (button) won 50", the first pass removes the small blind, the second the button, and
  // the third ends the loop.
  for (bool skipped = true; skipped;) {
    skipped = false;
    for (std::string_view marker : MARKERS) {
      if (outcome.starts_with(marker)) {
        outcome.remove_prefix(marker.size());
        skipped = true;
      }
    }
  }
  return read_seat_outcome(hand, state, seated->name, outcome);
}

}  // namespace

std::optional<std::string_view> read_winamax_summary_line(ParsedHand& hand, WinamaxHandState& state,
                                                          std::string_view line) {
  constexpr std::string_view TOTAL_POT = "Total pot ";
  constexpr std::string_view BOARD = "Board: ";
  constexpr std::string_view SEAT = "Seat ";
  if (line.starts_with(TOTAL_POT)) return read_total_pot(state, line.substr(TOTAL_POT.size()));
  if (line.starts_with(BOARD)) {
    auto cards = parse_bracketed_cards(line.substr(BOARD.size()));
    if (!cards) return cards.error();
    // Reached only once the cards are read, so a refused board leaves the earlier value; a second
    // board line replaces the first.
    state.summary_board = std::move(*cards);
    return std::nullopt;
  }
  if (line.starts_with(SEAT)) return read_summary_seat(hand, state, line.substr(SEAT.size()));
  return UNKNOWN_SUMMARY_LINE;
}

}  // namespace tarvo
