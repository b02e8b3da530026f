#include "lib/app_setup.h"

#include <atomic>

#include "data/app_folders.h"
#include "db/database.h"
#include "db/open_database.h"
#include "db/start_check.h"
#include "http/http_lifetime.h"
#include "ideas/ideas_client.h"
#include "lib/all_in_sites.h"
#include "lib/app_context.h"
#include "lib/app_overlay.h"
#include "lib/app_simulator.h"
#include "lib/app_watcher.h"
#include "lib/hand_library_state.h"
#include "lib/importing.h"
#include "lib/last_detection.h"
#include "lib/online_services.h"
#include "lib/report_dsn_config.h"
#include "lib/update_feed_config.h"
#include "lib/update_state.h"
#include "logging/crash_handler.h"
#include "logging/log.h"
#include "platform/system_info.h"
#include "reporting/crash_record.h"
#include "reporting/refusal_reports.h"
#include "reporting/report_gate.h"
#include "settings/settings_store.h"
#include "sites/site_locations.h"

namespace tarvo {
namespace {

constexpr std::string_view TARGET_APP = "tarvo_hud_lib";

// The refusal reports' way to the report client.
class ClientRefusals final : public RefusalEventSink {
 public:
  explicit ClientRefusals(std::shared_ptr<ReportClient> client) : client_(std::move(client)) {}
  bool running() const override { return client_->running(); }
  bool send(ReportEvent event) override { return client_->capture(std::move(event)).queued; }

 private:
  std::shared_ptr<ReportClient> client_;
};

}  // namespace

Status setup_app(ShellAccess& shell, ManagedState& state, const LoggingSetUp& set_up_logging,
                 const std::optional<ReportBuild>& reports) {
  // 1. The report switch, off until the settings say otherwise.
  auto report_switch = std::make_shared<std::atomic<bool>>(false);

  // 2. The ReportGate (switch, home, seen set, tags) and the report client when this build
  //    names a report service; the client's guard and a failure text.
  ReportStart report_start =
      start_error_reports(report_switch, reports ? *reports : built_in_report_build());
  ExitGuards guards;
  guards.report_client = report_start.guard;
  const std::shared_ptr<ReportGate> gate = report_start.gate;

  // 3. The log folder.
  auto folders = shell.folders();
  if (!folders) {
    if (gate->client) gate->client->close();
    return std::unexpected(folders.error());
  }

  // 4. The log files and the crash handler; the log writer's guard is kept until exit.
  if (set_up_logging) guards.log_writer = set_up_logging(folders->logs, gate->client);

  // 5. The error-report client's start-up failure, once logging runs.
  if (report_start.message) logging::event(logging::Level::warn, TARGET_APP, *report_start.message);

  // 6. The ReportGate with the switch, the tags and the PokerStars locale; the site
  //    detection writes the tags.
  state.manage(gate);
  //    The refused hands of the import and the library are reported through the client.
  state.manage<ParserRefusalReporter>(std::make_shared<ReportedRefusals>(
      gate, gate->client ? std::make_shared<ClientRefusals>(gate->client) : nullptr));

  // 7.
  state.manage(std::make_shared<FlushedOnExit>(std::move(guards)));

  // 8.
  logging::event(logging::Level::info, TARGET_APP, "Tarvo HUD started",
                 {{"version", std::string(app::VERSION)},
                  {"os", std::string(platform::os_name())},
                  {"arch", platform::machine_architecture()}});

  // 9. The page's own title bar on the main window.
  if (shell.main_window_exists()) {
    if (auto put = shell.put_custom_title_bar_on_main(); !put) return put;
  }

  // 10. The configuration folder (resolved with the others above); the data-folder
  //     commands walk the app folders.
  state.manage(std::make_shared<AppFolders>(app_folders(*folders)));
  // 11. The settings; a missing or unreadable file gives the defaults. They set the report
  //     switch and the screen names the reports are scrubbed of; a crash of the last run is
  //     reported once they are known.
  const auto settings_store =
      std::make_shared<SettingsStore>(folders->config, report_switch, gate->screen_names);
  state.manage(settings_store);
  send_crash_record(*gate, folders->data);
  logging::arm_crash_record(folders->data, report_switch);
  // 12-13. The FlagStore from "flags.json", and its thread "flags".
  start_feature_flags(state, folders->config);
  // 14. The ideas board: a client of the maker's service, or none when this build names no
  //     service host.
  state.manage(std::make_shared<IdeasBoard>(new_ideas_board()));
  // 15. LastDetection, the hand library, Importing, and what the site searches keep for
  //     the life of the process (the watcher's and the commands' alike), all empty.
  //     The updater's PendingUpdate and UpdateRequired, with the feed this build reads.
  state.manage(std::make_shared<LastDetection>());
  state.manage(std::make_shared<HandLibraryState>());
  state.manage(std::make_shared<Importing>());
  state.manage(std::make_shared<SiteSearchMemory>());
  state.manage(std::make_shared<AllInSites>());
  state.manage(std::make_shared<PendingUpdate>());
  state.manage(std::make_shared<UpdateRequired>());
  state.manage(
      std::make_shared<Updater>(Updater{built_in_update_feed(), std::string(app::VERSION),
                                        update_platform_key(), &platform::own_command_line}));
  // 16. The user's time zone: the zone the `timeZone` setting names exactly, else the
  //     computer's own.
  const Settings settings = settings_snapshot(*settings_store);
  const UserZone zone = UserZone::from_setting(settings.time_zone_picked);
  // 17-18. The database, registered also when it did not open: its commands then answer
  //     "the database is not open" and `database_problem` tells the page why. A database
  //     damaged inside counts as one that did not open.
  const std::filesystem::path database_path = folders->data / "tarvo-hud.sqlite";
  state.manage(std::make_shared<Database>(
      database_path, check_database_at_start(open_database(database_path), START_CHECK_LIMIT),
      zone));
  // 19. The ExchangeRates from "exchange-rates.csv", and its thread "rates".
  start_exchange_rates(state, folders->data);
  // 20. The hand-history watcher: registers Watcher and starts "hands". It sends
  //     "hands:changed" through the EventEmitter that the shell registered.
  start_app_watcher(state);
  // 21. The table simulator's `Started`, empty; then the HUD over live tables: registers
  //     Overlay and starts "overlay-tracker" and "overlay-cursor".
  manage_simulator(state);
  start_overlay_threads(state);
  return {};
}

void handle_exit(ManagedState& state) {
  // Every request under way ends now, so that no thread waits on the network past the exit;
  // then the background threads end.
  http::abort_transfers();
  stop_online_refreshes(state);
  // The simulator the application started ends with it.
  stop_simulator_at_exit(state);
  // The overlay's threads end before the windows they drive go.
  if (auto overlay_threads = state.find<OverlayThreads>()) overlay_threads->stop();
  auto flushed = state.find<FlushedOnExit>();
  if (!flushed) return;
  std::optional<ExitGuards> guards = flushed->take();
  if (!guards) return;
  logging::event(logging::Level::info, TARGET_APP, "Tarvo HUD is closing");
  // The report client first (its queued reports go out), then the log writer, so that the
  // closing line reaches the file.
  guards->report_client.reset();
  guards->log_writer.reset();
}

void handle_main_focus_gained(ManagedState& state) {
  if (auto store = state.find<FlagStore>()) store->wake_flags_refresh();
}

}  // namespace tarvo
