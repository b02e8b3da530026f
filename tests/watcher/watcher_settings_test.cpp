// What the watcher reads of the settings store.

#include "watcher/watcher_settings.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvo {
namespace {

// Writes names, accounts, unread sites, a time zone and a folder into a settings store in a
// temporary folder, then reads them back through the function that settings_reader returns. Names
// tied to some sites are checked through screen_names_for, which decides for one site which of
// them count.
TEST(WatcherSettings, AreTakenFromASnapshotOfTheStore) {
  testing::TempFolder temp;
  auto store = open_settings_store(temp.path(), std::make_shared<std::atomic<bool>>(false));
  ASSERT_TRUE(store
                  ->update([&](Settings& s) {
                    s.screen_names = {"Amsel", "Zed"};
                    s.accounts_on_some_sites = {{"Zed", {SiteId::winamax}}};
                    s.unread_sites = {SiteId::partypoker};
                    s.time_zone_picked = "Europe/Paris";
                    s.sites[SiteId::pokerstars].hand_history = temp / "hh";
                  })
                  .has_value());
  const WatcherSettings settings = settings_reader(store)();
  EXPECT_EQ(settings.accounts.screen_names, (std::vector<std::string>{"Amsel", "Zed"}));
  // Zed is tied to winamax alone, so pokerstars gets just Amsel; Amsel has no such entry and
  // counts on both sites.
  EXPECT_EQ(screen_names_for(settings.accounts, SiteId::pokerstars),
            (std::vector<std::string>{"Amsel"}));
  EXPECT_EQ(screen_names_for(settings.accounts, SiteId::winamax),
            (std::vector<std::string>{"Amsel", "Zed"}));
  EXPECT_EQ(settings.unread_sites, (std::vector<SiteId>{SiteId::partypoker}));
  EXPECT_EQ(settings.time_zone, "Europe/Paris");
  EXPECT_EQ(settings.sites.at(SiteId::pokerstars).hand_history, temp / "hh");
}

}  // namespace
}  // namespace tarvo
