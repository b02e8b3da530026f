// The folders the watcher reads: the sites' hand-history folders, PokerStars' summaries
// beside them, partypoker's account folders, unread sites and GGPoker left out.

#include "watcher/hand_history_folders.h"

#include <gtest/gtest.h>

#include "fakes/fake_folders.h"
#include "fakes/fake_registry.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

SiteStatus status_of(SiteId site, std::optional<fs::path> folder) {
  SiteStatus status;
  status.site = site;
  status.hand_history_path = std::move(folder);
  return status;
}

SiteLocations chosen_folder(const fs::path& folder) {
  SiteLocations locations;
  locations.hand_history = folder;
  return locations;
}

TEST(LibraryFolders, KeepsTheStatusesWithAFolderButUnreadSitesAndGgpoker) {
  const std::vector<SiteStatus> statuses = {
      status_of(SiteId::pokerstars, "/hh/stars"),
      status_of(SiteId::winamax, std::nullopt),
      status_of(SiteId::partypoker, "/hh/party"),
      status_of(SiteId::ggpoker, "/hh/gg"),
  };
  EXPECT_EQ(library_folders(statuses, {}),
            (std::vector<FolderEntry>{{SiteId::pokerstars, "/hh/stars"},
                                      {SiteId::partypoker, "/hh/party"}}));
  const SiteId unread[] = {SiteId::pokerstars};
  EXPECT_EQ(library_folders(statuses, unread),
            (std::vector<FolderEntry>{{SiteId::partypoker, "/hh/party"}}));
}

TEST(HandHistoryFolders, SummariesFollowPokerStarsAndPartypokerGivesItsAccounts) {
  testing::TempFolder temp;
  const fs::path stars = temp / "PokerStars" / "HandHistory" / "Hero";
  const fs::path summaries = temp / "PokerStars" / "TournSummary";
  const fs::path winamax = temp / "Winamax" / "accounts";
  const fs::path party = temp / "partypoker";
  for (const fs::path& f : {stars, summaries, winamax, party / "b" / "History" / "Data",
                            party / "a" / "History" / "Data"}) {
    fs::create_directories(f);
  }
  testing::FakeFolders folders;
  testing::FakeRegistry registry;
  SiteSearchMemory memory;
  const SiteSearchSources sources{folders, registry, memory};

  WatcherSettings settings;
  settings.sites = {{SiteId::pokerstars, chosen_folder(stars)},
                    {SiteId::winamax, chosen_folder(winamax)},
                    {SiteId::partypoker, chosen_folder(party)}};
  EXPECT_EQ(hand_history_folders(settings, sources),
            (std::vector<FolderEntry>{{SiteId::pokerstars, stars},
                                      {SiteId::pokerstars, summaries},
                                      {SiteId::winamax, winamax},
                                      {SiteId::partypoker, party / "a" / "History" / "Data"},
                                      {SiteId::partypoker, party / "b" / "History" / "Data"}}));

  settings.unread_sites = {SiteId::winamax, SiteId::partypoker};
  fs::remove(summaries);
  EXPECT_EQ(hand_history_folders(settings, sources),
            (std::vector<FolderEntry>{{SiteId::pokerstars, stars}}));
}

}  // namespace
}  // namespace tarvo
