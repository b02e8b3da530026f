#pragma once
// The `tournament_summaries` rows: one per site and tournament number. A repeat with the
// same values changes nothing and says so, so the data version rises only on a real change.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/types.h"
#include "db/sqlite_connection.h"
#include "hands/tournament_summary.h"
#include "json/fwd.h"

namespace tarvo {

// What the hands page shows of a tournament.
struct TournamentSummaryRow {
  std::optional<std::string> name;
  std::string game;
  std::optional<std::uint32_t> players;

  friend bool operator==(const TournamentSummaryRow&, const TournamentSummaryRow&) = default;
};
TARVO_JSON_WRITER(TournamentSummaryRow);

// Inserts the summary or overwrites the stored row whole when any value differs; answers
// whether a row was inserted or changed.
Result<bool> upsert_tournament_summary(const sqlite::Connection& connection, std::string_view site,
                                       const TournamentSummary& summary, std::string_view hero);

// Deletes the summaries of a screen name (case counts), on one site or on every site;
// answers the rows deleted.
Result<std::int64_t> delete_tournament_summaries(const sqlite::Connection& connection,
                                                 std::string_view hero, std::optional<SiteId> site);

// The stored summary of one tournament as the hands page titles it: with a site, "SELECT
// name, game, players FROM tournament_summaries WHERE tournament_id = ?1 AND site = ?2";
// without one, the row of the only site that carries the number (none when two sites do,
// since the number alone does not say which tournament is meant). No row gives none.
Result<std::optional<TournamentSummaryRow>> tournament_summary_row(
    const sqlite::Connection& connection, std::int64_t tournament_id, std::optional<SiteId> site);

}  // namespace tarvo
