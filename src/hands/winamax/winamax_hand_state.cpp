/*
 * Keeps one sum for each player in a vector sorted by name.
 */
#include "hands/winamax/winamax_hand_state.h"

#include <algorithm>

namespace tarvo {

void PlayerSums::add(std::string_view player, AmountSum amount) {
  // Finds either the player's entry or the place where it belongs. Keeping that order makes two
  // PlayerSums compare equal whatever order their amounts were added in.
  auto at = std::lower_bound(entries_.begin(), entries_.end(), player,
                             [](const PlayerSum& e, std::string_view p) { return e.player < p; });
  if (at != entries_.end() && at->player == player) {
    at->amount += amount;
  } else {
    entries_.insert(at, PlayerSum{player, amount});
  }
}

// A player who has put nothing in gives 0, not an error.
AmountSum PlayerSums::of(std::string_view player) const {
  for (const PlayerSum& e : entries_) {
    if (e.player == player) return e.amount;
  }
  return 0;
}

AmountSum PlayerSums::total() const {
  AmountSum sum = 0;
  for (const PlayerSum& e : entries_) sum += e.amount;
  return sum;
}

}  // namespace tarvo
