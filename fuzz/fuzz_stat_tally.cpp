// The statistics engine on any hand: hands the parsers read from any bytes, and hands built
// straight from the bytes (seats, button and actions in any order, players without seats),
// which no parser would give. Nothing may crash, and what holds for every hand must hold:
// at most 1 per pair and hand, no event without its chance (but for af), no habit done
// without its chance.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "db/hand_row_values.h"
#include "hands/partypoker/ipoker_session.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/winamax/winamax_hands.h"
#include "stats/counter_deltas.h"
#include "stats/habit_masks.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"

namespace {

using namespace tarvo;

void check(const ParsedHand& hand) {
  PlayerStatsMap stats;
  hand_player_counters(stats, hand);
  for (const auto& [player, s] : stats) {
    if (s.hands > 1) std::abort();
    for (const StatEntry& entry : STATS) {
      const CountTotal& pair = s.*entry.field;
      if (pair.count > 1 || pair.total > 1) std::abort();
      if (!entry.column.starts_with("af") && pair.count > pair.total) std::abort();
    }
  }
  static const UserZone zone = *UserZone::named("UTC");
  HandFacts facts = count_hand_facts(hand, HandClocks{zone, ComputerZone::from_system()}, stats);
  if (const HeroSummary* hero = facts.hero()) {
    HabitMasks masks = unpack_street_codes(*hero);
    if ((masks.did & ~masks.could) != 0) std::abort();
  }
  (void)hand_insert_values(facts);
  CounterDeltas deltas;
  tally_hand_counters(deltas, hand, facts, stats);
}

// A hand from the bytes: a few seats and players, then one action per two bytes.
ParsedHand built_hand(std::string_view bytes) {
  static const std::string NAMES[] = {"a", "b", "c", "d", "e", "f", "ghost"};
  ParsedHand hand;
  auto next = [&]() -> std::uint8_t {
    if (bytes.empty()) return 0;
    auto b = static_cast<std::uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    return b;
  };
  const int seats = next() % 7;
  for (int i = 0; i < seats; ++i) {
    hand.seats.push_back(HandSeat{static_cast<std::uint8_t>(next() % 11), NAMES[i], next() * 10u,
                                  (next() & 1) != 0});
  }
  hand.button_seat = next() % 11;
  hand.big_blind = next() % 3 * 10;
  if (next() & 1) hand.hero = PlayerCards{NAMES[next() % 7], {Card{'A', 'h'}, Card{'K', 'h'}}};
  Street street = Street::preflop;
  while (bytes.size() >= 2) {
    const std::uint8_t a = next();
    const std::uint8_t b = next();
    if (a % 13 == 12 && street != Street::river) {
      street = static_cast<Street>(static_cast<int>(street) + 1);
      hand.board.resize(street == Street::flop ? 3 : hand.board.size() + 1, Card{'2', 'c'});
      continue;
    }
    const auto type = static_cast<ActionType>(a % 8);
    const Amount amount = b * 5u;
    ActionKind kind = type == ActionType::raise ? ActionKind::raise(amount, amount * 2)
                                                : ActionKind{type, amount, 0, 0};
    hand.actions.push_back(HandAction{street, NAMES[(a >> 4) % 7], kind, (b & 1) != 0});
  }
  if (!hand.actions.empty())
    hand.collected.push_back(PlayerAmount{hand.actions.back().player, 100});
  hand.uncalled.push_back(PlayerAmount{NAMES[0], 50});
  return hand;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: check(built_hand(text)); break;
    case 1:
      for (const HandTextResult& pair : parse_pokerstars_hand_results(text)) {
        if (pair.result.has_value()) check(*pair.result);
      }
      break;
    case 2:
      for (const HandTextResult& pair : parse_winamax_hand_results(text)) {
        if (pair.result.has_value()) check(*pair.result);
      }
      break;
    default:
      for (const HandTextResult& pair : parse_ipoker_session(text)) {
        if (pair.result.has_value()) check(*pair.result);
      }
      break;
  }
  return 0;
}
