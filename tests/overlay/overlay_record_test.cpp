/*
 * Pins down the fixed forms around an overlay record: which window labels yield a number, what a
 * new record holds before anything has happened to it, and the exact JSON text of a state. The
 * three tests stand alone and share no fixture.
 */
#include "overlay/overlay_record.h"

#include <gtest/gtest.h>

#include "json/json.h"

namespace tarvo {
namespace {

TEST(OverlayLabelNumber, ReadsOnlyOverlayLabels) {
  struct Case {
    std::string_view label;
    std::optional<std::uint32_t> number;
  };
  // The prefix is matched by case, and after it come digits with at most one plus sign. Leading
  // zeros are accepted, so "overlay-007" gives 7. The largest number is 4294967295; one more gives
  // no number instead of wrapping to 0.
  const Case cases[] = {
      {"overlay-1", 1},
      {"overlay-007", 7},
      {"overlay-+5", 5},
      {"overlay-4294967295", 4294967295u},
      {"overlay-4294967296", std::nullopt},
      {"overlay-99999999999999999999", std::nullopt},
      {"overlay-", std::nullopt},
      {"overlay-+", std::nullopt},
      {"overlay--", std::nullopt},
      {"overlay--5", std::nullopt},
      {"overlay-1a", std::nullopt},
      {"overlay-+-5", std::nullopt},
      {"overlay- 5", std::nullopt},
      {"Overlay-1", std::nullopt},
      {"overlay1", std::nullopt},
      {"main", std::nullopt},
      {"hud", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(overlay_label_number(c.label), c.number) << c.label;
}

TEST(OverlayRecord, StartsAsTheOpenEventMakesIt) {
  HistoryTable table;
  table.name = "Alpha";
  const OverlayRecord record = new_overlay_record(12, table, WindowRect{1, 2, 300, 200});
  EXPECT_EQ(record.number, 12u);
  EXPECT_EQ(record.label, "overlay-12");
  EXPECT_EQ(record.table, table);
  EXPECT_EQ(record.frame, (WindowRect{1, 2, 300, 200}));
  EXPECT_EQ(record.scale, 1.0);
  EXPECT_FALSE(record.ready || record.shown || record.dragging || record.over_panel);
  EXPECT_FALSE(record.table_window || record.last_cursor || record.last_state);
  EXPECT_TRUE(record.panels.empty() && record.covered.empty());
  // Unlike the optional values above, push must be set from the start.
  EXPECT_NE(record.push, nullptr);
}

TEST(OverlayStateJson, WritesTheFifteenKeysInOrder) {
  OverlayState state;
  state.site = SiteId::winamax;
  state.table = "Nice 02";
  state.table_size = 6;
  state.hero_seat = 3;
  state.client_hero_screen_seat = 2;
  SeatCounters known{.seat = 3, .player = "Hero", .counters = Stats{}};
  known.counters->hands = 7;
  known.counters->vpip = {2, 7};
  state.seats = {known, SeatCounters{.seat = 5, .player = "Villain", .counters = std::nullopt}};
  // JSON object keys are strings, so seat 0 is written as "0".
  state.positions = {{0, Fraction{0.5, 0.25}}};
  state.panel_size = PanelSize::l;
  state.hud = nlohmann::json{{"dragKey", "alt"}};
  state.simulated = true;
  const std::string text = json::to_compact(state);
  // Only the start and the end of the text are compared, which leaves the counters after pfr free
  // to change. Optional values that are not set are written as null, so their keys stay in place.
  EXPECT_TRUE(text.starts_with(
      R"({"site":"winamax","table":"Nice 02","tableSize":6,"heroSeat":3,"heroScreenSeat":null,)"
      R"("clientHeroScreenSeat":2,"seats":[{"seat":3,"player":"Hero","counters":{"hands":7,)"
      R"("vpip":{"count":2,"total":7},"pfr":{"count":0,"total":0},)"))
      << text;
  EXPECT_TRUE(text.ends_with(
      R"(}},{"seat":5,"player":"Villain","counters":null}],"positions":{"0":{"x":0.5,"y":0.25}},)"
      R"("panelSize":"l","barAt":null,"tableOnlyPositions":true,"hud":{"dragKey":"alt"},)"
      R"("waiting":false,"simulated":true,"lab":false})"))
      << text;
}

}  // namespace
}  // namespace tarvo
