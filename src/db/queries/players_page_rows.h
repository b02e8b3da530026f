#pragma once
// The players page where its set holds one row per player already: `player_totals` when
// the page picks neither a format nor a table size, the counters rows of the one format and
// table size when it picks both. Nothing is summed: the shelves and the total are counted
// from the small tables of notes and labels where they can be, and the page is read in the
// order of an index where one serves (hands, name, last seen, note time), so that a database
// of hundreds of thousands of opponents answers as fast as a small one. The answer is the
// one of the page over the summed counters (players_page.h).

#include <cstdint>
#include <optional>

#include "core/result.h"
#include "db/list_filters.h"
#include "db/queries/players_page.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// Whether the set of these choices holds one row per player.
bool players_set_has_rows(std::optional<GameFormat> format, std::optional<std::uint8_t> seats);

// The page, inside the caller's read transaction; the set must hold one row per player.
Result<PlayersPage> read_players_page_rows(const sqlite::Connection& connection,
                                           const PlayerQuery& query,
                                           std::optional<GameFormat> format,
                                           std::optional<std::uint8_t> seats, std::uint32_t page,
                                           std::uint32_t size);

}  // namespace tarvo
