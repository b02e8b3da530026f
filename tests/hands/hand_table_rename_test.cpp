/*
 * Checks that giving tables a number changes the stored hand and its text together. The new name
 * depends on the site and on whether the hand belongs to a tournament, and the text is changed
 * only where the site's own table marker stands before the quoted name.
 */
#include "hands/hand_table_rename.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

HandTextPair pair(SiteId site, std::string table, bool tournament, std::string text) {
  HandTextPair p;
  p.hand.site = site;
  p.hand.table = std::move(table);
  if (tournament) p.hand.tournament = Tournament{};
  p.text = std::move(text);
  return p;
}

// Cash tables get a space and the number added, even after an existing number: "Lyra 2" becomes
// "Lyra 2 5". Tournament tables replace what follows the last space (PokerStars) or the last '#'
// (Winamax), and gain that separator if they lack it. A tab does not count as a space.
TEST(HandTableRename, NamesByKindOfTable) {
  struct Case {
    SiteId site;
    std::string table;
    bool tournament;
    std::uint32_t number;
    std::string renamed;
  };
  const Case cases[] = {
      {SiteId::pokerstars, "Lyra", false, 7, "Lyra 7"},
      {SiteId::pokerstars, "Lyra 2", false, 5, "Lyra 2 5"},
      {SiteId::pokerstars, "12345678 14", true, 7, "12345678 7"},
      {SiteId::pokerstars, "12", true, 7, "12 7"},
      {SiteId::pokerstars, "12\t3 4", true, 0, "12\t3 0"},
      {SiteId::winamax, "Expresso(123)#4", true, 7, "Expresso(123)#7"},
      {SiteId::winamax, "Series #3 (456)#007", true, 7, "Series #3 (456)#7"},
      {SiteId::winamax, "Nice", true, 0, "Nice#0"},
      {SiteId::winamax, "Nice", false, 7, "Nice 7"},
      {SiteId::ggpoker, "RushAndCash1", false, 7, "RushAndCash1 7"},
  };
  for (const Case& c : cases) {
    auto out = rename_hand_tables({pair(c.site, c.table, c.tournament, "")}, c.number);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].hand.table, c.renamed) << c.table;
  }
}

// The marker is "Table '" for PokerStars and "Table: '" for Winamax, so the other site's form
// stays as it is.
TEST(HandTableRename, RewritesEveryTableMarkerOfTheText) {
  auto out =
      rename_hand_tables({pair(SiteId::pokerstars, "Lyra", false,
                               "x\nTable 'Lyra' 6-max\nTable 'Lyra' again, 'Lyra' not\n"),
                          pair(SiteId::winamax, "Nice", false, "Table: 'Nice' 5-max Table 'Nice'"),
                          pair(SiteId::partypoker, "Aqua", false, "<session><game/></session>")},
                         3);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].text, "x\nTable 'Lyra 3' 6-max\nTable 'Lyra 3' again, 'Lyra' not\n");
  EXPECT_EQ(out[1].text, "Table: 'Nice 3' 5-max Table 'Nice'");
  EXPECT_EQ(out[2].text, "<session><game/></session>");
  EXPECT_EQ(out[2].hand.table, "Aqua 3");
  EXPECT_TRUE(rename_hand_tables({}, 1).empty());
}

}  // namespace
}  // namespace tarvo
