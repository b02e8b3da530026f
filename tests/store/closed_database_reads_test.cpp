// Every operation of the handle added for the stored hands, notes, practice hands and labels
// answers "not open" on a database that failed to open, without touching anything.

#include <gtest/gtest.h>

#include "db/database.h"
#include "db/hand_store_reads.h"
#include "db/import_records.h"
#include "db/labels.h"
#include "db/player_counters.h"
#include "db/player_notes.h"
#include "db/practice_hands.h"
#include "db/stored_hand_texts.h"
#include "db/tournament_stats.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

// A template, because the operations return results of different value types. The error is read
// only once the result is known to hold no value, and any other kind of error counts as a
// mismatch.
template <typename T>
bool not_open(const DbResult<T>& result) {
  return !result && result.error().is_not_open();
}

TEST(ClosedDatabase, EveryOperationAnswersNotOpen) {
  testing::TempFolder folder;
  const auto path = folder / "tarvo-hud.sqlite";
  // The handle is given the open failure directly in place of a connection, so no broken file has
  // to be prepared and nothing exists at the path beforehand.
  Database db(path, std::unexpected(DatabaseCheck::could_not_open()));
  // Created after the handle, so the check at the end concerns what the operations log, not the
  // construction.
  testing::LogCapture log;
  // The lists hold one entry each, so no call can succeed just because it was asked for nothing.
  const std::vector<std::string> players = {"Moth"};
  const std::vector<std::int64_t> sessions = {1};
  TournamentCache cache;

  EXPECT_TRUE(not_open(db_get_hand(db, 1, std::nullopt)));
  EXPECT_TRUE(not_open(db_get_hand_history(db, 1, std::nullopt)));
  EXPECT_TRUE(not_open(db_get_mucked(db, 1, std::nullopt)));
  EXPECT_TRUE(not_open(db_get_shown_hands(db, SiteId::pokerstars, "Moth")));
  EXPECT_TRUE(not_open(db_read_session_hand_histories(db, sessions)));
  EXPECT_TRUE(not_open(db_count_hands(db)));
  EXPECT_TRUE(not_open(db_count_site_hands(db)));
  EXPECT_TRUE(not_open(db_heroes_in_files(db, std::nullopt)));
  EXPECT_TRUE(not_open(db_list_imports(db)));
  EXPECT_TRUE(not_open(db_read_data_version(db)));
  EXPECT_TRUE(not_open(db_read_version_for_watcher(db)));
  EXPECT_TRUE(not_open(db_read_players_counters(db, players, {}, std::nullopt)));
  EXPECT_TRUE(not_open(db_read_overlay_counters(db, players, std::nullopt, std::nullopt)));
  EXPECT_TRUE(not_open(db_read_tournament_hands(db, cache, SiteId::pokerstars, 1, players)));
  EXPECT_TRUE(not_open(db_player_notes(db)));
  // Writes must give the same answer as reads, so a caller learns from the result that nothing was
  // stored.
  EXPECT_TRUE(not_open(db_write_player_note(db, SiteId::pokerstars, "Moth", "n")));
  EXPECT_TRUE(not_open(db_list_practice_hands(db)));
  EXPECT_TRUE(not_open(db_save_practice_hand(db, "n", PracticeSpot{})));
  EXPECT_TRUE(not_open(db_rename_practice_hand(db, 1, "n")));
  EXPECT_TRUE(not_open(db_delete_practice_hand(db, 1)));
  EXPECT_TRUE(not_open(db_restore_practice_hand(db, PracticeHand{})));
  EXPECT_TRUE(not_open(db_player_labels(db)));
  EXPECT_TRUE(not_open(db_set_player_label(db, SiteId::pokerstars, "Moth", 1)));
  EXPECT_TRUE(not_open(db_save_label_color(db, std::nullopt, "n", "#000000")));
  EXPECT_TRUE(not_open(db_delete_label_color(db, 1)));
  // The failure is reported through the results alone: an unopened database adds no log record per
  // call.
  EXPECT_TRUE(log.records().empty());
  // None of the calls, writes included, may create the database file as a side effect.
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace tarvo
