// The settings store on real files: loading with its recovery of a damaged file, the update
// pattern (one write per change, none without one, nothing changed by a failed write), the
// report switch, reset, restore and the check of a backup's file.

#include "settings/settings_store.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "settings/settings_file.h"
#include "settings/settings_patch.h"
#include "settings_test_files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::messages_at;
using testing::read_file_bytes;
using testing::write_file;

// The framework makes a new fixture for each test, so each one starts with its own temporary
// folder and switch. The stores opened within one test share both.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // The fixture leaves this folder unmade, so that a test can see whether the store creates it.
  // Tests that need it first make it themselves.
  fs::path folder() const { return temp_ / "config"; }
  fs::path file() const { return folder() / "settings.json"; }
  // Builds a new store on the same folder, which reads the file again. A second call in a test
  // therefore stands for a restart of the program.
  std::unique_ptr<SettingsStore> open() {
    return std::make_unique<SettingsStore>(folder(), switch_);
  }
  // A change that makes the record differ: one more screen name.
  static void add_name(Settings& s) {
    // The number is the length of the list: an empty list gets "n0", and one that already holds
    // "ann" gets "n1".
    s.screen_names.push_back("n" + std::to_string(s.screen_names.size()));
  }

  testing::TempFolder temp_;
  // Starts on, so that a store which never touched the switch would be noticed: opening one on the
  // defaults has to turn it off.
  ReportSwitch switch_ = std::make_shared<std::atomic<bool>>(true);
};

TEST_F(SettingsStoreTest, WithoutAFileTheDefaultsAndNoFileUntilAChange) {
  testing::LogCapture log;
  auto store = open();
  EXPECT_TRUE(settings_equal(store->snapshot(), Settings{}));
  // Opening alone must leave the disk untouched, the folder included.
  EXPECT_FALSE(fs::exists(folder()));
  EXPECT_TRUE(log.records().empty());
  EXPECT_FALSE(switch_->load());  // reports on, but not yet disclosed

  auto saved = store->update(add_name);
  ASSERT_TRUE(saved) << saved.error().message;
  EXPECT_EQ(saved->screen_names, std::vector<std::string>{"n0"});
  // The record returned by the update is the one on disk, byte for byte in the file form.
  EXPECT_EQ(read_file_bytes(file()), settings_file_text(*saved).value());
  // A save writes to a temporary file first and then renames it, so none may be left after a
  // success.
  EXPECT_FALSE(fs::exists(partial_settings_path(file())));
  EXPECT_EQ(messages_at(log, logging::Level::info), std::vector<std::string>{"Settings saved"});
}

TEST_F(SettingsStoreTest, AnUpdateThatChangesNothingWritesNothing) {
  auto store = open();
  ASSERT_TRUE(store->update(add_name));
  // The inode tells a write from no write even if the bytes are the same: a save puts a new file
  // in place of the old one, which changes the number.
  struct stat before{};
  ASSERT_EQ(::stat(file().c_str(), &before), 0);
  testing::LogCapture log;
  // The callback does assign the list, but to what it already holds. What counts is the comparison
  // of the records before and after, not whether the callback ran.
  auto same = store->update([](Settings& s) { s.screen_names = {"n0"}; });
  ASSERT_TRUE(same);
  struct stat after{};
  ASSERT_EQ(::stat(file().c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);  // not replaced
  EXPECT_TRUE(log.records().empty());
  // A section number of another kind is a change.
  ASSERT_TRUE(store->update([](Settings& s) { s.hud = nlohmann::json{{"w", 1}}; }));
  ASSERT_TRUE(store->update([](Settings& s) { s.hud = nlohmann::json{{"w", 1.0}}; }));
  // One save for the new section and one for 1 turned into 1.0. A comparison that took the two
  // numbers as equal would give a single message.
  EXPECT_EQ(messages_at(log, logging::Level::info).size(), 2u);
}

TEST_F(SettingsStoreTest, AFailedWriteChangesNothing) {
  auto store = open();
  ASSERT_TRUE(store->update(add_name));
  const std::string on_disk = read_file_bytes(file());
  fs::create_directories(partial_settings_path(file()));  // the temporary file cannot be made
  testing::LogCapture log;
  // The update reports the failure to its caller and logs nothing itself. Both the record in
  // memory and the file must still hold "n0" alone, so that the two never disagree.
  auto saved = store->update(add_name);
  ASSERT_FALSE(saved);
  EXPECT_EQ(saved.error().message, "Is a directory");
  EXPECT_TRUE(log.records().empty());
  EXPECT_EQ(store->snapshot().screen_names, std::vector<std::string>{"n0"});
  EXPECT_EQ(read_file_bytes(file()), on_disk);
}

TEST_F(SettingsStoreTest, ARewriteOfAReadFileIsByteIdentical) {
  // Compact text with an escaped letter, a null and mixed numbers. The store's own layout differs
  // from it, so the first save changes the bytes.
  write_file(file(), R"({"screenNames":["a"],"hud":{"z":[1,2.5,{"k":null}],"a":"\u00e9\n"}})");
  auto store = open();
  // From this save on the file is in the store's own layout, and its bytes are the ones to keep.
  ASSERT_TRUE(store->update(add_name));
  const std::string first = read_file_bytes(file());
  auto again = open();
  // Writes directly, because an update without a change would write nothing and prove nothing.
  ASSERT_TRUE(write_settings_file(file(), again->snapshot()));
  EXPECT_EQ(read_file_bytes(file()), first);
  EXPECT_NE(first.back(), '\n');
}

TEST_F(SettingsStoreTest, AByteOrderMarkIsDroppedWhenLoading) {
  // Loading takes the mark without a warning, though the strict text reading refuses it, and so
  // does the check of a backup's file.
  write_file(file(), "\xEF\xBB\xBF{\"themeMode\": \"dark\"}");
  testing::LogCapture log;
  EXPECT_EQ(open()->snapshot().theme_mode, ThemeMode::dark);
  EXPECT_TRUE(log.records().empty());
}

TEST_F(SettingsStoreTest, AFileThatDoesNotReadIsKeptAsideAndReadKeyByKey) {
  struct Case {
    std::string text;
    std::vector<std::string> left;  // the keys left at their defaults
  };
  // The first three texts hold no setting that can be recovered, so a single warning is expected.
  // In the other two one key has a value of the wrong type, and its neighbours must still be read.
  const Case cases[] = {
      {"", {}},
      {"\xEF\xBB\xBF", {}},
      {"[1, 2", {}},
      {R"({"themeMode": 5, "screenNames": ["ann"], "colour": 1})", {"themeMode"}},
      {R"({"errorReports": "yes", "onboarded": true, "errorReportsDisclosed": true})",
       {"errorReports"}},
  };
  for (const Case& c : cases) {
    write_file(file(), c.text);
    testing::LogCapture log;
    const Settings loaded = open()->snapshot();
    const auto warnings = messages_at(log, logging::Level::warn);
    // One warning for the file and then one for each key left at its default. The unknown key
    // "colour" gets none.
    ASSERT_EQ(warnings.size(), 1 + c.left.size()) << c.text;
    EXPECT_TRUE(warnings[0].starts_with("Could not parse " + file().string() + ": "))
        << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with(". Reading it a setting at a time.")) << warnings[0];
    for (std::size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(warnings[1 + i],
                "Left the setting " + c.left[i] + " at its default: this version cannot read it");
    }
    // The copy keeps the damaged bytes for the user, as a later save will replace the file itself.
    EXPECT_EQ(read_file_bytes(bad_settings_path(file())), c.text);
    EXPECT_EQ(read_file_bytes(file()), c.text);  // left in place
    // The user's choice of error reports was not read: none go out until asked again.
    EXPECT_FALSE(loaded.error_reports) << c.text;
    // In the last case the disclosure was read as true, so it is the report choice, set to false,
    // that keeps the switch off.
    EXPECT_FALSE(switch_->load()) << c.text;
    Settings expected;
    // A missing errorReports key means true in a file that reads well. Once the strict reading has
    // failed it means false, as in the fourth case, which never mentions the key.
    expected.error_reports = false;
    // Picks the expected values by a word that occurs in one case only: "ann" in the fourth and
    // "onboarded" in the fifth.
    if (c.text.find("ann") != std::string::npos) {
      expected.screen_names = {"ann"};
      EXPECT_EQ(settings_page_json(loaded).value().find("colour"), std::string::npos);
    } else if (c.text.find("onboarded") != std::string::npos) {
      expected.onboarded = true;
      expected.error_reports_disclosed = true;
    }
    EXPECT_TRUE(settings_equal(loaded, expected)) << c.text;
  }
}

// A realistic file: every kind of value at the top level, sections with nesting.
Settings full_record() {
  Settings s;
  s.theme_mode = ThemeMode::dark;
  s.time_zone_picked = "Europe/Warsaw";
  s.error_reports = false;
  s.error_reports_disclosed = true;
  // The quotes are written as escapes, so some of the cuts in the next test fall in the middle of
  // an escape and leave a string that cannot be completed.
  s.screen_names = {"ann", "Zo\u00eb \"Z\""};
  s.removed_screen_names = {"old"};
  s.accounts_on_some_sites = {{"ann", {SiteId::pokerstars, SiteId::winamax}}};
  s.onboarded = true;
  s.hud = nlohmann::json::parse(R"({"templates":[{"name":"six","seats":[1,2.5,null]}],"w":3})");
  s.replayer = nlohmann::json{{"speed", 2}};
  s.players = nlohmann::json::array({"a", "b"});
  s.sites[SiteId::pokerstars] = SiteLocations{"/opt/ps", "/home/u/hh"};
  s.unread_sites = {SiteId::winamax};
  s.overlay.panel_size = PanelSize::l;
  s.overlay.positions[SiteId::winamax][6][0] = Fraction{0.25, 0.5};
  s.overlay.hero_seats[SiteId::pokerstars][9] = 3;
  return s;
}

TEST_F(SettingsStoreTest, AFileCutAtAnyByteKeepsEveryMemberThatCameWhole) {
  // Nothing was saved before in this test, so there is no last good copy to fall back on and the
  // recovery has to work from the cut text alone.
  const Settings full = full_record();
  const std::string text = settings_file_text(full).value();
  const nlohmann::json whole = settings_to_json_value(full);
  const nlohmann::json defaults = settings_to_json_value(Settings{});
  // Where each top-level member's value ends in the pretty file: before the ",\n" that starts
  // the next member's line, the last one before the final "\n}".
  std::vector<std::pair<std::string, std::size_t>> ends;
  // The pattern is a line break, two spaces and a quote. Nested members are indented by at least
  // four spaces, and a line break inside a string is escaped, so only top-level members match.
  for (std::size_t at = text.find("\n  \""); at != std::string::npos;) {
    // The pattern is 4 characters long, so the key starts at at + 4. For "themeMode" the match is
    // at 1, the key starts at 5 and its closing quote is at 14, which gives 14 - 1 - 4 = 9
    // characters.
    const std::size_t key_end = text.find('"', at + 4);
    const std::string key = text.substr(at + 4, key_end - at - 4);
    const std::size_t next = text.find("\n  \"", key_end);
    // The end is the index of the comma, one past the value. With "dark" in bytes 17 to 22 the
    // next match is at 24 and the end is 23, so a cut of 23 bytes already holds the whole value.
    // The comma itself is not needed.
    ends.emplace_back(key, next == std::string::npos ? text.rfind("\n}") : next - 1);
    at = next;
  }
  ASSERT_EQ(ends.size(), 23u);
  // Runs from an empty file to one that lacks just the closing brace, where each member has come
  // whole and must be recovered.
  for (std::size_t cut = 0; cut < text.size(); ++cut) {
    write_file(file(), text.substr(0, cut));
    testing::LogCapture log;
    const nlohmann::json loaded = settings_to_json_value(load_settings_file(file()));
    for (const auto& [key, end] : ends) {
      const bool came_whole = cut >= end;
      nlohmann::json expected = came_whole ? whole.at(key) : defaults.at(key);
      // The full record says false as well, so this key is expected to be false at each cut, never
      // the default true.
      if (key == "errorReports" && !came_whole) expected = false;
      ASSERT_TRUE(json_values_equal(loaded.at(key), expected))
          << "cut after " << cut << " bytes, " << key << ": " << loaded.at(key).dump();
    }
  }
  std::printf("a settings file of %zu bytes cut after each of them\n", text.size());
}

TEST_F(SettingsStoreTest, ADamagedFileGivesWayToTheLastGoodOne) {
  auto store = open();
  ASSERT_TRUE(store->update([](Settings& s) {
    s.screen_names = {"ann"};
    s.error_reports = false;
  }));
  EXPECT_FALSE(fs::exists(last_settings_path(file())));  // nothing before the first file
  // This second save first keeps the file it replaces, so the last good copy holds the names and
  // the report choice but still the system theme.
  ASSERT_TRUE(store->update([](Settings& s) { s.theme_mode = ThemeMode::dark; }));
  const std::string first = read_file_bytes(last_settings_path(file()));
  EXPECT_EQ(settings_from_json_text(first).value().theme_mode, ThemeMode::system);

  // Forty bytes hold the theme and end after the first letter of the null for the time zone.
  // Neither the names nor the report choice is in them.
  const std::string damaged = read_file_bytes(file()).substr(0, 40);
  write_file(file(), damaged);
  testing::LogCapture log;
  auto reopened = open();
  const Settings loaded = reopened->snapshot();
  // The name can only have come from the last good copy, since the damaged file was cut before it.
  EXPECT_EQ(loaded.screen_names, std::vector<std::string>{"ann"});
  EXPECT_FALSE(loaded.error_reports);
  EXPECT_EQ(read_file_bytes(bad_settings_path(file())), damaged);
  const auto warnings = messages_at(log, logging::Level::warn);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[1],
            "Read the last good copy " + last_settings_path(file()).string() + " in its place.");

  // The next save keeps the good copy: the damaged file is never made the last good one.
  ASSERT_TRUE(reopened->update([](Settings& s) { s.onboarded = true; }));
  // The update replaced a damaged file. Had it kept that one as usual, the good copy would have
  // been lost.
  EXPECT_EQ(read_file_bytes(last_settings_path(file())), first);
  // A reset leaves no older settings to come back.
  ASSERT_TRUE(reopened->reset_to_defaults());
  // Otherwise a later damaged file could bring back the settings from before the reset.
  EXPECT_FALSE(fs::exists(last_settings_path(file())));
}

TEST_F(SettingsStoreTest, OnlyARegularFileIsReadAndNeverAWholeDevice) {
  struct Case {
    std::string name;
    std::function<void()> make;
    std::string error;
  };
  // The first two would hang a plain read: opening a pipe waits for a writer, and the device never
  // ends. The large file is valid JSON of 16 MiB and 10 bytes, so its size is the sole reason to
  // refuse it.
  const Case cases[] = {
      {"a pipe without a writer", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); },
       "not a regular file"},
      {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file()); },
       "not a regular file"},
      {"a folder", [&] { fs::create_directories(file()); }, "Is a directory"},
      {"a file over 16 MiB",
       [&] { write_file(file(), R"({"hud":")" + std::string(16 * 1024 * 1024, 'x') + R"("})"); },
       "File too large"},
  };
  for (const Case& c : cases) {
    // Each case puts something else at the same path, so the folder is emptied first, along with
    // whatever the previous case left in it.
    fs::remove_all(folder());
    fs::create_directories(folder());
    c.make();
    testing::LogCapture log;
    // A file that cannot be read at all gives the plain defaults. This differs from one that is
    // read but does not parse, where the error reports are turned off.
    EXPECT_TRUE(settings_equal(open()->snapshot(), Settings{})) << c.name;
    EXPECT_EQ(messages_at(log, logging::Level::warn),
              std::vector<std::string>{"Could not read " + file().string() + ": " + c.error +
                                       ". Using default settings."})
        << c.name;
    // The check of a backup has to refuse the same files, or a restore could put one of them in
    // place.
    EXPECT_FALSE(check_settings_file(file())) << c.name;
  }
}

TEST_F(SettingsStoreTest, ASaveThroughALinkReplacesTheFileItLeadsTo) {
  const fs::path elsewhere = temp_ / "dotfiles" / "tarvo.json";
  write_file(elsewhere, R"({"screenNames":["ann"]})");
  fs::create_directories(folder());
  // The target is relative and is resolved from the folder of the link, "config", so ".." leads to
  // the temporary folder.
  fs::create_symlink(fs::path("..") / "dotfiles" / "tarvo.json", file());
  auto store = open();
  EXPECT_EQ(store->snapshot().screen_names, std::vector<std::string>{"ann"});
  ASSERT_TRUE(store->update(add_name));
  // Renaming onto the link itself would have replaced it with a regular file and left the user's
  // own file behind unchanged.
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(read_file_bytes(elsewhere), settings_file_text(store->snapshot()).value());
  // The copy of the replaced file lies beside the link, not beside the file it leads to, and holds
  // the old bytes as they were.
  EXPECT_EQ(read_file_bytes(last_settings_path(file())), R"({"screenNames":["ann"]})");
  EXPECT_FALSE(fs::exists(partial_settings_path(elsewhere)));
  EXPECT_EQ(open()->snapshot().screen_names, (std::vector<std::string>{"ann", "n1"}));
}

TEST_F(SettingsStoreTest, TheRecoveryReadsTheOverlayOnce) {
  // The strict reading stops at "onboarded"; the recovery then reads "overlay" (leaving its
  // bad entry out) and the keys after it, which must not read the overlay again.
  write_file(file(), R"({"onboarded": 1,
      "overlay": {"live": true, "positions": {"winamax": {"6": {"0": {"x": 0.5, "y": 0.5}, "1": {"x": 2}}}}},
      "screenNames": ["ann"], "themeMode": "dark"})");
  testing::LogCapture log;
  const Settings loaded = open()->snapshot();
  EXPECT_TRUE(loaded.overlay.live);
  // The entry "1" has no y and is left out with a warning, while its neighbour "0" stays.
  EXPECT_EQ(loaded.overlay.positions.at(SiteId::winamax).at(6).size(), 1u);
  EXPECT_EQ(loaded.theme_mode, ThemeMode::dark);
  EXPECT_EQ(loaded.screen_names, std::vector<std::string>{"ann"});
  std::size_t overlay_warnings = 0;
  // Adds 1 for each record with the overlay's target. A second reading of the overlay would warn
  // about the same entry again and make it 2.
  for (const auto& record : log.records())
    overlay_warnings += record.target == TARGET_OVERLAY_POSITIONS;
  EXPECT_EQ(overlay_warnings, 1u);
}

TEST_F(SettingsStoreTest, AFileThatCannotBeReadGivesTheDefaults) {
  fs::create_directories(file());  // a folder where the file should be
  testing::LogCapture log;
  EXPECT_TRUE(settings_equal(open()->snapshot(), Settings{}));
  EXPECT_EQ(messages_at(log, logging::Level::warn),
            std::vector<std::string>{"Could not read " + file().string() +
                                     ": Is a directory. Using default settings."});
}

TEST_F(SettingsStoreTest, TheReportSwitchFollowsTheRecord) {
  // The switch needs both the choice and its disclosure. The choice is missing here and defaults
  // to true, so opening the store turns the switch on.
  write_file(file(), R"({"errorReportsDisclosed": true})");
  auto store = open();
  EXPECT_TRUE(switch_->load());
  SettingsPatch off;
  off.error_reports = false;
  ASSERT_TRUE(apply_settings_patch(*store, off));
  EXPECT_FALSE(switch_->load());
  SettingsPatch on;
  on.error_reports = true;
  ASSERT_TRUE(apply_settings_patch(*store, on));
  EXPECT_TRUE(switch_->load());
  // A write that fails leaves the switch as it was.
  fs::create_directories(partial_settings_path(file()));
  // The switch has to change after the write and not before it, or it would disagree with the
  // record that stays in force.
  ASSERT_FALSE(apply_settings_patch(*store, off));
  EXPECT_TRUE(switch_->load());
  fs::remove(partial_settings_path(file()));

  testing::LogCapture log;
  ASSERT_TRUE(store->reset_to_defaults());
  // The defaults allow error reports but have them not yet disclosed, so the reset turns the
  // switch off.
  EXPECT_FALSE(switch_->load());
  // A reset removes the file and does not write the defaults into a new one.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_TRUE(settings_equal(store->snapshot(), Settings{}));
  ASSERT_TRUE(store->reset_to_defaults());  // no file: no error
  EXPECT_EQ(messages_at(log, logging::Level::info),
            (std::vector<std::string>{"Settings reset to the defaults",
                                      "Settings reset to the defaults"}));
}

TEST_F(SettingsStoreTest, ARestorePutsTheBackupsBytesInPlaceByRenaming) {
  auto store = open();
  ASSERT_TRUE(store->update(add_name));
  // The live file is a link: a restore replaces the link and never writes through it.
  const fs::path elsewhere = temp_ / "elsewhere.json";
  // Moves the saved file away and puts a link to it in its place. An ordinary save would follow
  // that link, and a restore must not.
  fs::rename(file(), elsewhere);
  fs::create_symlink(elsewhere, file());
  const std::string before = read_file_bytes(elsewhere);
  const fs::path source = temp_ / "backup" / "settings.json";
  // Compact and with most keys missing, so a restore that wrote the record again in the store's
  // layout would give other bytes.
  const std::string backup =
      R"({"themeMode":"light","screenNames":["bk"],"errorReportsDisclosed":true})";
  write_file(source, backup);

  testing::LogCapture log;
  ASSERT_TRUE(store->restore_file(source));
  EXPECT_FALSE(fs::is_symlink(file()));
  EXPECT_EQ(read_file_bytes(file()), backup);
  EXPECT_EQ(read_file_bytes(elsewhere), before);
  EXPECT_FALSE(fs::exists(partial_settings_path(file())));
  EXPECT_EQ(store->snapshot().screen_names, std::vector<std::string>{"bk"});
  // The backup discloses the reports and leaves the choice at its default, true, so the switch has
  // to follow the restored record.
  EXPECT_TRUE(switch_->load());
  EXPECT_EQ(messages_at(log, logging::Level::info), std::vector<std::string>{"Settings restored"});

  // No source stands for a backup without a settings file: the live file goes and the defaults
  // come back.
  ASSERT_TRUE(store->restore_file(std::nullopt));
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_TRUE(settings_equal(store->snapshot(), Settings{}));
  // A missing source is a failure, unlike no source at all, and leaves the record as it was.
  EXPECT_FALSE(store->restore_file(temp_ / "missing.json"));
  EXPECT_TRUE(settings_equal(store->snapshot(), Settings{}));
}

TEST_F(SettingsStoreTest, TheCheckOfABackupsFile) {
  const fs::path path = temp_ / "check.json";
  // Exactly 8 MiB of valid settings: {"hud":"xxx..."}.
  const std::string head = R"({"hud":")";
  const std::string tail = R"("})";
  std::string text =
      head + std::string(MAX_BACKUP_SETTINGS_BYTES - head.size() - tail.size(), 'x') + tail;
  // Ties the constant to 8 MiB. The frame takes 8 + 2 = 10 bytes, which leaves 8,388,598 for the
  // filler.
  ASSERT_EQ(text.size(), 8388608u);
  write_file(path, text);
  EXPECT_TRUE(check_settings_file(path));
  // The extra x goes inside the string, so the text stays valid and one byte too many is the only
  // reason for the refusal.
  text.insert(head.size(), "x");
  write_file(path, text);
  EXPECT_FALSE(check_settings_file(path));
  write_file(path, "\xEF\xBB\xBF{}");
  EXPECT_FALSE(check_settings_file(path));
  // Valid JSON is not enough: a value of the wrong type for its key is refused as well.
  write_file(path, R"({"screenNames": "ann"})");
  EXPECT_FALSE(check_settings_file(path));
  EXPECT_FALSE(check_settings_file(temp_ / "none.json"));
  // The overlay is the exception. A value of the wrong kind there does not fail the reading, so
  // the file still passes.
  write_file(path, R"({"overlay": 5})");
  EXPECT_TRUE(check_settings_file(path));
}

TEST_F(SettingsStoreTest, ChangesFromManyThreadsNeverInterleave) {
  auto store = open();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The store is
    // captured by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5; ++i) {
        const std::string name = std::to_string(t) + "-" + std::to_string(i);
        ASSERT_TRUE(store->update([&](Settings& s) { s.screen_names.push_back(name); }));
        const Settings seen = store->snapshot();
        // A thread must see its own change as soon as its update returns, whatever the others have
        // done in between.
        ASSERT_NE(std::ranges::find(seen.screen_names, name), seen.screen_names.end());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // 8 threads with 5 names each make 40. If two updates started from the same record, one would
  // overwrite the other's name and the count would fall short.
  EXPECT_EQ(store->snapshot().screen_names.size(), 40u);
  // The file has to end up with the last record as well, so the writes must reach the disk in the
  // same order as the changes in memory.
  EXPECT_TRUE(settings_equal(open()->snapshot(), store->snapshot()));
}

}  // namespace
}  // namespace tarvo
