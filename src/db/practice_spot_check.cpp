/*
 * Decides whether a practice spot may be kept and answers the first reason against it. The sizes
 * of the table and the board are tested first, then each seat by itself, and last the cards of all
 * hands and the board together, since a card may occur once in the whole spot.
 */
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "db/practice_hands.h"

namespace tarvo {
namespace {

// Seats run from 0, so 9 goes with the limit of ten players; it also sizes the `taken` flags
// below.
constexpr std::uint8_t HIGHEST_SEAT = 9;
constexpr std::uint8_t HIGHEST_HAND_MADE = 8;  // a straight flush

// The length test must stay first, as it guards both index reads. "Kc" passes, while "10c" fails
// by length and "kc" by case.
bool is_card_text(std::string_view text) {
  constexpr std::string_view RANKS = "23456789TJQKA";
  constexpr std::string_view SUITS = "cdhs";
  return text.size() == 2 && RANKS.find(text[0]) != std::string_view::npos &&
         SUITS.find(text[1]) != std::string_view::npos;
}

bool is_chance(double value) {
  return value >= 0.0 && value <= 1.0;
}  // NaN fails both

}  // namespace

std::optional<std::string> check_practice_spot(const PracticeSpot& spot) {
  const std::size_t seats = spot.seats.size();
  if (seats < 2 || seats > MAX_PRACTICE_SEATS) {
    return fmt::format("a spot has 2 to {} players, not {}", MAX_PRACTICE_SEATS, seats);
  }
  const std::size_t board = spot.board.size();
  if (board != 0 && board != 3 && board != 4 && board != 5) {
    return fmt::format("a board has 0, 3, 4 or 5 cards, not {}", board);
  }
  std::array<bool, HIGHEST_SEAT + 1> taken{};
  for (const PracticeSeat& seat : spot.seats) {
    const unsigned s = seat.seat;
    // The range is tested before the lookup, because seat 10 would read past the ten flags. A
    // second seat 3 finds its flag set and gets the same refusal.
    if (s > HIGHEST_SEAT || taken[s]) return fmt::format("seat {} is not a seat of its own", s);
    taken[s] = true;
    if (seat.cards.size() != 2) {
      return fmt::format("seat {} has {} cards, not 2", s, seat.cards.size());
    }
    if (!is_chance(seat.win) || !is_chance(seat.tie)) {
      return fmt::format("seat {}'s chances are not between 0 and 1", s);
    }
    if (seat.made && *seat.made > HIGHEST_HAND_MADE) {
      return fmt::format("seat {}'s hand made is not a kind of hand", s);
    }
  }
  // The set views the spot's own strings and compares them by content, so "Kc" in a hand and again
  // on the board is refused at the second one.
  std::set<std::string_view> met;
  auto check_card = [&](const std::string& card) -> std::optional<std::string> {
    if (!is_card_text(card)) return card + " is not a card";
    if (!met.insert(card).second) return card + " is there twice";
    return std::nullopt;
  };
  for (const PracticeSeat& seat : spot.seats) {
    for (const std::string& card : seat.cards) {
      if (auto refusal = check_card(card)) return refusal;
    }
  }
  for (const std::string& card : spot.board) {
    if (auto refusal = check_card(card)) return refusal;
  }
  return std::nullopt;
}

}  // namespace tarvo
