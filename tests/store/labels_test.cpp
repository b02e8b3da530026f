// The label palette and the players' labels: colour and name rules, the limit of twelve,
// positions and gaps, clearing a player's label, deleting a colour with its uses, the map of
// labelled players and the JSON the pages read.

#include "db/labels.h"

#include <gtest/gtest.h>

#include "json/json.h"
#include "stored_hands_fixture.h"

namespace tarvo {
namespace {

// Runs the label functions against the fixture's database, which starts each test with seven
// seeded colours, and looks at the result through both the returned values and the tables. The
// helper for adding passes no id, which asks for a new label, while passing an id changes an
// existing one. Row counts are read by plain SQL, so a refused call can be shown to have written
// nothing. Players' labels point at a colour by its id, so removing a colour touches two tables.
class LabelsTest : public testing::StoredHandsTest {
 protected:
  LabelColor add(std::string_view color, std::string_view name = "") {
    auto label = write_label_color(db(), std::nullopt, name, color);
    EXPECT_TRUE(label) << (label ? "" : label.error().text());
    // ASSERT macros cannot be used in a function that returns a value, so a failed write is
    // recorded above and the test goes on with an empty label.
    return label.value_or(LabelColor{});
  }
  std::int64_t labels() const { return count("SELECT count(*) FROM label_colors"); }
};

TEST_F(LabelsTest, SeededPaletteListsInPositionOrder) {
  auto list = list_label_colors(db());
  ASSERT_TRUE(list) << list.error().message;
  ASSERT_EQ(list->colors.size(), 7u);
  // A seeded label has no name of its own, only a preset, here "red"; the last 1 is its position.
  EXPECT_EQ(list->colors[0], (LabelColor{1, std::nullopt, "red", "#e5484d", 1}));
  EXPECT_EQ(list->colors[6].preset, "gray");
  EXPECT_TRUE(list->players.empty());
}

TEST_F(LabelsTest, ColoursAreTrimmedLowerCasedAndChecked) {
  EXPECT_EQ(add("  #A1B2C3\t").color, "#a1b2c3");
  // Each text breaks the form differently: "a1b2c3d" has the right length but no "#", "#a1b2cg"
  // has a digit beyond f, and the last one is seven characters but eight bytes.
  for (std::string_view bad : {"#abc", "a1b2c3d", "#a1b2cg", "#a1b2c3d", "", "#a1b2c\xC3\xA9"}) {
    auto refused = write_label_color(db(), std::nullopt, "x", bad);
    ASSERT_FALSE(refused) << bad;
    EXPECT_EQ(refused.error().text(), "the color is not #rrggbb") << bad;
    // Checked before anything is written, also for a rename.
    auto rename = write_label_color(db(), 1, "x", bad);
    ASSERT_FALSE(rename);
    EXPECT_EQ(rename.error().kind, LabelError::Kind::badColor);
  }
  // Seven seeded labels and the one added at the top; none of the refused colours left a row.
  EXPECT_EQ(labels(), 8);
  EXPECT_EQ(text("SELECT coalesce(name, 'none') FROM label_colors WHERE id = 1"), "none");
}

TEST_F(LabelsTest, NamesAreTrimmedCutByCharactersAndEmptyIsNone) {
  // 30 characters, two of them two bytes long.
  const std::string long_name = "\xC3\xA9\xC3\xA9" + std::string(28, 'n');
  // The cut is at 24 characters: two of two bytes and 22 of one byte make 26 bytes. A cut at 24
  // bytes would keep only 20 of the n's.
  EXPECT_EQ(add("#000000", long_name).name, "\xC3\xA9\xC3\xA9" + std::string(22, 'n'));
  EXPECT_EQ(add("#000000", "  Fish  ").name, "Fish");

  auto renamed = write_label_color(db(), 1, "Nit", "#ff0000");
  ASSERT_TRUE(renamed);
  // Name and colour change, while id, preset and position stay.
  EXPECT_EQ(*renamed, (LabelColor{1, "Nit", "red", "#ff0000", 1}));
  // A name of spaces gives the seeded label its preset's name back.
  auto cleared = write_label_color(db(), 1, "   ", "#ff0000");
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->name, std::nullopt);
  EXPECT_EQ(cleared->preset, "red");
}

TEST_F(LabelsTest, RenamingAnUnknownLabelIsRefused) {
  auto refused = write_label_color(db(), 99, "x", "#000000");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "there is no such label");
}

TEST_F(LabelsTest, TwelveLabelsAtMost) {
  // Seven seeded and five new labels make twelve. The same colour five times is accepted, so
  // colours need not differ.
  for (int i = 0; i < 5; ++i) add("#010203");
  ASSERT_EQ(labels(), 12);
  auto refused = write_label_color(db(), std::nullopt, "x", "#000000");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "there are 12 labels already");
  EXPECT_EQ(labels(), 12);
  EXPECT_TRUE(write_label_color(db(), 3, "Shark", "#00ff00"));  // renaming is not counted
  ASSERT_TRUE(remove_label_color(db(), 3));
  // The removal made room for one more, but the highest position is still 12, so the new one is
  // 13: positions may pass the limit on the count.
  EXPECT_EQ(add("#000000").position, 13u);
}

TEST_F(LabelsTest, PositionsFollowTheHighestAndKeepTheirGaps) {
  exec("DELETE FROM label_colors");
  EXPECT_EQ(add("#000001").position, 1u);
  EXPECT_EQ(add("#000002").position, 2u);
  const LabelColor third = add("#000003");
  EXPECT_EQ(third.position, 3u);
  ASSERT_TRUE(remove_label_color(db(), third.id));
  EXPECT_EQ(add("#000004").position, 3u);  // the highest position freed is taken again
  const std::int64_t middle = count("SELECT id FROM label_colors WHERE position = 2");
  ASSERT_TRUE(remove_label_color(db(), middle));
  // Positions 1 and 3 are left, so the next is 3 + 1, not the free 2.
  EXPECT_EQ(add("#000005").position, 4u);  // a gap in the middle stays

  // With equal positions the list falls back to ascending ids.
  exec("UPDATE label_colors SET position = 9");
  auto list = list_label_colors(db());
  ASSERT_TRUE(list);
  ASSERT_EQ(list->colors.size(), 3u);
  EXPECT_LT(list->colors[0].id, list->colors[1].id);
  EXPECT_LT(list->colors[1].id, list->colors[2].id);
}

TEST_F(LabelsTest, PlayersCarryOneLabelKeyedBySiteAndName) {
  EXPECT_EQ(write_player_label(db(), SiteId::winamax, "player7", 2), true);
  EXPECT_EQ(write_player_label(db(), SiteId::pokerstars, "player7", 3), true);
  EXPECT_EQ(write_player_label(db(), SiteId::pokerstars, "player7", 4), true);  // replaced
  // There is no label 99: the answer is false and no row is written, as the map below shows.
  EXPECT_EQ(write_player_label(db(), SiteId::pokerstars, "Other", 99), false);
  // Clearing a player who has no label still answers true.
  EXPECT_EQ(write_player_label(db(), SiteId::pokerstars, "Nobody", std::nullopt), true);
  // Neither "Winamax" with a capital nor "party" is the text of a known site, so both rows must be
  // missing from the map.
  exec("INSERT INTO player_labels VALUES ('Winamax', 'p', 1, 'x'), ('party', 'p', 1, 'x')");

  auto list = list_label_colors(db());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->players, (PlayerLabelMap{{"winamax/player7", 2}, {"pokerstars/player7", 4}}));
  EXPECT_EQ(count("SELECT updated_at GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T"
                  "[0-9][0-9]:[0-9][0-9]:[0-9][0-9]Z' FROM player_labels WHERE site = 'winamax'"),
            1);

  // Clearing deletes the row; it does not keep one without a label.
  EXPECT_EQ(write_player_label(db(), SiteId::pokerstars, "player7", std::nullopt), true);
  EXPECT_EQ(count("SELECT count(*) FROM player_labels WHERE site = 'pokerstars'"), 0);
}

TEST_F(LabelsTest, DeletingAColourTakesItsPlayersAlong) {
  ASSERT_TRUE(write_player_label(db(), SiteId::pokerstars, "A", 2));
  ASSERT_TRUE(write_player_label(db(), SiteId::winamax, "B", 2));
  ASSERT_TRUE(write_player_label(db(), SiteId::winamax, "C", 5));
  ASSERT_TRUE(remove_label_color(db(), 2));
  // Label 2 was used on two sites and both rows go; only C with label 5 remains.
  EXPECT_EQ(count("SELECT count(*) FROM player_labels"), 1);
  EXPECT_EQ(labels(), 6);
  EXPECT_TRUE(remove_label_color(db(), 77));  // unknown: an empty change
  EXPECT_EQ(labels(), 6);
}

TEST_F(LabelsTest, AFailedDeleteLeavesBothTables) {
  ASSERT_TRUE(write_player_label(db(), SiteId::pokerstars, "A", 2));
  // SQLite's ABORT undoes the failing statement but leaves an open transaction open, so the checks
  // below show that the removal as a whole was rolled back and the connection is free again.
  exec(
      "CREATE TRIGGER no_delete BEFORE DELETE ON label_colors BEGIN SELECT RAISE(ABORT, 'kept'); "
      "END");
  auto removed = remove_label_color(db(), 2);
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error().message, "kept");
  EXPECT_EQ(count("SELECT count(*) FROM player_labels"), 1);
  EXPECT_FALSE(db().in_transaction());
}

TEST_F(LabelsTest, ListJson) {
  exec("DELETE FROM label_colors WHERE id > 2");
  ASSERT_TRUE(write_label_color(db(), 2, "Fish", "#00aa00"));
  ASSERT_TRUE(write_player_label(db(), SiteId::ggpoker, "Seat \"3\"", 1));
  auto list = list_label_colors(db());
  ASSERT_TRUE(list);
  // A missing name is written as null, not left out, and quotes in a player's name are escaped
  // inside the key.
  EXPECT_EQ(json::to_compact(*list),
            "{\"colors\":[{\"id\":1,\"name\":null,\"preset\":\"red\",\"color\":\"#e5484d\","
            "\"position\":1},{\"id\":2,\"name\":\"Fish\",\"preset\":\"orange\",\"color\":"
            "\"#00aa00\",\"position\":2}],\"players\":{\"ggpoker/Seat \\\"3\\\"\":1}}");
}

}  // namespace
}  // namespace tarvo
