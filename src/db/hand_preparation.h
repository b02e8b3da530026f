#pragma once
// What the hand store derives from a file's hands without writing: parsing, each hand's
// statistics, facts and row values. It reads nothing the writer's transaction changes, so
// helper threads make it while the write connection writes the hands before.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/hand_facts.h"
#include "db/hand_row_values.h"
#include "db/hand_store.h"
#include "db/sqlite_connection.h"
#include "db/stat_tally.h"

namespace tarvo {

// Whether the hand of `site` numbered `id` is stored (as the writer's connection sees it).
Result<bool> hand_is_stored(const sqlite::Connection& connection, std::string_view site,
                            std::uint64_t id);

bool is_screen_name(std::span<const std::string> screen_names, std::string_view name);

// What the store derives from one hand of the user's alone.
struct PreparedHand {
  PlayerStatsMap stats;
  HandFacts facts;
  HandRowValues values;
};

Result<PreparedHand> prepare_hand(const ParsedHand& hand, const HandClocks& clocks);

// The results of `blocks` read with `parse_hand_block`, in order.
std::vector<HandTextResult> parse_hand_blocks(SiteId site, std::span<const HandBlock> blocks);

// Hands per run handed to a helper, and runs a helper may make ahead of the writer: enough
// to keep the writer busy, few enough that a large file is never all in memory at once.
inline constexpr std::size_t HANDS_PER_RUN = 32;
inline constexpr std::size_t RUNS_AHEAD_PER_HELPER = 4;

// Helpers for a file of `runs` runs: none for a single run, else up to one per spare core
// (at most three: the writer cannot use more).
unsigned preparing_helpers(std::size_t runs);

}  // namespace tarvo
