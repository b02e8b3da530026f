/*
 * Derives a hand's statistics, facts and row values in memory, and decides how many helper threads
 * share that work.
 */
#include "db/hand_preparation.h"

#include <algorithm>
#include <thread>

namespace tarvo {
namespace {

constexpr unsigned MOST_HELPERS = 3;

}  // namespace

Result<PreparedHand> prepare_hand(const ParsedHand& hand, const HandClocks& clocks) {
  PreparedHand prepared;
  hand_player_counters(prepared.stats, hand);
  // The statistics must be filled first, as the facts are counted from them.
  prepared.facts = count_hand_facts(hand, clocks, prepared.stats);
  TARVO_ASSIGN_OR_RETURN(auto values, hand_insert_values(prepared.facts));
  prepared.values = std::move(values);
  return prepared;
}

unsigned preparing_helpers(std::size_t runs) {
  if (runs < 2) return 0;
  // The core count may be reported as 0; raising it to 1 keeps `cores - 1` from wrapping round.
  // With 8 cores and 3 runs the result is min(7, 3, 2) = 2.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>({cores - 1, MOST_HELPERS, runs - 1}));
}

}  // namespace tarvo
