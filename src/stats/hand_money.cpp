/*
 * Works out what each player put into the pot and, from that, a player's net result. Actions are
 * replayed in order with a per-street commitment, uncalled bets are taken back, and the total is
 * set against what the player collected. Sums stop at the limits of their types instead of
 * wrapping.
 */
#include "stats/hand_money.h"

#include <algorithm>
#include <limits>

namespace tarvo {
namespace {

constexpr Amount AMOUNT_MAX = std::numeric_limits<Amount>::max();
constexpr std::int64_t NET_MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t NET_MIN = std::numeric_limits<std::int64_t>::min();

Amount saturating_add(Amount a, Amount b) {
  // Compares against the room left, so the test itself cannot overflow.
  return a > AMOUNT_MAX - b ? AMOUNT_MAX : a + b;
}

struct Entry {
  std::string_view player;
  Amount chips = 0;
  Amount committed = 0;  // on the current street
};

// Adding an entry may move the others, so the reference holds only until the next call.
Entry& entry_of(std::vector<Entry>& entries, std::string_view player) {
  for (Entry& e : entries) {
    if (e.player == player) return e;
  }
  entries.push_back({player, 0, 0});
  return entries.back();
}

}  // namespace

std::vector<std::pair<std::string_view, Amount>> player_chips_put_in(const ParsedHand& hand) {
  std::vector<Entry> entries;
  bool first = true;
  Street street = Street::preflop;
  for (const HandAction& action : hand.actions) {
    // Commitments start again on each street, because a raise names its total for that street
    // alone.
    if (!first && action.street != street) {
      for (Entry& e : entries) e.committed = 0;
    }
    first = false;
    street = action.street;
    Entry& e = entry_of(entries, action.player);
    switch (action.kind.type) {
      // Antes count as chips but not as commitment. After an ante of 10 and a big blind of 100, a
      // raise to 300 adds 200, for 310 in all.
      case ActionType::postAnte: e.chips = saturating_add(e.chips, action.kind.amount); break;
      case ActionType::postSmallBlind:
      case ActionType::postBigBlind:
      case ActionType::call:
      case ActionType::bet:
        e.committed = saturating_add(e.committed, action.kind.amount);
        e.chips = saturating_add(e.chips, action.kind.amount);
        break;
      case ActionType::raise: {
        Amount increase = action.kind.to > e.committed ? action.kind.to - e.committed : 0;
        e.committed = action.kind.to;
        e.chips = saturating_add(e.chips, increase);
        break;
      }
      case ActionType::fold:
      case ActionType::check: break;
    }
  }
  // Done after the replay, when totals are complete: a bet of 500 with 300 returned leaves 200.
  for (const PlayerAmount& returned : hand.uncalled) {
    for (Entry& e : entries) {
      if (e.player == returned.player)
        e.chips = e.chips > returned.amount ? e.chips - returned.amount : 0;
    }
  }
  std::vector<std::pair<std::string_view, Amount>> chips;
  chips.reserve(entries.size());
  for (const Entry& e : entries) chips.emplace_back(e.player, e.chips);
  return chips;
}

std::int64_t player_net(const ParsedHand& hand, std::string_view player,
                        const std::vector<std::pair<std::string_view, Amount>>& chips) {
  Amount won = 0;
  for (const PlayerAmount& c : hand.collected) {
    if (c.player == player) won = saturating_add(won, c.amount);
  }
  // Stays 0 for a player without actions, whose net is then whatever was collected.
  Amount put_in = 0;
  for (const auto& [name, amount] : chips) {
    if (name == player) {
      put_in = amount;
      break;
    }
  }
  // won - put_in as a signed 64-bit number, saturating at its limits.
  if (won >= put_in) {
    Amount diff = won - put_in;
    return diff > static_cast<Amount>(NET_MAX) ? NET_MAX : static_cast<std::int64_t>(diff);
  }
  Amount diff = put_in - won;
  // Negating diff - 1 and then subtracting 1 reaches the lowest value without overflow; a diff of
  // 5 gives -4 - 1 = -5. `diff` is at least 1 here.
  return diff > static_cast<Amount>(NET_MAX) + 1 ? NET_MIN
                                                 : -static_cast<std::int64_t>(diff - 1) - 1;
}

// Replays the whole hand; for several players, compute the chips once and call player_net for
// each.
std::int64_t player_total_in_hand(const ParsedHand& hand, std::string_view player) {
  return player_net(hand, player, player_chips_put_in(hand));
}

}  // namespace tarvo
