// Removing stored hands: the exact inverse of storing them (counters, hero tables, players
// seen, hand players, sessions), the three removals built on it and what each leaves, and a
// failure at any step leaving everything as it was.

#include "db/hand_removal.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "derived_rows.h"
#include "store_fixture.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

using testing::file_of;
using testing::gg_hand;
using testing::stars_hand;
using testing::table_rows;

// Takes a snapshot of the rows that storing derives from hands, one entry per table, so that two
// states of the database compare with a single ==. Tests take it before the change under test and
// again afterwards.
std::map<std::string, std::vector<std::string>> derived_tables(const sqlite::Connection& db) {
  std::map<std::string, std::vector<std::string>> tables;
  for (std::string_view table : testing::COUNTER_TABLES)
    tables[std::string(table)] = table_rows(db, table);
  // The third argument names a column to leave out. A session that was rebuilt under another id
  // but has the same contents therefore still compares equal.
  tables["sessions"] = table_rows(db, "sessions", "id");
  return tables;
}

// Runs each test on the fixture's database, with Lark as the one screen name that hands are stored
// for.
class HandRemovalTest : public testing::StoreTest {
 protected:
  // With the default source the hands belong to no import, so remove_import_hands leaves them
  // alone. Pass FileSource::imported(id) to tie them to one.
  FileStoreResult store(const std::string& text, FileSource source = FileSource::folder(),
                        SiteId site = SiteId::pokerstars) {
    return testing::store_file(db(), text, site, {"Lark"}, zone_, source);
  }

  // Adds the bare import row that imported hands refer to; the tests call it before storing them.
  // ASSERT_TRUE needs a void function and on failure leaves just this helper, not the test that
  // called it.
  void add_import(std::int64_t id) {
    ASSERT_TRUE(db().execute(
        "INSERT INTO imports (id, imported_at, files, hands) VALUES (?1, 'now', '[]', 0)", id));
  }
};

// Kept: two hands of Lark, Moth and Newt. Removed: two hands in the session of the first kept
// one, a later hand of its own session (Lark's newest) and a hand of a player met nowhere else.
TEST_F(HandRemovalTest, RemovingAnImportGivesBackWhatStoringItAdded) {
  store(file_of({stars_hand(1, "2024/03/07 9:05:00"), stars_hand(2, "2024/03/07 11:00:00")}));
  // Taken while just the two kept hands are stored, so this is the exact state the removal has to
  // come back to.
  const auto before = derived_tables(db());
  const std::int64_t version_before = version();

  add_import(5);
  // Hands 3 and 4 stretch the session of hand 1 from 9:05 to 9:25, and hand 6 moves Lark's last
  // time to 15:10. The removal therefore has to shrink a row and turn a time back, not merely
  // delete rows.
  FileStoreResult stored =
      store(file_of({stars_hand(3, "2024/03/07 9:15:00"),
                     stars_hand(4, "2024/03/07 9:25:00", "Lark", "Newt", "Moth"),
                     stars_hand(5, "2024/03/07 15:00:00"),
                     stars_hand(6, "2024/03/07 15:10:00", "Lark", "Quill")}),
            FileSource::imported(5));
  ASSERT_EQ(stored.stored, 4u);
  // Without this check the comparison after the removal would also pass if storing had written no
  // derived rows.
  ASSERT_NE(derived_tables(db()), before);

  auto removed = remove_import_hands(db(), 5, zone_);
  ASSERT_TRUE(removed) << removed.error().message;
  EXPECT_EQ(*removed, 4u);
  EXPECT_EQ(derived_tables(db()), before);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 2);
  // Recomputing sessions must leave the two kept hands linked to one; a hand that lost its link
  // would not show in the snapshot.
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE session_id IS NULL"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM players_seen WHERE player = 'Quill'"), 0);
  // A latest time cannot be undone by subtraction: it has to be found again among the hands that
  // stay, here hand 2 at 11:00.
  EXPECT_EQ(text("SELECT played_at FROM players_seen WHERE player = 'Lark'"),
            "2024-03-07T11:00:00");
  EXPECT_EQ(count("SELECT count(*) FROM imports"), 0);
  // The version was read before the store, which raises it by at least one. Being more than one
  // higher shows that the removal raised it again.
  EXPECT_GT(version(), version_before + 1);
}

// Covers both outcomes for a session that loses hands: one is recomputed from the hand that stays,
// the other loses its last hand and goes.
TEST_F(HandRemovalTest, ASessionKeepsOnlyItsRemainingHands) {
  add_import(5);
  store(file_of({stars_hand(1, "2024/03/07 9:05:00")}));
  // Hands 2 and 3 join the session of hand 1, which came from a folder, while hand 4 at 18:00
  // starts a second one. That makes sessions of three hands and one.
  store(file_of({stars_hand(2, "2024/03/07 9:15:00"), stars_hand(3, "2024/03/07 9:25:00"),
                 stars_hand(4, "2024/03/07 18:00:00")}),
        FileSource::imported(5));
  ASSERT_EQ(count("SELECT count(*) FROM sessions"), 2);
  ASSERT_TRUE(remove_import_hands(db(), 5, zone_));
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 1);
  EXPECT_EQ(count("SELECT hands FROM sessions"), 1);
  // The bounds must follow the hand that is left: the end moves back from 9:25 to 9:05, so start
  // and end are the same instant.
  EXPECT_EQ(
      count("SELECT count(*) FROM sessions s JOIN hands h ON h.session_id = s.id WHERE h.id = 1 "
            "AND s.started_ms = h.played_at_ms AND s.ended_ms = h.played_at_ms"),
      1);
}

// A GGPoker time is on the computer's own clock: read again after the computer moved to
// another zone it names another instant. The removal still takes away exactly the rows the
// store added.
TEST_F(HandRemovalTest, RemovalUndoesTheStoreAfterTheComputersZoneChanged) {
  {
    // The inner block ends this scope before the New York one starts, so the two zone changes do
    // not overlap. In January 07:08:09 is 06:08:09 UTC in Paris but 12:08:09 UTC in New York, so
    // reading the text again would give an instant six hours later.
    testing::ComputerZoneScope paris("Europe/Paris");
    testing::store_file(
        db(), file_of({gg_hand(11, "2024/01/05 07:08:09"), gg_hand(12, "2024/01/05 23:58:00")}),
        SiteId::ggpoker, {}, zone_, FileSource::folder());
  }
  ASSERT_EQ(count("SELECT count(*) FROM hands"), 2);
  // The quarter table depends on the time of a hand, so it has to hold rows here for its emptiness
  // at the end to mean anything.
  ASSERT_GT(count("SELECT count(*) FROM hero_counters_by_quarter"), 0);
  testing::ComputerZoneScope new_york("America/New_York");
  auto removed = delete_site_data_rows(db(), SiteId::ggpoker, zone_);
  ASSERT_TRUE(removed) << removed.error().message;
  EXPECT_EQ(*removed, 2u);
  // A counter that falls to zero must lose its row: a row of zeros left behind would fail this
  // comparison.
  for (std::string_view table : testing::COUNTER_TABLES) {
    EXPECT_EQ(table_rows(db(), table), std::vector<std::string>{}) << table;
  }
}

// Subtracting a hand from the counters takes its parsed form, while its own rows can be deleted
// without it. An unreadable text therefore does not block the removal, but what that hand once
// added stays counted.
TEST_F(HandRemovalTest, AHandWhoseTextNoLongerParsesIsRemovedAndKeepsItsCounters) {
  store(file_of({stars_hand(1, "2024/03/07 9:05:00"), stars_hand(2, "2024/03/07 9:15:00")}));
  ASSERT_TRUE(
      db().execute("UPDATE hands SET raw_text = 'PokerStars Hand #2: nothing more' WHERE id = 2"));
  // The capture has to be in place before the removal runs, since that is when the error is
  // logged.
  testing::LogCapture log;
  const SqlValue site[] = {std::string("pokerstars")};
  auto removed = unstore_hands_where(db(), "site = ?1", site, zone_);
  ASSERT_TRUE(removed) << removed.error().message;
  EXPECT_EQ(*removed, 2u);
  int refused = 0;
  for (const auto& record : log.records()) {
    // Matching on message and level lets other records be logged without upsetting the count.
    if (record.message == "A stored hand no longer parses" && record.level == logging::Level::error)
      ++refused;
  }
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hand_players"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM sessions"), 0);
  // Two hands were counted and just hand 1 could be subtracted, so 2 - 1 = 1 remains although no
  // hand is stored any more.
  EXPECT_EQ(count("SELECT hands FROM counters WHERE player = 'Lark'"), 1);
  EXPECT_EQ(count("SELECT hands FROM hero_totals"), 1);
}

TEST_F(HandRemovalTest, ConditionsThatRemoveNothing) {
  store(file_of({stars_hand(1, "2024/03/07 9:05:00")}));
  add_import(9);
  // An empty time counts as read since any cutoff, so this row would be forgotten if the removal
  // applied one.
  ASSERT_TRUE(
      db().execute("INSERT INTO files_read (path, size, mtime) VALUES ('/hh/a.txt', 1, '')"));
  const auto before = derived_tables(db());
  const std::int64_t version_before = version();

  // Import 9 has no hands and so no earliest time to derive a cutoff from: its own row goes and
  // files_read stays as it is.
  auto none = remove_import_hands(db(), 9, zone_);
  ASSERT_TRUE(none) << none.error().message;
  EXPECT_EQ(*none, 0u);
  EXPECT_EQ(count("SELECT count(*) FROM imports"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM files_read"), 1);

  // One value for two placeholders must be refused as an error, with no hand removed.
  const SqlValue too_few[] = {std::string("pokerstars")};
  auto wrong = unstore_hands_where(db(), "site = ?1 AND hero = ?2", too_few, zone_);
  ASSERT_FALSE(wrong);
  EXPECT_EQ(wrong.error().message, "wrong number of parameters: 1 given, 2 needed");
  // A transaction left open here would swallow the later calls on the same connection.
  EXPECT_FALSE(db().in_transaction());

  EXPECT_EQ(derived_tables(db()), before);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 1);
  // Deleting the row of an empty import does not raise the version either.
  EXPECT_EQ(version(), version_before);
}

// A failure at the last step of a removal (here the import row, which a trigger keeps) takes
// everything back: the hands, their counters and the files to read again.
TEST_F(HandRemovalTest, AFailureHalfwayLeavesEverythingAsItWas) {
  add_import(5);
  store(file_of({stars_hand(1, "2024/03/07 9:05:00")}), FileSource::imported(5));
  ASSERT_TRUE(
      db().execute("INSERT INTO files_read (path, size, mtime) VALUES ('/hh/a.txt', 1, '')"));
  // RAISE(ABORT) undoes the failing statement but leaves the transaction open, so the removal has
  // to roll back its earlier steps itself.
  ASSERT_TRUE(
      db().execute_batch("CREATE TRIGGER keep_imports BEFORE DELETE ON imports BEGIN SELECT "
                         "RAISE(ABORT, 'kept'); END"));
  const auto before = derived_tables(db());
  const std::int64_t version_before = version();

  auto removed = remove_import_hands(db(), 5, zone_);
  ASSERT_FALSE(removed);
  EXPECT_FALSE(db().in_transaction());
  EXPECT_EQ(derived_tables(db()), before);
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 1);
  EXPECT_EQ(count("SELECT count(*) FROM files_read"), 1);
  EXPECT_EQ(version(), version_before);
}

// The files read from a day before the import's earliest hand are forgotten, and so is a row
// whose time does not read as a number.
TEST_F(HandRemovalTest, RemovingAnImportForgetsTheFilesReadSinceADayBeforeIt) {
  add_import(5);
  store(file_of({stars_hand(1, "2024/03/07 9:05:00"), stars_hand(2, "2024/03/08 9:05:00")}),
        FileSource::imported(5));
  // The cutoff is in whole seconds and comes from the hand of 7 March, the earlier of the two;
  // 86,400 is one day.
  const std::int64_t cutoff = count("SELECT min(played_at_ms) FROM hands") / 1000 - 86'400;
  // The fraction is ignored: at.txt falls in the cutoff second and is forgotten, before.txt is one
  // second earlier and stays. The times of empty.txt and letters.txt are no numbers, so they go
  // too. The plus sign of old.txt is accepted, and that file stays for being 100 seconds too old.
  const std::map<std::string, std::string> files = {
      {"at.txt", std::to_string(cutoff) + ".999"},
      {"before.txt", std::to_string(cutoff - 1) + ".5"},
      {"after.txt", std::to_string(cutoff + 1)},
      {"empty.txt", ""},
      {"letters.txt", "soon"},
      {"old.txt", "+" + std::to_string(cutoff - 100)}};
  for (const auto& [path, mtime] : files) {
    ASSERT_TRUE(
        db().execute("INSERT INTO files_read (path, size, mtime) VALUES (?1, 1, ?2)", path, mtime));
  }
  ASSERT_TRUE(remove_import_hands(db(), 5, zone_));
  // The column heroes is left out of the rows compared.
  EXPECT_EQ(table_rows(db(), "files_read", "heroes"),
            (std::vector<std::string>{"'before.txt'|1|'" + std::to_string(cutoff - 1) + ".5'|0",
                                      "'old.txt'|1|'+" + std::to_string(cutoff - 100) + "'|0"}));
}

// Checks the rule on its own: the part before the dot is read as a signed 64-bit number and
// compared with the cutoff, and the cutoff itself counts as since. What cannot be read gives true,
// so in doubt a file is read again.
TEST(FileReadSince, ReadsTheWholeSecondsAsASignedNumber) {
  struct Case {
    std::string_view mtime;
    bool forgotten;
  };
  // The largest 64-bit value is 9223372036854775807, so the case one above it cannot be read and
  // gives true. The lowest value, -9223372036854775808, still fits and is simply an early time.
  const Case cases[] = {
      {"113600", true},
      {"113600.25", true},
      {"113599.999", false},
      {"+113600", true},
      {"-5", false},
      {"", true},
      {"+", true},
      {"-", true},
      {".5", true},
      {"11a", true},
      {"+-5", true},
      {"9223372036854775808", true},
      {"-9223372036854775808", false},
      {"200000", true},
      {" 5", true},
  };
  for (const Case& c : cases) EXPECT_EQ(file_read_since(c.mtime, 113'600), c.forgotten) << c.mtime;
}

// A tournament summary of Lark's, stored under PokerStars.
const std::string SUMMARY =
    "PokerStars Tournament #4567890123, Evening Phoebe, No Limit Hold'em\n"
    "Buy-In: $5.00/$0.50 USD\n"
    "4 players\n"
    "Total Prize Pool: $20.00 USD\n"
    "Tournament started 2024/03/09 21:30:00 ET\n"
    "\n"
    "  1: Lark (Utopia), $14.00 (70%)\n"
    "  2: Moth (Utopia), $6.00 (30%)\n"
    "  3: Newt (Utopia),\n"
    "  4: Quill (Utopia),\n"
    "\n"
    "You finished in 1st place.\n";

// Import 7 holds a hand of each site and import 8 one PokerStars hand, so deleting PokerStars must
// keep the first import row and drop the second.
TEST_F(HandRemovalTest, DeletingASiteKeepsTheImportsThatHoldOtherSites) {
  add_import(7);
  add_import(8);
  store(file_of({stars_hand(1, "2024/03/07 9:05:00")}), FileSource::imported(7));
  store(file_of({gg_hand(2, "2024/03/07 10:00:00")}), FileSource::imported(7), SiteId::ggpoker);
  store(file_of({stars_hand(3, "2024/03/08 9:05:00")}), FileSource::imported(8));
  ASSERT_EQ(store(SUMMARY).summaries_stored, 1u);
  const std::int64_t version_before = version();

  auto removed = delete_site_data_rows(db(), SiteId::pokerstars, zone_);
  ASSERT_TRUE(removed) << removed.error().message;
  // The result counts hands; the summary deleted along with them is not included.
  EXPECT_EQ(*removed, 2u);
  EXPECT_EQ(table_rows(db(), "imports"), (std::vector<std::string>{"7|'now'|'[]'|0"}));
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 0);
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE site = 'ggpoker'"), 1);
  // Hands and summaries each raise the version once. The next test, where just a summary goes,
  // sees a rise of one.
  EXPECT_EQ(version(), version_before + 2);
}

TEST_F(HandRemovalTest, RemovingAScreenNameTakesItsSummariesToo) {
  ASSERT_EQ(store(SUMMARY).summaries_stored, 1u);
  store(file_of({stars_hand(1, "2024/03/07 9:05:00")}));
  const std::int64_t version_before = version();

  // Lark has no data at Winamax, so the site filter has to spare both the PokerStars hand and the
  // summary.
  auto elsewhere = remove_hero_hands(db(), "Lark", SiteId::winamax, zone_);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(*elsewhere, 0u);
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 1);
  EXPECT_EQ(version(), version_before);

  ASSERT_TRUE(db().execute("DELETE FROM hands"));  // summaries but no hands left
  // Without a site the name is removed wherever it occurs. No hand matches here, yet the summary
  // must still go and the version must still rise.
  auto removed = remove_hero_hands(db(), "Lark", std::nullopt, zone_);
  ASSERT_TRUE(removed);
  EXPECT_EQ(*removed, 0u);
  EXPECT_EQ(count("SELECT count(*) FROM tournament_summaries"), 0);
  EXPECT_EQ(version(), version_before + 1);
}

}  // namespace
}  // namespace tarvo
