#pragma once
// The real PokerStars hand histories stored into a database as an import stores them, for
// the tests that need a database of real hands of several players (hands, hand_players, the
// counters), and every row of a database as comparable text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "db/database.h"
#include "db/sqlite_connection.h"

namespace tarvo::testing {

// Stores every PokerStars file under `corpus` / "pokerstars", each file in a transaction of
// its own through `store_file_hands`, with the heroes its hands name as the user's names.
// Answers the hands stored.
std::uint64_t store_pokerstars_corpus(const sqlite::Connection& connection,
                                      const std::filesystem::path& corpus);

// Every row of every table, sorted, by table name.
std::map<std::string, std::vector<std::string>> every_table_rows(
    const sqlite::Connection& connection);
// The same read through the handle.
std::map<std::string, std::vector<std::string>> every_table_rows(const Database& db);

}  // namespace tarvo::testing
