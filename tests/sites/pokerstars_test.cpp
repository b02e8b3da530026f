/*
 * Checks how the PokerStars hand-history and tournament-summary folders are found, and what is
 * read from the client's settings. The fixture's tests lay out installs, user.ini files and
 * histories in a Wine prefix, then ask for the result. A folder given by the user comes first;
 * otherwise the installs' user.ini files are asked for a SaveMyHandsPath, and the client's
 * HandHistory folder is the fallback. The newest hand and summary files then tell whether the
 * client writes in another language. The remaining tests call the text, path and ini helpers
 * directly.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "sites/hand_history_folder_check.h"
#include "sites/pokerstars_client.h"
#include "sites/pokerstars_history.h"
#include "sites/pokerstars_settings_file.h"
#include "sites/prefixed_text_files.h"
#include "support/log_capture.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;
using testing::write_file;

constexpr std::string_view ENGLISH_HAND =
    "PokerStars Hand #1001: Hold'em No Limit ($0.01/$0.02) - 2024/01/01 12:00:00 ET\n"
    "Table 'Alpha' 6-max Seat #1 is the button\n"
    "Seat 1: alice ($2 in chips)\n"
    "alice: posts small blind $0.01\n"
    "bob: folds\n"
    "*** SUMMARY ***\n";
// The header starts with PokerStars Hand just as the English one does, so that prefix alone cannot
// tell the language; the lines after it differ.
constexpr std::string_view GERMAN_HAND =
    "PokerStars Hand #1002: Hold'em No Limit (0,01 EUR/0,02 EUR) - 2024/01/01 12:00:00 MEZ\n"
    "Tisch 'Alpha' 6-max Sitz #1 ist der Button\n"
    "alice: setzt Small Blind 0,01 EUR\n"
    "bob: passt\n";
constexpr std::string_view ENGLISH_SUMMARY =
    "PokerStars Tournament #2001, No Limit Hold'em\nBuy-In: $1.00/$0.10 USD\n";
constexpr std::string_view GERMAN_SUMMARY =
    "PokerStars Turnier #2002, No Limit Hold'em\nBuy-In: 1,00 EUR\n";

// Files written one right after the other can get the same time, so the tests set ages themselves;
// a smaller age is a newer file.
void set_age(const fs::path& file, int seconds_old) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(seconds_old));
}

class PokerStarsSearch : public ::testing::Test {
 protected:
  ClientPlaces places() const { return client_places(wine.folders()); }

  fs::path install(std::string_view name) const {
    return make_folder(wine.program_files_x86() / name);
  }
  // The client's data lies under the install folder's own name: PokerStars.EU in Program Files
  // goes with PokerStars.EU in local application data.
  fs::path data_folder(std::string_view install_name) const { return wine.local() / install_name; }
  void user_ini(std::string_view install_name, std::string_view text) const {
    write_file(data_folder(install_name) / "user.ini", text);
  }
  // The client's default folder, with one player folder in it.
  fs::path default_folder(std::string_view install_name) const {
    const fs::path folder = data_folder(install_name) / "HandHistory";
    make_folder(folder / "hero");
    return folder;
  }
  SiteStatus search(const SiteLocations& entry = {}) {
    return pokerstars_history_folders(places(), entry, warned);
  }

  testing::WinePrefix wine;
  WarnedFolders warned;
};

TEST_F(PokerStarsSearch, FindsInstallsByTheirExactNamePrefix) {
  const fs::path eu = install("PokerStars.EU");
  const fs::path plain = make_folder(wine.program_files() / "PokerStars");
  // The prefix is compared with its case, so pokerstars.fr is left out; so are a file with the
  // right prefix and a folder whose name stops at Poker.
  make_folder(wine.program_files() / "pokerstars.fr");
  write_file(wine.program_files() / "PokerStarsSetup.exe", "MZ");
  make_folder(wine.program_files() / "Poker");

  // Sorted by path: "Program Files" before "Program Files (x86)".
  EXPECT_EQ(pokerstars_install_candidates(places(), {}), (std::vector<fs::path>{plain, eu}));

  // The user's own client folder joins the list once, and only when it passes the check.
  const fs::path own = make_folder(wine.drive_c() / "Games" / "PokerStarsCZ");
  // The user's folder is appended and not sorted in: by path, Games would come before Program
  // Files.
  EXPECT_EQ(pokerstars_install_candidates(places(), {own, {}}),
            (std::vector<fs::path>{plain, eu, own}));
  EXPECT_EQ(pokerstars_install_candidates(places(), {eu, {}}), (std::vector<fs::path>{plain, eu}));
  EXPECT_EQ(pokerstars_install_candidates(places(), {wine.drive_c() / "Games", {}}),
            (std::vector<fs::path>{plain, eu}));
}

TEST_F(PokerStarsSearch, ChecksTheClientFolderTheUserPointsAt) {
  const fs::path good = install("PokerStars.EU");
  const fs::path other = make_folder(wine.drive_c() / "Poker");
  const fs::path file = write_file(wine.drive_c() / "PokerStars.exe", "MZ");
  EXPECT_TRUE(check_pokerstars_client_path(good));
  EXPECT_EQ(check_pokerstars_client_path(other).error().message, NOT_POKERSTARS_FOLDER);
  // A file with a fitting name gets the same answer as a missing folder; only an existing folder
  // with another name is told that it is not PokerStars.
  EXPECT_EQ(check_pokerstars_client_path(file).error().message, NOT_THERE_ANY_MORE);
  EXPECT_EQ(check_pokerstars_client_path(wine.drive_c() / "PokerStars.gone").error().message,
            NOT_THERE_ANY_MORE);
}

TEST_F(PokerStarsSearch, UsesTheUsersOwnFolderEvenWithoutAnInstall) {
  const fs::path own = make_folder(wine.home() / "hands");
  const SiteStatus status = search({std::nullopt, own});
  EXPECT_EQ(status.site, SiteId::pokerstars);
  EXPECT_EQ(status.status, ReviewState::action_needed);
  EXPECT_EQ(status.hand_history, ReviewState::ok);
  EXPECT_EQ(status.hand_history_path, own);
  EXPECT_EQ(status.tournament_summaries, ReviewState::action_needed);

  // A folder that is gone is passed over, and without an install nothing is found.
  const SiteStatus gone = search({std::nullopt, wine.home() / "gone"});
  EXPECT_EQ(gone,
            (SiteStatus{SiteId::pokerstars, ReviewState::action_needed, ReviewState::action_needed,
                        std::nullopt, ReviewState::action_needed, false, false}));
}

TEST_F(PokerStarsSearch, FollowsTheSettingsFilesSaveMyHandsPath) {
  install("PokerStars.EU");
  const fs::path saved = make_folder(wine.profile() / "Documents" / "My Hands");
  // A default folder exists too, so the result shows that the settings file is asked first.
  default_folder("PokerStars.EU");
  // The value differs from the folder on disk in case and ends in a backslash, a space and a
  // carriage return; all of that must be evened out before it equals `saved`.
  user_ini("PokerStars.EU",
           "[Options]\r\nSaveMyHands=1\r\n  SaveMyHandsPath=C:\\USERS\\me\\documents\\My Hands\\ "
           "\r\n");
  const SiteStatus status = search();
  EXPECT_EQ(status.status, ReviewState::ok);
  EXPECT_EQ(status.hand_history_path, saved);
  EXPECT_EQ(status.hand_history, ReviewState::ok);
}

TEST_F(PokerStarsSearch, DecidesBetweenSettingsAndTheDefaultFolder) {
  struct Case {
    std::string_view name;
    std::string_view first_ini;   // of the install "PokerStars"; empty: no file
    std::string_view second_ini;  // of the install "PokerStars.EU"
    bool default_exists;
    std::optional<std::string_view> expected;  // below drive_c; "default" for the default
  };
  // Saving turned off counts as an answer: with no path in any file, it rules out the default
  // folder, as in the first case. A file without a usable path is only silent, and the default may
  // step in.
  const Case cases[] = {
      {"saving off everywhere", "SaveMyHands=0\n", "SaveMyHands=false\n", true, std::nullopt},
      {"off in one file, a path in the other", "SaveMyHands=0\n",
       "SaveMyHands=1\nSaveMyHandsPath=C:\\Hands\n", true, "Hands (exists)"},
      {"no information anywhere", "", "Locale=0\n", true, "default"},
      {"an empty path is no information", "SaveMyHands=1\nSaveMyHandsPath=\n", "", true, "default"},
      {"a missing named folder gives way to the default",
       "SaveMyHands=1\nSaveMyHandsPath=C:\\Missing\n", "", true, "default"},
      {"a missing named folder stands without a default",
       "SaveMyHands=1\nSaveMyHandsPath=C:\\Missing\\New\n", "", false, "Missing/New"},
      {"no information and no default", "", "", false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::WinePrefix fresh;
    const ClientPlaces fresh_places = client_places(fresh.folders());
    make_folder(fresh.program_files() / "PokerStars");
    make_folder(fresh.program_files() / "PokerStars.EU");
    make_folder(fresh.drive_c() / "Hands");
    if (!c.first_ini.empty()) write_file(fresh.local() / "PokerStars" / "user.ini", c.first_ini);
    if (!c.second_ini.empty()) {
      write_file(fresh.local() / "PokerStars.EU" / "user.ini", c.second_ini);
    }
    const fs::path default_path = fresh.local() / "PokerStars.EU" / "HandHistory";
    if (c.default_exists) make_folder(default_path / "hero");

    const SiteStatus status = pokerstars_history_folders(fresh_places, {}, warned);
    std::optional<fs::path> expected;
    // The texts default and Hands (exists) are markers, not paths; an empty expectation matches
    // neither, falls through and means no folder.
    if (c.expected == "default") {
      expected = default_path;
    } else if (c.expected == "Hands (exists)") {
      expected = fresh.drive_c() / "Hands";
    } else if (c.expected) {
      expected = fresh.drive_c() / *c.expected;
    }
    EXPECT_EQ(status.hand_history_path, expected);
    EXPECT_EQ(status.hand_history, review_state(expected.has_value()));
  }
}

TEST_F(PokerStarsSearch, DefaultFolderNeedsAPlayerFolder) {
  install("PokerStars");
  write_file(data_folder("PokerStars") / "HandHistory" / "HH1.txt", ENGLISH_HAND);
  EXPECT_FALSE(
      pokerstars_default_history_folder(places(), wine.program_files_x86() / "PokerStars"));
  EXPECT_FALSE(search().hand_history_path);
  make_folder(data_folder("PokerStars") / "HandHistory" / "hero");
  EXPECT_EQ(search().hand_history_path, data_folder("PokerStars") / "HandHistory");
}

// A SaveMyHandsPath that would have the whole disk or the user's files watched is passed
// over as if the file said nothing, with one warning per folder.
TEST_F(PokerStarsSearch, NeverTakesADriveOrTheProfileFromTheSettings) {
  install("PokerStars");
  const fs::path fallback = default_folder("PokerStars");
  const std::string home_text = "Z:" + wine.home().string();
  // Climbing out with .., other letter case and a trailing backslash must not hide that a path is
  // a drive or the profile.
  const std::string wide_paths[] = {
      "C:\\",
      "Z:\\",
      "D:\\",
      "C:\\Hands\\..\\..",
      "C:\\users",
      "C:\\users\\me",
      "c:\\USERS\\ME\\",
      home_text,
      "Z:" + wine.drive_c().string(),
  };
  for (const std::string& path : wide_paths) {
    SCOPED_TRACE(path);
    testing::LogCapture log;
    user_ini("PokerStars", "SaveMyHands=1\nSaveMyHandsPath=" + path + "\n");
    // A new memory for each path lets each one warn, while the three passes share it and so give
    // one warning.
    WarnedFolders fresh_warnings;
    for (int pass = 0; pass < 3; ++pass) {
      const SiteStatus status = pokerstars_history_folders(places(), {}, fresh_warnings);
      EXPECT_EQ(status.hand_history_path, fallback);
    }
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, logging::Level::warn);
    EXPECT_EQ(records[0].target, "tarvo_hud_lib::sites::pokerstars");
  }

  // Passed over, the next file still counts; saving turned off there means no folder.
  install("PokerStars.EU");
  // The default folder still exists here, but the second file's SaveMyHands=0 is an answer and
  // keeps it from being used.
  user_ini("PokerStars", "SaveMyHands=1\nSaveMyHandsPath=C:\\\n");
  user_ini("PokerStars.EU", "SaveMyHands=0\n");
  EXPECT_FALSE(search().hand_history_path);

  // A folder inside the profile is fine, even one that does not exist yet.
  user_ini("PokerStars", "SaveMyHands=1\nSaveMyHandsPath=C:\\users\\me\\Hands\\New\n");
  // With the default folder in place, a named folder that does not exist would lose to it.
  fs::remove_all(fallback);
  EXPECT_EQ(search().hand_history_path, wine.profile() / "Hands" / "New");
}

TEST_F(PokerStarsSearch, TellsTheLanguageOfTheNewestFiles) {
  install("PokerStars");
  const fs::path folder = default_folder("PokerStars");
  const fs::path old_hand = write_file(folder / "hero" / "HH20240101 Alpha.txt", GERMAN_HAND);
  const fs::path new_hand = write_file(folder / "hero" / "HH20240102 Beta.txt", ENGLISH_HAND);
  // The English file is the newer one, 60 against 600 seconds, so no other language is reported.
  set_age(old_hand, 600);
  set_age(new_hand, 60);

  SiteStatus status = search();
  EXPECT_EQ(status.hand_history_path, folder);
  EXPECT_FALSE(status.other_language);
  EXPECT_EQ(status.hand_history, ReviewState::ok);
  EXPECT_EQ(status.tournament_summaries, ReviewState::action_needed);

  // Now the German file is the newest, at 10 seconds, although its name has the earlier date: the
  // write time counts, not the name.
  set_age(old_hand, 10);
  status = search();
  EXPECT_TRUE(status.other_language);
  EXPECT_EQ(status.hand_history, ReviewState::action_needed);

  // Summaries in the TournSummary folder beside HandHistory; the newest decides.
  const fs::path summaries = data_folder("PokerStars") / "TournSummary";
  const fs::path english = write_file(summaries / "hero" / "TS20240101 T2001.txt", ENGLISH_SUMMARY);
  set_age(english, 30);
  status = search();
  EXPECT_EQ(status.tournament_summaries, ReviewState::ok);
  EXPECT_FALSE(status.summaries_other_language);

  const fs::path german = write_file(summaries / "hero" / "TS20240102 T2002.txt", GERMAN_SUMMARY);
  set_age(german, 5);
  status = search();
  EXPECT_EQ(status.tournament_summaries, ReviewState::action_needed);
  EXPECT_TRUE(status.summaries_other_language);
}

TEST(PokerStarsSummaryFolder, LiesBesideTheLastOrSecondToLastHandHistory) {
  testing::TempFolder temp;
  const fs::path base = temp.path() / "PokerStars";
  // HandHistory is not created under this base: the function goes by the names in the path, and
  // only TournSummary has to exist.
  make_folder(base / "TournSummary");
  make_folder(temp.path() / "Other" / "HandHistory");
  struct Case {
    fs::path folder;
    std::optional<fs::path> expected;
  };
  // HandHistory must be the last or second to last name: hero still fits, and so does hero/. once
  // the dot is dropped, but hero/day is one too deep.
  const Case cases[] = {
      {base / "HandHistory", base / "TournSummary"},
      {base / "HandHistory" / "hero", base / "TournSummary"},
      {base / "HandHistory" / "hero" / ".", base / "TournSummary"},
      {base / "HandHistory" / "hero" / "day", std::nullopt},
      {base / "handhistory", std::nullopt},
      {temp.path() / "Other" / "HandHistory", std::nullopt},  // no TournSummary beside it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pokerstars_tournament_summary_folder(c.folder), c.expected) << c.folder;
  }
}

TEST(PokerStarsTextFiles, WalksTwoLevelsAndNeverFollowsLinks) {
  testing::TempFolder temp;
  const fs::path root = temp.path();
  write_file(root / "a" / "b" / "c" / "TS1.txt", "x");
  EXPECT_FALSE(has_prefixed_text_file(root, 2));
  write_file(root / "a" / "b" / "ts2.txt", "x");  // case counts
  write_file(root / "a" / "b" / "TS2.TXT", "x");
  EXPECT_FALSE(has_prefixed_text_file(root, 2));
  write_file(root / "a" / "b" / "TS.txt", "x");
  EXPECT_TRUE(has_prefixed_text_file(root, 2));
  EXPECT_FALSE(has_prefixed_text_file(root, 1));

  testing::TempFolder other;
  // Through the link TS.txt would be two folders down, within the limit, so only refusing to
  // follow it explains the result.
  fs::create_directory_symlink(root / "a", other.path() / "link");
  EXPECT_FALSE(has_prefixed_text_file(other.path(), 2));

  // Among equal times the first file met stays the newest.
  const fs::path one = write_file(other.path() / "x" / "HH1.txt");
  const fs::path two = write_file(other.path() / "y" / "HH2.txt");
  const auto when = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(one, when);
  fs::last_write_time(two, when);
  // `best` is both input and output: a second walk competes with the newest file found so far.
  std::optional<NewestFile> best;
  newest_prefixed_text_file(other.path(), 2, "HH", best);
  ASSERT_TRUE(best);
  // The order in which a folder lists its entries is not fixed, so the test keeps whichever file
  // won instead of naming one.
  const fs::path first = best->path;
  newest_prefixed_text_file(other.path(), 2, "HH", best);
  EXPECT_EQ(best->path, first);
}

TEST_F(PokerStarsSearch, ReadsTheLocaleOfTheFirstFileThatHasANumericOne) {
  EXPECT_FALSE(pokerstars_client_info(places(), {}));
  install("PokerStars");
  install("PokerStars.EU");
  EXPECT_EQ(pokerstars_client_info(places(), {}), (ClientInformation{}));
  user_ini("PokerStars", "Locale=en\n");
  user_ini("PokerStars.EU", "  Locale=0  \n");
  EXPECT_EQ(pokerstars_client_info(places(), {}), (ClientInformation{std::nullopt, "0"}));
  user_ini("PokerStars", "Locale=12345678901234567\nLocale=7\n");  // too long; first line decides
  EXPECT_EQ(pokerstars_client_info(places(), {})->locale, "0");
}

TEST_F(PokerStarsSearch, ReadsPreferredSeatsFromTheNewestSettingsFile) {
  EXPECT_TRUE(pokerstars_preferred_seats(places(), {}).empty());
  install("PokerStars");
  install("PokerStars.EU");
  // Keys count positions from 2: the value 1 goes to key 2, 2 to 3 and 4 to 6. The refused 9 and x
  // get no entry but still take up keys 4 and 5.
  user_ini("PokerStars", "SeatPref=1 2 9 x 4\n");
  EXPECT_EQ(pokerstars_preferred_seats(places(), {}), (PreferredSeats{{2, 1}, {3, 2}, {6, 4}}));

  // A newer file with an empty SeatPref line wins with its empty map.
  user_ini("PokerStars.EU", "SeatPref=\n");
  // At 100 seconds the first file is older than the one just written; ageing that one to 200 turns
  // the order round and brings back the three seats.
  set_age(data_folder("PokerStars") / "user.ini", 100);
  EXPECT_TRUE(pokerstars_preferred_seats(places(), {}).empty());
  set_age(data_folder("PokerStars.EU") / "user.ini", 200);
  EXPECT_EQ(pokerstars_preferred_seats(places(), {}).size(), 3u);

  // Values are split at the three-byte space character, the plain space and the tab. A plus sign
  // is allowed before digits, while -1 and a lone + are refused and leave keys 3 and 5 out.
  const auto seats = read_pokerstars_seat_prefs(
      write_file(wine.home() / "u.ini", "SeatPref=+1\xE2\x80\x83-1 0 +\t3\n"));
  ASSERT_TRUE(seats);
  EXPECT_EQ(seats->second, (PreferredSeats{{2, 1}, {4, 0}, {6, 3}}));
  // SeatPrefs is another key, so the file has no seat line; that differs from an empty SeatPref
  // line, which gives an empty map.
  EXPECT_FALSE(read_pokerstars_seat_prefs(write_file(wine.home() / "v.ini", "SeatPrefs=1\n")));
  EXPECT_FALSE(read_pokerstars_seat_prefs(wine.home() / "missing.ini"));
}

TEST(PokerStarsIni, ValueOfTheFirstLineWithTheKey) {
  constexpr std::string_view text =
      "[General]\r\n SaveMyHandsPath=C:\\x \r\nSaveMyHands =1\nSaveMyHands=1\nSaveMyHands=0\n";
  // The SaveMyHandsPath line comes first but must not match the shorter key, and the later
  // SaveMyHands=0 loses to the 1 before it.
  EXPECT_EQ(ini_value(text, "SaveMyHands"), "1");
  EXPECT_EQ(ini_value(text, "SaveMyHandsPath"), "C:\\x");
  EXPECT_FALSE(ini_value(text, "Locale"));
  // A key with nothing after it gives an empty value, which differs from a missing key.
  EXPECT_EQ(ini_value("Key=\n", "Key"), "");
}

// Without a Wine prefix the setting is taken as a path of its own.
TEST(PokerStarsSaveMyHands, WithoutAPrefixTheValueIsAPath) {
  testing::TempFolder temp;
  const fs::path ini =
      write_file(temp.path() / "user.ini",
                 "SaveMyHands=1\nSaveMyHandsPath=" + temp.path().string() + "//hands/./x\n");
  // The doubled slash and the dot are dropped from the path, and the folder is reported although
  // it was never created.
  const SaveMyHands answer = pokerstars_save_my_hands_folder(std::nullopt, ini);
  EXPECT_EQ(answer.kind, SaveMyHandsKind::folder);
  EXPECT_EQ(answer.folder, temp.path() / "hands" / "x");
  EXPECT_EQ(pokerstars_save_my_hands_folder(std::nullopt, temp.path() / "none.ini").kind,
            SaveMyHandsKind::no_information);
}

}  // namespace
}  // namespace tarvo
