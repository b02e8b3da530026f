/*
 * Gathers the services `Started` works with and registers it, then finds it again at exit to stop
 * it. The executable path and the temporary folder are handed over as functions, so they are
 * resolved when called and not during the set-up.
 */
#include "lib/app_simulator.h"

#include "core/event_emitter.h"
#include "lib/app_context.h"
#include "overlay/overlay.h"
#include "overlay/simulator_control.h"
#include "platform/app_folders.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/processes.h"
#include "platform/program_start.h"

namespace tarvo {

void manage_simulator(ManagedState& state) {
  SimulatorHost host;
  host.processes = state.find<platform::ChildProcesses>();
  host.executable = platform::own_executable_path;
  // Without `Processes` the host keeps its default process id.
  if (auto processes = state.find<platform::Processes>()) {
    host.own_process_id = processes->own_process_id();
  }
  host.temporary_folder = [] {
    return platform::user_temporary_folder(app::IDENTIFIER, platform::process_environment());
  };
  host.events = state.find<EventEmitter>();
  // The overlay is registered after `Started`: looked up at each wake. The states live as
  // long as the process.
  host.wake_tracker = [&state] {
    // A wake that comes before the overlay is registered does nothing.
    if (auto overlay = state.find<Overlay>())
      overlay->tell_tracker(TrackerMessage{.kind = TrackerMessage::Kind::look_again});
  };
  host.clock = state.find<platform::Clock>();
  // A missing clock is replaced, so `Started` never gets a null one.
  if (!host.clock) host.clock = std::make_shared<platform::SystemClock>();
  state.manage(std::make_shared<Started>(std::move(host)));
}

void stop_simulator_at_exit(ManagedState& state) {
  if (auto started = state.find<Started>()) started->stop();
}

}  // namespace tarvo
