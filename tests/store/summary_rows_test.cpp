// Tournament summary rows and the offering of a summary by the hand store.

#include "db/summary_rows.h"

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "store_fixture.h"

namespace tarvo {
namespace {

// A summary with every field that these tests look at filled in. Each test changes or resets only
// the field it is about, so a differing result can be put down to that field.
TournamentSummary summary(std::uint64_t id = 3001) {
  TournamentSummary s;
  s.tournament_id = id;
  s.name = "Sunday Test";
  s.game = "Hold'em No Limit";
  s.players = 180;
  s.buy_in = "$10+$1";
  s.buy_in_cents = 1100;
  s.currency = Currency::usd;
  s.prize_pool_cents = 180000;
  s.started = SiteTime{"2024-05-05 18:00:00", "UTC"};
  s.hero = "Ann";
  s.place = 12;
  s.prize_cents = 2500;
  s.re_entries = 0;
  return s;
}

// The upsert dereferences the summary's hero, so a summary passed here must have one. The error
// text is read only when the expectation fails. A failed write also returns false, but by then the
// test has already been marked as failed, so it cannot pass for "nothing changed".
class SummaryRowsTest : public testing::StoreTest {
 protected:
  bool upsert(const TournamentSummary& s, std::string_view site = "pokerstars") {
    auto changed = upsert_tournament_summary(db(), site, s, *s.hero);
    EXPECT_TRUE(changed) << changed.error().message;
    return changed.value_or(false);
  }
};

// The second, identical upsert must report no change. The row also shows two derived values: zero
// re-entries are stored as 1 entry, and 18:00 UTC on 5 May 2024 becomes 1714932000000
// milliseconds.
TEST_F(SummaryRowsTest, RepeatChangesNothing) {
  EXPECT_TRUE(upsert(summary()));
  EXPECT_FALSE(upsert(summary()));
  EXPECT_EQ(
      count("SELECT count(*) FROM tournament_summaries WHERE site = 'pokerstars' AND "
            "tournament_id = 3001 AND place = 12 AND entries = 1 AND started_ms = 1714932000000 "
            "AND currency = 'usd' AND hero = 'Ann'"),
      1);
}

// The newest summary wins as a whole, even when it knows less: once the prize is reset, the stored
// 2500 gives way to NULL instead of being kept from the earlier row.
TEST_F(SummaryRowsTest, AnyDifferenceOverwritesTheWholeRow) {
  upsert(summary());
  TournamentSummary moved = summary();
  moved.place = 3;
  EXPECT_TRUE(upsert(moved));
  // The table holds a single row here, so count() serves to read one integer column of it.
  EXPECT_EQ(count("SELECT place FROM tournament_summaries"), 3);
  TournamentSummary less = moved;
  less.prize_cents.reset();
  EXPECT_TRUE(upsert(less));
  EXPECT_EQ(count("SELECT prize_cents IS NULL FROM tournament_summaries"), 1);
  EXPECT_FALSE(upsert(less));  // two NULLs are equal
}

// The site is part of what identifies a row, so tournament 3001 under two sites makes two rows.
TEST_F(SummaryRowsTest, SitesAndStartTimes) {
  upsert(summary(), "pokerstars");
  upsert(summary(), "winamax");
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 2);
  TournamentSummary unreadable = summary(7);
  // A start that is present but cannot be read is stored as 0, while a missing start, as in the
  // summary after this one, is stored as NULL. The two cases stay distinguishable in the table.
  unreadable.started = SiteTime{"the 5th of May", "UTC"};
  upsert(unreadable);
  EXPECT_EQ(count("SELECT started_ms FROM tournament_summaries WHERE tournament_id = 7"), 0);
  TournamentSummary none = summary(8);
  none.started.reset();
  none.re_entries.reset();
  upsert(none);
  EXPECT_EQ(count("SELECT started_ms IS NULL AND entries IS NULL FROM tournament_summaries "
                  "WHERE tournament_id = 8"),
            1);
}

// Names are compared with their case, so the rows of "ann" outlive the deletion of "Ann".
TEST_F(SummaryRowsTest, DeletingAScreenNamesSummaries) {
  upsert(summary(1), "pokerstars");
  upsert(summary(2), "winamax");
  TournamentSummary other = summary(3);
  other.hero = "ann";
  upsert(other, "pokerstars");
  // With a site, only that site's row goes, here tournament 2. Without one, the name's rows go on
  // every site, and tournament 1 is the only one left to count.
  EXPECT_EQ(delete_tournament_summaries(db(), "Ann", SiteId::winamax).value_or(-1), 1);
  EXPECT_EQ(delete_tournament_summaries(db(), "Ann", std::nullopt).value_or(-1), 1);
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries WHERE hero = 'ann'"), 1);
}

// An unknown number is a successful read with an empty result, not an error. An error is kept for
// a row whose values cannot be right, such as the player count of -1 written at the end.
TEST_F(SummaryRowsTest, NameRowForTheHandsPage) {
  upsert(summary());
  auto row = tournament_summary_row(db(), 3001, std::nullopt);
  ASSERT_TRUE(row) << row.error().message;
  EXPECT_EQ(*row, (TournamentSummaryRow{"Sunday Test", "Hold'em No Limit", 180}));
  auto none = tournament_summary_row(db(), 1, std::nullopt);
  ASSERT_TRUE(none) << none.error().message;
  EXPECT_EQ(*none, std::nullopt);
  ASSERT_TRUE(db().execute("UPDATE tournament_summaries SET players = -1"));
  EXPECT_FALSE(tournament_summary_row(db(), 3001, std::nullopt));
}

// One number under two sites names no tournament unless the site is given.
TEST_F(SummaryRowsTest, NameRowOfANumberTwoSitesCarry) {
  upsert(summary(), "pokerstars");
  TournamentSummary other = summary();
  other.name = "Winamax Sunday";
  upsert(other, "winamax");
  EXPECT_EQ(tournament_summary_row(db(), 3001, std::nullopt).value(), std::nullopt);
  auto winamax = tournament_summary_row(db(), 3001, SiteId::winamax);
  ASSERT_TRUE(winamax) << winamax.error().message;
  ASSERT_TRUE(*winamax);
  EXPECT_EQ((*winamax)->name, "Winamax Sunday");
  // A given site is binding: the number exists under two others, but neither is taken in its
  // place.
  EXPECT_EQ(tournament_summary_row(db(), 3001, SiteId::ggpoker).value(), std::nullopt);
}

// One result is passed through all four calls, so its counts add up. The first two calls both
// count as summaries, but only the first changes a row, so one is stored and the version goes from
// 0 to 1.
TEST_F(SummaryRowsTest, OfferingCountsAndRaisesTheVersionOnAChange) {
  FileStoreResult result;
  ASSERT_TRUE(
      store_tournament_summaries(db(), summary(), SiteId::pokerstars, "pokerstars", result));
  ASSERT_TRUE(
      store_tournament_summaries(db(), summary(), SiteId::pokerstars, "pokerstars", result));
  EXPECT_EQ(result.summaries, 2u);
  EXPECT_EQ(result.summaries_stored, 1u);
  EXPECT_EQ(version(), 1);

  // A summary without a hero and a refused one are both skipped. Each call still succeeds, and
  // neither the summaries count, the version nor the table moves.
  TournamentSummary anonymous = summary(9);
  anonymous.hero.reset();
  ASSERT_TRUE(
      store_tournament_summaries(db(), anonymous, SiteId::pokerstars, "pokerstars", result));
  std::expected<TournamentSummary, HandRefusal> refusal =
      std::unexpected(HandRefusal{"no tournament number", 1, "PokerStars Tournament"});
  ASSERT_TRUE(store_tournament_summaries(db(), refusal, SiteId::pokerstars, "pokerstars", result));
  EXPECT_EQ(result.summaries_skipped, 2u);
  EXPECT_EQ(result.summaries, 2u);
  EXPECT_EQ(version(), 1);
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 1);
}

}  // namespace
}  // namespace tarvo
