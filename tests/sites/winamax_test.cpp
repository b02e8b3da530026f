/*
 * Runs the Winamax searches over folders and registry text that each test sets up first. The
 * registry and system folders yield a WinamaxPlaces, and that value feeds the searches for
 * installs and for history folders, where locations chosen by the user can be added. The account
 * and playground checks start from folders instead. Most tests work in a Wine prefix, where
 * registry paths must be mapped to host paths, and the last one uses plain fakes without a prefix.
 * Later steps in a test often build on files written by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include "fakes/fake_folders.h"
#include "fakes/fake_registry.h"
#include "sites/pokerstars_client.h"
#include "sites/winamax_accounts.h"
#include "sites/winamax_client.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;
using testing::write_file;

// One Uninstall subkey as Wine writes it into a .reg file.
std::string uninstall_entry(std::string_view view, std::string_view name, std::string_view display,
                            std::string_view location) {
  // The doubled escapes leave two backslashes in the text, which is how a .reg file spells one. A
  // non-empty view must end in its own escaped backslash, because "Microsoft" is joined straight
  // on to it.
  std::string text = "[Software\\\\" + std::string(view) +
                     "Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\" + std::string(name) +
                     "] 1700000000\n#time=1da\n";
  text += "\"DisplayName\"=\"" + std::string(display) + "\"\n";
  // An empty location leaves the value out altogether, so a test can describe an entry that has no
  // InstallLocation.
  if (!location.empty()) text += "\"InstallLocation\"=\"" + std::string(location) + "\"\n";
  return text + "\n";
}

// GoogleTest builds a new fixture object for each test, so the prefix and what a test writes into
// it are not shared between tests.
class WinamaxSearch : public ::testing::Test {
 protected:
  // The places are searched for again on each call, so a test can write folders or registry
  // entries first and then see them in the result.
  WinamaxPlaces places() const { return winamax_installs_found(wine.folders(), wine.registry()); }
  fs::path accounts() const { return wine.roaming() / "winamax" / "documents" / "accounts"; }
  // Creates the account together with its "history" folder and returns the path of the latter. A
  // caller that wants the account's own folder takes parent_path().
  fs::path account(std::string_view name) const {
    return make_folder(accounts() / name / "history");
  }

  testing::WinePrefix wine;
};

TEST_F(WinamaxSearch, ScanFoldersComeFromTheSystemAndTheUninstallEntries) {
  // This folder has to exist, because Windows names are matched against the names on disk: both
  // c:\games and C:/GAMES then come back as "Games" and count as one folder.
  make_folder(wine.drive_c() / "Games");
  // The first location loses its quotes and trailing backslash, and its parent is Program Files,
  // which is listed already. The other four add nothing: a display name that merely contains the
  // word, a drive without a separator, quotes around bare separators, and no location.
  wine.write_user_reg(uninstall_entry("", "Winamax", "Winamax Poker",
                                      "\\\"C:\\\\Program Files\\\\Winamax\\\\\\\"") +
                      uninstall_entry("", "Tools", "My Winamax Tools", "C:\\\\Tools\\\\Winamax") +
                      uninstall_entry("", "Bare", "winamax", "C:") +
                      uninstall_entry("", "Quotes", "WINAMAX", "\\\"\\\\/\\\"") +
                      uninstall_entry("", "NoLocation", "Winamax", ""));
  // The first two entries sit in the 32-bit view and lead to the same parent, one with spaces
  // around it and one with forward slashes. The third climbs back to the root of C:, and a whole
  // drive is not taken as a scan folder.
  wine.write_system_reg(
      uninstall_entry("Wow6432Node\\\\", "{1234}", "Winamax", " c:\\\\games\\\\Winamax Poker ") +
      uninstall_entry("Wow6432Node\\\\", "{5678}", "Winamax", "C:/GAMES/Winamax/") +
      uninstall_entry("", "Root", "Winamax", "C:\\\\Winamax\\\\..\\\\.."));

  // The vector comparison pins order as well: the system's folders come first, then the single new
  // parent from the registry.
  EXPECT_EQ(places().scan_folders,
            (std::vector<fs::path>{wine.program_files_x86(), wine.program_files(),
                                   wine.local() / "Programs", wine.profile() / "Winamax",
                                   wine.drive_c() / "Games"}));
  EXPECT_EQ(places().data_folder, wine.roaming());
}

// Matching ignores case and accepts text after the name, as "WINAMAX" and "winamax-beta" show.
TEST_F(WinamaxSearch, FindsInstallsInEveryScanFolder) {
  const fs::path a = make_folder(wine.program_files() / "Winamax Poker");
  const fs::path b = make_folder(wine.profile() / "Winamax" / "WINAMAX");
  // A file with a matching name and a folder one letter short of it must both stay out of the
  // candidates.
  write_file(wine.program_files() / "winamax.exe", "MZ");
  make_folder(wine.program_files() / "Winamx");
  const fs::path c = make_folder(wine.drive_c() / "Other" / "winamax-beta");
  // The scan covers the parent of a registered location, so this entry makes C:\Other a scan
  // folder and the install is found inside it.
  wine.write_system_reg(uninstall_entry("", "W", "Winamax", "C:\\\\Other\\\\winamax-beta"));

  EXPECT_EQ(winamax_install_candidates(places(), {}),
            (std::vector<fs::path>{c, a, b}));  // sorted by path
  const fs::path own = make_folder(wine.home() / "WinamaxPoker");
  // The first member of the locations is the user's client folder. A new one joins the found
  // installs, while passing a, which the scan finds anyway, keeps the count at three.
  EXPECT_EQ(winamax_install_candidates(places(), {own, {}}), (std::vector<fs::path>{c, a, b, own}));
  EXPECT_EQ(winamax_install_candidates(places(), {a, {}}).size(), 3u);

  EXPECT_TRUE(check_winamax_client_path(own));
  EXPECT_EQ(check_winamax_client_path(make_folder(wine.home() / "Poker")).error().message,
            NOT_WINAMAX_FOLDER);
  // The name would pass here, so the message shows that a missing folder is reported as gone and
  // not as a wrong folder.
  EXPECT_EQ(check_winamax_client_path(wine.home() / "Winamax gone").error().message,
            NOT_THERE_ANY_MORE);
}

TEST_F(WinamaxSearch, ReportsTheAccountsFolderAndItsSummaries) {
  // No install anywhere, and accounts without "history": nothing.
  make_folder(accounts() / "player1");
  EXPECT_EQ(winamax_history_folders(places(), {}),
            (SiteStatus{SiteId::winamax, ReviewState::action_needed, ReviewState::action_needed,
                        std::nullopt, ReviewState::action_needed, false, false}));

  account("player1");
  // One account with "history" is enough for hand_history to be ok, yet the overall status stays
  // at action_needed while there is no install and no summary.
  SiteStatus status = winamax_history_folders(places(), {});
  EXPECT_EQ(status.status, ReviewState::action_needed);
  EXPECT_EQ(status.hand_history, ReviewState::ok);
  EXPECT_EQ(status.hand_history_path, accounts());
  EXPECT_EQ(status.tournament_summaries, ReviewState::action_needed);

  // Summaries nested below a history folder's entries do not count; direct ones in any case do.
  write_file(accounts() / "player1" / "history" / "old" / "1_summary.txt");
  EXPECT_EQ(winamax_history_folders(places(), {}).tournament_summaries, ReviewState::action_needed);
  write_file(accounts() / "player1" / "history" / "123_Summary.TXT");
  make_folder(wine.program_files() / "Winamax");
  // The install folder and the direct summary file are both in place now, and both states turn to
  // ok.
  status = winamax_history_folders(places(), {});
  EXPECT_EQ(status.status, ReviewState::ok);
  EXPECT_EQ(status.tournament_summaries, ReviewState::ok);

  // The user's own folder is taken as it is; one that is gone is passed over.
  const fs::path own = make_folder(wine.home() / "wina");
  // The second member of the locations is the user's history folder. Summaries are then looked for
  // there alone: own has none, so the state is action_needed even though player1 still holds
  // 123_Summary.TXT.
  EXPECT_EQ(winamax_history_folders(places(), {std::nullopt, own}).hand_history_path, own);
  EXPECT_EQ(winamax_history_folders(places(), {std::nullopt, own}).tournament_summaries,
            ReviewState::action_needed);
  EXPECT_EQ(
      winamax_history_folders(places(), {std::nullopt, wine.home() / "gone"}).hand_history_path,
      accounts());
}

TEST_F(WinamaxSearch, NamesTheAccountsOfAnyHistoryFolder) {
  account("bob");
  account("alice");
  make_folder(accounts() / "carol");
  // The names come back sorted although bob was created first, and carol is left out for want of a
  // "history" folder.
  EXPECT_EQ(winamax_account_names(accounts()), (std::vector<std::string>{"alice", "bob"}));
  EXPECT_EQ(winamax_account_names(accounts() / "alice" / "history"),
            (std::vector<std::string>{"alice"}));
  // Appending an empty path adds a trailing separator, which makes the last path component empty.
  // The account must still be found above it.
  EXPECT_EQ(winamax_account_names(accounts() / "alice" / "history" / ""),
            (std::vector<std::string>{"alice"}));
  EXPECT_EQ(winamax_account_names(accounts() / "alice"), (std::vector<std::string>{"alice"}));
  EXPECT_TRUE(winamax_account_names(accounts() / "carol").empty());
  EXPECT_TRUE(winamax_account_names(wine.home() / "nothing").empty());
}

TEST_F(WinamaxSearch, PlaygroundModeIsOnOnlyForAJsonTrue) {
  const fs::path alice = account("alice").parent_path();
  const fs::path bob = account("bob").parent_path();
  const SiteLocations none;
  EXPECT_FALSE(winamax_playground_on(wine.folders(), none));

  // The string "true" is not the JSON value true, and the byte 0xFF in bob's file is not valid
  // JSON, so neither file turns the mode on.
  write_file(alice / "prefs.json", R"({"toggles":{"playground-mode":"true"}})");
  write_file(bob / "prefs.json", "{\"toggles\":{\"playground-mode\":\xFF}}");
  EXPECT_FALSE(winamax_playground_on(wine.folders(), none));
  // A number does not count as true either, and this text also breaks off inside an array.
  write_file(alice / "prefs.json", R"({"toggles":{"playground-mode":1},"x":[)");
  EXPECT_FALSE(winamax_playground_on(wine.folders(), none));
  // One account with a real true is enough, whatever the others hold, and zed counts without
  // having a "history" folder.
  write_file(accounts() / "zed" / "prefs.json", R"({"toggles":{"playground-mode":true}})");
  EXPECT_TRUE(winamax_playground_on(wine.folders(), none));

  // A folder of the user's own: itself (or the account above its "history") and its folders.
  fs::remove_all(accounts() / "zed");
  // With zed removed, the default accounts no longer turn the mode on, so a true result below can
  // only come from this folder.
  testing::TempFolder own;
  write_file(own.path() / "acct" / "prefs.json", R"({"toggles":{"playground-mode":true}})");
  make_folder(own.path() / "acct" / "history");
  EXPECT_TRUE(winamax_playground_on(wine.folders(), {std::nullopt, own.path()}));
  EXPECT_TRUE(
      winamax_playground_on(wine.folders(), {std::nullopt, own.path() / "acct" / "history"}));
  EXPECT_FALSE(winamax_playground_on(wine.folders(), {std::nullopt, own.path() / "gone"}));
}

// Without a Wine prefix (as on Windows) InstallLocation is taken as the path it is.
TEST(WinamaxInstallsFound, WithoutAPrefixTheRegistryPathIsUsedAsItIs) {
  testing::TempFolder temp;
  testing::FakeFolders folders;
  folders.program_files_folders = {temp.path() / "pf"};
  folders.roaming = temp.path() / "roaming";
  testing::FakeRegistry registry;
  // The three locations lead to one new folder: a gives "games" despite its trailing slash, b is
  // the file system root and adds nothing, and c has the parent "pf", which is already a program
  // files folder.
  registry.keys[{platform::RegistryRoot::local_machine,
                 "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"}] = {
      {"a",
       {{"DisplayName", "Winamax"},
        {"InstallLocation", (temp.path() / "games/Winamax/").string()}}},
      {"b", {{"displayname", "winamax"}, {"installlocation", "/"}}},
      {"c",
       {{"DisplayName", "Winamax"}, {"InstallLocation", (temp.path() / "pf/Winamax").string()}}},
  };
  EXPECT_EQ(winamax_installs_found(folders, registry).scan_folders,
            (std::vector<fs::path>{temp.path() / "pf", temp.path() / "games"}));
}

}  // namespace
}  // namespace tarvo
