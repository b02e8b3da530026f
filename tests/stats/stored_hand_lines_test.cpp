// The lines of a stored hand and the players they show mucking; the players' label map.

#include "stats/stored_hand_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/player_label_map.h"

namespace tarvo {
namespace {

TEST(StoredHandLinesTest, LinesAreSplitAtLineFeedsAndTrimmed) {
  EXPECT_EQ(stored_hand_text_lines("A: mucks hand\r\nB: shows [Ah Kd]\r\n"),
            (std::vector<std::string_view>{"A: mucks hand", "B: shows [Ah Kd]", ""}));
  EXPECT_EQ(stored_hand_text_lines(""), std::vector<std::string_view>{""});
  EXPECT_EQ(stored_hand_text_lines("  a \n\n\tb\xC2\xA0"),
            (std::vector<std::string_view>{"a", "", "b"}));
}

TEST(StoredHandLinesTest, PlayersShownMuckingKeepTheListOrder) {
  // A trailing blank on the action line is trimmed away before the test.
  const auto lines =
      stored_hand_text_lines("A: mucks hand \r\nB: shows [Ah Kd]\r\nSeat 4: C mucked [2c 3c]\n");
  const std::vector<std::string> names = {"C", "B", "A"};
  EXPECT_EQ(players_shown_mucking(lines, names), (std::vector<std::string>{"C", "A"}));

  ParsedHand hand;
  hand.shown = {PlayerCards{"B", {}}, PlayerCards{"A", {}}};
  EXPECT_EQ(stored_hand_lines("A: mucks hand\r\nB: shows [Ah Kd]\r\n", hand),
            std::vector<std::string>{"A"});
}

TEST(PlayerLabelMapTest, KeysAreSiteAndPlayer) {
  const std::vector<PlayerLabelRow> rows = {
      {"pokerstars", "Name", 1}, {"winamax", "Name", 2},   {"Winamax", "Other", 3},
      {"party", "Other", 4},     {"ggpoker", "Hero/1", 5}, {"pokerstars", "Name", 6},
  };
  const PlayerLabelMap labels = player_label_map(rows);
  EXPECT_EQ(labels,
            (PlayerLabelMap{{"pokerstars/Name", 6}, {"winamax/Name", 2}, {"ggpoker/Hero/1", 5}}));
  EXPECT_TRUE(player_label_map({}).empty());
}

}  // namespace
}  // namespace tarvo
