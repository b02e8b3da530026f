// Removal as the inverse of storing, over the real hand histories: every file of one half is
// stored on top of the other half as one import and removed again, and every counter table
// must come back row for row, also when the computer's zone changed in between (GGPoker
// times are on the computer's clock). Files with a hand whose stored text no longer parses
// stay in the kept half: such a hand keeps its counters by design.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/hand_removal.h"
#include "derived_rows.h"
#include "hands/hand_dispatch.h"
#include "store_fixture.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

struct CorpusFile {
  std::string text;
  SiteId site;
  std::vector<std::string> heroes;
  bool removable = true;  // every hand read again from its stored text
};

std::vector<CorpusFile> corpus_files(const std::filesystem::path& corpus) {
  const std::pair<std::string_view, SiteId> folders[] = {{"pokerstars", SiteId::pokerstars},
                                                         {"winamax", SiteId::winamax},
                                                         {"ipoker", SiteId::partypoker},
                                                         {"ggpoker", SiteId::ggpoker}};
  std::vector<CorpusFile> files;
  for (const auto& [folder, site] : folders) {
    for (const auto& path : testing::files_under(corpus / folder)) {
      if (path.extension() == ".md") continue;
      CorpusFile file{testing::read_file_bytes(path), site, {}, true};
      std::set<std::string> heroes;
      for (const HandTextResult& pair : parse_hand_results_of_site(site, file.text)) {
        if (!pair.result.has_value()) continue;
        if (const auto& hero = pair.result.value().hero) heroes.insert(hero->player);
        if (!parse_stored_hand(pair.text).has_value()) file.removable = false;
      }
      file.heroes.assign(heroes.begin(), heroes.end());
      files.push_back(std::move(file));
    }
  }
  return files;
}

class RemovalCorpusTest : public testing::StoreTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::map<std::string, std::vector<std::string>> counter_tables() const {
    std::map<std::string, std::vector<std::string>> tables;
    for (std::string_view table : testing::COUNTER_TABLES) {
      tables[std::string(table)] = testing::table_rows(db(), table);
    }
    return tables;
  }
};

TEST_P(RemovalCorpusTest, StoringThenRemovingGivesBackEveryCounterRow) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  const bool zone_changes = GetParam();
  const std::vector<CorpusFile> files = corpus_files(*corpus);

  std::optional<testing::ComputerZoneScope> computer;
  computer.emplace("Europe/Paris");
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i % 2 == 1 && files[i].removable) continue;
    testing::store_file(db(), files[i].text, files[i].site, files[i].heroes, zone_,
                        FileSource::folder());
  }
  const auto kept = counter_tables();
  ASSERT_GT(kept.at("hero_counters_by_quarter").size(), 100u);

  ASSERT_TRUE(db().execute(
      "INSERT INTO imports (id, imported_at, files, hands) VALUES (1, 'now', '[]', 0)"));
  std::uint64_t stored = 0;
  for (std::size_t i = 1; i < files.size(); i += 2) {
    if (!files[i].removable) continue;
    stored += testing::store_file(db(), files[i].text, files[i].site, files[i].heroes, zone_,
                                  FileSource::imported(1))
                  .stored;
  }
  ASSERT_GT(stored, 1000u);
  ASSERT_NE(counter_tables(), kept);

  if (zone_changes) computer.emplace("Asia/Tokyo");
  auto removed = remove_import_hands(db(), 1, zone_);
  ASSERT_TRUE(removed) << removed.error().message;
  EXPECT_EQ(*removed, stored);
  const auto after = counter_tables();
  for (const auto& [table, rows] : kept) {
    const std::vector<std::string>& now = after.at(table);
    EXPECT_EQ(now.size(), rows.size()) << table;
    std::vector<std::string> extra, missing;
    std::set_difference(now.begin(), now.end(), rows.begin(), rows.end(),
                        std::back_inserter(extra));
    std::set_difference(rows.begin(), rows.end(), now.begin(), now.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(extra.empty()) << table << ": " << extra.size() << " rows not there before, first "
                               << (extra.empty() ? "" : extra.front());
    EXPECT_TRUE(missing.empty()) << table << ": " << missing.size() << " rows gone, first "
                                 << (missing.empty() ? "" : missing.front());
  }
}

INSTANTIATE_TEST_SUITE_P(ComputerZone, RemovalCorpusTest, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "ChangedBetween" : "Unchanged";
                         });

}  // namespace
}  // namespace tarvo
