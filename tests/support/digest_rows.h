#pragma once
// The derived data this build keeps beside the rows it comes from, as comparable text: the
// hand digests read back and made again from the `hands` rows, each chunk's head (hands,
// first and last time, kinds) checked against its hands, and each player's totals against
// the sums of the player's counters rows. A test of a path that stores, removes or changes
// hands calls `expect_derived_totals_match` after it.

#include <string>
#include <vector>

#include "db/sqlite_connection.h"

namespace tarvo::testing {

// Every digested hand as one line ("chunk|site|id|..."), sorted.
std::vector<std::string> digest_lines(const sqlite::Connection& connection);
// The same made from the `hands` rows, each under its session's chunk.
std::vector<std::string> digest_lines_from_hands(const sqlite::Connection& connection);

// `player_totals` as lines, and the same summed from `counters`.
std::vector<std::string> player_total_lines(const sqlite::Connection& connection);
std::vector<std::string> player_total_lines_from_counters(const sqlite::Connection& connection);

// The digests complete and equal to the rows (chunks' heads included), and the players'
// totals equal to their counters.
void expect_derived_totals_match(const sqlite::Connection& connection);

}  // namespace tarvo::testing
