/*
 * Checks how an overlay's state is built from its record and a stats source, and what the push
 * functions then send to its window. The tests start from a PushFixture, whose recording emitter
 * and fake source are shared with the OverlayShared under test, so settings can change between two
 * pushes. Assertions read the emitted JSON or the record itself. One test runs two pushes on
 * separate threads and holds the first through a hook in the fake source.
 */
#include "overlay/overlay_push.h"

#include <chrono>
#include <condition_variable>
#include <thread>

#include <gtest/gtest.h>

#include "fakes/fake_shell_services.h"
#include "fakes/fake_stats_source.h"
#include "json/json.h"
#include "overlay/hud_template_choice.h"

namespace tarvo {
namespace {

using testing::FakeStatsSource;
using testing::RecordingEventEmitter;

HistoryTable push_cash_table(std::string name = "Alpha") {
  HistoryTable table;
  table.site = SiteId::winamax;
  // The key copies the name while it still holds its text; the move below must stay after it, as a
  // moved-from string has no fixed value.
  table.key = "Winamax/" + name;
  table.name = std::move(name);
  table.table_size = 6;
  table.hero_seat = 2;
  table.players = {{"Hero", 2}, {"Villain", 5}};
  return table;
}

struct PushFixture {
  std::shared_ptr<RecordingEventEmitter> events = std::make_shared<RecordingEventEmitter>();
  std::shared_ptr<FakeStatsSource> stats = std::make_shared<FakeStatsSource>();
  // Must stay declared below events and stats, since members are initialised in declaration order.
  OverlayShared overlay{events, stats};

  // Puts the record straight into the shared state without a window or an event, so a test sees
  // only what its own pushes send. A number used twice replaces the earlier record.
  void open(std::uint32_t n, HistoryTable table, WindowRect frame = {100, 50, 800, 600}) {
    overlay.with_records([&](auto& records) {
      records.insert_or_assign(n, new_overlay_record(n, std::move(table), frame));
    });
  }
  std::vector<std::string> states() const {
    std::vector<std::string> payloads;
    for (const auto& sent : events->sent(OVERLAY_STATE_EVENT))
      payloads.push_back(sent.payload_json);
    return payloads;
  }
};

TEST(OverlayStateForWindow, BuildsTheStateFromTheRecordAndTheSource) {
  PushFixture f;
  HistoryTable table = push_cash_table();
  f.open(3, table);
  Stats hero;
  hero.hands = 11;
  f.stats->set_stats({{"Hero", hero}, {"villain", Stats{}}});
  f.stats->set_client_seat(2);
  f.stats->change_sections([](OverlaySections& s) {
    // The entries for nine seats are decoys: the table has six, so the state must take screen seat
    // 4 and the position of seat 1.
    s.overlay.hero_seats[SiteId::winamax][6] = 4;
    s.overlay.hero_seats[SiteId::winamax][9] = 1;
    s.overlay.positions[SiteId::winamax][6] = {{1, Fraction{0.25, 0.5}}};
    s.overlay.positions[SiteId::winamax][9] = {{2, Fraction{0.75, 0.5}}};
    s.overlay.panel_size = PanelSize::xs;
    s.overlay.bar_at = Fraction{0.5, 1};
    s.hud = nlohmann::json{{"dragKey", "alt"}};
  });

  const auto state = overlay_state_for_window(f.overlay, "overlay-3");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->site, SiteId::winamax);
  EXPECT_EQ(state->table, "Alpha");
  EXPECT_EQ(state->table_size, 6);
  EXPECT_EQ(state->hero_seat, 2);
  EXPECT_EQ(state->hero_screen_seat, 4);
  EXPECT_EQ(state->client_hero_screen_seat, 2);
  ASSERT_EQ(state->seats.size(), 2u);
  EXPECT_EQ(state->seats[0].counters, hero);
  EXPECT_EQ(state->seats[1].player, "Villain");
  EXPECT_FALSE(state->seats[1].counters);  // the answer holds "villain" only
  EXPECT_EQ(state->positions, (SeatPositions{{1, Fraction{0.25, 0.5}}}));
  EXPECT_EQ(state->panel_size, PanelSize::xs);
  EXPECT_EQ(state->bar_at, (Fraction{0.5, 1}));
  EXPECT_EQ(state->hud, (nlohmann::json{{"dragKey", "alt"}}));
  EXPECT_FALSE(state->lab);

  // Two labels are not an overlay's, number 4 has no record and x is no number; each must give an
  // empty result, not a default state.
  for (std::string_view label : {"main", "hud", "overlay-4", "overlay-x"}) {
    EXPECT_FALSE(overlay_state_for_window(f.overlay, label)) << label;
  }
}

TEST(OverlayStateForWindow, LeavesOutAClientSeatNotBelowTheTableSize) {
  struct Case {
    std::optional<std::uint8_t> client;
    std::optional<std::uint8_t> shown;
  };
  // Client seats count from zero, so at a table of six 5 is the last one kept and 6 the first one
  // dropped.
  for (const Case& c : {Case{5, 5}, Case{6, std::nullopt}, Case{9, std::nullopt},
                        Case{std::nullopt, std::nullopt}}) {
    PushFixture f;
    f.open(1, push_cash_table());
    f.stats->set_client_seat(c.client);
    EXPECT_EQ(overlay_state_for_window(f.overlay, "overlay-1")->client_hero_screen_seat, c.shown);
  }
}

TEST(OverlayStateForWindow, AsksTournamentTablesForTheTournamentsStats) {
  PushFixture f;
  HistoryTable table = push_cash_table();
  table.tournament_id = 77;
  table.in_tournament = true;
  f.open(1, table);
  overlay_state_for_window(f.overlay, "overlay-1");
  EXPECT_EQ(f.stats->tournament_questions, 1);
}

TEST(PushOverlayState, SendsOnlyWhatChanged) {
  PushFixture f;
  f.open(1, push_cash_table());
  push_overlay_state(f.overlay, 1);
  // Builds the same state as the push before it, which the record keeps in last_state, so nothing
  // is sent.
  push_overlay_state(f.overlay, 1);
  ASSERT_EQ(f.states().size(), 1u);
  EXPECT_EQ(f.events->sent(OVERLAY_STATE_EVENT)[0].window, "overlay-1");

  f.stats->change_sections([](OverlaySections& s) { s.overlay.panel_size = PanelSize::xl; });
  refresh_all_overlays(f.overlay);
  ASSERT_EQ(f.states().size(), 2u);
  EXPECT_NE(f.states()[1].find(R"("panelSize":"xl")"), std::string::npos);

  push_overlay_state(f.overlay, 9);  // no record
  EXPECT_EQ(f.states().size(), 2u);
  f.overlay.with_record(1, [](OverlayRecord& r) {
    EXPECT_TRUE(r.last_state && r.last_state->panel_size == PanelSize::xl);
  });
}

TEST(PushOverlayState, RefreshPushesEveryOverlay) {
  PushFixture f;
  refresh_all_overlays(f.overlay);
  EXPECT_TRUE(f.events->sent().empty());
  f.open(1, push_cash_table("A"));
  f.open(2, push_cash_table("B"));
  refresh_all_overlays(f.overlay);
  std::vector<std::string> windows;
  for (const auto& sent : f.events->sent(OVERLAY_STATE_EVENT)) windows.push_back(*sent.window);
  std::sort(windows.begin(), windows.end());
  EXPECT_EQ(windows, (std::vector<std::string>{"overlay-1", "overlay-2"}));
}

// The older of two pushes of different states (built before a settings change) must not
// be sent after the newer one.
TEST(PushOverlayState, ConcurrentPushesLeaveTheNewestStateLast) {
  PushFixture f;
  f.open(1, push_cash_table());
  std::mutex mutex;
  std::condition_variable signal;
  bool first_read = false;
  bool release = false;
  int reads = 0;
  f.stats->after_settings_read = [&] {
    std::unique_lock lock(mutex);
    // The hook runs in each pushing thread; only the first read stalls, which leaves the newer
    // push free to overtake it.
    if (++reads > 1) return;
    first_read = true;
    signal.notify_all();
    signal.wait(lock, [&] { return release; });  // the first push stalls after its read
  };
  std::thread older([&] { push_overlay_state(f.overlay, 1); });
  {
    std::unique_lock lock(mutex);
    // The settings may change only once the older push has read the old ones. Changed sooner, both
    // pushes would build the same state and the test would prove nothing.
    signal.wait(lock, [&] { return first_read; });
  }
  f.stats->change_sections([](OverlaySections& s) { s.overlay.panel_size = PanelSize::l; });
  std::thread newer([&] { push_overlay_state(f.overlay, 1); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // lets the newer push run
  {
    // Set under the mutex the hook waits with, so the wake cannot fall between its check of
    // release and its sleep.
    std::lock_guard lock(mutex);
    release = true;
  }
  signal.notify_all();
  older.join();
  newer.join();
  const auto states = f.states();
  ASSERT_FALSE(states.empty());
  EXPECT_NE(states.back().find(R"("panelSize":"l")"), std::string::npos) << states.back();
  f.overlay.with_record(
      1, [](OverlayRecord& r) { EXPECT_EQ(r.last_state->panel_size, PanelSize::l); });
}

TEST(PushCoveredAreas, SendsTheAreasInPageUnits) {
  PushFixture f;
  f.open(1, push_cash_table(), WindowRect{100, 50, 800, 600});
  f.overlay.with_record(1, [](OverlayRecord& r) {
    r.scale = 2;
    // Areas are measured from the frame's corner, then divided by the scale: 300 - 100 = 200 gives
    // left 100, 150 - 50 = 100 gives top 50, and 40 by 20 becomes 20 by 10.
    r.covered = {{100, 50, 800, 600}, {300, 150, 40, 20}};
  });
  push_covered_areas(f.overlay, 1);
  push_covered_areas(f.overlay, 2);
  const auto sent = f.events->sent(OVERLAY_COVERED_EVENT);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].window, "overlay-1");
  EXPECT_EQ(sent[0].payload_json, R"([{"left":0.0,"top":0.0,"width":400.0,"height":300.0},)"
                                  R"({"left":100.0,"top":50.0,"width":20.0,"height":10.0}])");
}

TEST(FollowedTables, ListsTheTablesThatAreNotWaitingInOrder) {
  PushFixture f;
  HistoryTable cash = push_cash_table("Zeta #3");
  // Splits into the name "Sunday Million" and the table "#17"; the "(#2)" between them appears in
  // neither.
  HistoryTable hashed = push_cash_table("Sunday Million (#2) #17");
  hashed.tournament_id = 500;
  hashed.in_tournament = true;
  // The text before the space is the tournament's own id, so it is not taken as a name and only
  // table 4 is left.
  HistoryTable numbered = push_cash_table("200 4");
  numbered.tournament_id = 200;
  numbered.in_tournament = true;
  HistoryTable plain = push_cash_table("Freeroll");
  plain.tournament_id = 300;
  plain.in_tournament = true;
  HistoryTable waiting = push_cash_table("Waiting");
  waiting.waiting = true;
  HistoryTable crowded = push_cash_table("Crowded");
  // Reported as 255, where the count stops; cut to eight bits, 300 would wrap to 44.
  crowded.players.assign(300, TablePlayer{"p", 1});
  f.open(1, cash);
  f.open(2, hashed);
  f.open(3, numbered);
  f.open(4, plain);
  f.open(5, waiting);
  f.open(6, crowded);
  // Tournaments come first by id, 200, 300, 500, then the cash tables, Crowded before Zeta,
  // whatever the order of opening. The waiting table is left out, which makes five of six.
  const auto views = followed_tables(f.overlay);
  ASSERT_EQ(views.size(), 5u);
  EXPECT_EQ(views[0].tournament_id, 200u);
  EXPECT_EQ(views[0].name, std::nullopt);
  EXPECT_EQ(views[0].table, "4");
  EXPECT_EQ(views[1].name, "Freeroll");
  EXPECT_EQ(views[1].table, std::nullopt);
  EXPECT_EQ(views[2].name, "Sunday Million");
  EXPECT_EQ(views[2].table, "#17");
  EXPECT_EQ(views[3].name, "Crowded");
  EXPECT_EQ(views[3].players, 255);
  EXPECT_EQ(views[4].name, "Zeta #3");  // a cash table's name stays whole
  EXPECT_EQ(views[4].table, std::nullopt);
  EXPECT_EQ(views[4].players, 2);
  EXPECT_EQ(views[4].max_seats, 6);
}

}  // namespace
}  // namespace tarvo
