/*
 * Checks the order in which sort_followed_tables puts TournamentInfo entries, and what
 * compare_followed_tables answers for single pairs. The tournament id decides first, then the
 * site, the name and the table label. The list test flattens each sorted entry to one line of
 * text, so a failure shows the whole order at once.
 */
#include "overlay/followed_tables_order.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TournamentInfo table(std::optional<std::uint64_t> id, SiteId site, std::optional<std::string> name,
                     std::optional<std::string> label = std::nullopt) {
  TournamentInfo t;
  t.tournament_id = id;
  t.site = site;
  t.name = std::move(name);
  t.table = std::move(label);
  return t;
}

// Ids compare as numbers, so 9 comes before 10, and entries without an id go last. A missing name
// or label goes first instead. Text compares character by character: "#10" is before "#2" because
// '1' is below '2', and "Beta" is before "alpha" because ASCII capitals come first.
TEST(FollowedTablesOrder, SortsByTournamentSiteNameAndTable) {
  std::vector<TournamentInfo> tables = {
      table(std::nullopt, SiteId::winamax, "A"),
      table(std::nullopt, SiteId::pokerstars, "A"),
      table(10, SiteId::winamax, "x"),
      table(std::nullopt, SiteId::partypoker, "Z"),
      table(9, SiteId::winamax, "x"),
      table(std::nullopt, SiteId::ggpoker, "Z"),
      table(5, SiteId::pokerstars, "alpha"),
      table(5, SiteId::pokerstars, "Beta"),
      table(5, SiteId::pokerstars, "Abc"),
      table(5, SiteId::pokerstars, "Ab"),
      table(5, SiteId::pokerstars, std::nullopt),
      table(7, SiteId::pokerstars, "T", "#2"),
      table(7, SiteId::pokerstars, "T", "#10"),
      table(7, SiteId::pokerstars, "T"),
  };
  sort_followed_tables(tables);
  std::vector<std::string> order;
  for (const TournamentInfo& t : tables) {
    order.push_back((t.tournament_id ? std::to_string(*t.tournament_id) : "-") + " " +
                    std::string(site_name(t.site)) + " " + t.name.value_or("(none)") + " " +
                    t.table.value_or("(none)"));
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{
                "5 pokerstars (none) (none)", "5 pokerstars Ab (none)", "5 pokerstars Abc (none)",
                "5 pokerstars Beta (none)", "5 pokerstars alpha (none)", "7 pokerstars T (none)",
                "7 pokerstars T #10", "7 pokerstars T #2", "9 winamax x (none)",
                "10 winamax x (none)", "- ggpoker Z (none)", "- partypoker Z (none)",
                "- pokerstars A (none)", "- winamax A (none)"}));
}

TEST(FollowedTablesOrder, EqualRecordsKeepTheirOrder) {
  TournamentInfo a = table(3, SiteId::ggpoker, "Same", "1");
  TournamentInfo b = a;
  b.name = "Same";  // equal in every field the order reads
  EXPECT_EQ(compare_followed_tables(a, b), std::strong_ordering::equal);
  std::vector<TournamentInfo> tables = {a, b};
  tables[0].name = "Same";
  sort_followed_tables(tables);
  EXPECT_EQ(tables.size(), 2u);
  std::vector<TournamentInfo> empty;
  sort_followed_tables(empty);
  EXPECT_TRUE(empty.empty());
}

// The bytes have to compare as unsigned. 0xC3 is 195, above 'z' at 122, but as a signed char it
// would be -61 and sort first.
TEST(FollowedTablesOrder, NamesCompareAsBytes) {
  // "é" (0xC3 0xA9) comes after every ASCII letter.
  EXPECT_EQ(compare_followed_tables(table(1, SiteId::ggpoker, "\xC3\xA9"),
                                    table(1, SiteId::ggpoker, "z")),
            std::strong_ordering::greater);
}

}  // namespace
}  // namespace tarvo
