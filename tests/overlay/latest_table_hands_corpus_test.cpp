// The newest hands of real hand-history files (the corpus, when this machine has it): each
// recent file of a real cash or tournament folder gives its last hand's table, with the hero
// and the players still in.

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "overlay/latest_table_hands.h"
#include "support/corpus.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

TEST(LatestTableHandsCorpus, RealFilesGiveTheirLastHandsTables) {
  const auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no hand-history corpus on this machine";
  std::size_t checked = 0;
  for (const auto& [site, folder] : {std::pair{SiteId::pokerstars, "pokerstars/cash"},
                                     std::pair{SiteId::pokerstars, "pokerstars/tournament"},
                                     std::pair{SiteId::winamax, "winamax/cash"}}) {
    if (!fs::is_directory(*corpus / folder)) continue;
    std::size_t taken = 0;
    for (const fs::path& source : testing::files_under(*corpus / folder)) {
      if (taken == 8) break;
      const std::string text = testing::read_file_bytes(source);
      const auto last = last_hand_of_file(text);
      if (!last || !last->has_value() || !(*last)->hero || (*last)->format != TableFormat::regular)
        continue;
      const ParsedHand& hand = **last;
      ++taken;
      // A copy in a folder of its own, written now: a file being played.
      testing::TempFolder played;
      testing::write_file(played / "Hero" / "table.txt", text);
      HandCache cache;
      const std::vector<FolderEntry> folders = {{site, played.path()}};
      const UserNames names{{hand.hero->player}, {}};
      auto tables =
          latest_table_hands(cache, folders, names, false, std::chrono::system_clock::now());
      ASSERT_TRUE(tables.has_value()) << source;
      ASSERT_EQ(tables->size(), 1u) << source;
      const HistoryTable& table = tables->front();
      EXPECT_EQ(table.name, hand.table) << source;
      EXPECT_EQ(table.hand_id, hand.id) << source;
      EXPECT_EQ(table.in_tournament, hand.tournament.has_value()) << source;
      EXPECT_EQ(table.table_size, hand.max_seats) << source;
      EXPECT_GE(table.players.size(), table.hero_out ? 1u : 2u) << source;
      const bool hero_listed =
          std::any_of(table.players.begin(), table.players.end(), [&](const TablePlayer& p) {
            return p.player == hand.hero->player && p.seat == table.hero_seat;
          });
      EXPECT_TRUE(hero_listed) << source;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace tarvo
