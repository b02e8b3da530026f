// Which queries read each index of `hands` and `hand_players`, by SQLite's plan: the statements
// of every argument set of bench/page_queries on a database of the corpus's hands, and the
// statements of the store, the removals, the replayer, the sessions and the all-in exchange
// that no page set runs. Every index has a query that reads it; the table is printed.

#include <sqlite3.h>

#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/money_functions.h"
#include "db/open_database.h"
#include "queries/corpus_pages_fixture.h"
#include "support/page_query_sets.h"

namespace tarvo {
namespace {

// The statements run on every connection of this process while `captured` is set, as SQLite
// expands them with their values.
std::vector<std::string>* captured = nullptr;

int trace_statement(unsigned, void*, void* statement, void*) {
  if (!captured) return 0;
  if (char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement))) {
    const std::string text(sql);
    sqlite3_free(sql);
    if (!text.starts_with("BEGIN") && !text.starts_with("COMMIT")) captured->push_back(text);
  }
  return 0;
}

void trace_connection(sqlite3* db, const char**, const void*) {
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace_statement, nullptr);
}

// The indexes of `hands` and `hand_players` (the latter's primary key is its table) that the
// statement's plan reads.
std::set<std::string> indexes_read(const sqlite::Connection& connection, const std::string& sql) {
  std::set<std::string> found;
  auto plan = connection.prepare("EXPLAIN QUERY PLAN " + sql);
  if (!plan) return found;
  static const std::regex INDEX(
      R"((?:SCAN|SEARCH) (hands|hand_players)(?: AS \w+)? USING (?:COVERING )?INDEX (\w+))");
  static const std::regex KEY(R"((?:SCAN|SEARCH) hand_players(?: AS \w+)? USING PRIMARY KEY)");
  while (plan->step().value_or(false)) {
    const std::string detail = plan->get<std::string>(3).value_or("");
    std::smatch match;
    if (std::regex_search(detail, match, INDEX)) found.insert(match[2]);
    if (std::regex_search(detail, KEY)) found.insert("hand_players (primary key)");
  }
  return found;
}

using IndexPlansTest = testing::CorpusPagesTest;

TEST_F(IndexPlansTest, EveryIndexOfTheHandsHasAQueryThatReadsIt) {
  auto sets = page_sets::argument_sets(*db_);
  ASSERT_TRUE(sets);
  const page_sets::PageQueryContexts contexts(db_, folder_.path() / "settings");
  auto reader = open_read_connection(db_->path());
  ASSERT_TRUE(reader);
  ASSERT_TRUE(register_money_functions(*reader, std::nullopt));

  // Index to the queries that read it.
  std::map<std::string, std::set<std::string>> readers;
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(trace_connection));
  for (const page_sets::ArgumentSet& set : *sets) {
    std::vector<std::string> statements;
    captured = &statements;
    const CommandAnswer answer = page_sets::call_page_query(contexts, set);
    captured = nullptr;
    ASSERT_TRUE(answer.ok) << set.command << ": " << answer.text;
    for (const std::string& sql : statements) {
      for (const std::string& index : indexes_read(*reader, sql)) {
        readers[index].insert(set.command + " (" + set.name + ")");
      }
    }
  }
  sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(trace_connection));

  // The statements of the other readers and writers of the hands, as their code runs them.
  const std::pair<const char*, const char*> others[] = {
      {"the hand store's duplicate check", "SELECT 1 FROM hands WHERE site = 'ggpoker' AND id = 1"},
      {"an import's removal", "SELECT min(played_at_ms) FROM hands WHERE import_id = 1"},
      {"an import's removal", "DELETE FROM hands WHERE import_id = 1"},
      {"the replayer's hand by its number",
       "SELECT site, raw_text FROM hands WHERE id = 1 AND (NULL IS NULL OR site = NULL) LIMIT 2"},
      {"the sessions filed again after a removal",
       "SELECT rowid, site, summary, played_at_ms FROM hands WHERE session_id IN (1) ORDER BY "
       "played_at_ms, id"},
      {"a session's digests made again", "SELECT session_id, site FROM hands WHERE session_id = 1"},
      {"the all-ins still waiting for their EV",
       "SELECT id, raw_text, site FROM hands WHERE (hands.hero_all_in = 1 AND "
       "hands.hero_all_in_ev IS NULL AND hands.site <> 'winamax') ORDER BY played_at_ms DESC "
       "LIMIT 10"},
      {"a tournament's hands",
       "SELECT COUNT(*), COALESCE(MAX(id), 0) FROM hands WHERE "
       "tournament_id = 1 AND site = 'pokerstars'"},
      {"the hand list of one player's hands",
       "SELECT count(*) FROM hand_players WHERE player = 'x'"},
      {"a removed hand's players",
       "DELETE FROM hand_players WHERE player = 'x' AND dealt_at_ms = 1 AND hand_id = 1 AND "
       "site = 'pokerstars'"},
  };
  for (const auto& [what, sql] : others) {
    for (const std::string& index : indexes_read(*reader, sql)) readers[index].insert(what);
  }

  auto listed = reader->prepare(
      "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'hands' ORDER BY name");
  ASSERT_TRUE(listed);
  std::vector<std::string> indexes;
  while (listed->step().value_or(false)) indexes.push_back(listed->get<std::string>(0).value());
  indexes.push_back("hand_players (primary key)");
  EXPECT_EQ(indexes,
            (std::vector<std::string>{"hands_all_in", "hands_day", "hands_id", "hands_import",
                                      "hands_list", "hands_session", "hands_source", "hands_stakes",
                                      "hands_time", "hands_tournament", "sqlite_autoindex_hands_1",
                                      "hand_players (primary key)"}));
  for (const std::string& index : indexes) {
    EXPECT_FALSE(readers[index].empty()) << index << " is read by no query";
    std::cout << index << ":\n";
    for (const std::string& query : readers[index]) std::cout << "  " << query << "\n";
  }
  // The readers each index is kept for.
  const std::pair<const char*, const char*> kept_for[] = {
      {"hands_time", "hands_page (all time)"},
      {"hands_list", "hands_page (all time, flop highest)"},
      {"hands_list", "hand_ids (tight filter)"},
      {"hands_stakes", "hands_page (first)"},
      {"hands_day", "hero_statistics (today)"},
      {"hands_all_in", "the all-ins still waiting for their EV"},
      {"hands_import", "an import's removal"},
      {"hands_id", "the replayer's hand by its number"},
      {"hands_session", "a session's digests made again"},
      {"sqlite_autoindex_hands_1", "the hand store's duplicate check"},
      {"hand_players (primary key)", "the hand list of one player's hands"},
  };
  for (const auto& [index, query] : kept_for) {
    EXPECT_TRUE(readers[index].contains(query)) << index << " is not read by " << query;
  }
}

}  // namespace
}  // namespace tarvo
