// Small reads of the hand store: hand counts, players' summed counters with their filters,
// the heroes of the files read, the imports list and the data version.

#include "db/hand_store_reads.h"

#include <gtest/gtest.h>

#include "db/hero_names.h"
#include "db/import_records.h"
#include "db/player_counters.h"
#include "json/json.h"
#include "stored_hands_fixture.h"

namespace tarvo {
namespace {

using testing::quiet_hand;
using testing::tournament_hand;

class HandStoreReadsTest : public testing::StoredHandsTest {
 protected:
  // Writes the row directly with heroes as raw text, which lets a test put in a list that is not
  // JSON. The values are pasted into the SQL, so they must not contain a single quote.
  void file_read(std::string_view path, std::string_view heroes) {
    exec("INSERT INTO files_read (path, size, mtime, heroes) VALUES ('" + std::string(path) +
         "', 1, 'm', '" + std::string(heroes) + "')");
  }
};

TEST_F(HandStoreReadsTest, AnEmptyDatabase) {
  EXPECT_EQ(count_hands(db()).value(), 0u);
  // A site without hands is listed with a zero instead of being left out, and GGPoker has no
  // entry.
  EXPECT_EQ(count_site_hands(db()).value(),
            (std::vector<SiteHands>{
                {SiteId::pokerstars, 0}, {SiteId::winamax, 0}, {SiteId::partypoker, 0}}));
  EXPECT_EQ(read_data_version(db()).value(), "db:0");
  EXPECT_TRUE(heroes_in_files(db(), std::nullopt).value().empty());
  EXPECT_TRUE(list_imports_rows(db()).value().empty());
  EXPECT_TRUE(hero_names(db()).value().empty());
}

TEST_F(HandStoreReadsTest, CountsPerSiteLeaveGgpokerOut) {
  store({quiet_hand(1), quiet_hand(2), quiet_hand(3)});
  // Hand 3 keeps its site, so there is one hand for each of three sites.
  exec(
      "UPDATE hands SET site = 'ggpoker' WHERE id = 1; UPDATE hands SET site = 'winamax' WHERE id "
      "= 2");
  // The overall count includes the GGPoker hand, so it is 3 while the counts per site add up to 2.
  EXPECT_EQ(count_hands(db()).value(), 3u);
  EXPECT_EQ(count_site_hands(db()).value(),
            (std::vector<SiteHands>{
                {SiteId::pokerstars, 1}, {SiteId::winamax, 1}, {SiteId::partypoker, 0}}));
  EXPECT_EQ(json::to_compact(SiteHands{SiteId::winamax, 1}), "{\"site\":\"winamax\",\"hands\":1}");
  EXPECT_EQ(read_data_version(db()).value(), "db:" + std::to_string(version()));
  // Rules out that the comparison above passed merely because both sides were still at zero.
  EXPECT_NE(version(), 0);
}

TEST_F(HandStoreReadsTest, PlayerCountersWithTheirFilters) {
  store({quiet_hand(1), quiet_hand(2), tournament_hand(3, 77, "2024/03/07 21:15:30", "Pike")});
  // Moth played cash and the tournament, Newt only cash, Pike only the tournament.
  const std::vector<std::string> players = {"Moth", "Newt", "Pike", "Nobody"};
  auto all = read_player_counters(db(), players, {});
  ASSERT_TRUE(all) << all.error().message;
  // A name without counters is missing from the map, so "Nobody" gets no entry with zeros.
  EXPECT_EQ(all->size(), 3u);
  // Rows of different formats are summed: 2 cash hands and 1 tournament hand.
  EXPECT_EQ(all->at("Moth").hands, 3u);

  // The filter's fields are format, seats and site in that order; an empty one does not restrict.
  auto tournaments =
      read_player_counters(db(), players, {GameFormat::tournament, std::nullopt, std::nullopt});
  ASSERT_TRUE(tournaments);
  EXPECT_EQ(tournaments->size(), 2u);
  EXPECT_FALSE(tournaments->contains("Newt"));
  EXPECT_EQ(tournaments->at("Moth").hands, 1u);
  EXPECT_EQ(tournaments->at("Moth").pfr, (CountTotal{1, 1}));

  // The tournament table has 9 seats, which leaves Moth and Pike. The two cash hands were played
  // at 6.
  EXPECT_EQ(read_player_counters(db(), players, {std::nullopt, 9, std::nullopt}).value().size(),
            2u);
  EXPECT_EQ(
      read_player_counters(db(), players, {std::nullopt, 6, std::nullopt}).value().at("Moth").hands,
      2u);
  // A filter that matches nothing gives an empty map, not an error.
  EXPECT_TRUE(read_player_counters(db(), players, {std::nullopt, std::nullopt, SiteId::winamax})
                  .value()
                  .empty());
}

TEST_F(HandStoreReadsTest, HeroesOfFilesMostFilesFirst) {
  file_read("/hh/a/one.txt", "[\"A\",\"B\"]");
  file_read("/hh/a/two.txt", "[\"B\"]");
  file_read("/hh/b/three.txt", "[\"C\",\"B\"]");
  file_read("/hh/ab/four.txt", "[\"D\",\"D\"]");
  // B appears three times. D appears twice in a single file and both count, which puts it ahead of
  // A and C with one each.
  EXPECT_EQ(heroes_in_files(db(), std::nullopt).value(),
            (std::vector<std::string>{"B", "D", "A", "C"}));
  // The folder is matched by whole path parts, so "/hh/ab" is not inside "/hh/a" although the text
  // begins the same.
  EXPECT_EQ(heroes_in_files(db(), std::filesystem::path("/hh/a")).value(),
            (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(heroes_in_files(db(), std::filesystem::path("/hh/a/")).value(),
            (std::vector<std::string>{"B", "A"}));
  EXPECT_TRUE(heroes_in_files(db(), std::filesystem::path("/elsewhere")).value().empty());

  // A malformed list fails the call, but only when its row is kept.
  file_read("/hh/c/bad.txt", "not json");
  // The bad list lies in "/hh/c", so it breaks the unfiltered read but not the one limited to
  // "/hh/a".
  EXPECT_FALSE(heroes_in_files(db(), std::nullopt));
  EXPECT_TRUE(heroes_in_files(db(), std::filesystem::path("/hh/a")));
}

TEST_F(HandStoreReadsTest, ImportsNewestFirstWithTheirHandsStillStored) {
  exec(
      "INSERT INTO imports (id, imported_at, files, hands) VALUES "
      "(1, '2025-01-31 18:05:09', '[\"/a.txt\"]', 2), (2, '2025-02-01 08:00:00', '[]', 0)");
  store({quiet_hand(1), quiet_hand(2)});
  // Ties both hands to import 1 after the fact, so that import 2 has none.
  exec("UPDATE hands SET import_id = 1, source = 'imported'");
  auto imports = list_imports_rows(db());
  ASSERT_TRUE(imports) << imports.error().message;
  ASSERT_EQ(imports->size(), 2u);
  EXPECT_EQ((*imports)[0], (ImportRecord{2, "2025-02-01 08:00:00", {}, 0}));
  EXPECT_EQ((*imports)[1], (ImportRecord{1, "2025-01-31 18:05:09", {"/a.txt"}, 2}));
  EXPECT_EQ(json::to_compact((*imports)[1]),
            "{\"id\":1,\"importedAt\":\"2025-01-31 18:05:09\",\"files\":[\"/a.txt\"],\"hands\":2}");

  exec("DELETE FROM hands");
  // The count comes from the hands still stored: the import's own column says 2, but with the
  // hands deleted the result is 0.
  EXPECT_EQ(list_imports_rows(db()).value()[1].hands, 0u);
  // One unreadable list of files fails the whole call instead of dropping that import.
  exec("UPDATE imports SET files = '{' WHERE id = 2");
  EXPECT_FALSE(list_imports_rows(db()));
}

TEST_F(HandStoreReadsTest, HeroNamesOnceEachGgpokerLeftOut) {
  store({quiet_hand(1), quiet_hand(2)});
  exec(
      "UPDATE hands SET site = 'winamax' WHERE id = 2;"
      "INSERT INTO tournament_summaries (site, tournament_id, hero, game, buy_in) VALUES "
      "('pokerstars', 5, 'Kite', 'g', 'b'), ('ggpoker', 6, 'Hero', 'g', 'b')");
  // Lark is the hero on two sites but is listed once, Kite is known from a summary alone, and the
  // GGPoker summary adds no name.
  EXPECT_EQ(hero_names(db()).value(), (std::vector<std::string>{"Kite", "Lark"}));
}

}  // namespace
}  // namespace tarvo
