// The import run on a real database: what is stored, counted and skipped, the
// imports row, progress events, stopping, clients that are open, and failures
// of the database.

#include "import/import_run.h"

#include <fstream>

#include <gtest/gtest.h>

#include "db/open_database.h"
#include "fakes/fake_processes.h"
#include "fakes/recording_refusal_reporter.h"
#include "hands/ipoker_fixture.h"
#include "hands/pokerstars_fixtures.h"
#include "hands/winamax_fixtures.h"
#include "json/json.h"
#include "lib/importing.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/zip_archive.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

using testing::numbered_cash_hand;

// The blank lines keep the hands apart. Two copies of the same hand in one file then begin at
// different lines, which the test of refused hands relies on.
std::string joined(std::initializer_list<std::string> hands) {
  std::string text;
  for (const std::string& hand : hands) text += hand + "\n\n\n";
  return text;
}

// A tournament summary without a single hand. Its figures agree with each other: three buy-ins of
// $10.00 make the pool of $30.00, paid out as $20.00 and $10.00.
const std::string STARS_SUMMARY =
    "PokerStars Tournament #3456789012, Nightly Lyra, No Limit Hold'em\n"
    "Buy-In: $10.00/$1.00 USD\n"
    "3 players\n"
    "Total Prize Pool: $30.00 USD\n"
    "Tournament started 2024/03/07 20:00:00 CET [2024/03/07 14:00:00 ET]\n"
    "\n"
    "  1: Bruno (Utopia), $20.00 (66%)\n"
    "  2: Amsel (Utopia), $10.00 (34%)\n"
    "  3: Cato (Utopia),\n"
    "\n"
    "You finished in 2nd place.\n";

// The header is in English and the lines below it are in German, so the language shows only after
// the first line. The bytes E2 82 AC are the euro sign in UTF-8.
const std::string GERMAN_HAND =
    "PokerStars Hand #301: Hold'em No Limit (0,01 "
    "\xE2\x82\xAC/0,02 \xE2\x82\xAC) - 2024/03/07 "
    "9:05:00 ET\n"
    "Tisch 'Lyra' 6-max Platz #1 ist der Button\n"
    "Platz 1: Amsel (2 \xE2\x82\xAC in Chips)\n"
    "Amsel: setzt Small Blind 0,01 \xE2\x82\xAC\n"
    "*** ZUSAMMENFASSUNG ***\n";

// Each test gets its own folder and a real database in it. Members are set up in the order they
// are declared: temp must come before chosen and db, whose paths are built from it. Tests change
// accounts, processes, stop or on_event before calling run, which reads them afresh each time.
class ImportRun : public ::testing::Test {
 protected:
  ImportRun() : db(temp / "tarvo-hud.sqlite", open_database(temp / "tarvo-hud.sqlite")) {
    fs::create_directories(chosen);
  }

  // Returns the full path, so a test can write a file and pass it straight to run. The name may
  // contain folders, which are created when missing.
  fs::path write(const std::string& name, std::string_view text) {
    const fs::path path = chosen / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  DbResult<ImportReport> run(std::vector<fs::path> paths) {
    const ImportServices services{processes, refusals,
                                  [this](std::string_view event, std::string payload) {
                                    // The event is stored before on_event is called, so a hook
                                    // that looks at the number of events sees the current one
                                    // counted.
                                    events.push_back(std::string(event) + " " + payload);
                                    // Most tests set no hook, and calling an empty std::function
                                    // would throw.
                                    if (on_event) on_event();
                                  }};
    // The note generation is taken from the database at the moment of the call, and stop is the
    // member itself, so a hook can set it while the import is running.
    return run_import(db, paths, accounts, std::string("UTC"), db.note_generation(), stop,
                      services);
  }

  // Meant for queries that succeed and give one number, since the result is read without a check.
  // A query on imports without count(*) relies on the table holding a single row.
  std::int64_t count(std::string_view sql) {
    return *db.read(
        [&](const sqlite::Connection& c) { return sqlite::query_value<std::int64_t>(c, sql); });
  }

  testing::TempFolder temp;
  fs::path chosen = temp / "chosen";
  Database db;
  testing::FakeProcesses processes;
  testing::RecordingRefusalReporter refusals;
  // The names that make a hand the user's own. Amsel is the hero of the PokerStars hands unless a
  // test names another, and carol is the hero of the Winamax one.
  UserAccounts accounts{{"Amsel", "carol", "Hero"}, {}};
  std::atomic<bool> stop = false;
  std::vector<std::string> events;
  std::function<void()> on_event;
};

TEST_F(ImportRun, StoresTheUsersHandsAndKeepsTheImportRow) {
  write("HH1.txt", joined({numbered_cash_hand(1), numbered_cash_hand(2)}));
  // The third hand comes from another site, so one import and its row cover both sites together.
  write("wina.txt", testing::join_lines(testing::cash_hand()));
  auto report = run({chosen});
  ASSERT_TRUE(report.has_value()) << report.error().text();
  EXPECT_EQ(report->files_read, 2u);
  EXPECT_EQ(report->imported, 3u);
  ASSERT_TRUE(report->import_id.has_value());
  EXPECT_EQ(count("SELECT count(*) FROM hands WHERE source = 'imported'"), 3);
  EXPECT_EQ(count("SELECT hands FROM imports"), 3);
  EXPECT_EQ(
      count("SELECT count(*) FROM hands WHERE import_id = " + std::to_string(*report->import_id)),
      3);
  EXPECT_EQ(count("SELECT count(*) FROM files_read"), 0)
      << "an import leaves the watcher's memory alone";
  // One event follows each finished file. The imported figure is the running total and not the
  // file's own share: 2 after the first file, 3 after the second.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "import-progress {\"filesDone\":1,\"filesTotal\":2,\"imported\":2}",
                        "import-progress {\"filesDone\":2,\"filesTotal\":2,\"imported\":3}",
                    }));
  auto files = db.read([](const sqlite::Connection& c) {
    return sqlite::query_value<std::string>(c, "SELECT files FROM imports");
  });
  // The file names are kept as a JSON array, without their folders.
  EXPECT_EQ(*files, "[\"HH1.txt\",\"wina.txt\"]");
}

TEST_F(ImportRun, NothingImportedLeavesNoImportRow) {
  // The only file has an extension that is not accepted, so there is nothing to read, no progress
  // to tell and no row to keep.
  write("notes.docx", "x");
  auto empty = run({chosen});
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->files_read, 0u);
  EXPECT_EQ(empty->import_id, std::nullopt);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(count("SELECT count(*) FROM imports"), 0);

  const fs::path hands = write("HH1.txt", numbered_cash_hand(1));
  // The first run stores the hand and makes the one row in the table. The second finds the hand
  // already there and counts it as a duplicate.
  ASSERT_TRUE(run({hands}).has_value());
  auto again = run({hands});
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->imported, 0u);
  EXPECT_EQ(again->duplicates, 1u);
  EXPECT_EQ(again->import_id, std::nullopt);
  // Still the row of the first run. A run that stores no new hand must not leave another one
  // behind.
  EXPECT_EQ(count("SELECT count(*) FROM imports"), 1);

  // A summary is counted on its own and is not a hand, so it gives no import id either.
  auto summary = run({write("TS1.txt", STARS_SUMMARY)});
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->summaries, 1u);
  EXPECT_EQ(summary->imported, 0u);
  EXPECT_EQ(summary->import_id, std::nullopt);
}

TEST_F(ImportRun, FilesThatCannotBeStoredNowAreSkippedWithTheirReason) {
  // A running client of this name makes its site count as open, and files of that site are then
  // held back.
  processes.add("C:\\Program Files\\partypoker\\PartyPoker.exe");
  const std::string session =
      testing::ipoker_session(testing::ipoker_cash_general(), {testing::ipoker_basic_cash_game()});
  write("a-german.txt", GERMAN_HAND);
  write("b-party.txt", session);
  // The length is needed because of the zero bytes, which would otherwise end the text early.
  write("c-utf16.txt", std::string_view("\xFF\xFEP\0o\0", 6));
  write("d-gg.txt",
        "Poker Hand #RC123: Hold'em No Limit ($0.01/$0.02) - "
        "2024/03/07 09:05:00\n");
  // The link points to a file that does not exist, so the name is there but cannot be opened.
  fs::create_symlink(temp / "nowhere.txt", chosen / "e-gone.txt");
  auto report = run({chosen / "a-german.txt", chosen / "b-party.txt", chosen / "c-utf16.txt",
                     chosen / "d-gg.txt", chosen / "e-gone.txt"});
  ASSERT_TRUE(report.has_value());
  // e-gone.txt comes first although it was chosen last: a missing file is noticed while the files
  // are being collected, before the others are read in turn.
  EXPECT_EQ(report->skipped, (std::vector<SkippedFile>{
                                 {"e-gone.txt", SkipReason::unreadable},
                                 {"a-german.txt", SkipReason::otherLanguage},
                                 {"b-party.txt", SkipReason::clientOpen},
                                 {"c-utf16.txt", SkipReason::unreadable},
                                 {"d-gg.txt", SkipReason::notHandHistory},
                             }));
  // A file that ends up skipped does not count as read, whatever the reason.
  EXPECT_EQ(report->files_read, 0u);

  // With no process left, the same file goes through, so the earlier skip did not mark it as done.
  processes.processes.clear();
  auto closed = run({chosen / "b-party.txt"});
  ASSERT_TRUE(closed.has_value());
  EXPECT_EQ(closed->imported, 1u) << "stored once its client is closed";
}

TEST_F(ImportRun, OtherPlayersAndRefusedHandsAreCounted) {
  // None of the heroes below is among the user's names now, so no hand can be stored and each must
  // be counted in some other way.
  accounts = {{"Someone"}, {}};
  std::string carol_as_friend = testing::join_lines(testing::cash_hand());
  // The same screen name now plays at two sites, here in a Winamax hand and in a.txt in a
  // PokerStars one.
  carol_as_friend = testing::replaced_all(carol_as_friend, "carol", "FriendOfMine");
  const std::string refused =
      testing::with_line_before(numbered_cash_hand(7), "Bruno: folds", "Bruno: juggles the chips");
  // The refused hand is written twice with the same text, so both copies must be reported and not
  // merged into one.
  write("a.txt", joined({numbered_cash_hand(1, "FriendOfMine"), numbered_cash_hand(2, "Zed"),
                         refused, refused}));
  write("b.txt", carol_as_friend);
  write("c.txt", testing::short_hand("PokerStars Hand #99: Hold'em No Limit "
                                     "($0.01/$0.02 USD) - 2024/03/07 9:05:00 ET",
                                     "$"));
  auto report = run({chosen});
  ASSERT_TRUE(report.has_value());
  // FriendOfMine and Zed in a.txt, FriendOfMine again in b.txt and the hand in c.txt make four.
  // The two refused hands are not among them.
  EXPECT_EQ(report->not_yours, 4u) << "the hand without a hero counts too";
  // A name stands here once however many hands it played, and the hand without a hero adds no
  // name.
  EXPECT_EQ(report->not_yours_played_by, (std::vector<std::string>{"FriendOfMine", "Zed"}));
  EXPECT_EQ(report->not_yours_sites, (std::map<std::string, std::vector<SiteId>>{
                                         {"FriendOfMine", {SiteId::pokerstars, SiteId::winamax}},
                                         {"Zed", {SiteId::pokerstars}}}));
  ASSERT_EQ(report->refused.size(), 2u);
  EXPECT_EQ(report->refused[0].file, "a.txt");
  // File and text are the same for both, so the line is what tells the two refusals apart.
  EXPECT_NE(report->refused[0].line, report->refused[1].line);
  EXPECT_EQ(report->files_read, 3u);
  // Fixes the names and the order of the keys. Line numbers and reasons are taken from the report
  // itself, so the test does not depend on the wording of a refusal.
  EXPECT_EQ(json::to_compact(*report),
            "{\"filesRead\":3,\"imported\":0,\"duplicates\":0,\"notYours\":4,"
            "\"notYoursPlayedBy\":[\"FriendOfMine\",\"Zed\"],"
            "\"notYoursSites\":{\"FriendOfMine\":[\"pokerstars\",\"winamax\"],"
            "\"Zed\":[\"pokerstars\"]},"
            "\"refused\":[{\"file\":\"a.txt\",\"line\":" +
                std::to_string(report->refused[0].line) + ",\"reason\":\"" +
                report->refused[0].reason +
                "\"},{\"file\":\"a.txt\",\"line\":" + std::to_string(report->refused[1].line) +
                ",\"reason\":\"" + report->refused[1].reason +
                "\"}],\"summaries\":0,\"summariesSkipped\":0,\"skipped\":[],"
                "\"importId\":null,"
                "\"cancelled\":false,\"tooManyFiles\":false}");
}

TEST_F(ImportRun, AStopIsHonouredBeforeTheNextFile) {
  for (int i = 0; i < 10; ++i) write("HH" + std::to_string(i) + ".txt", numbered_cash_hand(i));
  on_event = [this] {
    // The stop is set from within the third progress event, when the third file is already stored.
    // The run sees it before it starts the fourth.
    if (events.size() == 3) stop = true;
  };
  auto report = run({chosen});
  ASSERT_TRUE(report.has_value());
  // A stopped run is a success marked as cancelled. The three hands stored so far stay under its
  // import id, and the seven files not reached are not listed as skipped.
  EXPECT_TRUE(report->cancelled);
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(report->imported, 3u);
  EXPECT_TRUE(report->skipped.empty());
  EXPECT_EQ(
      count("SELECT count(*) FROM hands WHERE import_id = " + std::to_string(*report->import_id)),
      3);
}

TEST_F(ImportRun, AnArchiveCountsAsOneFileOfTheImport) {
  // One entry lies in a folder and the other does not, and both are read.
  testing::write_zip(chosen / "hands.zip",
                     {{"2026/HH1.txt", numbered_cash_hand(1)}, {"HH2.txt", numbered_cash_hand(2)}});
  auto report = run({chosen / "hands.zip"});
  ASSERT_TRUE(report.has_value());
  // Here the entries are counted, two of them, while the progress event and the row in imports
  // count the archive as one file.
  EXPECT_EQ(report->files_read, 2u);
  EXPECT_EQ(report->imported, 2u);
  EXPECT_EQ(events,
            (std::vector<std::string>{"import-progress "
                                      "{\"filesDone\":1,\"filesTotal\":1,\"imported\":2}"}));
  auto files = db.read([](const sqlite::Connection& c) {
    return sqlite::query_value<std::string>(c, "SELECT files FROM imports");
  });
  EXPECT_EQ(*files, "[\"hands.zip\"]");
}

TEST_F(ImportRun, ADatabaseFailureEndsTheRun) {
  write("HH1.txt", numbered_cash_hand(1));
  write("HH2.txt", numbered_cash_hand(2));
  // The second file's store fails as a full disk would.
  auto poisoned = db.write([](const sqlite::Connection& c) {
    // The trigger fires just for the id of hand 2, 201234567810 + 2, so the first file is stored
    // and the second fails. RAISE(ABORT) ends the insert with the given message, which must come
    // back as the error's text.
    return c.execute_batch(
        "CREATE TRIGGER full_disk BEFORE INSERT ON hands WHEN NEW.id = "
        "201234567812 "
        "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
  });
  ASSERT_TRUE(poisoned.has_value());
  // Set up before the run so that its messages are caught. The loop below checks that a failed run
  // does not report itself as finished.
  testing::LogCapture log;
  auto report = run({chosen});
  ASSERT_FALSE(report.has_value());
  EXPECT_EQ(report.error().text(), "database or disk is full");
  EXPECT_EQ(count("SELECT count(*) FROM hands"), 1) << "the first file stays stored";
  EXPECT_EQ(count("SELECT hands FROM imports"), 0) << "the row stays with no count";
  for (const auto& r : log.records()) EXPECT_NE(r.message, "Import finished");

  // Built from an error in place of a connection, this database is not open. The run must say so
  // even with no paths to import, and not return an empty report.
  Database closed(temp / "other.sqlite", std::unexpected(DatabaseCheck{}));
  std::vector<fs::path> none;
  const ImportServices services{processes, refusals, [](std::string_view, std::string) {}};
  auto not_open =
      run_import(closed, none, accounts, std::nullopt, closed.note_generation(), stop, services);
  ASSERT_FALSE(not_open.has_value());
  EXPECT_TRUE(not_open.error().is_not_open());
}

TEST(Importing, OneImportAtATimeAndAStopClearedByTheNextStart) {
  Importing importing;
  // The flag is set before the start on purpose, since start has to clear what was left from
  // earlier.
  importing.stop_asked.store(true);
  ASSERT_TRUE(importing.start());
  EXPECT_FALSE(importing.stop_asked.load()) << "a stop asked while none ran is forgotten";
  EXPECT_FALSE(importing.start()) << "a second import is refused";
  importing.stop_asked.store(true);
  // finish makes room for the next import, and the stop that is still set must not keep it from
  // starting.
  importing.finish();
  EXPECT_TRUE(importing.start());
}

}  // namespace
}  // namespace tarvo
