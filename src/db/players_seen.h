#pragma once
// When each player was last seen on a site (`players_seen`): storing moves the time forward
// only; after hands are removed the players whose recorded time came from a removed hand get
// it again from the hands that remain, or lose their row.

#include <set>
#include <string>
#include <tuple>

#include "core/result.h"
#include "db/sqlite_connection.h"

namespace tarvo {

// (site, player, played_at) of every dealt-in player of every removed hand, ordered text by
// text.
using SeenTriples = std::set<std::tuple<std::string, std::string, std::string>>;

// Runs inside the caller's transaction, after the removed `hands` rows are gone.
Status recompute_players_seen(const sqlite::Connection& connection, const SeenTriples& triples);

}  // namespace tarvo
