#pragma once
// What the hand store derives from a hand without writing: its statistics, facts and row
// values. It reads nothing the writer's transaction changes, so helper threads make it while
// the write connection writes the hands before; and how a file's hands are cut into work.

#include <cstddef>

#include "core/result.h"
#include "db/hand_row_values.h"
#include "hands/hand_records.h"
#include "stats/hand_facts.h"
#include "stats/stat_tally.h"

namespace tarvo {

// What the store derives from one hand of the user's alone.
struct PreparedHand {
  PlayerStatsMap stats;
  HandFacts facts;
  HandRowValues values;
};

Result<PreparedHand> prepare_hand(const ParsedHand& hand, const HandClocks& clocks);

// Hands per run handed to a helper, and runs a helper may make ahead of the writer: enough
// to keep the writer busy, few enough that a large file is never all in memory at once.
inline constexpr std::size_t HANDS_PER_RUN = 32;
inline constexpr std::size_t RUNS_AHEAD_PER_HELPER = 4;

// Helpers for a file of `runs` runs: none for a single run, else up to one per spare core
// (at most three: the writer cannot use more).
unsigned preparing_helpers(std::size_t runs);

}  // namespace tarvo
