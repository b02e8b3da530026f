#pragma once
// The set-up hook and the exit handling of the application. The set-up runs once, on the
// event-loop thread, after the shell has created the main window and before any page call is
// served; it builds the managed states in their fixed order. The exit handling runs once when
// the event loop ends.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/result.h"
#include "lib/managed_state.h"
#include "logging/report_mapping.h"
#include "platform/app_folders.h"
#include "reporting/start_error_reports.h"

namespace tarvo {

// What must be released, once, when the application exits: the error-report client's guard
// (its queued reports are sent when it goes) and the log writer's guard (its queued lines are
// written). Either is null when that piece did not start.
struct ExitGuards {
  std::shared_ptr<void> report_client;
  std::shared_ptr<void> log_writer;
};

// Managed state: the guards, taken out by the first exit handling.
class FlushedOnExit {
 public:
  explicit FlushedOnExit(ExitGuards guards) : guards_(std::move(guards)) {}
  std::optional<ExitGuards> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(guards_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<ExitGuards> guards_;
};

// What the set-up needs of the window shell.
class ShellAccess {
 public:
  virtual ~ShellAccess() = default;
  // The application's folders (the shell's path resolver).
  virtual Result<platform::AppFolders> folders() = 0;
  virtual bool main_window_exists() = 0;
  // Lets the main window's page draw its own title bar with minimise, maximise and close.
  virtual Status put_custom_title_bar_on_main() = 0;
};

// Starts the application's logging in the log folder, feeding the report client's layer
// (null when no client runs), and gives the log writer's guard, or null
// (logging::set_up_logging in the application). Tests leave it empty: their events stay
// with the sink they installed.
using LoggingSetUp = std::function<std::shared_ptr<void>(
    const std::filesystem::path& log_folder, std::shared_ptr<logging::ReportLayer> reports)>;

// The set-up hook; an error is fatal to the start-up. `reports` is the build's report
// settings (`built_in_report_build` when none is given).
Status setup_app(ShellAccess& shell, ManagedState& state, const LoggingSetUp& set_up_logging = {},
                 const std::optional<ReportBuild>& reports = std::nullopt);

// The exit handling: everything in it happens at most once per process.
void handle_exit(ManagedState& state);

// The main window gained the focus.
void handle_main_focus_gained(ManagedState& state);

}  // namespace tarvo
