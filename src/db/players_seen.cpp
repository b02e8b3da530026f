#include "db/players_seen.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "db/row_reads.h"
#include "json/json.h"

namespace tarvo {
namespace {

using AffectedPlayers = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

struct Sighting {
  std::string played_at;
  std::string zone;
};

// The players whose recorded time is that of a removed hand, per site.
Result<AffectedPlayers> affected_players(const sqlite::Connection& connection,
                                         const std::set<SeenTriple>& seen) {
  AffectedPlayers affected;
  for (const auto& [site, player, played_at] : seen) {
    auto row = sqlite::query_row<std::int64_t>(
        connection, "SELECT 1 FROM players_seen WHERE site = ?1 AND player = ?2 AND played_at = ?3",
        std::string_view(site), std::string_view(player), std::string_view(played_at));
    if (!row) return std::unexpected(row.error());
    if (*row) affected[site].insert(player);
  }
  return affected;
}

Status recompute_site(const sqlite::Connection& connection, const std::string& site,
                      const std::set<std::string, std::less<>>& players) {
  std::map<std::string, Sighting, std::less<>> newest;
  {
    auto query = connection.prepare(
        "SELECT played_at, json_extract(summary, '$.playedAt.zone'), dealt_in FROM hands WHERE site = ?1");
    if (!query) return std::unexpected(query.error());
    if (auto s = query->bind_all(std::string_view(site)); !s) return s;
    auto hands = sqlite::collect_rows<std::tuple<std::string, std::optional<std::string>, std::string>>(*query);
    if (!hands) return std::unexpected(hands.error());
    for (const auto& [played_at, zone, dealt_in] : *hands) {
      auto names = json::from_text<std::vector<std::string>>(dealt_in);
      if (!names) continue;
      for (const std::string& name : *names) {
        if (!players.contains(name)) continue;
        auto it = newest.find(name);
        if (it == newest.end()) {
          newest.emplace(name, Sighting{played_at, zone.value_or("")});
        } else if (played_at > it->second.played_at) {
          it->second = Sighting{played_at, zone.value_or("")};
        }
      }
    }
  }
  for (const std::string& player : players) {
    auto ran = connection.execute("DELETE FROM players_seen WHERE site = ?1 AND player = ?2",
                                  std::string_view(site), std::string_view(player));
    if (!ran) return std::unexpected(ran.error());
  }
  for (const auto& [player, seen] : newest) {
    auto ran = connection.execute(
        "INSERT INTO players_seen (site, player, played_at, zone) VALUES (?1, ?2, ?3, ?4)",
        std::string_view(site), std::string_view(player), std::string_view(seen.played_at),
        std::string_view(seen.zone));
    if (!ran) return std::unexpected(ran.error());
  }
  return {};
}

}  // namespace

Status recompute_players_seen(const sqlite::Connection& connection,
                              const std::set<SeenTriple>& seen) {
  auto affected = affected_players(connection, seen);
  if (!affected) return std::unexpected(affected.error());
  for (const auto& [site, players] : *affected) {
    if (auto s = recompute_site(connection, site, players); !s) return s;
  }
  return {};
}

}  // namespace tarvo
