// The changes the HUD commands make to the overlay section: their checks in
// order, their sentences, what they store and how the per-site switch decides
// where the HUD shows.

#include "settings/overlay_changes.h"

#include <cmath>

#include <gtest/gtest.h>

#include "site_short_names.h"

namespace tarvo {
namespace {

// The checks run in the order size, seat, point, which cases wrong in two ways show: size 11 with
// seat 12 is refused for its size, and seat 6 of 6 with point {2, 2} for its seat. Seats count
// from 0, so 5 is the last at a table of six.
TEST(PanelPositionChecks, TheFirstFailingCheckAnswers) {
  struct Case {
    int size;
    int seat;
    Fraction point;
    Refusal refusal;
  };
  // NaN compares false with both bounds, so a check written as "below 0 or above 1" would let it
  // through.
  const double nan = std::nan("");
  const Case cases[] = {
      {11, 12, {0.5, 0.5}, NO_SUCH_TABLE_SIZE},
      {1, 0, {0.5, 0.5}, NO_SUCH_TABLE_SIZE},
      {6, 6, {2, 2}, NO_SUCH_SEAT},
      {6, 5, {1.01, 0.5}, NOT_A_PLACE},
      {6, 5, {0.5, -0.0001}, NOT_A_PLACE},
      {6, 5, {nan, 0.5}, NOT_A_PLACE},
      {2, 1, {1.0, 0.0}, std::nullopt},
      {10, 9, {0.0, 1.0}, std::nullopt},
  };
  for (const Case& c : cases) {
    OverlaySettings overlay;
    // The cases hold int so that a failure prints numbers; a std::uint8_t would be streamed as a
    // character.
    const auto size = static_cast<std::uint8_t>(c.size);
    const auto seat = static_cast<std::uint8_t>(c.seat);
    EXPECT_EQ(set_panel_position(overlay, WM, size, seat, c.point), c.refusal)
        << c.size << "/" << c.seat;
    // A refusal must not leave even an empty map for the site behind.
    if (c.refusal) {
      EXPECT_TRUE(overlay.positions.empty());
    } else {
      EXPECT_EQ(overlay.positions.at(WM).at(size).at(seat), c.point);
    }
  }
}

TEST(PanelPositionChanges, LayoutsResetsAndForgettingLeaveNoEmptyMaps) {
  OverlaySettings overlay;
  ASSERT_EQ(set_table_positions(overlay, PS, 6, {{0, {0.1, 0.1}}, {2, {0.2, 0.2}}}), std::nullopt);
  ASSERT_EQ(set_panel_position(overlay, PS, 9, 0, {0.3, 0.3}), std::nullopt);
  // A bad second seat stores nothing of the layout.
  EXPECT_EQ(set_table_positions(overlay, PS, 6, {{1, {0.5, 0.5}}, {6, {0.5, 0.5}}}), NO_SUCH_SEAT);
  EXPECT_EQ(set_table_positions(overlay, PS, 6, {{1, {0.5, 0.5}}, {3, {0.5, 1.5}}}), NOT_A_PLACE);
  // Still seats 0 and 2: seat 1 was valid in both refused layouts, so a layout must be checked as
  // a whole before any of it is stored.
  EXPECT_EQ(overlay.positions.at(PS).at(6).size(), 2u);

  EXPECT_EQ(reset_panel_position(overlay, PS, 6, 6), NO_SUCH_SEAT);
  EXPECT_EQ(reset_panel_position(overlay, PS, 6, 0), std::nullopt);
  EXPECT_EQ(reset_panel_position(overlay, PS, 6, 2), std::nullopt);
  // Resetting the last stored seat removes the entry for size 6 as well. The panel at size 9 keeps
  // the site itself, without which at(PS) would throw.
  EXPECT_FALSE(overlay.positions.at(PS).contains(6));
  EXPECT_EQ(reset_panel_position(overlay, WM, 6, 2),
            std::nullopt);  // nothing stored
  // An empty layout for the site's last table size removes the site.
  EXPECT_EQ(set_table_positions(overlay, PS, 9, {}), std::nullopt);
  EXPECT_TRUE(overlay.positions.empty());

  ASSERT_EQ(set_panel_position(overlay, WM, 6, 0, {0.3, 0.3}), std::nullopt);
  // Set as a witness: forgetting positions must not touch the preferred seats, which the end of
  // the test confirms.
  overlay.hero_seats[WM][6] = 1;
  // Nothing is stored for WM at size 9, so this changes nothing; size 6 is its last, and the site
  // goes with it.
  forget_table_positions(overlay, WM, 9);
  EXPECT_EQ(overlay.positions.size(), 1u);
  forget_table_positions(overlay, WM, 6);
  EXPECT_TRUE(overlay.positions.empty());
  ASSERT_EQ(set_panel_position(overlay, PP, 4, 0, {0.3, 0.3}), std::nullopt);
  forget_all_positions(overlay);
  EXPECT_TRUE(overlay.positions.empty());
  EXPECT_EQ(overlay.hero_seats.at(WM).at(6), 1);
}

TEST(PreferredSeatsAndBar, ChecksAndRemovals) {
  OverlaySettings overlay;
  // The size is checked even when the call only removes a seat.
  EXPECT_EQ(set_preferred_seat(overlay, WM, 12, std::nullopt), NO_SUCH_TABLE_SIZE);
  EXPECT_EQ(set_preferred_seat(overlay, WM, 6, 6), NO_SUCH_SEAT);
  // Removing what was not stored must not create an empty entry for the site.
  EXPECT_EQ(set_preferred_seat(overlay, WM, 9, std::nullopt), std::nullopt);
  EXPECT_TRUE(overlay.hero_seats.empty());
  EXPECT_EQ(set_preferred_seat(overlay, WM, 9, 8), std::nullopt);
  EXPECT_EQ(set_preferred_seat(overlay, WM, 6, 0), std::nullopt);
  // Size 9 goes and size 6 stays; once that is removed too, the site's entry disappears.
  EXPECT_EQ(set_preferred_seat(overlay, WM, 9, std::nullopt), std::nullopt);
  EXPECT_EQ(overlay.hero_seats.at(WM).size(), 1u);
  EXPECT_EQ(set_preferred_seat(overlay, WM, 6, std::nullopt), std::nullopt);
  EXPECT_TRUE(overlay.hero_seats.empty());

  // Both ends of the range count as on the table: 1.2 is refused and leaves bar_at unset, while
  // 1.0 is stored.
  EXPECT_EQ(set_bar_position(overlay, Fraction{0.5, 1.2}), BAR_NOT_ON_TABLE);
  EXPECT_FALSE(overlay.bar_at);
  EXPECT_EQ(set_bar_position(overlay, Fraction{0.5, 1.0}), std::nullopt);
  EXPECT_EQ(overlay.bar_at, (Fraction{0.5, 1.0}));
  EXPECT_EQ(set_bar_position(overlay, std::nullopt), std::nullopt);
  EXPECT_FALSE(overlay.bar_at);
}

// The fields that decide where the HUD shows. An absent list lets sites through without naming
// them; an empty list lets none through.
struct HudState {
  bool live;
  std::optional<HudSites> sites;
  bool testing;
};

OverlaySettings with(const HudState& state) {
  OverlaySettings overlay;
  overlay.live = state.live;
  overlay.hud_sites = state.sites;
  overlay.pokerstars_testing = state.testing;
  return overlay;
}

void expect_state(const OverlaySettings& overlay, const HudState& expected, const char* what) {
  EXPECT_EQ(overlay.live, expected.live) << what;
  EXPECT_EQ(overlay.hud_sites, expected.sites) << what;
  EXPECT_EQ(overlay.pokerstars_testing, expected.testing) << what;
}

// The switch starts from the sites that show the HUD at that moment, adds or takes away the given
// one and stores the outcome as the list. With live and testing on and no list, PS and WM show, so
// switching PS off leaves {WM} and clears testing. When no site remains, live goes off and the
// list is dropped. PP does not join the list even when switched on.
TEST(SiteHudSwitch, TheSitesThatShowTheHudBecomeTheList) {
  struct Case {
    const char* what;
    HudState before;
    SiteId site;
    bool on;
    // Matters when PS is switched on: it joins only if this is true, which also sets testing, or
    // if testing is already on.
    bool warned;
    HudState after;
  };
  const Case cases[] = {
      {"winamax off, every site",
       {true, std::nullopt, false},
       WM,
       false,
       false,
       {false, std::nullopt, false}},
      {"winamax on while off",
       {false, std::nullopt, false},
       WM,
       true,
       false,
       {true, HudSites{WM}, false}},
      {"pokerstars off clears testing",
       {true, std::nullopt, true},
       PS,
       false,
       false,
       {true, HudSites{WM}, false}},
      {"pokerstars on unwarned",
       {true, std::nullopt, false},
       PS,
       true,
       false,
       {true, HudSites{WM}, false}},
      {"pokerstars on warned",
       {true, HudSites{WM}, false},
       PS,
       true,
       true,
       {true, HudSites{PS, WM}, true}},
      {"pokerstars on, testing already",
       {false, std::nullopt, true},
       PS,
       true,
       false,
       {true, HudSites{PS}, true}},
      {"partypoker on",
       {true, HudSites{WM, PP}, false},
       PP,
       true,
       false,
       {true, HudSites{WM}, false}},
      {"an empty list lets no site through",
       {true, HudSites{}, true},
       PP,
       true,
       false,
       {false, std::nullopt, true}},
  };
  for (const Case& c : cases) {
    OverlaySettings overlay = with(c.before);
    set_site_hud_flag(overlay, c.site, c.on, c.warned);
    expect_state(overlay, c.after, c.what);
  }
}

// A site shows the HUD when live is on and the list is absent or names it. PS needs testing as
// well, and PP is refused even when listed with both flags on.
TEST(SiteHudSwitch, TheRuleAndTheSwitchForEverySite) {
  EXPECT_TRUE(hud_on_site(with({true, std::nullopt, false}), WM));
  EXPECT_FALSE(hud_on_site(with({true, std::nullopt, false}), PS));
  EXPECT_TRUE(hud_on_site(with({true, HudSites{PS}, true}), PS));
  EXPECT_FALSE(hud_on_site(with({true, HudSites{PS}, true}), WM));
  EXPECT_FALSE(hud_on_site(with({false, std::nullopt, true}), PS));
  EXPECT_FALSE(hud_on_site(with({true, HudSites{PP}, true}), PP));

  // Switching on keeps a list only if some site would show with it. {PP}, or {PS} without testing,
  // would show none, so the list is dropped and WM can show.
  OverlaySettings overlay = with({false, HudSites{PP}, false});
  set_hud_everywhere(overlay, true);
  expect_state(overlay, {true, std::nullopt, false}, "partypoker only");
  overlay = with({false, HudSites{WM}, false});
  set_hud_everywhere(overlay, true);
  expect_state(overlay, {true, HudSites{WM}, false}, "winamax kept");
  overlay = with({false, HudSites{PS}, false});
  set_hud_everywhere(overlay, true);
  expect_state(overlay, {true, std::nullopt, false}, "pokerstars without testing");
  overlay = with({true, HudSites{PP}, false});
  set_hud_everywhere(overlay, false);
  expect_state(overlay, {false, HudSites{PP}, false}, "off changes nothing else");
}

}  // namespace
}  // namespace tarvo
