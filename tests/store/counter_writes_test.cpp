// Counter increments summed in memory and written with a sign.

#include "db/counter_writes.h"

#include <gtest/gtest.h>

#include "db/stats_row.h"
#include "stats/counter_deltas.h"
#include "stats/hand_facts.h"
#include "store_fixture.h"
#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

// A heads-up hand that goes to showdown, with Ann as hero on the button. Each player puts in 30
// before the flop and 30 on it, so Ann collects 120 and is 60 ahead, or 6 big blinds. The tests
// below rely on these numbers, so a change to the actions changes their expected values.
ParsedHand hand_at(std::string time, SiteId site = SiteId::pokerstars) {
  HandBuilder h;
  h.hand().site = site;
  h.hand().played_at = SiteTime{std::move(time), "UTC"};
  h.seat(1, "Ann").seat(2, "Bob").button(1).hero("Ann", {"Qs", "Qh"});
  h.small_blind("Ann", 5).big_blind("Bob", 10).raise("Ann", 30).call("Bob", 20);
  h.flop().check("Bob").bet("Ann", 30).call("Bob", 30).turn().check("Bob").check("Ann");
  h.river().check("Bob").check("Ann").collect("Ann", 120);
  return h.build();
}

// Sums any number of hands into one set of increments, without touching the database. The hands
// carry UTC times and the user zone is UTC too, so days and quarter hours can be read straight
// from the time texts.
CounterDeltas deltas_of(const std::vector<ParsedHand>& hands) {
  CounterDeltas deltas;
  for (const ParsedHand& hand : hands) {
    tally_hand_counters(deltas, hand, count_hand_facts(hand, *UserZone::named("UTC")));
  }
  return deltas;
}

class CounterWritesTest : public testing::StoreTest {
 protected:
  // Adds up the rows of the tables that a removal must shrink again. The players_seen table is
  // left out because a removal does not undo it.
  std::int64_t rows() {
    return count(
        "SELECT (SELECT count(*) FROM counters) + (SELECT count(*) FROM hero_counters) + "
        "(SELECT count(*) FROM hero_counters_by_day) + (SELECT count(*) FROM "
        "hero_counters_by_quarter) + (SELECT count(*) FROM hero_totals) + (SELECT count(*) "
        "FROM hero_holdings) + (SELECT count(*) FROM player_tournaments)");
  }
};

TEST_F(CounterWritesTest, RemovingWhatWasStoredLeavesTheTablesAsBefore) {
  std::vector<ParsedHand> before{hand_at("2024-05-01T10:00:00")};
  before[0].tournament = Tournament{5, "$1", 1, 100, Currency::usd};
  ASSERT_TRUE(apply_counter_deltas(db(), deltas_of(before), "pokerstars", +1));
  const std::int64_t kept = rows();
  // An equal number of rows could still hide wrong numbers inside them, so the sums are compared
  // as well.
  const std::string sums =
      text("SELECT group_concat(hands || ':' || vpip_count || ':' || pfr_total) FROM counters");

  std::vector<ParsedHand> added{hand_at("2024-05-01T11:00:00"), hand_at("2024-05-02T23:59:00")};
  // One added hand is a cash hand and the other belongs to a second tournament on a later day, so
  // the write has to create new rows.
  added[1].tournament = Tournament{6, "$1", 1, 100, Currency::usd};
  CounterDeltas deltas = deltas_of(added);
  ASSERT_TRUE(apply_counter_deltas(db(), deltas, "pokerstars", +1));
  // Shows that the write did add rows. Otherwise the equal count after the removal would prove
  // nothing.
  EXPECT_GT(rows(), kept);
  // The same increments are applied with the opposite sign. Rows that fall back to nothing have to
  // be deleted, not kept with zeros, or the count would stay above its old value.
  ASSERT_TRUE(apply_counter_deltas(db(), deltas, "pokerstars", -1));
  EXPECT_EQ(rows(), kept);
  EXPECT_EQ(
      text("SELECT group_concat(hands || ':' || vpip_count || ':' || pfr_total) FROM counters"),
      sums);
  EXPECT_EQ(count("SELECT count(*) FROM players_seen"), 2);  // a removal leaves them alone
}

TEST_F(CounterWritesTest, DaysAndQuarters) {
  // A quarter is 900,000 milliseconds, or 15 minutes, counted from 1970. Times before that round
  // down, so -1 lands in quarter -1, where plain integer division would give 0.
  EXPECT_EQ(quarter_of(899'999), 0);
  EXPECT_EQ(quarter_of(900'000), 1);
  EXPECT_EQ(quarter_of(-1), -1);
  // 1970-01-01 23:59:59 and 1970-01-02 00:00:00, and two quarters of one day.
  std::vector<ParsedHand> hands{hand_at("1970-01-01T23:59:59"), hand_at("1970-01-02T00:00:00"),
                                hand_at("1970-01-02T00:20:00")};
  ASSERT_TRUE(apply_counter_deltas(db(), deltas_of(hands), "pokerstars", +1));
  // The inner query sorts the rows so that the joined text can be compared. One hand falls on day
  // 0 and two on day 1.
  EXPECT_EQ(text("SELECT group_concat(utc_day || '=' || hands) FROM (SELECT * FROM "
                 "hero_counters_by_day ORDER BY utc_day)"),
            "0=1,1=2");
  // A day has 96 quarters, numbered from 0, so 23:59:59 falls in 95, midnight in 96 and 00:20 in
  // 97.
  EXPECT_EQ(text("SELECT group_concat(quarter) FROM (SELECT * FROM hero_counters_by_quarter ORDER "
                 "BY quarter)"),
            "95,96,97");
  EXPECT_EQ(count("SELECT hands FROM hero_counters"), 3);
}

TEST_F(CounterWritesTest, PlayersSeenOnlyMoveForward) {
  ASSERT_TRUE(
      apply_counter_deltas(db(), deltas_of({hand_at("2024-05-02T10:00:00")}), "pokerstars", +1));
  ParsedHand older = hand_at("2024-05-01T10:00:00");
  // The other zone makes a partial overwrite visible: the stored time and zone must both still
  // come from the newer hand.
  older.played_at.zone = "ET";
  ASSERT_TRUE(apply_counter_deltas(db(), deltas_of({older}), "pokerstars", +1));
  EXPECT_EQ(text("SELECT played_at || ' ' || zone FROM players_seen WHERE player = 'Bob'"),
            "2024-05-02T10:00:00 UTC");
  // Within one file the newer text wins whichever hand comes first.
  CounterDeltas deltas =
      deltas_of({hand_at("2024-06-02T10:00:00"), hand_at("2024-06-01T10:00:00")});
  EXPECT_EQ(deltas.players_seen.at("Bob").played_at, "2024-06-02T10:00:00");
}

TEST(CounterDeltasTest, AddingDeltasEqualsTallyingTheirHandsTogether) {
  // Two halves of a file: the second meets players of the first again (one in a newer and
  // one in an older hand), adds a new player, repeats a quarter hour and a tournament.
  std::vector<ParsedHand> first{hand_at("2024-05-01T10:00:00"), hand_at("2024-05-01T10:05:00")};
  first[1].tournament = Tournament{5, "$1", 1, 100, Currency::usd};
  std::vector<ParsedHand> second{hand_at("2024-05-01T10:10:00"), hand_at("2024-04-30T09:00:00"),
                                 hand_at("2024-05-03T10:00:00")};
  // Both halves now have a hand in the same tournament, so adding them must merge that entry
  // rather than duplicate it.
  second[0].tournament = first[1].tournament;
  // The seat and the actions must name the same player, so Bob is replaced in both.
  second[2].seats[1].player = "Cid";
  for (HandAction& action : second[2].actions) {
    if (action.player == "Bob") action.player = "Cid";
  }
  std::vector<ParsedHand> all = first;
  all.insert(all.end(), second.begin(), second.end());

  CounterDeltas added = deltas_of(first);
  // Import work can be tallied in parts only if adding the parts matches one tally over all hands,
  // so each map is compared separately below.
  add_counter_deltas(added, deltas_of(second));
  const CounterDeltas together = deltas_of(all);
  EXPECT_EQ(added.players, together.players);
  EXPECT_EQ(added.hero_quarters, together.hero_quarters);
  EXPECT_EQ(added.hero_totals, together.hero_totals);
  EXPECT_EQ(added.hero_holdings, together.hero_holdings);
  EXPECT_EQ(added.players_seen, together.players_seen);
  EXPECT_EQ(added.player_tournaments, together.player_tournaments);
  // Bob's newest hand is the first of the second half. The later one on 3 May has Cid in his seat,
  // and the one from April must not move the time back.
  EXPECT_EQ(added.players_seen.at("Bob").played_at, "2024-05-01T10:10:00");
  std::size_t entries = 0;
  for (const auto& [table, players] : added.players) entries += players.size();
  EXPECT_EQ(entries, 5u);  // Ann, Bob and Cid at the cash table; Ann and Bob in the tournament
}

TEST_F(CounterWritesTest, HeroTotalsAndHoldings) {
  ASSERT_TRUE(
      apply_counter_deltas(db(), deltas_of({hand_at("2024-05-01T10:00:00")}), "pokerstars", +1));
  // The net of 60 is the 120 collected minus the 60 put in. The hand was won at showdown, so it
  // counts there and not under won_without_showdown.
  EXPECT_EQ(
      text("SELECT hands || ' ' || net || ' ' || flops || ' ' || showdowns || ' ' || "
           "won_without_showdown || ' ' || won_at_showdown FROM hero_totals WHERE money = 'usd' "
           "AND position = 'btn' AND format = 'cash'"),
      "1 60 1 1 0 1");
  // The two queens are stored as the holding QQ, without suits. The net of 60 at a big blind of 10
  // gives 6.0.
  EXPECT_EQ(
      text(
          "SELECT dealt || ' ' || won || ' ' || net_bb FROM hero_holdings WHERE hero_cards = 'QQ'"),
      "1 1 6.0");
}

TEST_F(CounterWritesTest, EmptyDeltasWriteNothing) {
  // Increments without hands are a valid input: the write succeeds and leaves no zero rows behind.
  ASSERT_TRUE(apply_counter_deltas(db(), empty_counter_deltas(), "pokerstars", +1));
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(empty_counter_deltas().empty());
}

TEST_F(CounterWritesTest, DataVersionOnlyGrows) {
  // A fresh database starts at version 0, and each bump raises it by one, even when no counters
  // were written in between.
  EXPECT_EQ(version(), 0);
  ASSERT_TRUE(bump_data_version(db()));
  ASSERT_TRUE(bump_data_version(db()));
  EXPECT_EQ(version(), 2);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(CounterWritesTest, CountersRowReadsBackAsStats) {
  ParsedHand hand = hand_at("2024-05-01T10:00:00");
  PlayerStatsMap expected;
  hand_player_counters(expected, hand);
  // The same hand is tallied twice, since summing does not look for duplicates. Bob's stored
  // counters are therefore double those of one hand.
  ASSERT_TRUE(apply_counter_deltas(db(), deltas_of({hand, hand}), "pokerstars", +1));
  // The same object is both target and source, so adding must work when the two are one.
  add_stat_counters(expected.at("Bob"), expected.at("Bob"));
  // The text 'x' in column 0 shifts the counters to columns 1 to 87, which leaves room to test a
  // wrong start on either side.
  auto statement =
      db().prepare("SELECT 'x', " + counter_sum_columns() + " FROM counters WHERE player = 'Bob'");
  // A failed step and a missing row both end the test here, before any column is read.
  ASSERT_TRUE(statement && statement->step().value_or(false));
  auto stats = read_stats_row(*statement, 1);
  ASSERT_TRUE(stats) << stats.error().message;
  EXPECT_EQ(*stats, expected.at("Bob"));
  EXPECT_FALSE(read_stats_row(*statement, 0));  // 'x' is no integer
  // Starting at 2, the 87 columns would reach index 88, but the last one in the row is 87.
  EXPECT_FALSE(read_stats_row(*statement, 2));  // one column short
}

}  // namespace
}  // namespace tarvo
