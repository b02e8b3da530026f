#include "db/hand_preparation.h"

#include <algorithm>
#include <thread>

#include "hands/hand_dispatch.h"

namespace tarvo {
namespace {

constexpr std::string_view STORED_SQL = "SELECT 1 FROM hands WHERE site = ?1 AND id = ?2";
constexpr unsigned MOST_HELPERS = 3;

}  // namespace

Result<PreparedHand> prepare_hand(const ParsedHand& hand, const HandClocks& clocks) {
  PreparedHand prepared;
  hand_player_counters(prepared.stats, hand);
  prepared.facts = count_hand_facts(hand, clocks, prepared.stats);
  auto values = hand_insert_values(prepared.facts);
  if (!values) return std::unexpected(values.error());
  prepared.values = std::move(*values);
  return prepared;
}

Result<bool> hand_is_stored(const sqlite::Connection& connection, std::string_view site,
                            std::uint64_t id) {
  auto row = sqlite::query_row<std::int64_t>(connection, STORED_SQL, site, static_cast<std::int64_t>(id));
  if (!row) return std::unexpected(row.error());
  return row->has_value();
}

bool is_screen_name(std::span<const std::string> screen_names, std::string_view name) {
  return std::find(screen_names.begin(), screen_names.end(), name) != screen_names.end();
}

std::vector<HandTextResult> parse_hand_blocks(SiteId site, std::span<const HandBlock> blocks) {
  std::vector<HandTextResult> results;
  results.reserve(blocks.size());
  for (const HandBlock& block : blocks) results.push_back(parse_hand_block(site, block));
  return results;
}

unsigned preparing_helpers(std::size_t runs) {
  if (runs < 2) return 0;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::min<std::size_t>({cores - 1, MOST_HELPERS, runs - 1}));
}

}  // namespace tarvo
