// Storing parsed hands: which are stored and which only counted, the rows one new hand
// writes, the counters summed per file and the data version.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/hand_store.h"
#include "stats/stat_tally.h"
#include "store_fixture.h"
#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

// The hero (Ann unless named, on the button), Bob and Cid; the hero raises, Bob calls, the
// hero bets the flop and takes it down.
HandTextResult hand_of(std::uint64_t id, std::string hero = "Ann", SiteId site = SiteId::pokerstars,
                       std::string time = "2024-05-01T12:00:00") {
  HandBuilder h;
  h.hand().site = site;
  h.hand().id = id;
  h.hand().played_at = SiteTime{std::move(time), "UTC"};
  // Seat 1 has the button, which makes Bob the small blind and Cid the big blind.
  h.seat(1, hero).seat(2, "Bob").seat(3, "Cid").button(1).hero(hero, {"Ah", "Kd"});
  // The hero raises to 30 and Bob adds 25 to his blind of 5 to match it. With the 10 Cid gives up,
  // the pot is 30 + 30 + 10 = 70.
  h.small_blind("Bob", 5).big_blind("Cid", 10).raise(hero, 30).call("Bob", 25).fold("Cid");
  // The flop bet of 40 comes back uncalled, so the hero collects 70 after putting in 30. That is
  // the net of 40 the tests look for.
  h.flop().check("Bob").bet(hero, 40).fold("Bob").uncalled(hero, 40).collect(hero, 70);
  // The text is a mere label with the id in it. The store is handed the parsed hand next to the
  // text, so the two need not agree.
  return HandTextResult{"hand text " + std::to_string(id), HandResult(h.build())};
}

// Builds what the parser hands over for a text it refused: no hand, but a reason and a line
// number, by which the tests tell one refusal from another.
HandTextResult refused(std::uint32_t line) {
  return HandTextResult{
      "broken hand",
      HandResult(std::unexpected(HandRefusal{"a line the parser does not know", line, "Bad"}))};
}

// Feeds parsed results straight to store_hand_results, so these tests do not depend on how a
// site's text is parsed.
class HandResultsStoreTest : public testing::StoreTest {
 protected:
  // Plays the caller's part: it opens the transaction, lets the call fill the result and commits.
  // EXPECT is used because ASSERT cannot appear in a function that returns a value.
  FileStoreResult store(std::vector<HandTextResult> results,
                        std::vector<std::string> names = {"Ann"}, SiteId site = SiteId::pokerstars,
                        FileSource source = FileSource::folder()) {
    FileStoreResult result;
    auto transaction = db().begin();
    EXPECT_TRUE(transaction);
    auto status = store_hand_results(db(), site, results, names, zone_, source, reporter_, result);
    EXPECT_TRUE(status) << status.error().message;
    EXPECT_TRUE(transaction->commit());
    return result;
  }
};

// Every dealt-in player of a crowded table gets a hand_players row, past the rows one insert
// takes.
TEST_F(HandResultsStoreTest, CrowdedHandListsEveryPlayer) {
  HandBuilder h;
  h.hand().id = 102;
  h.hand().played_at = SiteTime{"2024-05-01T12:00:00", "UTC"};
  for (int seat = 1; seat <= 12; ++seat) h.seat(seat, "P" + std::to_string(seat));
  // P1 to P3 are handled by name and P4 to P12 fold in the loop, so each of the twelve seats acts.
  h.button(1).hero("P1", {"Ah", "Kd"}).small_blind("P2", 5).big_blind("P3", 10);
  for (int seat = 4; seat <= 12; ++seat) h.fold("P" + std::to_string(seat));
  // The raise to 30 is matched up to the big blind of 10, so 20 comes back. The pot is then 10 + 5
  // + 10 = 25.
  h.raise("P1", 30).fold("P2").fold("P3").uncalled("P1", 20).collect("P1", 25);
  FileStoreResult result = store({HandTextResult{"crowded", HandResult(h.build())}}, {"P1"});
  EXPECT_EQ(result.stored, 1u);
  // Each player's row also carries the time of the hand, which must equal the one in hands.
  EXPECT_EQ(
      count("SELECT count(*) FROM hand_players WHERE site = 'pokerstars' AND hand_id = 102 AND "
            "dealt_at_ms = (SELECT played_at_ms FROM hands WHERE id = 102)"),
      12);
  // Twelve different names show that splitting the insert neither repeated nor dropped a player.
  EXPECT_EQ(count("SELECT count(DISTINCT player) FROM hand_players"), 12);
}

// Follows one hand through the tables it touches, so a table skipped by the store shows up here by
// name.
TEST_F(HandResultsStoreTest, NewHandWritesItsRows) {
  ASSERT_TRUE(db().execute(
      "INSERT INTO imports (id, imported_at, files, hands) VALUES (7, 'now', '[]', 0)"));
  FileStoreResult result =
      store({hand_of(101)}, {"Ann"}, SiteId::pokerstars, FileSource::imported(7));
  EXPECT_EQ(result.stored, 1u);
  EXPECT_EQ(result.heroes, (std::set<std::string>{"Ann"}));
  EXPECT_EQ(
      count("SELECT count(*) FROM hands WHERE site = 'pokerstars' AND id = 101 AND hero = 'Ann' "
            "AND raw_text = 'hand text 101' AND source = 'imported' AND import_id = 7 "
            "AND played_at = '2024-05-01T12:00:00' AND table_name = 'Testing' "
            "AND small_blind = 5 AND big_blind = 10"),
      1);
  // The four values are derived from the hand: Ah Kd becomes AKo, the net is 70 - 30 = 40, and
  // raising first from the button makes the spot open.
  EXPECT_EQ(text("SELECT hero_position || ' ' || hero_net || ' ' || hero_cards || ' ' || hero_spot "
                 "FROM hands"),
            "btn 40 AKo open");
  // The join finds nothing if session_id is null or points to a session that does not exist.
  EXPECT_EQ(count("SELECT count(*) FROM hands h JOIN sessions s ON s.id = h.session_id"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM hand_players WHERE site = 'pokerstars' AND hand_id = 101"),
            3);
  // Ann, Bob and Cid each get a row. The seats counted are those of the table, 9, not the three
  // players dealt in.
  EXPECT_EQ(count("SELECT count(*) FROM counters WHERE site = 'pokerstars' AND format = 'cash' "
                  "AND max_seats = 9 AND hands = 1"),
            3);
  EXPECT_EQ(count("SELECT pfr_count FROM counters WHERE player = 'Ann'"), 1);
  EXPECT_EQ(count("SELECT cbet_count FROM hero_counters WHERE money = 'usd' AND position = 'btn'"),
            1);
  EXPECT_EQ(count("SELECT count(*) FROM hero_counters_by_day"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM hero_counters_by_quarter"), 1);
  EXPECT_EQ(count("SELECT hands FROM hero_totals WHERE money = 'usd' AND net = 40 AND flops = 1"),
            1);
  EXPECT_EQ(count("SELECT won FROM hero_holdings WHERE hero_cards = 'AKo' AND position = 'btn'"),
            1);
  EXPECT_EQ(count("SELECT count(*) FROM players_seen WHERE played_at = '2024-05-01T12:00:00'"), 3);
  EXPECT_EQ(version(), 1);
}

// Sends one result for each way a hand can end: 1 refused, 3 not yours, 1 stored and 1 duplicate
// make up the six.
TEST_F(HandResultsStoreTest, OrderOfSkips) {
  HandTextResult no_hero = hand_of(2);
  // A hand without a hero is counted as not yours but adds no name to either set of heroes.
  no_hero.result.value().hero.reset();
  FileStoreResult result =
      store({refused(4), no_hero, hand_of(3, "Bea"), hand_of(4, "ann"), hand_of(5), hand_of(5)});
  ASSERT_EQ(result.refused.size(), 1u);
  EXPECT_EQ(result.refused[0].line_number, 4u);
  EXPECT_EQ(result.not_yours, 3u);
  // Screen names are compared with their case, so "ann" is not Ann.
  EXPECT_EQ(result.not_yours_heroes, (std::set<std::string>{"Bea", "ann"}));
  // This set has the heroes of stored and skipped hands alike.
  EXPECT_EQ(result.heroes, (std::set<std::string>{"Ann", "Bea", "ann"}));
  EXPECT_EQ(count("SELECT count(*) FROM counters"), 3);  // only the stored hand counts
  EXPECT_EQ(result.stored, 1u);
  EXPECT_EQ(result.duplicates, 1u);  // the same hand twice in one file
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 1);
  // Of the six results just the refused one reaches the reporter; a hand that is not yours or is a
  // duplicate is no error.
  ASSERT_EQ(reporter_.calls.size(), 1u);
  EXPECT_EQ(reporter_.calls[0].site, SiteId::pokerstars);
  EXPECT_EQ(reporter_.calls[0].hand_text, "broken hand");
  EXPECT_EQ(reporter_.calls[0].refusal.line_number, 4u);
}

// An empty list of names matches nobody; it does not mean that any hero is accepted.
TEST_F(HandResultsStoreTest, NoScreenNamesMeansNothingIsYours) {
  FileStoreResult result = store({hand_of(1), hand_of(2, "Hero")}, {});
  EXPECT_EQ(result.not_yours, 2u);
  EXPECT_EQ(result.heroes, (std::set<std::string>{"Ann", "Hero"}));
  EXPECT_EQ(result.not_yours_heroes, result.heroes);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM counters"), 0);
  EXPECT_EQ(version(), 0);
}

TEST_F(HandResultsStoreTest, SameHandsTwiceStoreNothingTheSecondTime) {
  store({hand_of(1), hand_of(2, "Ann", SiteId::pokerstars, "2024-05-01T12:05:00")});
  // Two hands of three players give a sum of 6. A second count of the same hands would make it 12.
  const std::int64_t counters = count("SELECT sum(hands) FROM counters");
  const std::int64_t v = version();
  FileStoreResult again =
      store({hand_of(1), hand_of(2, "Ann", SiteId::pokerstars, "2024-05-01T12:05:00")});
  EXPECT_EQ(again.stored, 0u);
  EXPECT_EQ(again.duplicates, 2u);
  // A call that stores no hand leaves the version alone, so readers of it see no change.
  EXPECT_EQ(version(), v);
  EXPECT_EQ(count("SELECT sum(hands) FROM counters"), counters);
  // The session is not extended by duplicates either: it stays at 2 hands, not 4.
  EXPECT_EQ(count("SELECT hands FROM sessions"), 2);
}

// Refusals are passed on to the result and the reporter, yet they neither write a hand nor raise
// the version.
TEST_F(HandResultsStoreTest, OnlyRefusedHandsWriteNothing) {
  FileStoreResult result = store({refused(1), refused(9)});
  EXPECT_EQ(result.refused.size(), 2u);
  EXPECT_EQ(reporter_.calls.size(), 2u);
  EXPECT_EQ(version(), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hands") + count("SELECT count(*) FROM counters"), 0);
}

// Checks the summed rows against the tally itself: the same parsed hands go through
// hand_player_counters here and through the store below.
TEST_F(HandResultsStoreTest, CountersAreTheSumsOfTheTally) {
  std::vector<HandTextResult> hands;
  PlayerStatsMap expected;
  for (std::uint64_t id = 1; id <= 5; ++id) {
    hands.push_back(
        hand_of(id, "Ann", SiteId::pokerstars, "2024-05-01T12:0" + std::to_string(id) + ":00"));
    // The call adds to the map, so after the loop expected holds each player's sums over the five
    // hands.
    hand_player_counters(expected, hands.back().result.value());
  }
  store(hands);
  for (const auto& [player, stats] : expected) {
    auto row = sqlite::query_value<std::int64_t>(
        db(), "SELECT hands FROM counters WHERE player = ?1", std::string_view(player));
    // A missing row or a failed query becomes -1, which no real count equals.
    EXPECT_EQ(row.value_or(-1), stats.hands) << player;
    // Packs two columns into one number to compare both with a single query: a count of 5 out of 5
    // reads 5005. This stays unambiguous while the total is below 1000.
    auto cbets = sqlite::query_value<std::int64_t>(
        db(), "SELECT cbet_count * 1000 + cbet_total FROM counters WHERE player = ?1",
        std::string_view(player));
    EXPECT_EQ(cbets.value_or(-1), stats.cbet.count * 1000 + stats.cbet.total) << player;
  }
  // The five hands share player, money and position, so they must land in one row rather than
  // five.
  EXPECT_EQ(count("SELECT hands FROM hero_counters"), 5);
  EXPECT_EQ(count("SELECT hands FROM hero_counters_by_day"), 5);
  EXPECT_EQ(count("SELECT sum(hands) FROM hero_counters_by_quarter"), 5);
  EXPECT_EQ(count("SELECT hands FROM hero_totals"), 5);
  EXPECT_EQ(count("SELECT dealt FROM hero_holdings"), 5);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 1);
  // The latest of the times 12:01 to 12:05 is the one kept.
  EXPECT_EQ(text("SELECT played_at FROM players_seen WHERE player = 'Bob'"), "2024-05-01T12:05:00");
  EXPECT_EQ(version(), 1);  // once for the file's hands
}

// On these two sites the counters, the players seen and the tournaments get a row for the hero
// alone, while hand_players still lists the three who were dealt in.
TEST_F(HandResultsStoreTest, HeroOnlySitesKeepOnlyTheHerosCounters) {
  for (SiteId site : {SiteId::ggpoker, SiteId::partypoker}) {
    HandTextResult hand = hand_of(900 + static_cast<int>(site), "Hero", site);
    // Makes it a tournament hand, since player_tournaments is one of the tables checked.
    hand.result.value().tournament = Tournament{55, "$5", 1, 500, Currency::usd};
    FileStoreResult result = store({hand}, {"Hero"}, site);
    EXPECT_EQ(result.stored, 1u);
    std::string where = " WHERE site = '" + std::string(site_name(site)) + "'";
    EXPECT_EQ(count("SELECT count(*) FROM counters" + where), 1);
    EXPECT_EQ(count("SELECT count(*) FROM counters" + where + " AND player = 'Hero'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM players_seen" + where), 1);
    EXPECT_EQ(count("SELECT count(*) FROM player_tournaments" + where + " AND player = 'Hero'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM hand_players" + where), 3);
    EXPECT_EQ(result.heroes.empty(), site == SiteId::ggpoker);  // GGPoker's "Hero" is no name
  }
  // A partypoker hand without a hero adds nothing at all.
  HandTextResult no_hero = hand_of(5000, "x", SiteId::partypoker);
  // Without a hero there is nobody to count for on such a site, so the one partypoker row from the
  // loop stays the only one.
  no_hero.result.value().hero.reset();
  FileStoreResult result = store({no_hero}, {"Hero"}, SiteId::partypoker);
  EXPECT_EQ(result.not_yours, 1u);
  EXPECT_EQ(count("SELECT count(*) FROM counters WHERE site = 'partypoker'"), 1);
}

// On PokerStars the opponents count as well, so the tournament and counter tables get three rows
// each.
TEST_F(HandResultsStoreTest, PokerStarsTournamentCountsEveryPlayer) {
  HandTextResult hand = hand_of(77);
  // The hand itself is then played without a currency and its totals go under 'play'. The real
  // currency is kept as that of the buy-in, in a column of its own.
  hand.result.value().currency.reset();
  hand.result.value().tournament = Tournament{1234, "$10+$1", 2, 1100, Currency::usd};
  store({hand});
  EXPECT_EQ(
      count("SELECT count(*) FROM player_tournaments WHERE tournament_id = 1234 AND hands = 1"), 3);
  EXPECT_EQ(count("SELECT count(*) FROM counters WHERE format = 'tournament'"), 3);
  EXPECT_EQ(
      count("SELECT count(*) FROM hero_totals WHERE money = 'play' AND format = 'tournament'"), 1);
  EXPECT_EQ(
      count("SELECT count(*) FROM sessions WHERE format = 'tournament' AND tournament_id = 1234 "
            "AND currency IS NULL AND buy_in_currency = 'usd' AND buy_in = '$10+$1' AND level = 2"),
      1);
}

TEST_F(HandResultsStoreTest, DatabaseErrorEndsTheCall) {
  // Storing a hand writes to this table, so without it the call meets a database error partway.
  ASSERT_TRUE(db().execute_batch("DROP TABLE hand_players"));
  FileStoreResult result;
  // Called directly because the fixture's store expects success. The hand itself is valid, so the
  // error comes from the database.
  auto status = store_hand_results(db(), SiteId::pokerstars, std::vector{hand_of(1)},
                                   std::vector<std::string>{"Ann"}, zone_, FileSource::folder(),
                                   reporter_, result);
  EXPECT_FALSE(status);
}

}  // namespace
}  // namespace tarvo
