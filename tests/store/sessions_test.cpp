// Sessions: the 30-minute break of cash sessions, tournaments as one session, bridging
// merges, the lists of a session and filing again after removals.

#include "db/sessions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "json/json.h"
#include "stats/hand_facts.h"
#include "store_fixture.h"
#include "support/hand_builder.h"

namespace tarvo {
namespace {

using testing::HandBuilder;

constexpr InstantMs T0 = 1'714'564'800'000;  // 2024-05-01 12:00:00 UTC
// In milliseconds like T0, so a test can step one millisecond past a limit with + 1.
constexpr InstantMs MINUTE = 60'000;

// The defaults make a dollar cash hand, and a test names just the fields it varies, in the order
// declared here as designated initializers require. Setting a tournament does not clear the
// currency, so tournament tests set that to nullopt themselves.
struct HandShape {
  InstantMs at = T0;
  std::optional<Currency> currency = Currency::usd;
  std::string table = "Alpha";
  // The blinds here set just the stakes recorded on the hand. The chips posted in facts_of stay 5
  // and 10, so the result does not move with the stakes.
  Amount small_blind = 5;
  Amount big_blind = 10;
  std::optional<Tournament> tournament = std::nullopt;
  bool hero = true;
  std::uint8_t max_seats = 6;
};

// The facts of a small hand the hero wins 10 chips in; the time is set to the millisecond.
HandFacts facts_of(const HandShape& shape) {
  HandBuilder h;
  h.hand().currency = shape.currency;
  h.hand().table = shape.table;
  h.hand().small_blind = shape.small_blind;
  h.hand().big_blind = shape.big_blind;
  h.hand().tournament = shape.tournament;
  h.hand().max_seats = shape.max_seats;
  // Ann puts in 30, gets 20 back uncalled and collects the pot of 20: 40 - 30 = 10 won. The net
  // sums in the tests below rest on this.
  h.seat(1, "Ann").seat(2, "Bob").button(1).small_blind("Ann", 5).big_blind("Bob", 10);
  h.raise("Ann", 30).fold("Bob").uncalled("Ann", 20).collect("Ann", 20);
  // Without this call the hand has no hero, and so no result to add to a session.
  if (shape.hero) h.hero("Ann");
  // The first 19 characters hold the time down to the second; the milliseconds are cut off here.
  h.hand().played_at = SiteTime{utc_timestamp_text(shape.at).substr(0, 19), "UTC"};
  HandFacts facts = count_hand_facts(h, *UserZone::named("UTC"));
  // Puts back the milliseconds the text lost. Without this, a hand at T0 + 60 * MINUTE + 1 would
  // count as on the limit and the tests of the break could not tell the two apart.
  facts.played_at_ms = shape.at;
  return facts;
}

// Each hand goes through the real filing into the test database, and the session is then read back
// from its row, so the tests check what was stored and not just what a call returned.
class SessionsTest : public testing::StoreTest {
 protected:
  // Files a hand and stores a hands row pointing at its session, as the hand store does.
  std::int64_t file(const HandShape& shape, std::string_view site = "pokerstars") {
    HandFacts facts = facts_of(shape);
    // Filing comes first because the hands row below needs the id of the session it fell into.
    auto id = file_hand_session(db(), site, facts);
    EXPECT_TRUE(id) << id.error().message;
    auto summary = json::to_compact(facts.summary);
    // Refiling reads the hand again from this summary and takes its time from played_at_ms, so
    // those two columns must be real; the fixed values in the insert are fillers.
    auto inserted = db().execute(
        "INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, hero, "
        "raw_text, "
        "source, played_at_ms, summary, session_id) VALUES (?1, ?2, 't', 'T', 1, 2, 'Ann', 'x', "
        "'folder', ?3, ?4, ?5)",
        site, next_hand_id_++, shape.at, std::string_view(summary), id.value_or(0));
    EXPECT_TRUE(inserted) << inserted.error().message;
    return id.value_or(0);
  }

  // Uses EXPECT and not ASSERT because a gtest ASSERT returns from the function without a value,
  // which does not compile in one that returns a row.
  SessionRow session(std::int64_t id) {
    auto statement =
        db().prepare("SELECT " + std::string(SESSION_COLUMNS) + " FROM sessions WHERE id = ?1");
    EXPECT_TRUE(statement);
    EXPECT_TRUE(statement->bind_all(id));
    auto more = statement->step();
    EXPECT_TRUE(more && *more) << "no session " << id;
    auto row = read_session_row(*statement);
    EXPECT_TRUE(row) << row.error().message;
    return row.value_or(SessionRow{});
  }

  // Goes up with each hand whatever its site, so no two hands in a test share an id.
  std::int64_t next_hand_id_ = 1;
};

// The break runs from the session's last hand, not its first. The second hand moves the end to
// minute 30, so minute 60 plus 1 ms is 30 minutes and 1 ms later, just too far.
TEST_F(SessionsTest, BreakOfThirtyMinutesIsInclusive) {
  std::int64_t first = file({.at = T0});
  EXPECT_EQ(file({.at = T0 + 30 * MINUTE}), first);
  EXPECT_NE(file({.at = T0 + 60 * MINUTE + 1}), first);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 2);
}

// A stored session far longer than the break still takes hands at either end, and a hand
// just beyond the break after its end starts another.
TEST_F(SessionsTest, LongStoredSessionTakesHandsAtBothEnds) {
  std::int64_t id = file({.at = T0});
  // Fifteen more hands, at minutes 20 to 300, each within the break of the one before.
  for (int minutes = 20; minutes <= 300; minutes += 20)
    ASSERT_EQ(file({.at = T0 + minutes * MINUTE}), id);
  EXPECT_EQ(file({.at = T0 + 330 * MINUTE}), id);
  EXPECT_EQ(file({.at = T0 - 30 * MINUTE}), id);
  // The end now stands at minute 330, so this is 1 ms over the break.
  EXPECT_NE(file({.at = T0 + 360 * MINUTE + 1}), id);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 2);
  // 1 + 15 hands from the loop, then one at each end: 18. The last hand is in the other session.
  EXPECT_EQ(session(id).hands, 18u);
}

// The start moves back while the end stays, and the net is the sum of two hands won for 10 each.
TEST_F(SessionsTest, HandBeforeTheFirstMovesTheStartBack) {
  std::int64_t id = file({.at = T0});
  EXPECT_EQ(file({.at = T0 - 30 * MINUTE}), id);
  SessionRow row = session(id);
  EXPECT_EQ(row.started, T0 - 30 * MINUTE);
  EXPECT_EQ(row.ended, T0);
  EXPECT_EQ(row.hands, 2u);
  EXPECT_EQ(row.net, 20);
}

// The first two hands are 50 minutes apart, so they start as two sessions. The third is 25 minutes
// from both and joins them. The earlier id survives, and the hands row of the later session must
// be pointed at it, or the count by session_id would give 2.
TEST_F(SessionsTest, BridgingHandMergesIntoTheEarlierSession) {
  std::int64_t early = file({.at = T0});
  std::int64_t late = file({.at = T0 + 50 * MINUTE, .table = "Beta"});
  ASSERT_NE(early, late);
  EXPECT_EQ(file({.at = T0 + 25 * MINUTE}), early);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE session_id = " + std::to_string(early)), 3);
  SessionRow row = session(early);
  EXPECT_EQ(row.hands, 3u);
  EXPECT_EQ(row.tables, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(row.ended, T0 + 50 * MINUTE);
}

// All five hands lie within four minutes, so time alone would put them together; site and currency
// keep them apart. A hand with no currency is a kind of its own that matches itself, so the two
// such hands share a session.
TEST_F(SessionsTest, MoneyKindsNeverMix) {
  std::int64_t usd = file({.at = T0});
  std::int64_t eur = file({.at = T0 + MINUTE, .currency = Currency::eur});
  std::int64_t play = file({.at = T0 + 2 * MINUTE, .currency = std::nullopt});
  std::int64_t play_again = file({.at = T0 + 3 * MINUTE, .currency = std::nullopt});
  std::int64_t other_site = file({.at = T0 + 4 * MINUTE}, "winamax");
  EXPECT_NE(usd, eur);
  EXPECT_NE(eur, play);
  EXPECT_NE(usd, play);
  EXPECT_EQ(play, play_again);
  EXPECT_NE(other_site, usd);
  EXPECT_EQ(session(play).currency, std::nullopt);
}

// The hands are a day apart, far over the cash break, and the tournament alone holds them
// together. The session has no currency of its own; the buy-in carries one.
TEST_F(SessionsTest, TournamentIsOneSessionHoweverFarApart) {
  Tournament t{99, "$5+$0.50", 1, 550, Currency::usd};
  std::int64_t id = file({.at = T0, .currency = std::nullopt, .tournament = t});
  t.level = 3;
  EXPECT_EQ(file({.at = T0 + 24 * 60 * MINUTE, .currency = std::nullopt, .tournament = t}), id);
  // Level 2 is filed last but played at minute 60, before the level 3 hand a day in. The row must
  // keep 3, so the level follows playing time and not filing order.
  t.level = 2;
  file({.at = T0 + 60 * MINUTE,
        .currency = std::nullopt,
        .tournament = t});  // filed later, earlier in time
  SessionRow row = session(id);
  EXPECT_TRUE(row.tournament);
  EXPECT_EQ(row.currency, std::nullopt);
  ASSERT_TRUE(row.buy_in);
  EXPECT_EQ(row.buy_in->currency, Currency::usd);
  EXPECT_EQ(row.buy_in->cents, 550);
  EXPECT_EQ(row.buy_in->level, 3u);  // the latest hand's level
  EXPECT_TRUE(row.stakes.empty());
  EXPECT_EQ(count("SELECT currency IS NULL AND buy_in_currency = 'usd' FROM sessions"), 1);
}

// The third hand repeats the first one's table, stakes and seats and must add nothing. The bigger
// stakes and table size come first although they were filed second.
TEST_F(SessionsTest, ListsAreDistinctAndOrdered) {
  std::int64_t id = file({.at = T0, .small_blind = 25, .big_blind = 50, .max_seats = 6});
  file({.at = T0 + MINUTE, .table = "Beta", .small_blind = 50, .big_blind = 100, .max_seats = 9});
  file({.at = T0 + 2 * MINUTE, .small_blind = 25, .big_blind = 50, .max_seats = 6});
  SessionRow row = session(id);
  EXPECT_EQ(row.tables, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(row.stakes, (std::vector<Stakes>{{50, 100}, {25, 50}}));
  EXPECT_EQ(row.table_sizes, (std::vector<std::uint8_t>{9, 6}));
  // The columns hold JSON text already in that order; the query joins the two, which is why one
  // array follows the other.
  EXPECT_EQ(text("SELECT stakes || max_seats FROM sessions"),
            R"([{"smallBlind":50,"bigBlind":100},{"smallBlind":25,"bigBlind":50}][9,6])");
}

// The second hand counts as a hand and adds its table, but leaves the net at 10, which at a big
// blind of 10 is 1.0 big blinds.
TEST_F(SessionsTest, HandWithoutHeroChangesNoResult) {
  std::int64_t id = file({.at = T0});
  file({.at = T0 + MINUTE, .table = "Gamma", .hero = false});
  SessionRow row = session(id);
  EXPECT_EQ(row.hands, 2u);
  EXPECT_EQ(row.net, 10);
  EXPECT_DOUBLE_EQ(row.net_bb, 1.0);
  EXPECT_EQ(row.tables.size(), 2u);
}

// Works on a row in memory, without the database. The later finish is added first, and the list
// must still come out by time. A finish with neither value known is kept too.
TEST_F(SessionsTest, FinishesAreKeptInTimeOrder) {
  SessionRow row = session_from_hand("pokerstars", facts_of({.at = T0}));
  HandFacts later = facts_of({.at = T0 + 5 * MINUTE});
  later.finish = HeroFinish{1, 5000};
  HandFacts earlier = facts_of({.at = T0 + MINUTE});
  earlier.finish = HeroFinish{std::nullopt, std::nullopt};
  add_hand_to_session(row, later);
  add_hand_to_session(row, earlier);
  ASSERT_EQ(row.finishes.size(), 2u);
  EXPECT_EQ(row.finishes[0].ms, T0 + MINUTE);
  EXPECT_EQ(row.finishes[1].place, 1u);
}

// Deleting hands rows leaves the session row as it was, with 4 hands; refile_sessions builds it
// again from the hands that remain. Minutes 0 and 60 are further apart than the break, so they
// become two sessions, and the last check makes sure no hand points at a session that is gone.
TEST_F(SessionsTest, RefilingSplitsAtTheGapLeft) {
  for (InstantMs minutes : {0, 20, 40, 60}) file({.at = T0 + minutes * MINUTE});
  std::int64_t id = count("SELECT id FROM sessions");
  ASSERT_EQ(count("SELECT hands FROM sessions"), 4);
  // Remove the two middle hands: 60 minutes left between the others.
  ASSERT_TRUE(db().execute("DELETE FROM hands WHERE played_at_ms IN (?1, ?2)", T0 + 20 * MINUTE,
                           T0 + 40 * MINUTE));
  std::vector<std::int64_t> ids{id};
  auto status = refile_sessions(db(), ids, zone_);
  ASSERT_TRUE(status) << status.error().message;
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 2);
  EXPECT_EQ(count("SELECT count(DISTINCT session_id) FROM hands"), 2);
  EXPECT_EQ(count("SELECT count(*) FROM hands h LEFT JOIN sessions s ON s.id = h.session_id WHERE "
                  "s.id IS NULL"),
            0);
}

// Minutes 0 and 30 are left, exactly the break, which still counts as one session. The hand count
// drops from 3 to 2.
TEST_F(SessionsTest, RefilingKeepsOneSessionWhenTheGapIsShort) {
  for (InstantMs minutes : {0, 15, 30}) file({.at = T0 + minutes * MINUTE});
  std::int64_t id = count("SELECT id FROM sessions");
  ASSERT_TRUE(db().execute("DELETE FROM hands WHERE played_at_ms = ?1", T0 + 15 * MINUTE));
  std::vector<std::int64_t> ids{id};
  ASSERT_TRUE(refile_sessions(db(), ids, zone_));
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 1);
  EXPECT_EQ(count("SELECT hands FROM sessions"), 2);
}

TEST_F(SessionsTest, RefilingTakesEachHandsStoredInstant) {
  // The stored texts now read three hours later, as "local" times do after the computer's
  // zone changed; the sessions keep the instants stored with the hands.
  for (InstantMs minutes : {0, 20}) file({.at = T0 + minutes * MINUTE});
  std::int64_t id = count("SELECT id FROM sessions");
  // The first 13 characters are the date and hour, so hour 12 becomes 15 in both summaries, since
  // minute 20 is still in the same hour.
  ASSERT_TRUE(db().execute("UPDATE hands SET summary = replace(summary, ?1, ?2)",
                           utc_timestamp_text(T0).substr(0, 13),
                           utc_timestamp_text(T0 + 180 * MINUTE).substr(0, 13)));
  std::vector<std::int64_t> ids{id};
  ASSERT_TRUE(refile_sessions(db(), ids, zone_));
  // Looks the id up again, because the test does not count on refiling to keep the old one.
  SessionRow row = session(count("SELECT id FROM sessions"));
  EXPECT_EQ(row.started, T0);
  EXPECT_EQ(row.ended, T0 + 20 * MINUTE);
}

// A summary that cannot be read makes the whole call fail; the hand is not quietly left out of its
// session.
TEST_F(SessionsTest, RefilingFailsOnASummaryThatDoesNotRead) {
  std::int64_t id = file({.at = T0});
  ASSERT_TRUE(db().execute("UPDATE hands SET summary = 'not json'"));
  std::vector<std::int64_t> ids{id};
  EXPECT_FALSE(refile_sessions(db(), ids, zone_));
}

// Lists that are not JSON, or JSON of the wrong shape such as [1], read as empty, and an unknown
// currency reads as none. The start time has no such fallback: text there is an error.
TEST_F(SessionsTest, LenientReadingOfStoredRows) {
  std::int64_t id = file({.at = T0});
  ASSERT_TRUE(
      db().execute("UPDATE sessions SET tables = 'not json', stakes = '[1]', "
                   "currency = 'xyz' WHERE id = ?1",
                   id));
  SessionRow row = session(id);
  EXPECT_TRUE(row.tables.empty());
  EXPECT_TRUE(row.stakes.empty());
  EXPECT_EQ(row.currency, std::nullopt);
  ASSERT_TRUE(db().execute("UPDATE sessions SET started_ms = 'x' WHERE id = ?1", id));
  // Steps the statement by hand because session() would report the expected read error as a test
  // failure.
  auto statement = db().prepare("SELECT " + std::string(SESSION_COLUMNS) + " FROM sessions");
  ASSERT_TRUE(statement && statement->step());
  EXPECT_FALSE(read_session_row(*statement));
}

// The last argument is the hand's row, which ends up in hand_rows. Hand 3 at minute 25 joins hands
// 1 and 2; hand 4 comes 150 minutes after minute 50 and stands alone; the tournament hands share a
// session 9000 minutes apart.
TEST(SessionsInMemoryTest, FilesByTheSameRule) {
  SessionsInMemory sessions;
  sessions.file("pokerstars", facts_of({.at = T0}), 1);
  sessions.file("pokerstars", facts_of({.at = T0 + 50 * MINUTE}), 2);
  sessions.file("pokerstars", facts_of({.at = T0 + 25 * MINUTE}), 3);  // bridges the two
  sessions.file("pokerstars", facts_of({.at = T0 + 200 * MINUTE}), 4);
  Tournament t{7, "$1", 1, 100, Currency::usd};
  sessions.file("pokerstars", facts_of({.at = T0, .currency = std::nullopt, .tournament = t}), 5);
  sessions.file("pokerstars",
                facts_of({.at = T0 + 9000 * MINUTE, .currency = std::nullopt, .tournament = t}), 6);
  std::vector<SessionRow> rows = sessions.all();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].hand_rows, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(rows[0].hands, 3u);
  EXPECT_EQ(rows[1].hand_rows, (std::vector<std::int64_t>{4}));
  EXPECT_TRUE(rows[2].tournament);
  EXPECT_EQ(rows[2].hand_rows, (std::vector<std::int64_t>{5, 6}));
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

// Hands at pseudo-random times, in two currencies and two tournaments, filed once per hand
// and once through one filer: the same sessions and the same session of every hand.
TEST(SessionFilerTest, FilingManyAtOnceEqualsFilingEachAlone) {
  std::vector<HandFacts> hands;
  // A fixed seed gives the same hands on each run, so a failure can be repeated.
  std::uint64_t seed = 12345;
  auto next = [&seed] {
    // Shifts down to the high 31 bits, as the low bits of such a generator repeat after short
    // cycles.
    return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 33;
  };
  for (int i = 0; i < 300; ++i) {
    HandShape shape;
    // Times within ten hours, in no order, so hands start sessions apart that later hands extend
    // or merge, which is where the two ways of filing could differ.
    shape.at = T0 + static_cast<InstantMs>(next() % (600 * MINUTE));
    shape.currency = next() % 3 == 0 ? std::optional(Currency::eur) : std::optional(Currency::usd);
    shape.table = "T" + std::to_string(next() % 7);
    if (next() % 5 == 0) {
      shape.currency.reset();
      shape.tournament = Tournament{100 + next() % 2, "$1", static_cast<std::uint32_t>(next() % 9),
                                    100, Currency::usd};
    }
    hands.push_back(facts_of(shape));
  }
  // Both ways insert the hands row straight after filing, so a later merge has rows to move. With
  // one filer, flush must come last, before anything is compared.
  auto file_all = [&](const sqlite::Connection& db, bool one_filer) {
    SessionFiler filer(db);
    std::int64_t hand_id = 1;
    for (const HandFacts& facts : hands) {
      auto id =
          one_filer ? filer.file("pokerstars", facts) : file_hand_session(db, "pokerstars", facts);
      ASSERT_TRUE(id) << id.error().message;
      ASSERT_TRUE(
          db.execute("INSERT INTO hands (site, id, played_at, table_name, small_blind, big_blind, "
                     "hero, raw_text, source, played_at_ms, session_id) VALUES ('pokerstars', ?1, "
                     "'t', 'T', 1, 2, 'Ann', 'x', 'folder', ?2, ?3)",
                     hand_id++, facts.played_at_ms, *id));
    }
    ASSERT_TRUE(filer.flush());
  };
  // The ids are part of the text, so both ways must give out the same ids and not just the same
  // groups. The nullable columns need ifnull: joining NULL makes the whole row NULL, and
  // group_concat would skip that session.
  auto dump = [](const sqlite::Connection& db) {
    return sqlite::query_value<std::string>(
               db,
               "SELECT group_concat(row, ' | ') FROM (SELECT id || ',' || site || ',' || format || "
               "',' || "
               "ifnull(currency, '-') || ',' || ifnull(tournament_id, '-') || ',' || started_ms || "
               "',' || "
               "ended_ms || ',' || hands || ',' || net || ',' || tables || stakes || max_seats || "
               "finishes || ',' || level AS row FROM sessions ORDER BY id)")
               .value_or("?") +
           sqlite::query_value<std::string>(
               db,
               "SELECT group_concat(session_id) FROM (SELECT session_id FROM hands ORDER BY id)")
               .value_or("?");
  };
  // Declared before the databases, so it is destroyed after both have closed.
  testing::TempFolder folder;
  auto each = open_database(folder / "each.sqlite");
  auto many = open_database(folder / "many.sqlite");
  ASSERT_TRUE(each && many);
  file_all(*each, false);
  file_all(*many, true);
  const std::string expected = dump(*each);
  // Two currencies and two tournaments make at least four sessions; fewer would mean the hands did
  // not cover the cases to compare.
  EXPECT_GT(sqlite::query_value<std::int64_t>(*each, "SELECT count(*) FROM sessions").value_or(0),
            3);
  EXPECT_EQ(dump(*many), expected);
}

}  // namespace
}  // namespace tarvo
