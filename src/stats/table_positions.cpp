/*
 * Names the position of each dealt-in player, after sorting the seats by number and rotating the
 * button player, or the nearest one before the button, to the front. If a dealt-in player posted
 * the big blind, naming starts from that player: backwards for the small blind and button, then
 * clockwise for the rest. Otherwise the number of players alone decides. The result keeps the
 * rotated order.
 */
#include "stats/table_positions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "core/small_sort.h"
#include "stats/dealt_in.h"

namespace tarvo {
namespace {

constexpr std::array<Position, 3> LATE_NAMES = {Position::lj, Position::hj, Position::co};

Position early_name(std::size_t index) {
  switch (index) {
    case 0: return Position::utg;
    case 1: return Position::utg1;
    case 2: return Position::utg2;
    default: return Position::mp;
  }
}

// Gives `count` players their early and late names: the first `count - late` get utg,
// utg1, utg2 and then mp; the last `late` get the last `late` names of lj, hj, co.
template <class Assign>
void name_early_and_late(std::size_t count, std::size_t late, Assign&& assign) {
  // `late` must be at most `count` and at most 3, since both subtractions are unsigned. With count
  // 5 and late 3 the names are utg, utg1, lj, hj, co; with late 1 only co is taken from the end.
  std::size_t early = count - late;
  for (std::size_t i = 0; i < early; ++i) assign(i, early_name(i));
  for (std::size_t i = 0; i < late; ++i)
    assign(early + i, LATE_NAMES[LATE_NAMES.size() - late + i]);
}

bool posted(const ParsedHand& hand, std::string_view player, ActionType type) {
  for (const HandAction& action : hand.actions) {
    if (action.street == Street::preflop && action.kind.type == type && action.player == player) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<Position> position_of(const std::vector<PlayerPosition>& positions,
                                    std::string_view player) {
  for (const PlayerPosition& p : positions) {
    if (p.player == player) return p.position;
  }
  return std::nullopt;
}

std::string_view position_name(Position position) {
  return POSITION_NAMES[static_cast<std::size_t>(position)];
}

std::vector<PlayerPosition> hand_positions(const ParsedHand& hand) {
  std::vector<const HandSeat*> seats = dealt_in_seats(hand);
  const std::size_t n = seats.size();
  if (n == 0) return {};
  stable_sort_small(seats.begin(), seats.end(),
                    [](const HandSeat* a, const HandSeat* b) { return a->number < b->number; });

  // Table order starts with the last player not above the button seat, or the highest seat.
  std::size_t start = n - 1;
  // Seats are in ascending order, so the last match wins. With seats 2, 4 and 6, button 5 starts
  // at seat 4, and button 1 matches none and leaves the start at seat 6.
  for (std::size_t i = 0; i < n; ++i) {
    if (seats[i]->number <= hand.button_seat) start = i;
  }
  std::rotate(seats.begin(), seats.begin() + static_cast<std::ptrdiff_t>(start), seats.end());

  std::vector<std::optional<Position>> named(n);
  // Adding n first keeps the unsigned index from wrapping below zero: the place before 0 is n - 1.
  auto before = [n](std::size_t i) { return (i + n - 1) % n; };

  std::optional<std::size_t> big_blind;
  if (n >= 2) {
    for (const HandAction& action : hand.actions) {
      if (action.street != Street::preflop || action.kind.type != ActionType::postBigBlind)
        continue;
      auto it = std::find_if(seats.begin(), seats.end(),
                             [&](const HandSeat* s) { return s->player == action.player; });
      if (it != seats.end()) {
        big_blind = static_cast<std::size_t>(it - seats.begin());
        // The first big blind posted by a dealt-in player decides; later posts do not move it, and
        // a post by anyone else is passed over.
        break;
      }
    }
  }

  if (big_blind) {
    const std::size_t j = *big_blind;
    named[j] = Position::bb;
    const std::size_t f = before(j);
    std::size_t candidate = f;
    // The button is excluded because heads-up it posts the small blind itself; that player then
    // stays the candidate and is named btn, not sb.
    if (posted(hand, seats[f]->player, ActionType::postSmallBlind) &&
        seats[f]->number != hand.button_seat) {
      named[f] = Position::sb;
      candidate = before(f);
    }
    bool button_seat_taken = std::any_of(seats.begin(), seats.end(), [&](const HandSeat* s) {
      return s->number == hand.button_seat;
    });
    // With two players and a separate small blind, the candidate is the big blind again, and the
    // first test keeps that name. If a dealt-in player holds the button seat, no one else may
    // become btn here.
    if (!named[candidate] && (!button_seat_taken || seats[candidate]->number == hand.button_seat)) {
      named[candidate] = Position::btn;
    }
    std::vector<std::size_t> rest;
    for (std::size_t step = 1; step < n; ++step) {
      std::size_t i = (j + step) % n;
      if (!named[i]) rest.push_back(i);
    }
    const std::size_t k = rest.size();
    // A single player left over is co; with more, at least one gets an early name. Three left give
    // utg, hj, co, and six give utg, utg1, utg2, lj, hj, co.
    const std::size_t late = k == 0 ? 0 : k == 1 ? 1 : std::min<std::size_t>(k - 1, 3);
    name_early_and_late(k, late, [&](std::size_t i, Position p) { named[rest[i]] = p; });
  } else if (n == 1) {
    named[0] = Position::btn;
  } else if (n == 2) {
    named[0] = Position::btn;
    named[1] = Position::bb;
  } else {
    named[0] = Position::btn;
    named[1] = Position::sb;
    named[2] = Position::bb;
    // Four players add only co, five add utg and co, six add utg, hj and co.
    const std::size_t late = n == 3 ? 0 : n <= 5 ? 1 : n == 6 ? 2 : 3;
    name_early_and_late(n - 3, late, [&](std::size_t i, Position p) { named[3 + i] = p; });
  }

  std::vector<PlayerPosition> positions;
  positions.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    positions.push_back({seats[i]->player, named[i].value_or(Position::co)});
  }
  return positions;
}

}  // namespace tarvo
