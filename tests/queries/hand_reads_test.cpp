// The hand matrix and one hand's exchange rate on a real database.

#include <algorithm>

#include <gtest/gtest.h>

#include "db/queries/hand_matrix.h"
#include "db/queries/shown_rate.h"
#include "json/json.h"
#include "store/stored_hands_fixture.h"

namespace tarvo {
namespace {

// Tests two reads on a real database. The matrix tests fill hero_holdings directly and check how
// read_hand_matrix adds its rows per starting hand for a kind of game, a position key and a list
// of sites. The rate tests store hands and check that read_shown_rate gives the factor from a
// hand's own currency to the display currency on the hand's day, or nothing when there is no
// single answer.
class HandMatrixTest : public testing::StoreTest {
 protected:
  HandMatrixTest() {
    // site, format, position, hand, dealt, net_bb, won
    const auto status = db().execute_batch(
        "INSERT INTO hero_holdings VALUES"
        " ('pokerstars', 'cash', 'utg', 'AA', 2, 3.5, 2),"
        " ('pokerstars', 'cash', 'utg1', 'AA', 1, -1.0, 0),"
        " ('pokerstars', 'cash', 'utg2', 'AA', 1, 2.0, 1),"
        " ('pokerstars', 'cash', 'hj', 'AA', 5, 1.0, 2),"
        " ('winamax', 'tournament', 'bb', 'AA', 1, 4.0, 1),"
        " ('winamax', 'cash', 'bb', '72o', 3, -6.0, -2),"
        " ('ggpoker', 'cash', 'btn', 'KQs', 0, 0.0, 0)");
    EXPECT_TRUE(status) << status.error().message;
  }
  std::vector<MatrixCell> matrix(GameFilter game, std::string_view position,
                                 std::vector<SiteId> sites = {}) {
    auto cells = read_hand_matrix(db(), game, position, sites);
    EXPECT_TRUE(cells) << cells.error().message;
    auto out = cells.value_or(std::vector<MatrixCell>{});
    // Sorting by hand keeps the comparisons independent of the order in which the cells are read.
    std::sort(out.begin(), out.end(),
              [](const MatrixCell& a, const MatrixCell& b) { return a.hand < b.hand; });
    return out;
  }
};

TEST_F(HandMatrixTest, SumsTheChosenPositionsGamesAndSites) {
  using Cells = std::vector<MatrixCell>;
  // AA adds up to 2+1+1+5+1 = 10 dealt, 3.5-1+2+1+4 = 9.5 net and 2+0+1+2+1 = 6 won. The -2 won of
  // 72o comes out as 0, and KQs, dealt 0 times, gives no cell.
  EXPECT_EQ(matrix(GameFilter::all, "all"), (Cells{{"72o", 3, -6.0, 0}, {"AA", 10, 9.5, 6}}));
  EXPECT_EQ(matrix(GameFilter::all, "ep"), (Cells{{"AA", 4, 4.5, 3}}));
  EXPECT_EQ(matrix(GameFilter::cash, "mp"), (Cells{{"AA", 5, 1.0, 2}}));
  EXPECT_EQ(matrix(GameFilter::tournament, "bb"), (Cells{{"AA", 1, 4.0, 1}}));
  EXPECT_EQ(matrix(GameFilter::all, "bb", {SiteId::winamax}),
            (Cells{{"72o", 3, -6.0, 0}, {"AA", 1, 4.0, 1}}));
  EXPECT_EQ(matrix(GameFilter::all, "btn"), Cells{});
  EXPECT_EQ(matrix(GameFilter::all, "cutoff"), Cells{});
  // Rows for utg exist, but utg is not a key of its own: ep covers it. Like cutoff, it gives an
  // empty list and no error.
  EXPECT_EQ(matrix(GameFilter::all, "utg"), Cells{});
  EXPECT_EQ(json::to_compact(matrix(GameFilter::all, "sb", {SiteId::pokerstars})), "[]");
}

TEST(HandMatrixEmptyTest, NoHandsNoCells) {
  testing::TempFolder folder;
  auto opened = open_database(folder / "tarvo-hud.sqlite");
  ASSERT_TRUE(opened);
  EXPECT_EQ(read_hand_matrix(*opened, GameFilter::all, "all", {}).value(),
            std::vector<MatrixCell>{});
}

class ShownRateTest : public testing::StoredHandsTest {
 protected:
  std::optional<ShownRate> rate(std::int64_t id, std::optional<SiteId> site = std::nullopt) {
    auto got = read_shown_rate(db(), id, site, money_);
    EXPECT_TRUE(got) << got.error().message;
    return got.value_or(std::nullopt);
  }
  MoneyView money_{std::make_shared<const ExchangeRateTable>(ExchangeRateTable{
                       {"2024-03-01", {0.5, 0.8, 1.5}}, {"2024-03-08", {0.25, 0.8, 1.5}}}),
                   *UserZone::named("UTC"), Currency::eur};
};

TEST_F(ShownRateTest, TheRateOfTheHandsDay) {
  store({testing::quiet_hand(1, "2024/03/07 9:05:00"), testing::quiet_hand(2, "2024/03/08 9:05:00"),
         testing::tournament_hand(3, 3001)});
  // 7 March has no rates of its own, so those of 1 March hold: a euro is 0.5 dollars, and a dollar
  // is 1 / 0.5 = 2 euros. Hand 2 uses the rates of 8 March: 1 / 0.25 = 4.
  EXPECT_EQ(rate(1), (ShownRate{Currency::eur, 2.0}));
  EXPECT_EQ(rate(2), (ShownRate{Currency::eur, 4.0}));
  EXPECT_EQ(rate(3), std::nullopt);
  // No hand has this id; that is an empty answer, not a failed read.
  EXPECT_EQ(rate(99), std::nullopt);
  exec("UPDATE hands SET currency = NULL WHERE id = 1");
  EXPECT_EQ(rate(1), std::nullopt);
  money_.display = Currency::usd;
  EXPECT_EQ(rate(2), (ShownRate{Currency::usd, 1.0}));
  // One number under two sites: the site decides, and without one there is no answer.
  exec(
      "CREATE TEMP TABLE copied AS SELECT * FROM hands WHERE id = 2;"
      "UPDATE copied SET site = 'winamax', currency = 'eur';"
      "INSERT INTO hands SELECT * FROM copied;");
  EXPECT_EQ(rate(2), std::nullopt);
  EXPECT_EQ(rate(2, SiteId::pokerstars), (ShownRate{Currency::usd, 1.0}));
  // The winamax copy is in euros, so the rate into dollars is the day's 0.25 itself.
  EXPECT_EQ(rate(2, SiteId::winamax), (ShownRate{Currency::usd, 0.25}));
  EXPECT_EQ(json::to_compact(*rate(2, SiteId::winamax)), R"({"currency":"usd","rate":0.25})");
}

}  // namespace
}  // namespace tarvo
