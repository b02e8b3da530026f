/*
 * Feeds the tracker hand-made window snapshots, tables and times, and checks the events and notes
 * each pass returns. A TableTracker is carried from one pass to the next and remembers open
 * overlays, moves still under way and ambiguities already noted, so the order of the calls
 * matters. Snapshots list windows from front to back, which decides what covers a table. Time is
 * passed in as an argument, so nothing here waits. The last test checks the helper that collects a
 * site's visible windows.
 */
#include "overlay/table_tracker.h"

#include <gtest/gtest.h>

#include "overlay/visible_client_windows.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

const SteadyTime T0 = SteadyTime(1000s);

// Name, blinds and currency agree with OAK_TITLE, where 5 and 10 appear as $0.05/$0.10. Change
// them together, or the window no longer pairs with this table.
HistoryTable oak_table() {
  HistoryTable t;
  t.key = "PokerStars/Oak 12/5-10";
  t.name = "Oak 12";
  t.site = SiteId::pokerstars;
  t.small_blind = 5;
  t.big_blind = 10;
  t.currency = Currency::usd;
  t.table_size = 6;
  t.hand_id = 1;
  return t;
}

constexpr const char* OAK_TITLE = "Oak 12 - $0.05/$0.10 USD - No Limit Hold'em - Logged In as hero";

WindowSnapshot client(std::uint64_t window, std::string title, WindowRect rect = {0, 0, 800, 600},
                      bool visible = true) {
  return {std::move(title), window, rect, visible, SiteId::pokerstars};
}

// A window without title or site: it can cover a table but cannot be one.
WindowSnapshot other(std::uint64_t window, WindowRect rect) {
  return {std::nullopt, window, rect, true, std::nullopt};
}

std::vector<std::string_view> names_of(const TrackerPass& pass) {
  std::vector<std::string_view> names;
  for (const TrackerEvent& e : pass.events) names.push_back(tracker_event_name(e));
  return names;
}

using Names = std::vector<std::string_view>;
using Snapshot = std::vector<WindowSnapshot>;

TEST(TableTracker, OpensCoversShowsAndCloses) {
  TableTracker tracker;
  const std::vector<HistoryTable> tables = {oak_table()};
  // Window 50 comes first and so lies above the table. It starts at 700, 500 inside the 800 by 600
  // client and overlaps it by 100 by 100.
  const std::vector<WindowSnapshot> first = {other(50, {700, 500, 300, 300}),
                                             client(10, OAK_TITLE)};
  TrackerPass pass = update_tracker(tracker, first, tables, T0);
  // The covered areas come before the show event, so whoever handles the events in order knows
  // them before the overlay appears.
  ASSERT_EQ(names_of(pass), (Names{"open", "covered", "show"}));
  EXPECT_EQ(std::get<OpenEvent>(pass.events[0]).overlay, 1u);
  EXPECT_EQ(std::get<OpenEvent>(pass.events[0]).table, tables[0]);
  EXPECT_EQ(std::get<CoveredEvent>(pass.events[1]).areas,
            (std::vector<WindowRect>{{700, 500, 300, 300}}));
  EXPECT_EQ(std::get<ShowEvent>(pass.events[2]), (ShowEvent{10, 1}));

  // Events report changes, not state: the same snapshot again gives none.
  EXPECT_TRUE(update_tracker(tracker, first, tables, T0 + 10ms).events.empty());

  TrackerPass gone = update_tracker(tracker, {}, tables, T0 + 20ms);
  EXPECT_EQ(gone.events, (std::vector<TrackerEvent>{CloseEvent{1}}));
  TrackerPass again = update_tracker(tracker, first, tables, T0 + 30ms);
  // Overlay ids are not reused, even when the same window returns with the same table.
  EXPECT_EQ(std::get<OpenEvent>(again.events[0]).overlay, 2u);
}

TEST(TableTracker, CoveringCountsOnlyStrictOverlapsAboveTheTable) {
  TableTracker tracker;
  // Entered before the overlay exists: the first one opened gets id 1, and its window 77 must not
  // count as covering its own table.
  tracker.overlay_windows[1] = 77;
  const std::vector<HistoryTable> tables = {oak_table()};
  // The table spans 100 to 500 across and 100 to 400 down. Window 60 starts at 500 and shares just
  // the edge, while window 61 starts at 450, 350 and overlaps by 50 by 50.
  const WindowRect table_rect{100, 100, 400, 300};
  const std::vector<WindowSnapshot> snapshot = {
      other(77, {100, 100, 400, 300}),  // the table's own overlay
      other(60, {500, 100, 50, 50}),    // touches the right edge
      other(61, {450, 350, 200, 200}),  // a corner, reported whole
      other(62, {200, 200, 0, 10}),     // no area
      client(10, OAK_TITLE, table_rect), other(63, {100, 100, 400, 300}),  // below the table
  };
  TrackerPass pass = update_tracker(tracker, snapshot, tables, T0);
  ASSERT_EQ(names_of(pass), (Names{"open", "covered", "show"}));
  EXPECT_EQ(std::get<CoveredEvent>(pass.events[1]).areas,
            (std::vector<WindowRect>{{450, 350, 200, 200}}));
}

TEST(TableTracker, ADragHidesUntilTheWindowRests) {
  TableTracker tracker;
  const std::vector<HistoryTable> tables = {oak_table()};
  auto at = [&](double x) {
    return std::vector<WindowSnapshot>{client(10, OAK_TITLE, {x, 0, 800, 600})};
  };
  update_tracker(tracker, at(0), tables, T0);
  EXPECT_EQ(tracker_next_due(tracker, T0), std::nullopt);

  EXPECT_EQ(names_of(update_tracker(tracker, at(10), tables, T0 + 100ms)), (Names{"hide"}));
  // A window rests once it has stood still for 150 ms. The move was seen at 100 ms, so it is due
  // at 250 ms.
  EXPECT_EQ(tracker_next_due(tracker, T0 + 100ms), std::chrono::nanoseconds(150ms));
  // This second move starts the wait again, now until 350 ms. The overlay is already hidden, so no
  // further event is needed.
  EXPECT_TRUE(update_tracker(tracker, at(20), tables, T0 + 200ms).events.empty());
  EXPECT_TRUE(update_tracker(tracker, at(20), tables, T0 + 300ms).events.empty());
  EXPECT_EQ(tracker_next_due(tracker, T0 + 300ms), std::chrono::nanoseconds(50ms));
  // Past the due time the wait is zero and does not go negative.
  EXPECT_EQ(tracker_next_due(tracker, T0 + 400ms), std::chrono::nanoseconds::zero());
  TrackerPass rested = update_tracker(tracker, at(20), tables, T0 + 350ms);
  // The frame comes before the show, so the overlay has its new place before it is visible again.
  ASSERT_EQ(names_of(rested), (Names{"frame", "show"}));
  EXPECT_EQ(std::get<FrameEvent>(rested.events[0]).rect, (WindowRect{20, 0, 800, 600}));

  // Back where the overlay stands before resting: no frame.
  EXPECT_EQ(names_of(update_tracker(tracker, at(30), tables, T0 + 400ms)), (Names{"hide"}));
  // Just 50 ms after the move to 30 the window is back at 20, the place given by the last frame
  // event, so the overlay need not wait out the 150 ms.
  EXPECT_EQ(names_of(update_tracker(tracker, at(20), tables, T0 + 450ms)), (Names{"show"}));
}

TEST(TableTracker, MinimisedWindowsWaitAndHide) {
  TableTracker tracker;
  const std::vector<HistoryTable> tables = {oak_table()};
  const std::vector<WindowSnapshot> minimised = {client(10, OAK_TITLE, {0, 0, 800, 600}, false)};
  // A window that is minimised from the start opens nothing. One minimised later only hides its
  // overlay, which is kept, so a single show event brings it back.
  EXPECT_TRUE(update_tracker(tracker, minimised, tables, T0).events.empty());
  const std::vector<WindowSnapshot> shown = {client(10, OAK_TITLE)};
  EXPECT_EQ(names_of(update_tracker(tracker, shown, tables, T0 + 1s)), (Names{"open", "show"}));
  EXPECT_EQ(names_of(update_tracker(tracker, minimised, tables, T0 + 2s)), (Names{"hide"}));
  EXPECT_EQ(names_of(update_tracker(tracker, shown, tables, T0 + 3s)), (Names{"show"}));
}

TEST(TableTracker, AWaitingTableTurnsIntoTheTableItsHandsName) {
  TableTracker tracker;
  const std::vector<WindowSnapshot> snapshot = {client(10, OAK_TITLE)};
  // No hands have been read yet. The title alone marks a table window, so the overlay opens on a
  // placeholder whose key is made from the site and the window id.
  TrackerPass waiting = update_tracker(tracker, snapshot, {}, T0);
  ASSERT_EQ(names_of(waiting), (Names{"open", "show"}));
  const HistoryTable& w = std::get<OpenEvent>(waiting.events[0]).table;
  EXPECT_EQ(w, waiting_table(SiteId::pokerstars, 10));
  EXPECT_EQ(w.key, "PokerStars/waiting/10");

  const std::vector<HistoryTable> tables = {oak_table()};
  TrackerPass read = update_tracker(tracker, snapshot, tables, T0 + 1s);
  // The overlay keeps its id 1 and merely receives the real table, with no close and reopen in
  // between.
  EXPECT_EQ(read.events, (std::vector<TrackerEvent>{TableEvent{tables[0], 1}}));

  std::vector<HistoryTable> out = tables;
  // The window is still there and still named by the table, yet the overlay closes. The single
  // event also shows that no waiting overlay takes its place.
  out[0].hero_out = true;
  EXPECT_EQ(update_tracker(tracker, snapshot, out, T0 + 2s).events,
            (std::vector<TrackerEvent>{CloseEvent{1}}));

  // The simulator's windows never wait; lobbies never do.
  TableTracker simulated;
  // The same window opened a waiting overlay above; its entry in this set alone prevents that.
  simulated.simulator_windows = {10};
  EXPECT_TRUE(update_tracker(simulated, snapshot, {}, T0).events.empty());
  EXPECT_TRUE(
      update_tracker(simulated, Snapshot{client(11, "PokerStars Lobby")}, {}, T0).events.empty());
}

TEST(TableTracker, AnAmbiguityIsNotedOnceWhileItLasts) {
  TableTracker tracker;
  const std::vector<HistoryTable> tables = {oak_table()};
  const std::vector<WindowSnapshot> two = {client(10, "Oak 12 a"), client(11, "Oak 12 b")};
  const std::vector<WindowSnapshot> one = {client(10, "Oak 12 a")};
  EXPECT_EQ(update_tracker(tracker, two, tables, T0).notes,
            (std::vector<std::string>{"2 windows name the table Oak 12: none gets an overlay"}));
  EXPECT_TRUE(update_tracker(tracker, two, tables, T0 + 1s).notes.empty());
  EXPECT_TRUE(update_tracker(tracker, one, tables, T0 + 2s).notes.empty());
  // The pass with one window ended the ambiguity, so its return counts as new and is noted again.
  EXPECT_EQ(update_tracker(tracker, two, tables, T0 + 3s).notes.size(), 1u);
}

TEST(TableTracker, ANewWindowForTheSameTableGetsANewOverlay) {
  TableTracker tracker;
  const std::vector<HistoryTable> tables = {oak_table()};
  update_tracker(tracker, Snapshot{client(10, OAK_TITLE)}, tables, T0);
  TrackerPass pass = update_tracker(tracker, Snapshot{client(12, OAK_TITLE)}, tables, T0 + 1s);
  // An overlay belongs to a window as well as to a table. Window 12 shows the same table, but the
  // overlay of window 10 is closed before a new one opens.
  ASSERT_EQ(names_of(pass), (Names{"close", "open", "show"}));
  EXPECT_EQ(std::get<CloseEvent>(pass.events[0]).overlay, 1u);
  EXPECT_EQ(std::get<OpenEvent>(pass.events[1]).overlay, 2u);
}

TEST(VisibleClientWindows, KeepsTheClientsVisibleWindowsOnce) {
  // For PokerStars, window 3 drops out for having no site, 2 for not being visible and 4 for its
  // other site; 9 is listed twice but counted once. That leaves 1 and 9.
  const std::vector<WindowSnapshot> snapshot = {
      client(9, "a"),
      other(3, {0, 0, 1, 1}),
      client(2, "b", {0, 0, 1, 1}, false),
      client(9, "a"),
      client(1, "c"),
      {std::string("w"), 4, {0, 0, 1, 1}, true, SiteId::winamax}};
  EXPECT_EQ(visible_client_windows(snapshot, SiteId::pokerstars), (std::set<std::uint64_t>{1, 9}));
  EXPECT_EQ(visible_client_windows(snapshot, SiteId::winamax), (std::set<std::uint64_t>{4}));
  EXPECT_TRUE(visible_client_windows(snapshot, SiteId::ggpoker).empty());
}

}  // namespace
}  // namespace tarvo
