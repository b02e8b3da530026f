#pragma once
// One player of one site: the player's counters summed over a format and table size as a
// players-page row shows them, and where the user and the player met: the formats and table
// sizes they shared, most hands first, and the tournaments, newest start first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/queries/players_page.h"
#include "db/sqlite_connection.h"
#include "db/summary_rows.h"
#include "json/fwd.h"
#include "stats/hand_summary.h"

namespace tarvo {

struct TableTogether {
  GameFormat format = GameFormat::cash;
  std::uint8_t seats = 0;
  std::uint64_t hands = 0;
  friend bool operator==(const TableTogether&, const TableTogether&) = default;
};

struct TournamentTogether {
  std::int64_t tournament_id = 0;
  std::optional<std::string> buy_in;
  std::optional<std::string> started_at;  // UTC text of the earliest session start
  std::uint64_t hands = 0;
  std::optional<TournamentSummaryRow> title;
  friend bool operator==(const TournamentTogether&, const TournamentTogether&) = default;
};

struct PlayedTogether {
  std::vector<TableTogether> tables;
  std::vector<TournamentTogether> tournaments;
  friend bool operator==(const PlayedTogether&, const PlayedTogether&) = default;
};

TARVO_JSON_WRITER(TableTogether);
TARVO_JSON_WRITER(TournamentTogether);
TARVO_JSON_WRITER(PlayedTogether);

// None when the player has no counters of that format and size on the site.
Result<std::optional<PlayerRow>> read_player(const sqlite::Connection& connection, SiteId site,
                                             std::string_view name,
                                             std::optional<GameFormat> format,
                                             std::optional<std::uint8_t> seats);

Result<PlayedTogether> read_played_together(const sqlite::Connection& connection, SiteId site,
                                            std::string_view player);

}  // namespace tarvo
