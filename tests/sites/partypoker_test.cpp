/*
 * Checks how Party Poker's hand-history folder is found inside a temporary Wine prefix. The
 * fixture's tests create install folders and account files, then call search, which passes the
 * places, the user's own folders and the memory in `found` to partypoker_history_folders. That
 * memory carries over between the searches of one test, so their order matters: a found folder
 * survives a later read error but not a later search that finds nothing. The last test tries the
 * folder-reading helpers by themselves, where a missing folder and an unreadable one must give
 * different answers.
 */
#include <gtest/gtest.h>

#include "fakes/fake_folders.h"
#include "sites/partypoker_client.h"
#include "sites/pokerstars_client.h"
#include "support/log_capture.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;
using testing::write_file;

class PartypokerSearch : public ::testing::Test {
 protected:
  ClientPlaces places() const { return client_places(wine.folders()); }
  fs::path install(std::string_view name) const {
    return make_folder(wine.program_files_x86() / name);
  }
  SiteStatus search(const SiteLocations& entry = {}) {
    return partypoker_history_folders(places(), entry, found);
  }
  // A symbolic link to itself: reading through it fails, not for absence.
  static void make_loop(const fs::path& link) {
    // The relative target is resolved from the link's own folder, so it leads back to the link;
    // the parent must exist before the link can be made.
    make_folder(link.parent_path());
    fs::create_directory_symlink(link.filename(), link);
  }

  testing::WinePrefix wine;
  PartypokerFoundFolders found;
};

TEST_F(PartypokerSearch, ReportsTheInstallThatHoldsAnAccountsHands) {
  const fs::path es = install("PartyPoker.es");
  // A file below Tables or Tournaments in History/Data is what makes an account count; the name
  // before History is the account's.
  write_file(es / "Player1" / "History" / "Data" / "Tables" / "session.xml", "<session/>");

  const SiteStatus status = search();
  EXPECT_EQ(status, (SiteStatus{SiteId::partypoker, ReviewState::ok, ReviewState::ok, es,
                                ReviewState::ok, false, false}));
  EXPECT_EQ(partypoker_watch_folders(es),
            (std::vector<fs::path>{es / "Player1" / "History" / "Data"}));
  // A folder without accounts is watched itself.
  EXPECT_EQ(partypoker_watch_folders(wine.drive_c()), (std::vector<fs::path>{wine.drive_c()}));
}

TEST_F(PartypokerSearch, CountsFilesAtMostFourLevelsDown) {
  const fs::path first = install("partypoker");
  const fs::path second = install("PartyPokerNJ");
  make_folder(first / "acc" / "History" / "Data" / "Tables" / "a" / "b" / "c" / "d");
  // Counted below Tournaments, f.xml is the fifth level here (a, b, c, d, f.xml) and the fourth in
  // the second install (a, b, c, f.xml).
  write_file(first / "acc" / "History" / "Data" / "Tournaments" / "a" / "b" / "c" / "d" / "f.xml");
  EXPECT_FALSE(search().hand_history_path);
  // The client itself is ok as soon as an install exists, even with no hands in it.
  EXPECT_EQ(search().status, ReviewState::ok);

  // Five levels did not count; four do, in the second install.
  write_file(second / "acc" / "History" / "Data" / "Tournaments" / "a" / "b" / "c" / "f.xml");
  EXPECT_EQ(search().hand_history_path, second);
}

TEST_F(PartypokerSearch, TheUsersFoldersComeFirstAndAreChecked) {
  const fs::path own_history = make_folder(wine.home() / "party hands");
  const SiteStatus status = search({std::nullopt, own_history});
  // No install was found, so the client still needs action while its hands do not.
  EXPECT_EQ(status.status, ReviewState::action_needed);
  EXPECT_EQ(status.hand_history, ReviewState::ok);
  EXPECT_EQ(status.hand_history_path, own_history);

  const fs::path client = make_folder(wine.drive_c() / "Games" / "partypoker_old");
  write_file(client / "me" / "History" / "Data" / "Tables" / "t.xml");
  // The user's history folder is gone, so the search goes on to the user's client folder, which
  // lies outside Program Files.
  EXPECT_EQ(search({client, wine.home() / "gone"}).hand_history_path, client);
  EXPECT_FALSE(search({make_folder(wine.drive_c() / "partypoke"), {}}).hand_history_path);

  EXPECT_TRUE(check_partypoker_client_path(client));
  EXPECT_EQ(check_partypoker_client_path(wine.drive_c() / "Games").error().message,
            NOT_PARTYPOKER_FOLDER);
  EXPECT_EQ(
      check_partypoker_client_path(write_file(wine.home() / "partypoker.exe")).error().message,
      NOT_THERE_ANY_MORE);
  EXPECT_EQ(check_partypoker_client_path(wine.home() / "partypokerGone").error().message,
            NOT_THERE_ANY_MORE);
}

TEST_F(PartypokerSearch, AFailedSearchKeepsTheFolderFoundBefore) {
  const fs::path first = install("PartyPoker.a");
  const fs::path second = install("PartyPoker.b");
  write_file(first / "acc" / "History" / "Data" / "Tables" / "t.xml");
  EXPECT_EQ(search().hand_history_path, first);

  // The first install now fails to be read: the search ends with that error even though
  // the second install holds hands, and the folder found before stands.
  fs::remove_all(first / "acc");
  write_file(second / "acc" / "History" / "Data" / "Tables" / "t.xml");
  make_loop(first / "broken" / "History" / "Data" / "Tables");
  testing::LogCapture log;
  EXPECT_EQ(search().hand_history_path, first);
  const auto records = log.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, logging::Level::debug);
  EXPECT_EQ(records[0].target, "tarvo_hud_lib::sites::partypoker");
  EXPECT_EQ(records[0].message,
            "Party Poker's folder could not be read: the one found before stands");
  ASSERT_EQ(records[0].fields.size(), 1u);
  EXPECT_EQ(records[0].fields[0].first, "error");

  // Places with another local-application-data folder have a memory of their own.
  testing::FakeFolders elsewhere;
  elsewhere.program_files_folders = wine.folders().program_files();
  elsewhere.local = wine.home() / "elsewhere";
  // The same installs fail in the same way, but this memory has no earlier folder to fall back on.
  EXPECT_FALSE(partypoker_history_folders(client_places(elsewhere), {}, found).hand_history_path);
}

TEST_F(PartypokerSearch, ASearchThatFindsNothingForgetsTheFolder) {
  const fs::path first = install("PartyPoker.a");
  write_file(first / "acc" / "History" / "Data" / "Tables" / "t.xml");
  EXPECT_EQ(search().hand_history_path, first);
  fs::remove_all(first / "acc");
  EXPECT_FALSE(search().hand_history_path);
  // A read error now has nothing to bring back, because the search before it emptied the memory.
  make_loop(first / "broken" / "History" / "Data" / "Tables");
  EXPECT_FALSE(search().hand_history_path);
}

TEST(PartypokerFiles, EntriesAndFilesWithinTellAbsenceFromErrors) {
  testing::TempFolder temp;
  EXPECT_EQ(folder_entries(temp.path() / "missing"), std::vector<fs::path>{});
  const fs::path file = write_file(temp.path() / "file");
  EXPECT_EQ(folder_entries(file), std::vector<fs::path>{});
  // Depth 0 still looks at the files directly in the folder.
  EXPECT_EQ(has_file_within(temp.path(), 0), true);

  const fs::path loop = temp.path() / "loop";
  fs::create_directory_symlink("loop", loop);
  EXPECT_FALSE(folder_entries(loop));
  // A dangling link is absent; a looping one is an error, reported after the other
  // entries were tried.
  testing::TempFolder other;
  fs::create_directory_symlink("nowhere", other.path() / "dangling");
  // Comparing with false asks for an answer that says no; the EXPECT_FALSE below asks for no
  // answer at all.
  EXPECT_EQ(has_file_within(other.path(), 3), false);
  fs::create_directory_symlink("looping", other.path() / "looping");
  EXPECT_FALSE(has_file_within(other.path(), 3));
  write_file(other.path() / "z" / "hand.xml");
  // The looping link is still there, but a file found elsewhere outweighs its error.
  EXPECT_EQ(has_file_within(other.path(), 3), true);
}

}  // namespace
}  // namespace tarvo
