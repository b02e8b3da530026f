/*
 * Fills a database from the corpus and dumps databases as text rows by table. Storing takes two
 * passes over a file's text: the first parses it to collect the hero names, the second hands text
 * and names to store_file. The dump lists the tables from SQLite's own catalogue, so it follows
 * the schema without a list kept here.
 */
#include "support/stored_corpus.h"

#include <set>

#include "hands/hand_dispatch.h"
#include "stats/local_time.h"
#include "store/derived_rows.h"
#include "support/corpus.h"

namespace tarvo::testing {

std::uint64_t store_pokerstars_corpus(const sqlite::Connection& connection,
                                      const std::filesystem::path& corpus) {
  const UserZone zone = *UserZone::named("UTC");
  std::uint64_t stored = 0;
  for (const auto& path : files_under(corpus / "pokerstars")) {
    if (path.extension() == ".md") continue;
    const std::string text = read_file_bytes(path);
    // A set, as a hero recurs from hand to hand: 200 hands of one player give one name.
    std::set<std::string> heroes;
    for (const HandTextResult& pair : parse_hand_results_of_site(SiteId::pokerstars, text)) {
      // A hand that does not parse adds no hero, but its file is still stored if another hand
      // names one.
      if (!pair.result.has_value()) continue;
      if (const auto& hero = pair.result->hero) heroes.insert(hero->player);
    }
    // A file with no hero at all is left out and adds nothing to the count.
    if (heroes.empty()) continue;
    stored += store_file(connection, text, SiteId::pokerstars, {heroes.begin(), heroes.end()}, zone,
                         FileSource::folder())
                  .stored;
  }
  return stored;
}

std::map<std::string, std::vector<std::string>> every_table_rows(
    const sqlite::Connection& connection) {
  std::map<std::string, std::vector<std::string>> tables;
  auto names =
      connection.prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  EXPECT_TRUE(names);
  if (!names) return tables;
  while (names->step().value_or(false)) {
    const std::string name = names->get<std::string>(0).value();
    tables[name] = table_rows(connection, name);
  }
  return tables;
}

std::map<std::string, std::vector<std::string>> every_table_rows(const Database& db) {
  using Rows = std::map<std::string, std::vector<std::string>>;
  auto rows =
      db.read([](const sqlite::Connection& c) -> Result<Rows> { return every_table_rows(c); });
  // A failed read marks the test as failed and gives an empty map, so the caller still gets a
  // value.
  EXPECT_TRUE(rows);
  return rows.value_or(Rows{});
}

}  // namespace tarvo::testing
