/*
 * Checks the search over several sites at once and the recording of a found client. A Machine
 * bundles a Wine prefix with the folders, registry and search memory that site_locations needs,
 * and locate returns one status each for PokerStars, Winamax and partypoker, in that order. The
 * tests fill the prefix, call locate and compare; a folder passed to locate takes the place of
 * detection for its site. The last test follows the report tags and the locale through three calls
 * in a row, each starting from what the one before left.
 */
#include "sites/site_locations.h"

#include <gtest/gtest.h>

#include "sites/client_info.h"
#include "sites/winamax_accounts.h"
#include "support/wine_prefix.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::make_folder;
using testing::write_file;

struct Machine {
  // Has to be the first member: the initialisers of `folders` and `registry` call it, and members
  // are initialised in the order declared.
  testing::WinePrefix wine;
  platform::WineFolders folders = wine.folders();
  platform::WineRegistry registry = wine.registry();
  SiteSearchMemory memory;

  std::array<SiteStatus, 3> locate(const SitesMap& sites = {}) {
    return site_locations(sites, SiteSearchSources{folders, registry, memory});
  }
};

TEST(SiteLocations, AnEmptyPrefixGivesThreeRecordsNeedingAction) {
  Machine machine;
  const auto statuses = machine.locate();
  const SiteId order[] = {SiteId::pokerstars, SiteId::winamax, SiteId::partypoker};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(statuses[i],
              (SiteStatus{order[i], ReviewState::action_needed, ReviewState::action_needed,
                          std::nullopt, ReviewState::action_needed, false, false}));
  }
}

TEST(SiteLocations, FindsEveryClientInstalledInThePrefix) {
  Machine machine;
  const testing::WinePrefix& wine = machine.wine;
  // PokerStars saving into a folder of its own, named in its settings.
  make_folder(wine.program_files_x86() / "PokerStars.EU");
  const fs::path stars_hands = make_folder(wine.profile() / "Documents" / "Stars");
  write_file(wine.local() / "PokerStars.EU" / "user.ini",
             "SaveMyHands=1\nSaveMyHandsPath=C:\\users\\me\\Documents\\Stars\nLocale=1\n");
  // Winamax, installed for the current user only, with two accounts.
  make_folder(wine.drive_c() / "Apps" / "Winamax");
  // Backslashes are doubled once for the registry file and once more for C++. The value says apps
  // where the folder is Apps, a difference that Windows paths ignore.
  wine.write_user_reg(
      "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Winamax] 1\n"
      "\"DisplayName\"=\"Winamax Poker\"\n"
      "\"InstallLocation\"=\"C:\\\\apps\\\\Winamax\"\n");
  const fs::path accounts = wine.roaming() / "winamax" / "documents" / "accounts";
  make_folder(accounts / "WinaOne" / "history");
  write_file(accounts / "WinaTwo" / "history" / "20240101_Sunday_summary.txt");
  // partypoker with one account's tournament.
  const fs::path party = make_folder(wine.program_files_x86() / "PartyPoker");
  write_file(party / "PartyHero" / "History" / "Data" / "Tournaments" / "t" / "1.xml");

  const auto statuses = machine.locate();
  // The summaries need action because TournSummary is looked for beside a HandHistory folder, and
  // Stars is not one.
  EXPECT_EQ(statuses[0], (SiteStatus{SiteId::pokerstars, ReviewState::ok, ReviewState::ok,
                                     stars_hands, ReviewState::action_needed, false, false}));
  EXPECT_EQ(statuses[1], (SiteStatus{SiteId::winamax, ReviewState::ok, ReviewState::ok, accounts,
                                     ReviewState::ok, false, false}));
  EXPECT_EQ(statuses[2], (SiteStatus{SiteId::partypoker, ReviewState::ok, ReviewState::ok, party,
                                     ReviewState::ok, false, false}));

  // The screen names a Winamax folder suggests.
  EXPECT_EQ(winamax_account_names(*statuses[1].hand_history_path),
            (std::vector<std::string>{"WinaOne", "WinaTwo"}));

  // The user's folders override detection, site by site.
  const fs::path own = make_folder(wine.home() / "own");
  SitesMap sites;
  sites[SiteId::winamax] = {std::nullopt, own};
  // A GGPoker entry adds no record: locate still returns the three sites.
  sites[SiteId::ggpoker] = {own, own};
  const auto overridden = machine.locate(sites);
  EXPECT_EQ(overridden[0].hand_history_path, stars_hands);
  EXPECT_EQ(overridden[1].hand_history_path, own);
  // The user's folder is taken for the hands although it is empty, but it has no summaries to
  // show.
  EXPECT_EQ(overridden[1].tournament_summaries, ReviewState::action_needed);
  EXPECT_EQ(overridden[2].hand_history_path, party);
}

TEST(SiteClientInfo, RecordsTheClientAmongTheReportTagsAndItsLocale) {
  ReportTags gate;
  PokerStarsLocale locale;
  gate.with([](ReportTagMap& tags) {
    tags["site"] = "winamax";
    tags["client_version"] = "1.0";
    tags["other"] = "kept";
  });

  // With no version known, client_version must go: keeping 1.0 would credit Winamax's version to
  // PokerStars. Tags that are not about the client stay.
  site_client_info(gate, locale, SiteId::pokerstars, ClientInformation{std::nullopt, "3"});
  EXPECT_EQ(gate.with([](const ReportTagMap& tags) { return tags; }),
            (ReportTagMap{{"other", "kept"}, {"site", "pokerstars"}}));
  EXPECT_EQ(locale.with([](const auto& value) { return value; }), "3");

  // A record without a locale clears the 3 stored before, so a stale value does not outlive its
  // client.
  site_client_info(gate, locale, SiteId::pokerstars, ClientInformation{"7.1", std::nullopt});
  EXPECT_EQ(gate.with([](const ReportTagMap& tags) { return tags.at("client_version"); }), "7.1");
  EXPECT_FALSE(locale.with([](const auto& value) { return value; }));

  // No client at all takes away both tags and the locale.
  site_client_info(gate, locale, SiteId::pokerstars, std::nullopt);
  EXPECT_EQ(gate.with([](const ReportTagMap& tags) { return tags; }),
            (ReportTagMap{{"other", "kept"}}));
  EXPECT_FALSE(locale.with([](const auto& value) { return value; }));
}

}  // namespace
}  // namespace tarvo
