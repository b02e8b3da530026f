/*
 * Brings `players_seen` back in line with the stored hands for players whose recorded sighting is
 * among the given triples. It first narrows the triples to those still recorded, grouped by site,
 * then walks the hands of each such site once and rewrites the rows of its affected players. The
 * hands must already be in their final state when this runs, because the new rows come from them.
 */
#include "db/players_seen.h"

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "db/row_reads.h"
#include "json/json.h"

namespace tarvo {
namespace {

struct Sighting {
  std::string played_at;
  std::string zone;
};

using AffectedPlayers = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

// Keeps a player only when the recorded time equals the triple's. If the row says 2025-01-31 and
// the triple is of 2025-01-20, nothing matches and the player is left out, since that row does not
// rest on the given sighting.
Result<AffectedPlayers> affected_players(const sqlite::Connection& connection,
                                         const std::set<SeenTriple>& seen) {
  AffectedPlayers affected;
  for (const SeenTriple& triple : seen) {
    TARVO_ASSIGN_OR_RETURN(
        auto recorded,
        sqlite::query_row<std::int64_t>(
            connection,
            "SELECT 1 FROM players_seen WHERE site = ?1 AND player = ?2 AND played_at = ?3",
            triple.site, triple.player, triple.played_at));
    if (recorded) affected[triple.site].insert(triple.player);
  }
  return affected;
}

Status recompute_site(const sqlite::Connection& connection, const std::string& site,
                      const std::set<std::string, std::less<>>& players) {
  // Newest sighting by player, gathered in one pass over the site's hands however many players are
  // affected.
  std::map<std::string, Sighting, std::less<>> newest;
  {
    TARVO_ASSIGN_OR_RETURN(
        auto statement,
        connection.prepare(
            "SELECT played_at, json_extract(summary, '$.playedAt.zone'), dealt_in FROM hands "
            "WHERE site = ?1"));
    if (auto s = statement.bind_all(site); !s) return s;
    Status walked = sqlite::each_row(statement, [&](const sqlite::Statement& row) -> Status {
      TARVO_ASSIGN_OR_RETURN(auto values,
                             row.get_row<std::string, std::optional<std::string>, std::string>());
      auto& [played_at, zone, dealt_in] = values;
      auto names = json::from_text<std::vector<std::string>>(dealt_in);
      // A hand whose player list cannot be read is skipped and the walk goes on.
      if (!names) return {};
      for (std::string& name : *names) {
        if (!players.contains(name)) continue;
        auto it = newest.find(name);
        if (it == newest.end()) {
          // The time is copied, not moved, because other names of the same hand may still need it;
          // a missing zone is stored as empty text.
          newest.emplace(std::move(name), Sighting{played_at, zone.value_or("")});
        } else if (played_at > it->second.played_at) {
          it->second = Sighting{played_at, zone.value_or("")};
        }
      }
      return {};
    });
    if (!walked) return walked;
  }
  // Every affected player loses the old row, including those with no hand left, who are not in
  // `newest` and so end up without one. Deleting first also clears the way for the inserts.
  for (const std::string& player : players) {
    TARVO_TRY(connection.execute("DELETE FROM players_seen WHERE site = ?1 AND player = ?2", site,
                                 player));
  }
  for (const auto& [player, sighting] : newest) {
    TARVO_TRY(connection.execute(
        "INSERT INTO players_seen (site, player, played_at, zone) VALUES (?1, ?2, ?3, ?4)", site,
        player, sighting.played_at, sighting.zone));
  }
  return {};
}

}  // namespace

Status recompute_players_seen(const sqlite::Connection& connection,
                              const std::set<SeenTriple>& seen) {
  TARVO_ASSIGN_OR_RETURN(auto affected, affected_players(connection, seen));
  for (const auto& [site, players] : affected) {
    if (auto s = recompute_site(connection, site, players); !s) return s;
  }
  return {};
}

}  // namespace tarvo
