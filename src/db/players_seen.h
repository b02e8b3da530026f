#pragma once
// After hands are removed: the `players_seen` rows whose time came from a removed hand are
// set again from the newest remaining hand of that player on that site, or deleted.

#include <compare>
#include <set>
#include <string>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// One dealt-in player of a removed hand, with the hand's `site` and `played_at` texts.
struct SeenTriple {
  std::string site;
  std::string player;
  std::string played_at;

  friend auto operator<=>(const SeenTriple&, const SeenTriple&) = default;
};

// Runs inside the caller's transaction, after the removed `hands` rows are gone. A
// `dealt_in` value that is no JSON list of names counts as empty.
Status recompute_players_seen(const sqlite::Connection& connection,
                              const std::set<SeenTriple>& seen);

}  // namespace tarvo
