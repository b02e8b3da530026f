/*
 * Picks the seats that took part by searching the action list for each seated player.
 */
#include "stats/dealt_in.h"

namespace tarvo {

bool has_action(const ParsedHand& hand, std::string_view player) {
  for (const HandAction& action : hand.actions) {
    if (action.player == player) return true;
  }
  return false;
}

// The pointers refer to `hand.seats`, so the hand must outlive them unchanged.
std::vector<const HandSeat*> dealt_in_seats(const ParsedHand& hand) {
  std::vector<const HandSeat*> seats;
  seats.reserve(hand.seats.size());
  for (const HandSeat& seat : hand.seats) {
    if (has_action(hand, seat.player)) seats.push_back(&seat);
  }
  return seats;
}

}  // namespace tarvo
