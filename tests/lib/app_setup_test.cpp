/*
 * Runs setup_app against a fake shell, looks in the ManagedState for what it registered, and calls
 * handle_exit to see it taken down again. The shell's flags make single steps fail, while its
 * temporary folder holds a real settings file and database. Platform services such as file
 * watching or child processes are put into the state before setup_app, which builds on what it
 * finds there. Where log lines matter, the LogCapture is made first, so that the start line is
 * caught.
 */
#include "lib/app_setup.h"

#include <fstream>

#include <date/tz.h>
#include <gtest/gtest.h>

#include "data/app_folders.h"
#include "db/database.h"
#include "fakes/fake_child_processes.h"
#include "fakes/fake_folders.h"
#include "fakes/fake_fs_watch.h"
#include "fakes/fake_processes.h"
#include "fakes/fake_registry.h"
#include "ideas/ideas_client.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "lib/last_detection.h"
#include "overlay/simulator_control.h"
#include "overlay/simulator_windows.h"
#include "reporting/bug_report.h"
#include "reporting/report_client.h"
#include "reporting/report_gate.h"
#include "settings/settings_patch.h"
#include "settings/settings_store.h"
#include "support/ingest_double.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "watcher/hand_watcher.h"

namespace tarvo {
namespace {

// With the flags as they stand the set-up succeeds. Each shell has a temporary folder of its own,
// so settings and databases do not carry over from one set-up to the next.
class FakeShell final : public ShellAccess {
 public:
  Result<platform::AppFolders> folders() override {
    if (!folders_ok) return fail("no home folder is known");
    // The first two folders are the same on purpose; the list that the set-up keeps is expected to
    // name it once.
    return platform::AppFolders{folder / "config", folder / "config", folder / "logs",
                                folder / "webview"};
  }
  bool main_window_exists() override { return has_main; }
  Status put_custom_title_bar_on_main() override {
    // Counted before the flag is looked at, so a refused attempt counts too and zero means that
    // the set-up never asked.
    ++title_bars;
    if (!title_bar_ok) return fail("the frame cannot change");
    return {};
  }
  testing::TempFolder folder;
  bool folders_ok = true;
  bool has_main = true;
  bool title_bar_ok = true;
  int title_bars = 0;
};

TEST(AppSetupTest, LogsTheStartFirstAndGivesMainItsTitleBar) {
  testing::LogCapture capture;
  FakeShell shell;
  ManagedState state;
  ASSERT_TRUE(setup_app(shell, state));
  EXPECT_EQ(shell.title_bars, 1);
  // Registered even when no logging starter is passed, as here, so the exit has something to work
  // with in either case.
  EXPECT_NE(state.find<FlushedOnExit>(), nullptr);
  // No settings file yet: the defaults; the database made and opened in the data folder.
  ASSERT_NE(state.find<SettingsStore>(), nullptr);
  EXPECT_EQ(state.find<SettingsStore>()->path(), shell.folder / "config" / "settings.json");
  ASSERT_NE(state.find<Database>(), nullptr);
  EXPECT_TRUE(state.find<Database>()->is_open());
  EXPECT_TRUE(std::filesystem::exists(shell.folder / "config" / "tarvo-hud.sqlite"));
  EXPECT_NE(state.find<IdeasBoard>(), nullptr);
  // The start line has to be the very first record, ahead of whatever opening the settings and the
  // database may log.
  const auto records = capture.records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].target, "tarvo_hud_lib");
  EXPECT_EQ(records[0].message, "Tarvo HUD started");
  ASSERT_EQ(records[0].fields.size(), 3u);
  // The version is spelled out here, so raising the application's version means changing this line
  // as well.
  EXPECT_EQ(records[0].fields[0], (std::pair<std::string, std::string>{"version", "0.7.4"}));
  EXPECT_EQ(records[0].fields[1], (std::pair<std::string, std::string>{"os", "linux"}));
  // The architecture depends on the machine that runs the test, so it only has to be there and not
  // be empty.
  EXPECT_EQ(records[0].fields[2].first, "arch");
  EXPECT_FALSE(records[0].fields[2].second.empty());
}

// The name has to match a zone letter for letter: "asia/tokyo" falls back to the computer's own
// zone just as an unknown name or a missing setting does. In none of these cases does the set-up
// fail.
TEST(AppSetupTest, TheDatabaseCountsInTheZoneTheSettingNamesExactly) {
  struct Case {
    const char* setting;  // the file's "timeZone", or none
    const char* zone;     // the database's zone, or none for the computer's own
  };
  const Case cases[] = {{"Asia/Tokyo", "Asia/Tokyo"},
                        {"asia/tokyo", nullptr},
                        {"Nowhere/Else", nullptr},
                        {nullptr, nullptr}};
  for (const Case& c : cases) {
    testing::LogCapture capture;
    FakeShell shell;
    // The stream below does not create folders, so without this the settings file would silently
    // not be written and each case would run on the defaults.
    std::filesystem::create_directories(shell.folder / "config");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before setup_app reads it.
    std::ofstream(shell.folder / "config" / "settings.json")
        << (c.setting ? std::string(R"({"timeZone":")") + c.setting + "\"}" : std::string("{}"));
    ManagedState state;
    ASSERT_TRUE(setup_app(shell, state));
    const UserZone& zone = state.find<Database>()->user_zone();
    const char* setting = c.setting ? c.setting : "none";
    if (c.zone) {
      EXPECT_FALSE(zone.is_computer_zone()) << setting;
      ASSERT_NE(zone.rules(), nullptr) << setting;
      EXPECT_EQ(zone.rules()->name(), c.zone) << setting;
    } else {
      EXPECT_TRUE(zone.is_computer_zone()) << setting;
    }
  }
}

TEST(AppSetupTest, LoggingStartsInTheLogFolderBeforeTheStartLineAndItsGuardIsReleasedAtExit) {
  testing::LogCapture capture;
  FakeShell shell;
  ManagedState state;
  std::filesystem::path asked;
  std::size_t lines_before = 0;
  auto guard = std::make_shared<int>(3);
  std::weak_ptr<int> guard_alive = guard;
  // The starter passes on the test's only strong reference. With std::exchange the test keeps
  // nothing, so the weak pointer tells whether the application still holds the guard; returning a
  // copy would keep it alive past the exit.
  ASSERT_TRUE(setup_app(shell, state,
                        [&](const std::filesystem::path& folder,
                            const std::shared_ptr<logging::ReportLayer>&) -> std::shared_ptr<void> {
                          asked = folder;
                          lines_before = capture.records().size();
                          return std::exchange(guard, nullptr);
                        }));
  EXPECT_EQ(asked, shell.folder / "logs");
  // Logging has to be running before the first line is written, or the start line would miss the
  // log file.
  EXPECT_EQ(lines_before, 0u);
  // The commands' states, empty.
  EXPECT_NE(state.find<Importing>(), nullptr);
  EXPECT_NE(state.find<LastDetection>(), nullptr);
  EXPECT_NE(state.find<HandLibraryState>(), nullptr);
  EXPECT_NE(state.find<SiteSearchMemory>(), nullptr);
  EXPECT_NE(state.find<ParserRefusalReporter>(), nullptr);
  ASSERT_NE(state.find<AppFolders>(), nullptr);
  // The shell named the config folder twice; the list holds it once.
  EXPECT_EQ(state.find<AppFolders>()->folders,
            std::vector<std::filesystem::path>{shell.folder / "config"});
  EXPECT_EQ(state.find<AppFolders>()->logs, shell.folder / "logs");
  // The report gate shares the settings' switch: on once reports are allowed and told of.
  auto gate = state.find<ReportGate>();
  ASSERT_NE(gate, nullptr);
  // Off by default: reports need both the permission and the disclosure, which the patch below
  // sets together.
  EXPECT_FALSE(gate->report_switch->load());
  SettingsPatch allowed;
  allowed.error_reports = true;
  allowed.error_reports_disclosed = true;
  ASSERT_TRUE(apply_settings_patch(*state.find<SettingsStore>(), allowed));
  // The gate shares the switch with the settings, so a change takes effect at once without another
  // set-up.
  EXPECT_TRUE(gate->report_switch->load());
  EXPECT_FALSE(guard_alive.expired());
  handle_exit(state);
  EXPECT_TRUE(guard_alive.expired());
}

// The set-up's report client: refused hands, errors and bug reports reach the service only
// while both settings allow it, and the screen names of the settings are scrubbed out.
TEST(AppSetupTest, TheReportClientSendsOnlyWhileTheSettingsAllowIt) {
  testing::IngestDouble ingest;
  ReportBuild build;
  build.dsn = ingest.dsn();
  build.allow_loopback_http = true;
  FakeShell shell;
  ManagedState state;
  ASSERT_TRUE(setup_app(shell, state, {}, build));
  auto gate = state.find<ReportGate>();
  ASSERT_NE(gate->client, nullptr);
  auto refusals = state.find<ParserRefusalReporter>();
  auto store = state.find<SettingsStore>();
  // Numbers the texts of each round, so that they differ and an event that arrives shows which
  // round it came from.
  int sent_round = 0;
  // Sends one report of each sort: a refused hand, an error message and a bug report. Only the
  // last returns an outcome; whether the other two went out shows in the events counted at the
  // end.
  const auto send_all = [&] {
    const std::string round = std::to_string(sent_round++);
    HandRefusal refusal;
    refusal.reason = "the seat " + round + " is taken twice";
    refusal.line = "Seat 3: FishKing (1500 in chips)";
    refusals->report_parser_refusal(SiteId::pokerstars, "", refusal);
    gate->client->capture_message(ReportLevel::error, "Could not read FishKing's notes " + round);
    return deliver_bug_report(*gate, "round " + round, "", std::chrono::seconds(3));
  };
  // Before the settings allow it (the defaults: not disclosed yet).
  EXPECT_EQ(send_all(), BugReportDelivery::reports_off);
  SettingsPatch allowed;
  allowed.error_reports = true;
  allowed.error_reports_disclosed = true;
  ASSERT_TRUE(apply_settings_patch(*store, allowed));
  // The name has to be in the settings before the round that is sent, as the scrubbing goes by the
  // screen names found there.
  ASSERT_TRUE(store->update([](Settings& s) { s.screen_names = {"FishKing"}; }));
  EXPECT_EQ(send_all(), BugReportDelivery::sent);
  // Resetting takes back the permission as well, so the third round is held back like the first.
  ASSERT_TRUE(reset_settings_to_defaults(*store));
  EXPECT_EQ(send_all(), BugReportDelivery::reports_off);
  // Waits for what is still on its way, since the count below is exact.
  ASSERT_TRUE(gate->client->flush(std::chrono::seconds(5)));
  const auto events = ingest.events();
  // Three events, all from round 1: the refusal, the message and the bug report. Rounds 0 and 2
  // leave nothing behind, not even something queued for later.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].event["logger"], "refusals");
  // A refused line is reduced to its shape: 3 and 1500 both become N and the name becomes <?>.
  EXPECT_EQ(events[0].event["extra"]["shape"], "Seat N: <?> (N in chips)");
  EXPECT_EQ(events[1].event["message"]["formatted"], "Could not read <player>'s notes 1");
  // Searches the bodies as they were received, so a name left in a member not looked at above is
  // found too.
  for (const std::string& raw : ingest.raw_bodies())
    EXPECT_EQ(raw.find("FishKing"), std::string::npos);
  handle_exit(state);
  // The test still holds the gate, so the client is stopped by the exit itself and not by its last
  // owner letting go.
  EXPECT_FALSE(gate->client->running());
}

// All three set-ups use the same state, so the last one also shows that a failed attempt does not
// stand in the way of a later one.
TEST(AppSetupTest, FailsWithoutFoldersOrTitleBarAndSkipsAMissingMainWindow) {
  ManagedState state;
  FakeShell no_folders;
  no_folders.folders_ok = false;
  EXPECT_FALSE(setup_app(no_folders, state));

  FakeShell bad_frame;
  bad_frame.title_bar_ok = false;
  auto failed = setup_app(bad_frame, state);
  ASSERT_FALSE(failed);
  // The shell's own message reaches the caller unchanged.
  EXPECT_EQ(failed.error().message, "the frame cannot change");

  FakeShell no_main;
  no_main.has_main = false;
  EXPECT_TRUE(setup_app(no_main, state));
  // Without a main window the title bar is skipped, not tried and forgiven.
  EXPECT_EQ(no_main.title_bars, 0);
}

// Without the platform services the set-up still succeeds and merely registers no watcher.
TEST(AppSetupTest, StartsTheWatcherWhenThePlatformServicesAreThere) {
  FakeShell bare;
  ManagedState without;
  ASSERT_TRUE(setup_app(bare, without));
  EXPECT_EQ(without.find<Watcher>(), nullptr);

  FakeShell shell;
  ManagedState state;
  // The type is given explicitly so that each fake is registered under its interface; deduced from
  // the pointer, it would be the fake's own class.
  state.manage<platform::FsWatch>(std::make_shared<testing::FakeFsWatch>());
  state.manage<platform::Processes>(std::make_shared<testing::FakeProcesses>());
  state.manage<platform::Folders>(std::make_shared<testing::FakeFolders>());
  state.manage<platform::Registry>(std::make_shared<testing::FakeRegistry>());
  ASSERT_TRUE(setup_app(shell, state));
  auto watcher = state.find<Watcher>();
  ASSERT_NE(watcher, nullptr);
  watcher->watcher_read_again();
  watcher->stop();
}

TEST(AppSetupTest, ExitHandlingRunsOnceAndReleasesTheGuards) {
  testing::LogCapture capture;
  ManagedState state;
  auto report = std::make_shared<int>(1);
  auto log_writer = std::make_shared<int>(2);
  std::weak_ptr<int> report_alive = report;
  std::weak_ptr<int> log_alive = log_writer;
  // Both guards are moved in, which leaves the state as their only owner and lets the weak
  // pointers show the release.
  state.manage(
      std::make_shared<FlushedOnExit>(ExitGuards{std::move(report), std::move(log_writer)}));
  handle_exit(state);
  // A second call has to do no harm and log nothing: the closing line is counted below and may
  // appear once.
  handle_exit(state);
  EXPECT_TRUE(report_alive.expired());
  EXPECT_TRUE(log_alive.expired());
  int closing = 0;
  for (const auto& record : capture.records())
    closing += record.message == "Tarvo HUD is closing" ? 1 : 0;
  EXPECT_EQ(closing, 1);
}

// `Started` is registered by the set-up; the simulator the application started ends at its
// exit, and its folder with it.
TEST(AppSetupTest, TheSimulatorsRecordIsThereAndTheExitStopsIt) {
  testing::TempFolder runtime;
  // A runtime folder is meant for its owner alone, so the permissions are set outright instead of
  // being left to the defaults.
  std::filesystem::permissions(runtime.path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  FakeShell shell;
  ManagedState state;
  auto children = std::make_shared<testing::FakeChildProcesses>();
  // The test keeps its own pointer to the fake, to ask after the exit what became of the child.
  state.manage<platform::ChildProcesses>(children);
  ASSERT_TRUE(setup_app(shell, state));
  auto started = state.find<Started>();
  ASSERT_NE(started, nullptr);
  ASSERT_TRUE(started->start());
  const std::filesystem::path folder = runtime / "tarvo-hud-simulator";
  EXPECT_TRUE(std::filesystem::exists(folder));
  // 500 is the number the fake's child goes by; the same number looks up its life below.
  EXPECT_EQ(running_simulator(), (RunningSimulator{folder, 500}));
  handle_exit(state);
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_FALSE(started->running());
  // One kill exactly, and the record, the folder and the running simulator are all gone after it.
  EXPECT_EQ(children->life(500)->kills, 1);
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(running_simulator(), std::nullopt);
}

}  // namespace
}  // namespace tarvo
