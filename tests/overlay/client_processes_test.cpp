// Telling poker clients among the running processes: by the names along a program's path,
// and by the known install folders.

#include "sites/client_processes.h"

#include <gtest/gtest.h>

#include "fakes/fake_processes.h"
#include "support/log_capture.h"

namespace tarvo {
namespace {

TEST(SiteOfClientPath, TheFirstComponentWithASitePrefixDecides) {
  struct Case {
    std::string_view path;
    std::optional<SiteId> site;
  };
  // Both kinds of slash separate components, and case does not matter. A site's name has to begin
  // a component, so PokerStarsLauncher counts and MyPokerStars does not. The Kelvin sign's literal
  // is split in two because the "e" after \xAA would otherwise be read as one more hex digit.
  const Case cases[] = {
      {"C:\\Program Files\\PokerStars.EU\\PokerStars.exe", SiteId::pokerstars},
      {"C:\\Users\\me\\AppData\\Local\\PokerStarsLauncher\\run.exe", SiteId::pokerstars},
      {"C:\\Games\\MyPokerStars\\client.exe", std::nullopt},  // only a leading match counts
      {"D:/Apps/WINAMAX/Winamax Poker.exe", SiteId::winamax},
      {"C:\\Programs\\partypoker\\PartyGaming.exe", SiteId::partypoker},
      {"C:\\Natural8\\launcher.exe", SiteId::ggpoker},
      {"C:\\GGnet\\x.exe", SiteId::ggpoker},
      {"C:\\Program Files\\GGPCOM\\x.exe", SiteId::ggpoker},
      {"C:\\PokerOK\\PokerOK.exe", SiteId::ggpoker},
      {"C:\\Tools\\poker.exe", std::nullopt},
      {"/usr/bin/bash", std::nullopt},
      {"/opt/Winamax/bin/winamax", SiteId::winamax},
      // The first matching component wins, whatever lies further along.
      {"C:\\partypoker\\PokerStars\\x.exe", SiteId::partypoker},
      // Lower-cased by the Unicode rules: the Kelvin sign becomes "k".
      {"C:\\Po\xE2\x84\xAA"
       "erStars\\x.exe",
       SiteId::pokerstars},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(site_of_client_path(c.path), c.site) << c.path;
}

TEST(SiteOfInstallPath, TheProgramMustLieInsideTheInstallFolder) {
  const std::vector<ClientInstall> installs = {
      {SiteId::pokerstars, "/home/u/.wine/drive_c/Program Files/PokerStars.EU"},
      {SiteId::winamax, "/home/u/.wine/drive_c/Program Files/Winamax"},
  };
  // The folders are compared without regard to case, as the client's path may be spelled
  // differently from the install's.
  EXPECT_EQ(site_of_install_path(
                installs, "/home/u/.wine/drive_c/program files/pokerstars.eu/PokerStars.exe"),
            SiteId::pokerstars);
  EXPECT_EQ(site_of_install_path(installs, "/home/u/.wine/drive_c/Program Files/Winamax/bin/w.exe"),
            SiteId::winamax);
  // A folder that contains the install is not inside it.
  EXPECT_EQ(site_of_install_path(installs, "/home/u/.wine/drive_c/Program Files"), std::nullopt);
  // PokerStars.EU2 begins with the install's text but is another folder, so the match has to end
  // at a separator.
  EXPECT_EQ(
      site_of_install_path(installs, "/home/u/.wine/drive_c/Program Files/PokerStars.EU2/x.exe"),
      std::nullopt);
}

TEST(RunningPokerClients, AnswersTheRunningSitesInSiteOrder) {
  testing::FakeProcesses processes;
  processes.add("C:\\Program Files\\Winamax\\Winamax.exe");
  processes.add("/usr/bin/bash");
  processes.add("C:\\Games\\Stars\\client.exe");  // inside a known install only
  // No component of C:\Games\Stars\client.exe begins with a site's name, so only this list can
  // tell that it is PokerStars.
  const std::vector<ClientInstall> installs = {{SiteId::pokerstars, "C:\\Games\\Stars"}};
  // Winamax was added first and still comes second: the answer follows the order of the sites, not
  // that of the processes.
  EXPECT_EQ(running_poker_clients(processes, installs),
            (std::vector<SiteId>{SiteId::pokerstars, SiteId::winamax}));
  // Winamax is what blocks here, since PokerStars alone does not, as the next listing shows.
  EXPECT_TRUE(equity_blocking_client_running(processes, installs));
  // Empty although two clients run: neither PokerStars nor Winamax is reported by this call, while
  // partypoker and GGPoker are, further down.
  EXPECT_TRUE(running_client_processes(processes).empty());

  testing::FakeProcesses only_stars;
  only_stars.add("C:\\Program Files\\PokerStars\\PokerStars.exe");
  EXPECT_FALSE(equity_blocking_client_running(only_stars, {}));

  testing::FakeProcesses party_and_gg;
  party_and_gg.add("C:\\Natural8\\Natural8.exe");
  party_and_gg.add("C:\\partypoker\\PartyPoker.exe");
  EXPECT_EQ(running_client_processes(party_and_gg),
            (std::vector<SiteId>{SiteId::partypoker, SiteId::ggpoker}));
}

TEST(RunningPokerClients, AWineProgramIsInItsInstallByItsHostPath) {
  testing::FakeProcesses processes;
  processes.add("C:\\Games\\Stars\\client.exe");
  processes.add("/opt/Stars/client");
  // The prefix belongs to the first program added. Its C: becomes drive_c below the prefix and its
  // backslashes become slashes; the second program has no prefix and keeps its path.
  processes.wine_prefixes[100] = "/home/u/.wine";
  const std::vector<ClientInstall> installs = {
      {SiteId::winamax, "/home/u/.wine/drive_c/Games/Stars"}};
  EXPECT_EQ(program_host_path(processes, processes.processes[0]),
            "/home/u/.wine/drive_c/Games/Stars/client.exe");
  EXPECT_EQ(program_host_path(processes, processes.processes[1]), "/opt/Stars/client");
  // The Windows path names no site and does not lie in the install, which is listed by its host
  // path. Only the translated path finds Winamax.
  EXPECT_EQ(running_poker_clients(processes, installs), (std::vector<SiteId>{SiteId::winamax}));
}

TEST(RunningPokerClients, AListingThatFailsCountsAsEveryClientRunning) {
  testing::FakeProcesses processes;
  // When the processes cannot be listed, the answer errs towards caution: each site counts as
  // running, so equity stays blocked.
  processes.listing_fails = true;
  testing::LogCapture log;
  EXPECT_EQ(running_poker_clients(processes, {}),
            (std::vector<SiteId>(std::begin(ALL_SITES), std::end(ALL_SITES))));
  // Checked before the calls below, which meet the same failing listing. The assert also protects
  // the reads of the first record.
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_EQ(log.records()[0].message,
            "Could not list the processes running; taken as every poker client running");
  EXPECT_EQ(log.records()[0].level, logging::Level::warn);
  EXPECT_TRUE(equity_blocking_client_running(processes, {}));
  EXPECT_EQ(running_client_processes(processes),
            (std::vector<SiteId>{SiteId::partypoker, SiteId::ggpoker}));
}

}  // namespace
}  // namespace tarvo
