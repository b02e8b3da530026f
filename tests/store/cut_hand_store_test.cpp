// A hand stored while its file was still being written, cut inside its last line, is put
// right once the file is read whole: its stored text and every row derived from it are then
// those that a store of the whole file alone gives. A text that is no longer beginning of
// the stored one (the same again, shorter, or another) stays a duplicate.

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derived_rows.h"
#include "stored_hands_fixture.h"
#include "support/corpus.h"
#include "support/digest_rows.h"

namespace tarvo {
namespace {

// The sessions but their ids, each list a session keeps in the order its hands were filed
// (its tables, its stakes) as a sorted set: a replacement, like a removal, files the session
// anew in the order of time, where a store files in the order of the files.
std::vector<std::string> session_rows(const sqlite::Connection& db) {
  const auto sorted = [](std::string_view column) {
    return "coalesce((SELECT group_concat(value, ',') FROM (SELECT value FROM json_each(" +
           std::string(column) + ") ORDER BY value)), '')";
  };
  auto query = db.prepare(
      "SELECT quote(site) || '|' || quote(format) || '|' || quote(currency) || '|' || "
      "quote(tournament_id) || '|' || started_ms || '|' || ended_ms || '|' || hands || '|' || net "
      "|| '|' || printf('%.6f', net_bb) || '|' || " +
      sorted("tables") + " || '|' || " + sorted("stakes") +
      " || '|' || quote(max_seats) || '|' || quote(finishes) || '|' || bounties || '|' || "
      "quote(buy_in) || '|' || quote(level) FROM sessions ORDER BY 1");
  EXPECT_TRUE(query) << query.error().message;
  std::vector<std::string> rows;
  while (query && query->step().value_or(false)) rows.push_back(query->get<std::string>(0).value());
  return rows;
}

// Every row a store writes that a replacement must make the same: the hands (but their
// session's id), the sessions, the hand players and every counter table.
std::map<std::string, std::vector<std::string>> stored_rows(const sqlite::Connection& db) {
  std::map<std::string, std::vector<std::string>> tables;
  for (std::string_view table : testing::COUNTER_TABLES) {
    tables[std::string(table)] = testing::table_rows(db, table);
  }
  tables["hands"] = testing::table_rows(db, "hands", "session_id");
  tables["sessions"] = session_rows(db);
  return tables;
}

// A second database, opened as the application opens it.
class OtherDatabase {
 public:
  OtherDatabase() : connection_(std::move(open_database(folder_ / "other.sqlite").value())) {}
  const sqlite::Connection& db() const { return connection_; }

 private:
  testing::TempFolder folder_;
  sqlite::Connection connection_;
};

class CutHandStoreTest : public testing::StoreTest {
 protected:
  FileStoreResult store(const sqlite::Connection& c, std::string_view text) {
    return testing::store_file(c, text, SiteId::pokerstars, {"Lark"}, zone_, FileSource::folder());
  }
};

TEST_F(CutHandStoreTest, OnlyAStrictBeginningOfTheTextReadNowIsReplaced) {
  // Newt's mucked cards stand only in the summary's last line.
  const std::string whole = testing::file_of(
      {testing::showdown_hand(1), testing::showdown_hand(2, "2024/03/07 9:07:00")});
  const std::string cut = whole.substr(0, whole.rfind(" [7c 2d]"));
  std::string other = whole;
  other.insert(other.rfind("Moth: checks"), "Newt said, \"hi\"\n");
  struct Case {
    std::string name;
    std::string first;
    std::string then;
    std::uint64_t stored_then;
    std::uint64_t duplicates_then;
    const std::string* kept;  // the file whose texts stay stored
  };
  const Case cases[] = {
      {"cut inside its last line, then whole", cut, whole, 1, 1, &whole},
      {"whole twice", whole, whole, 0, 2, &whole},
      {"whole, then cut", whole, cut, 0, 2, &whole},
      {"whole, then another text of the same hands", whole, other, 0, 2, &whole},
  };
  for (const Case& c : cases) {
    OtherDatabase first_then;
    OtherDatabase alone;
    ASSERT_EQ(store(first_then.db(), c.first).stored, 2u) << c.name;
    const FileStoreResult then = store(first_then.db(), c.then);
    EXPECT_EQ(then.stored, c.stored_then) << c.name;
    EXPECT_EQ(then.duplicates, c.duplicates_then) << c.name;
    store(alone.db(), *c.kept);
    EXPECT_EQ(stored_rows(first_then.db()), stored_rows(alone.db())) << c.name;
    // The hand taken out leaves the digests and the players' totals with it.
    testing::expect_derived_totals_match(first_then.db());
  }
  // The hand read whole shows the cards the cut one lacked.
  OtherDatabase db;
  store(db.db(), cut);
  store(db.db(), whole);
  auto text = sqlite::query_value<std::string>(db.db(), "SELECT raw_text FROM hands WHERE id = 2");
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->ends_with("Seat 3: Newt (big blind) mucked [7c 2d]")) << *text;
}

// Every real file with hands of its heroes, its last hand cut in the middle of its last line
// (as a reader meets a file being written), then read whole: the same rows as the whole files
// stored alone.
TEST_F(CutHandStoreTest, RealFilesCutInTheirLastLineEndAsTheWholeFiles) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  struct File {
    std::string text;
    SiteId site;
    std::vector<std::string> heroes;
  };
  std::vector<File> files;
  for (const auto& [folder, site] :
       {std::pair{"pokerstars", SiteId::pokerstars}, std::pair{"winamax", SiteId::winamax},
        std::pair{"ggpoker", SiteId::ggpoker}}) {
    for (const auto& path : testing::files_under(*corpus / folder)) {
      if (path.extension() == ".md") continue;
      File file{testing::read_file_bytes(path), site, {}};
      file.heroes = testing::heroes_of_file(site, file.text);
      if (!file.heroes.empty() || site == SiteId::ggpoker) files.push_back(std::move(file));
    }
  }
  OtherDatabase alone;
  std::vector<std::uint64_t> cut_stored;
  for (const File& file : files) {
    std::string_view text = file.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
      text.remove_suffix(1);
    const std::size_t line = text.rfind('\n');
    const std::size_t middle = line == std::string_view::npos ? 0 : (line + text.size()) / 2;
    const std::string cut(text.substr(0, middle));
    cut_stored.push_back(
        testing::store_file(db(), cut, file.site, file.heroes, zone_, FileSource::folder()).stored);
  }
  std::uint64_t replaced = 0;  // hands stored cut, then again whole
  for (std::size_t i = 0; i < files.size(); ++i) {
    const File& file = files[i];
    const FileStoreResult whole =
        testing::store_file(db(), file.text, file.site, file.heroes, zone_, FileSource::folder());
    const FileStoreResult fresh = testing::store_file(alone.db(), file.text, file.site, file.heroes,
                                                      zone_, FileSource::folder());
    EXPECT_EQ(cut_stored[i] + whole.stored - (cut_stored[i] == fresh.stored ? whole.stored : 0),
              fresh.stored);
    if (cut_stored[i] == fresh.stored) replaced += whole.stored;
  }
  EXPECT_EQ(stored_rows(db()), stored_rows(alone.db()));
  testing::expect_derived_totals_match(db());
  EXPECT_GT(replaced, 0u);
  std::printf("%zu real files cut in their last line: %llu hands stored cut and again whole\n",
              files.size(), static_cast<unsigned long long>(replaced));
}

}  // namespace
}  // namespace tarvo
