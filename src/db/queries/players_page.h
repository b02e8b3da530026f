#pragma once
// The players page: every player met, one row per player and site, the counters summed over
// the chosen format and table size, filtered by a `PlayerQuery` (minimum hands, sites, a
// search over names and notes, a label, notes), sorted by name, hands, last seen, note time
// or a statistic and read a page at a time; beside it the number of matching players, the
// shelves' counts and the user's hands by table size.
//
// Where the set holds one row per player (`player_totals`, or the counters of one format and
// table size) the page reads those rows (players_page_rows.h). Otherwise summing the 87
// counter columns of every player costs most of a call, so the counts and the choice of the
// page's players read narrow sums (the hands, and the sorted statistic's pair), and only the
// page's players are summed whole. The shelves and the total are counted in one pass; when
// players were last seen is looked up only to sort by it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/list_filters.h"
#include "db/queries/where_builder.h"
#include "db/sqlite_connection.h"
#include "hands/hand_records.h"
#include "hands/hand_records_json.h"
#include "json/fwd.h"
#include "stats/hand_summary.h"
#include "stats/stats_table.h"

namespace tarvo {

struct PlayerRow {
  SiteId site = SiteId::pokerstars;
  std::string name;
  Stats counters;
  std::optional<SiteTime> last_seen;
  friend bool operator==(const PlayerRow&, const PlayerRow&) = default;
};

struct SeatHands {
  std::uint8_t seats = 0;
  std::uint64_t hands = 0;
  friend bool operator==(const SeatHands&, const SeatHands&) = default;
};

struct LabelShelf {
  std::int64_t label = 0;
  std::uint64_t players = 0;
  friend bool operator==(const LabelShelf&, const LabelShelf&) = default;
};

struct Shelves {
  std::uint64_t everyone = 0;
  std::uint64_t with_notes = 0;
  std::uint64_t recently_noted = 0;
  std::vector<LabelShelf> labels;
  friend bool operator==(const Shelves&, const Shelves&) = default;
};

struct PlayersPage {
  std::uint64_t total = 0;
  std::vector<PlayerRow> players;
  std::vector<SeatHands> hands_by_seats;
  Shelves shelves;
  friend bool operator==(const PlayersPage&, const PlayersPage&) = default;
};

TARVO_JSON_WRITER(PlayerRow);
TARVO_JSON_WRITER(SeatHands);
TARVO_JSON_WRITER(LabelShelf);
TARVO_JSON_WRITER(Shelves);
TARVO_JSON_WRITER(PlayersPage);

// The player set's WITH text (CTEs `summed` and `players`: site, player, the 87 sums,
// seen_at, seen_zone) and the builder holding its format and table-size values.
struct PlayerSet {
  std::string with;
  WhereBuilder where;
};
PlayerSet read_counters_stats(std::optional<GameFormat> format, std::optional<std::uint8_t> seats);

// The player set's WITH text followed by the CTEs `noted`, `labelled` and `listed` (the set
// with noted_at and label_id).
std::string listed_with(std::string_view player_set_with);

// The base conditions (minimum hands, sites) pushed onto the set's builder.
void push_player_base(WhereBuilder& where, const PlayerQuery& query);
// The search, label and notes conditions.
void push_player_filters(WhereBuilder& where, const PlayerQuery& query);
// The statistic a sort text names, by JSON key or column; none for another sort.
const StatEntry* player_sort_stat(std::string_view sort);
// The ORDER BY text of the query's sort; the statistic is found in STATS, never written from
// the sort text.
std::string player_order_sql(const PlayerQuery& query);

Result<PlayersPage> read_players_page(const sqlite::Connection& connection,
                                      const PlayerQuery& query, std::optional<GameFormat> format,
                                      std::optional<std::uint8_t> seats, std::uint32_t page,
                                      std::uint32_t size);

// A player by site text and name.
using PlayerKey = std::pair<std::string, std::string>;

// The whole sums of these players over the set of the format and table size (none: every
// one), with when each was last seen, in the order given; a player without counters in the
// set is left out.
Result<std::vector<PlayerRow>> read_picked_players(const sqlite::Connection& connection,
                                                   std::span<const PlayerKey> keys,
                                                   std::optional<GameFormat> format,
                                                   std::optional<std::uint8_t> seats);

// The page by summing the counters rows of every player of the set, inside the caller's read
// transaction: for any format and table size choice, and the answer the page over rows of
// one player each must give.
Result<PlayersPage> read_players_page_by_sums(const sqlite::Connection& connection,
                                              const PlayerQuery& query,
                                              std::optional<GameFormat> format,
                                              std::optional<std::uint8_t> seats, std::uint32_t page,
                                              std::uint32_t size);

// One row of the player set: site, player, the 87 sums, seen_at, seen_zone.
Result<PlayerRow> read_stats_summary_row(const sqlite::Statement& row);

// The user's hands by table size over every stored hand.
Result<std::vector<SeatHands>> read_hands_by_seats(const sqlite::Connection& connection);

}  // namespace tarvo
