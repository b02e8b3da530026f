// The overlay and site savers through a store on a real file: refusals write nothing, a
// change already made writes nothing, and the sites' folders and unread marks.

#include "settings/overlay_savers.h"

#include <gtest/gtest.h>

#include "settings/overlay_changes.h"
#include "settings/settings_file.h"
#include "settings_test_files.h"
#include "site_short_names.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using testing::messages_at;

// Each test gets its own temporary folder with a store on a real file in it, so a test can check
// the answer a saver gives, the bytes on disk and the log together. A refused or repeated change
// must leave all of them as they were.
class OverlaySaverTest : public ::testing::Test {
 protected:
  // Takes each info message as one save, so a capture counts only the saves made after it was
  // created. Another info message logged on the way would upset the counts.
  std::size_t saves(const testing::LogCapture& log) const {
    return messages_at(log, logging::Level::info).size();
  }
  testing::TempFolder temp_;
  // Declared after `temp_` because it is built from that folder's path; it is also destroyed
  // before the folder goes.
  SettingsStore store_{temp_.path(), nullptr};
};

TEST_F(OverlaySaverTest, ARefusedOrRepeatedChangeWritesNothing) {
  testing::LogCapture log;
  SaverAnswer answer = save_panel_position(store_, WM, 6, 2, {0.25, 0.5});
  ASSERT_TRUE(answer.settings);
  EXPECT_FALSE(answer.refusal);
  EXPECT_EQ(answer.settings->overlay.positions.at(WM).at(6).at(2), (Fraction{0.25, 0.5}));
  const std::string on_disk = testing::read_file_bytes(store_.path());

  answer = save_panel_position(store_, WM, 6, 2, {0.25, 0.5});  // dropped where it already is
  EXPECT_FALSE(answer.refusal);
  // Seats count from 0, so on a table of 6 the seats are 0 to 5 and seat 6 is the first one
  // refused. The refusal still comes with the current settings, which hold the one position saved
  // before.
  answer = save_panel_position(store_, WM, 6, 6, {0.25, 0.5});
  EXPECT_EQ(answer.refusal, NO_SUCH_SEAT);
  ASSERT_TRUE(answer.settings);
  EXPECT_EQ(answer.settings->overlay.positions.at(WM).at(6).size(), 1u);
  EXPECT_EQ(save_panel_layout(store_, WM, 11, {}).refusal, NO_SUCH_TABLE_SIZE);
  EXPECT_EQ(save_hero_seat(store_, WM, 12, std::nullopt).refusal, NO_SUCH_TABLE_SIZE);
  // A position is a fraction of the table from 0 to 1, so y = 1.2 is refused although x is fine.
  EXPECT_EQ(save_bar_position(store_, Fraction{0.5, 1.2}).refusal, BAR_NOT_ON_TABLE);
  EXPECT_EQ(save_panel_reset(store_, WM, 6, 9).refusal, NO_SUCH_SEAT);
  // The one save is the first call's. The repeated position and the five refusals add none, and
  // the byte comparison would also catch a write that logged nothing.
  EXPECT_EQ(saves(log), 1u);
  EXPECT_EQ(testing::read_file_bytes(store_.path()), on_disk);

  // An empty layout clears size 6, and the site's key goes with its last size; otherwise the map
  // would not be empty.
  ASSERT_TRUE(save_panel_layout(store_, WM, 6, {}).settings);
  EXPECT_TRUE(store_.snapshot().overlay.positions.empty());
}

TEST_F(OverlaySaverTest, TheOtherOverlaySavers) {
  ASSERT_TRUE(save_panel_position(store_, WM, 6, 0, {0.1, 0.1}).settings);
  ASSERT_TRUE(save_hero_seat(store_, WM, 6, 3).settings);
  ASSERT_TRUE(save_panel_size(store_, PanelSize::l));
  ASSERT_TRUE(save_table_only_positions(store_, false));
  ASSERT_TRUE(save_bar_position(store_, Fraction{0.5, 0.5}).settings);
  // The site list starts unset. Switching one site makes it explicit, and WM is in it although
  // only PokerStars was named.
  ASSERT_TRUE(save_site_hud_switch(store_, SiteId::pokerstars, true, true));
  Settings s = store_.snapshot();
  EXPECT_EQ(s.overlay.panel_size, PanelSize::l);
  EXPECT_FALSE(s.overlay.table_only_positions);
  EXPECT_EQ(s.overlay.hud_sites, (HudSites{SiteId::pokerstars, WM}));
  // Only the panel positions are cleared by this reset: the hero seat 3 saved above must still be
  // there afterwards.
  ASSERT_TRUE(save_all_positions_reset(store_));
  ASSERT_TRUE(save_hud_switch_all_sites(store_, false));
  s = store_.snapshot();
  EXPECT_TRUE(s.overlay.positions.empty());
  EXPECT_EQ(s.overlay.hero_seats.at(WM).at(6), 3);
  EXPECT_FALSE(s.overlay.live);
  // What was saved is what a new store reads.
  EXPECT_TRUE(settings_equal(SettingsStore(temp_.path(), nullptr).snapshot(), s));
}

TEST_F(OverlaySaverTest, PositionsThatReadSurviveTheNextSave) {
  // A file whose overlay holds one entry this version cannot read: the others are kept, and
  // the next save writes them back.
  testing::write_file(
      store_.path(),
      R"({"overlay": {"live": true, "positions": {"winamax": {"6": {"0": {"x": 0.5, "y": 0.8}},)"
      R"( "9": {"1": {"x": "left", "y": 0.1}}}, "stars": {}}}})");
  // The fixture's store was created before the file was written, so a second store is needed to
  // read it.
  SettingsStore store(temp_.path(), nullptr);
  ASSERT_TRUE(save_panel_size(store, PanelSize::s));
  const Settings again = SettingsStore(temp_.path(), nullptr).snapshot();
  EXPECT_EQ(again.overlay.positions.at(WM).at(6).at(0), (Fraction{0.5, 0.8}));
  EXPECT_TRUE(again.overlay.live);
  EXPECT_EQ(again.overlay.panel_size, PanelSize::s);
}

TEST_F(OverlaySaverTest, SiteFoldersAndUnreadSites) {
  Settings s = save_client_folder(store_, SiteId::partypoker, "/opt/party").value();
  EXPECT_EQ(s.sites.at(SiteId::partypoker), (SiteLocations{"/opt/party", std::nullopt}));
  s = save_history_folder(store_, SiteId::partypoker, "/hh").value();
  EXPECT_EQ(s.sites.at(SiteId::partypoker), (SiteLocations{"/opt/party", "/hh"}));

  ASSERT_TRUE(store_.update([](Settings& live) { live.unread_sites = {SiteId::ggpoker}; }));
  // With `false` the site is put on the unread list, with `true` it is taken off. PokerStars lands
  // ahead of the GGPoker entry already there, so the list does not follow the order of adding.
  s = drop_unread_site(store_, SiteId::pokerstars, false).value();
  EXPECT_EQ(s.unread_sites, (std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker}));
  testing::LogCapture log;
  s = drop_unread_site(store_, SiteId::pokerstars, false).value();
  EXPECT_EQ(s.unread_sites, (std::vector<SiteId>{SiteId::pokerstars, SiteId::ggpoker}));
  EXPECT_EQ(saves(log), 0u);
  s = drop_unread_site(store_, SiteId::pokerstars, true).value();
  EXPECT_EQ(s.unread_sites, std::vector<SiteId>{SiteId::ggpoker});
}

}  // namespace
}  // namespace tarvo
