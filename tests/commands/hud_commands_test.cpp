// The HUD commands as the pages call them: every sentence with its causes, the overlays
// refreshed after a kept change and only then, the overlay's own table found by the calling
// window, the tracker woken by the HUD switches, and "settings:hud" leaving with the section
// the store holds as it goes.

#include "lib/commands/hud_commands.h"

#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "fakes/fake_overlay_host.h"
#include "fakes/fake_overlay_native.h"
#include "overlay/hud_template_choice.h"
#include "overlay/live_stats_source.h"
#include "overlay/overlay.h"
#include "overlay/overlay_push.h"
#include "overlay/overlay_windows.h"

namespace tarvo {
namespace {

using Sent = testing::RecordingEventEmitter::Sent;

// Fixture that puts an overlay with a fake window host and fake native layer behind the real
// command dispatch. Tests act as a page by naming the calling window, then look at four places:
// the answer, the stored settings, the events the harness recorded, and the messages waiting for
// the tracker.
class HudCommands : public testing::CommandsTest {
 protected:
  // Runs after the base fixture is built, so database, store and harness can already be handed on
  // here.
  HudCommands() {
    StatsSourceServices services;
    services.database = database;
    services.settings = store;
    services.clock = std::make_shared<platform::SystemClock>();
    services.simulator = [] { return std::optional<RunningSimulator>(); };
    services.refusals = harness.state().find<ParserRefusalReporter>();
    // The harness owns its emitter; the overlay only borrows it.
    std::shared_ptr<EventEmitter> events(std::shared_ptr<void>(), &harness.events());
    // The events pointer has an empty owner, so it counts nothing and deletes nothing: the
    // harness's emitter has to outlive each send made through shared.
    shared = std::make_shared<OverlayShared>(events, make_live_stats_source(std::move(services)));
    auto channel = make_tracker_channel();
    // The test keeps the receiving end itself, so messages stay queued until tracker_messages
    // drains them.
    receiver.emplace(std::move(channel.receiver));
    overlay = std::make_shared<Overlay>(shared, std::move(channel.sender));
    harness.state().manage(overlay);
    // The explicit type registers the fake under the interface. Deduction would register it as
    // FakeOverlayHost.
    harness.state().manage<platform::OverlayHost>(host);
    harness.state().manage(std::make_shared<OverlayWindows>(
        shared, host, std::make_shared<testing::FakeOverlayNative>()));
  }

  // An overlay over a Winamax 6-max table.
  void open_overlay(std::uint32_t n, SiteId site = SiteId::winamax, std::uint8_t size = 6) {
    // Only a record is made, no window in the host. Record n belongs to the calling window
    // "overlay-n", so open_overlay(2) is what lets "overlay-2" be answered for a table.
    HistoryTable table;
    table.site = site;
    table.key = "Winamax/Table " + std::to_string(n);
    table.name = "Table " + std::to_string(n);
    table.table_size = size;
    table.players = {{"Hero", 1}, {"Villain", 3}};
    // A second call with the same n replaces the record, and with it whatever a test had set on
    // it.
    shared->with_records(
        [&](auto& records) { records.insert_or_assign(n, new_overlay_record(n, table, {})); });
  }

  // Draining empties the channel, so each call answers only what was sent since the one before.
  std::vector<TrackerMessage::Kind> tracker_messages() {
    std::vector<TrackerMessage::Kind> kinds;
    for (const TrackerMessage& message : receiver->drain()) kinds.push_back(message.kind);
    return kinds;
  }

  // Counts every "overlay:state" so far, to all windows together, so tests compare it with an
  // earlier count or an exact total.
  std::size_t states_sent() { return harness.events().sent("overlay:state").size(); }

  // Initialised at its declaration, so it already exists when the constructor body passes it to
  // the harness and to OverlayWindows.
  std::shared_ptr<testing::FakeOverlayHost> host = std::make_shared<testing::FakeOverlayHost>();
  std::shared_ptr<OverlayShared> shared;
  std::shared_ptr<Overlay> overlay;
  // Optional because the receiver comes out of a channel that is made only in the constructor
  // body.
  std::optional<TrackerReceiver> receiver;
};

// One call and what it should answer, shared by the test of refused input and the test of failed
// writes.
struct SentenceCase {
  const char* window;
  const char* command;
  // A string that owns its text, because one row joins its JSON together at run time and a pointer
  // into that temporary would dangle.
  std::string payload;
  // The first test compares this with the whole answer; the failed-write test uses it as the
  // beginning of the answer, up to the colon and space.
  const char* failure;  // none: answered
};

// Runs the rows in order against one store. A refused row must leave the settings as they were and
// log its sentence; kept rows add up, and the result of them all is checked after the loop.
TEST_F(HudCommands, EachCommandAnswersItsSentenceAndCause) {
  // Plain letters, like the accepted "cash", so only its length can be the reason it is refused.
  const std::string format33(33, 'f');
  // The rows sit on both sides of each limit. Seats count from 0, so a six-seat table takes seat 5
  // and refuses 6. A place may reach 1 but not 1.0001, and a width may be 2 or 120 but not 1.99 or
  // 120.5. A place is accepted both as a pair and as an object with x and y.
  const std::vector<SentenceCase> cases = {
      {"main", "place_panel", R"({"site":"winamax","tableSize":6,"seat":6,"at":{"x":0,"y":0}})",
       "Could not keep where the panel was put: The table has no such seat"},
      {"main", "place_panel", R"({"site":"winamax","tableSize":1,"seat":0,"at":{"x":0,"y":0}})",
       "Could not keep where the panel was put: No table has that many seats"},
      {"main", "place_panel",
       R"({"site":"winamax","tableSize":6,"seat":0,"at":{"x":1.0001,"y":0}})",
       "Could not keep where the panel was put: That is not a place on the table"},
      {"main", "place_panel", R"({"site":"winamax","tableSize":6,"seat":0,"at":{"x":1,"y":0}})",
       nullptr},
      {"main", "place_panels", R"({"site":"winamax","tableSize":11,"positions":{}})",
       "Could not keep the layout: No table has that many seats"},
      {"main", "place_panels", R"({"site":"winamax","tableSize":6,"positions":{"6":[0.5,0.5]}})",
       "Could not keep the layout: The table has no such seat"},
      {"main", "place_panels",
       R"({"site":"winamax","tableSize":6,"positions":{"2":{"x":0.5,"y":2}}})",
       "Could not keep the layout: That is not a place on the table"},
      {"main", "place_panels", R"({"site":"winamax","tableSize":6,"positions":{"2":[0.5,0.5]}})",
       nullptr},
      {"main", "set_hero_seat", R"({"site":"pokerstars","tableSize":6,"seat":6})",
       "Could not keep where you sit: The table has no such seat"},
      {"main", "set_hero_seat", R"({"site":"pokerstars","tableSize":12,"seat":null})",
       "Could not keep where you sit: No table has that many seats"},
      {"main", "set_hero_seat", R"({"site":"pokerstars","tableSize":6,"seat":null})", nullptr},
      {"main", "reset_table_positions", R"({"site":"winamax","tableSize":0})", nullptr},
      {"main", "reset_panel_positions", "{}", nullptr},
      {"main", "set_hud", R"({"on":true})", nullptr},
      {"main", "set_site_hud", R"({"site":"partypoker","on":true})", nullptr},
      {"overlay-1", "overlay_bar_moved", R"({"at":{"x":1.2,"y":0.5}})",
       "Could not keep where the bar was put: That is not on the table"},
      {"overlay-1", "overlay_bar_moved", R"({"at":null})", nullptr},
      {"overlay-1", "overlay_drag_key", R"({"key":"Alt"})",
       "Could not keep how panels are moved: there is no such key"},
      {"overlay-1", "overlay_drag_key", R"({"key":"Control"})",
       "Could not keep how panels are moved: there is no such key"},
      {"overlay-1", "overlay_drag_key", R"({"key":"meta"})", nullptr},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash-game","width":10})",
       "Could not keep the HUD's width: there is no such format"},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash game","width":10})",
       "Could not keep the HUD's width: there is no such format"},
      {"overlay-1", "overlay_hud_width", R"({"format":"","width":10})",
       "Could not keep the HUD's width: there is no such format"},
      {"overlay-1", "overlay_hud_width", R"({"format":")" + format33 + R"(","width":10})",
       "Could not keep the HUD's width: there is no such format"},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash","width":120.5})",
       "Could not keep the HUD's width: no HUD is that wide"},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash","width":1.99})",
       "Could not keep the HUD's width: no HUD is that wide"},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash","width":120})", nullptr},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash","width":2})", nullptr},
      {"overlay-1", "overlay_panel_size", R"({"size":"xl"})", nullptr},
      {"overlay-1", "overlay_table_only_positions", R"({"on":false})", nullptr},
      {"overlay-1", "overlay_hud_template", R"({"id":"nope"})", nullptr},
      {"overlay-1", "overlay_save_hud_template", R"({"name":"Mine"})", nullptr},
      // Windows that follow no table.
      {"main", "overlay_state", "{}",
       "Could not tell what to show: no table is followed by this window"},
      {"overlay-9", "overlay_reset_positions", "{}",
       "Could not reset the panels: no table is followed by this window"},
      {"overlay-9", "overlay_hero_seat", R"({"seat":1})",
       "Could not keep where you sit: no table is followed by this window"},
      {"overlay-9", "overlay_panel_reset", R"({"seat":1})",
       "Could not put the panel back: no table is followed by this window"},
      {"overlay-9", "overlay_panel_dropped", R"({"seat":1,"at":{"x":0.5,"y":0.5}})",
       "Could not keep where the panel was put: no table is followed by this window"},
      // The calling overlay's own table: Winamax, six seats.
      {"overlay-2", "overlay_panel_dropped", R"({"seat":6,"at":{"x":0.5,"y":0.5}})",
       "Could not keep where the panel was put: The table has no such seat"},
      {"overlay-2", "overlay_panel_reset", R"({"seat":6})",
       "Could not put the panel back: The table has no such seat"},
      {"overlay-2", "overlay_hero_seat", R"({"seat":7})",
       "Could not keep where you sit: The table has no such seat"},
      {"overlay-2", "overlay_panel_dropped", R"({"seat":5,"at":{"x":0.5,"y":0.5}})", nullptr},
      {"overlay-2", "overlay_panel_reset", R"({"seat":4})", nullptr},
      {"overlay-2", "overlay_hero_seat", R"({"seat":null})", nullptr},
      {"overlay-2", "overlay_reset_positions", "{}", nullptr},
  };
  // Only table 2 has a record. The rows from "overlay-1" succeed or fail on their values alone,
  // which shows that the bar, drag key, width, size and template commands need no followed table,
  // while the "overlay-9" rows are refused for lack of one.
  open_overlay(2);
  testing::LogCapture log;
  for (const SentenceCase& c : cases) {
    // Taken anew for each row, since the rows kept earlier have already changed the settings.
    const Settings before = settings();
    const CommandAnswer answered = call(c.command, c.payload, c.window);
    if (c.failure) {
      EXPECT_FALSE(answered.ok) << c.command << " " << c.payload;
      EXPECT_EQ(answered.text, c.failure) << c.command << " " << c.payload;
      EXPECT_TRUE(settings_equal(settings(), before)) << c.command << " " << c.payload;
      // At least one record rather than exactly one: several rows share a sentence and the capture
      // spans the whole loop.
      EXPECT_FALSE(testing::records_of(log, c.failure).empty()) << c.failure;
    } else {
      EXPECT_TRUE(answered.ok) << c.command << " " << c.payload << ": " << answered.text;
    }
  }
  const Settings kept = settings();
  // Switching partypoker on was answered without an error, yet it is not stored: the set of sites
  // is either absent or does not hold it.
  EXPECT_FALSE(kept.overlay.hud_sites && kept.overlay.hud_sites->contains(SiteId::partypoker));
  EXPECT_EQ(kept.overlay.panel_size, PanelSize::xl);
  EXPECT_FALSE(kept.overlay.table_only_positions);
  EXPECT_EQ(kept.hud->at("dragKey"), "meta");
  // Two widths were accepted for "cash", 120 and then 2, so the later one stands and the refused
  // ones left no trace.
  EXPECT_EQ(kept.hud->at("widths").at("cash"), 2);
}

// The store's path is taken by a directory, so valid changes fail only when they are written. The
// answer must then be the command's own sentence followed by the storage error.
TEST_F(HudCommands, AFailedWriteAnswersTheSentenceWithTheStoragesError) {
  std::filesystem::create_directories(store->path());  // settings.json cannot be replaced
  open_overlay(1);
  // Every payload would pass the checks of the test above, so a refusal here can come only from
  // the write.
  const std::vector<SentenceCase> cases = {
      {"main", "place_panel", R"({"site":"winamax","tableSize":6,"seat":1,"at":[0.5,0.5]})",
       "Could not keep where the panel was put: "},
      {"main", "place_panels", R"({"site":"winamax","tableSize":6,"positions":{"1":[0.5,0.5]}})",
       "Could not keep the layout: "},
      {"main", "set_hero_seat", R"({"site":"winamax","tableSize":6,"seat":1})",
       "Could not keep where you sit: "},
      {"main", "set_hud", R"({"on":false})",
       "Could not save whether the HUD is shown over tables: "},
      {"main", "set_site_hud", R"({"site":"winamax","on":false})",
       "Could not save whether the HUD is shown over tables: "},
      {"overlay-1", "overlay_panel_size", R"({"size":"xs"})", "Could not keep the panels' size: "},
      {"overlay-1", "overlay_table_only_positions", R"({"on":false})",
       "Could not keep whether panels are remembered: "},
      {"overlay-1", "overlay_bar_moved", R"({"at":[0.5,0.5]})",
       "Could not keep where the bar was put: "},
      {"overlay-1", "overlay_drag_key", R"({"key":"alt"})",
       "Could not keep how panels are moved: "},
      {"overlay-1", "overlay_hud_width", R"({"format":"cash","width":9})",
       "Could not keep the HUD's width: "},
      {"overlay-1", "overlay_hero_seat", R"({"seat":1})", "Could not keep where you sit: "},
      {"overlay-1", "overlay_panel_dropped", R"({"seat":1,"at":[0.5,0.5]})",
       "Could not keep where the panel was put: "},
  };
  for (const SentenceCase& c : cases) {
    const std::size_t states = states_sent();
    const CommandAnswer answered = call(c.command, c.payload, c.window);
    EXPECT_FALSE(answered.ok) << c.command;
    EXPECT_TRUE(answered.text.starts_with(c.failure)) << answered.text;
    // The storage error's wording is left open; being longer than the sentence proves that some
    // cause follows it.
    EXPECT_GT(answered.text.size(), std::string_view(c.failure).size()) << answered.text;
    EXPECT_EQ(states_sent(), states) << c.command << ": a failed change refreshes nothing";
  }
  // Two of the rows are HUD switches, so this also shows that a switch that was not saved does not
  // wake the tracker.
  EXPECT_TRUE(tracker_messages().empty());
}

// Follows one seat's place from the overlay page into the store and back out as the pushed state,
// then changes it from the main window and reads it again from the overlay.
TEST_F(HudCommands, KeptChangesRefreshTheOverlays) {
  open_overlay(1);
  EXPECT_TRUE(call("overlay_panel_dropped", R"({"seat":3,"at":[0.25,0.75]})", "overlay-1").ok);
  const auto states = harness.events().sent("overlay:state");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].window, "overlay-1");
  // The place came in as a pair and leaves as an object, keyed by the seat number as text.
  EXPECT_NE(states[0].payload_json.find(R"("positions":{"3":{"x":0.25,"y":0.75}})"),
            std::string::npos)
      << states[0].payload_json;
  // Places are kept by site, then table size, then seat. Both fractions are exact in binary, so
  // comparing for equality is sound.
  EXPECT_EQ(settings().overlay.positions.at(SiteId::winamax).at(6).at(3), (Fraction{0.25, 0.75}));

  // The same place again writes nothing, yet refreshes (nothing changed: nothing sent).
  EXPECT_TRUE(call("overlay_panel_dropped", R"({"seat":3,"at":[0.25,0.75]})", "overlay-1").ok);
  EXPECT_EQ(states_sent(), 1u);

  // The answer of the main window's commands is the settings.
  const nlohmann::json answered =
      answer("place_panel", R"({"site":"winamax","tableSize":6,"seat":3,"at":[0.5,0.5]})");
  EXPECT_EQ(answered, answer("get_settings"));
  // The main window's command reached the open overlay too: one state from the first drop, none
  // from its repeat, one from this change.
  EXPECT_EQ(states_sent(), 2u);

  const nlohmann::json state = answer("overlay_state", "{}", "overlay-1");
  EXPECT_EQ(state.at("table"), "Table 1");
  EXPECT_EQ(state.at("positions").at("3"), (nlohmann::json{{"x", 0.5}, {"y", 0.5}}));
}

// Each kept switch sends one hud_switched, and asking for the status sends one look_again. The
// first drain leaves the channel empty, so the last check sees the status's message alone.
TEST_F(HudCommands, TheHudSwitchesWakeTheTrackerAndTheStatusLooksAgain) {
  EXPECT_TRUE(call("set_hud", R"({"on":true})").ok);
  EXPECT_TRUE(call("set_site_hud", R"({"site":"pokerstars","on":true,"warned":true})").ok);
  EXPECT_EQ(tracker_messages(),
            (std::vector<TrackerMessage::Kind>{TrackerMessage::Kind::hud_switched,
                                               TrackerMessage::Kind::hud_switched}));
  // Set by the "warned" flag that came along with switching PokerStars on.
  EXPECT_TRUE(settings().overlay.pokerstars_testing);
  // No table has a record yet, so there is no overlay to refresh.
  EXPECT_EQ(states_sent(), 0u);

  open_overlay(1);
  open_overlay(2);
  // A waiting table is left out of the status: two records exist, but one is counted and listed.
  shared->with_record(2, [](OverlayRecord& r) { r.table.waiting = true; });
  const nlohmann::json status = answer("overlay_status");
  EXPECT_EQ(status.at("tables"), 1);
  EXPECT_EQ(status.at("open").size(), 1u);
  EXPECT_EQ(status.at("open")[0].at("name"), "Table 1");
  EXPECT_EQ(status.at("canReadTitles"), false);
  EXPECT_EQ(status.at("simulated"), false);
  EXPECT_EQ(tracker_messages(),
            (std::vector<TrackerMessage::Kind>{TrackerMessage::Kind::look_again}));
}

// Saving a template from one table's overlay makes it that table's choice, while the other table
// keeps answering the template it had.
TEST_F(HudCommands, ATemplateKeptForATableStaysItsChoice) {
  start_watcher();  // the settings update nudges it
  answer("update_settings",
         R"({"patch":{"hud":{"color":"blue","activeHudTemplate":"t1","hudTemplates":[)"
         R"({"id":"t1","name":"One","settings":{"color":"blue"}}]}}})");
  open_overlay(1);
  open_overlay(2);
  // Counted after the setup, whose own settings update may already have told a window.
  const std::size_t told = harness.events().sent("settings:hud").size();
  EXPECT_TRUE(call("overlay_save_hud_template", R"({"name":"Two"})", "overlay-1").ok);
  const Settings kept = settings();
  ASSERT_EQ(kept.hud->at("hudTemplates").size(), 2u);
  // The id is made while saving, so it is read back from the store, where the new template comes
  // second.
  const std::string id = kept.hud->at("hudTemplates")[1].at("id");
  EXPECT_EQ(hud_template_for_window(*shared, "overlay-1"), id);
  EXPECT_EQ(hud_template_for_window(*shared, "overlay-2"), "t1");
  const auto hud_told = harness.events().sent("settings:hud");
  // One save tells two windows, the main one first and then the HUD editor.
  ASSERT_EQ(hud_told.size(), told + 2);
  EXPECT_EQ(hud_told[told].window, "main");
  EXPECT_EQ(hud_told[told + 1].window, "hud");

  // Choosing the first template again for table 1 refreshes only when it is chosen.
  const std::size_t states = states_sent();
  EXPECT_TRUE(call("overlay_hud_template", R"({"id":"t1"})", "overlay-1").ok);
  EXPECT_EQ(hud_template_for_window(*shared, "overlay-1"), "t1");
  EXPECT_GT(states_sent(), states);
}

// Two overlapping HUD saves: the first one's event is held on its way while the second is
// saved. The windows must end with the second section, the one the store holds.
TEST_F(HudCommands, OverlappingHudSavesLeaveTheNewestSectionLast) {
  // Holds the sending thread at the chosen event until open is called, which fixes the order of
  // the two saves without relying on timing.
  testing::Latch held;
  // An atomic cannot be copied, so it sits behind a shared pointer: the hook stays copyable and
  // its copies share one flag.
  harness.events().before_sending =
      [&held, first = std::make_shared<std::atomic<bool>>(true)](const Sent& sent) {
        // The event name is tested first, so other events do not use up the flag. The exchange
        // gives true once, so only the first "settings:hud" is held and later ones pass.
        if (sent.event == "settings:hud" && first->exchange(false)) held.arrive_and_wait();
      };
  testing::PendingAnswer first;
  // Dispatched without waiting for the answer, because this thread has to go on and start the
  // second save while the first is held.
  harness.core().dispatch("overlay-1", "overlay_drag_key", R"({"key":"alt"})", first.responder());
  // Without this wait the second save could run first, and its event would be the one held.
  ASSERT_TRUE(held.wait_for_arrival());
  testing::PendingAnswer second;
  harness.core().dispatch("overlay-1", "overlay_drag_key", R"({"key":"shift"})",
                          second.responder());
  // The second section is in the store while the first save's event is still held, which is the
  // overlap the test is after.
  ASSERT_TRUE(eventually([&] { return settings().hud->at("dragKey") == "shift"; }));
  // Gives the second save time to send its events ahead of the held one, if it were going to.
  // There is nothing to wait for here, since the right outcome is that nothing overtakes.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  held.open();
  EXPECT_TRUE(first.get().ok);
  EXPECT_TRUE(second.get().ok);
  const auto sent = harness.events().sent("settings:hud");
  // Two saves, each telling the main window and the HUD editor.
  ASSERT_EQ(sent.size(), 4u);
  for (std::string_view window : {"main", "hud"}) {
    std::optional<std::string> last;
    for (const Sent& one : sent) {
      if (one.window == window) last = one.payload_json;
    }
    // Compared as an optional, so a window that was told nothing fails here as well.
    EXPECT_EQ(last, R"({"dragKey":"shift"})") << window;
  }
}

// The answers carry the host's own error after the command's sentence. These commands work on the
// host's windows, so the test opens one there and makes no table record.
TEST_F(HudCommands, TheWindowCommandsAnswerTheShellsError) {
  ASSERT_TRUE(host->open_overlay_window("overlay-1"));
  EXPECT_TRUE(call("overlay_cursor", R"({"resize":true})", "overlay-1").ok);
  EXPECT_EQ(host->window("overlay-1")->cursor, platform::MouseCursor::resize_left_right);
  EXPECT_TRUE(call("overlay_cursor", R"({"resize":false})", "overlay-1").ok);
  EXPECT_EQ(host->window("overlay-1")->cursor, platform::MouseCursor::arrow);
  // A window the shell does not have.
  EXPECT_EQ(call("overlay_cursor", R"({"resize":true})", "overlay-7").text,
            "Could not change the cursor: window not found");

  // Makes the fake host fail its show operation until the set is cleared; the same command then
  // succeeds and leaves the "hud" window visible.
  host->failing.insert("show");
  EXPECT_EQ(call("overlay_customize_hud", R"({"seats":6})", "overlay-1").text,
            "Could not open Customize the HUD: show failed");
  host->failing.clear();
  EXPECT_TRUE(call("overlay_customize_hud", R"({"seats":null})", "overlay-1").ok);
  EXPECT_TRUE(host->window("hud")->visible);
}

// What the overlay page reports about itself lands in the record of its own table, and a page
// without a record is answered without an error.
TEST_F(HudCommands, TheOverlayPagesReportsReachTheirRecord) {
  open_overlay(1);
  // One panel comes as a list and one as an object. The second has a width of -1 and is dropped,
  // so the record ends with the first alone; the report also marks the record ready.
  EXPECT_TRUE(call("overlay_panels",
                   R"({"panels":[[0,10,100,40],{"left":5,"top":5,"width":-1,)"
                   R"("height":3}]})",
                   "overlay-1")
                  .ok);
  EXPECT_TRUE(call("overlay_dragging", R"({"dragging":true})", "overlay-1").ok);
  shared->with_record(1, [](OverlayRecord& r) {
    EXPECT_TRUE(r.ready);
    EXPECT_EQ(r.panels, (std::vector<PanelRect>{{0, 10, 100, 40}}));
    EXPECT_TRUE(r.dragging);
  });
  // The panels report and the dragging report together send this event once.
  EXPECT_EQ(harness.events().sent("overlay:covered").size(), 1u);
  EXPECT_TRUE(call("overlay_keyboard", R"({"take":true})", "overlay-1").ok);
  // Windows that follow no table change nothing and answer null all the same.
  for (const char* command : {"overlay_panels", "overlay_dragging", "overlay_keyboard"}) {
    // Each command reads its own field, so the payload is picked by name to keep the arguments
    // valid: a refusal could then come only from the missing table.
    const std::string payload = std::string(command) == "overlay_panels" ? R"({"panels":[]})"
                                : std::string(command) == "overlay_dragging"
                                    ? R"({"dragging":false})"
                                    : R"({"take":false})";
    const CommandAnswer answered = call(command, payload, "overlay-9");
    EXPECT_TRUE(answered.ok && answered.text == "null") << command << ": " << answered.text;
  }
}

// The calling window is not told of its own save: the editor's save reaches only the main window,
// while saves made from an overlay reach both. The open overlay gets the new section inside its
// state.
TEST_F(HudCommands, TheHudEditorsSaveRefreshesTheOverlaysAndTellsTheMainWindow) {
  start_watcher();
  open_overlay(1);
  EXPECT_TRUE(call("update_settings", R"({"patch":{"hud":{"rows":2}}})", "hud").ok);
  const auto told = harness.events().sent("settings:hud");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], (Sent{"main", "settings:hud", R"({"rows":2})"}));
  const auto states = harness.events().sent("overlay:state");
  ASSERT_EQ(states.size(), 1u);
  EXPECT_NE(states[0].payload_json.find(R"("hud":{"rows":2})"), std::string::npos);
}

}  // namespace
}  // namespace tarvo
