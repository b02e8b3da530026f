#pragma once
// The filters of the sessions list (`filter` and `order` of `sessions_page`)
// and of the players list (`query` of `players_page`), and one of the user's
// tournaments (`tournament` of `players_counters`). Read like every record
// argument (db/hand_filter.h); text fields are taken as they come.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/period.h"
#include "db/query_enums.h"
#include "json/fwd.h"

namespace tarvo {

struct SessionFilter {
  Period period;
  GameFilter game = GameFilter::all;
  std::string stakes;                 // "all" or one cash stake level's key
  std::optional<std::string> buy_in;  // "all" or one tournament buy-in
  std::string players;                // "any" or a player count in digits
  std::string result;                 // "any", "won", "lost"
  std::optional<SiteId> site;
  std::optional<std::vector<SiteId>> sites;

  friend bool operator==(const SessionFilter&, const SessionFilter&) = default;
};

struct SessionOrder {
  SessionSort sort = SessionSort::when;
  bool descending = true;

  friend bool operator==(const SessionOrder&, const SessionOrder&) = default;
};

struct PlayerQuery {
  std::string search;  // a piece of a name or note, or ""
  std::uint32_t min_hands = 0;
  std::string sort;  // "hands", "name" or a statistic's JSON key
  bool descending = true;
  std::optional<std::int64_t> label;       // one label colour's id
  std::optional<std::string> notes;        // "any", "with", "without", "recent"
  std::optional<std::string> noted_since;  // from when a note counts as recent
  std::optional<SiteId> site;
  std::optional<std::vector<SiteId>> sites;

  friend bool operator==(const PlayerQuery&, const PlayerQuery&) = default;
};

// One of the user's tournaments: its site, its number and the user's screen
// name in it.
struct OwnTournament {
  SiteId site = SiteId::pokerstars;
  std::uint64_t id = 0;
  std::string player;

  friend bool operator==(const OwnTournament&, const OwnTournament&) = default;
};

TARVO_JSON_HOOKS(SessionFilter);
TARVO_JSON_HOOKS(SessionOrder);
TARVO_JSON_HOOKS(PlayerQuery);
TARVO_JSON_HOOKS(OwnTournament);

}  // namespace tarvo
