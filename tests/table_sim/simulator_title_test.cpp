#include "table_sim/simulator_title.h"

#include <gtest/gtest.h>

#include "table_sim/sample_hands.h"

namespace tarvo::table_sim {
namespace {

ParsedHand hand(SiteId site, std::string table, bool tournament, Amount sb, Amount bb,
                bool zoom = false, std::optional<std::string> hero = "Tarvo Hero") {
  ParsedHand h;
  h.site = site;
  h.table = std::move(table);
  if (tournament) {
    h.tournament = Tournament{};
    h.tournament->id = 123;
  }
  h.small_blind = sb;
  h.big_blind = bb;
  h.max_seats = 6;
  if (zoom) h.format = TableFormat::fastFold;
  if (hero) h.hero = PlayerCards{*hero, {}};
  return h;
}

TEST(SimulatorTitle, TheTitleHasTheSiteClientsForm) {
  const struct {
    ParsedHand hand;
    std::string title;
  } cases[] = {
      {hand(SiteId::winamax, "Daily(123)#004", true, 10, 20), "Winamax Daily(123)(#004)"},
      {hand(SiteId::winamax, "Series #3 (456)#007", true, 10, 20), "Winamax Series #3 (456)(#007)"},
      // A tournament table without "#", and a cash table with one, take the cash form.
      {hand(SiteId::winamax, "Daily(123)", true, 10, 20),
       "Daily(123) - €0.10-0.20 - No Limit Holdem"},
      {hand(SiteId::winamax, "Kyoto", false, 5, 10), "Kyoto - €0.05-0.10 - No Limit Holdem"},
      {hand(SiteId::winamax, "Lyon #2", false, 150, 1200),
       "Lyon #2 - €1.50-12.00 - No Limit Holdem"},
      {hand(SiteId::pokerstars, "3456789 12", true, 50, 100),
       "Tournament 3456789 Table 12 - No Limit Hold'em - Blinds 50/100 - Logged In as Tarvo Hero"},
      {hand(SiteId::pokerstars, "3456789 12", true, 50, 100, true, std::nullopt),
       "Tournament 3456789 Table 12 - Zoom No Limit Hold'em - Blinds 50/100 - Logged In as Hero"},
      {hand(SiteId::pokerstars, "Tarvo Dojo", false, 100, 200),
       "Tarvo Dojo - No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero"},
      {hand(SiteId::pokerstars, "Altair", false, 100, 200, true),
       "Altair - Zoom No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero"},
      {hand(SiteId::pokerstars, "12345", true, 100, 200),
       "12345 - No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero"},
  };
  for (const auto& c : cases) EXPECT_EQ(simulator_window_title(c.hand), c.title);
}

TEST(SimulatorTitle, TheSamplesGiveTheirTitlesAndPageQueries) {
  const struct {
    SiteId site;
    std::string title;
    std::string query;
  } cases[] = {
      {SiteId::pokerstars,
       "Tarvo Dojo - No Limit Hold'em 100/200 Play Money - Logged In as Tarvo Hero", "?seats=6"},
      {SiteId::winamax, "Kyoto - €0.05-0.10 - No Limit Holdem", "?seats=6&site=winamax"},
  };
  for (const auto& c : cases) {
    const auto hands = read_sample_hands(pick_sample_hands(c.site));
    ASSERT_TRUE(hands);
    EXPECT_EQ(simulator_window_title(hands->front().hand), c.title);
    EXPECT_EQ(simulator_page_query(hands->front().hand), c.query);
  }
}

}  // namespace
}  // namespace tarvo::table_sim
