/*
 * Answers the main window's simulator calls from the application's managed state: a handler
 * fetches what it needs, rejects with the fetch's own error when that fails, and otherwise
 * resolves with the bare text true or false or rejects with a logged sentence.
 */
#include "lib/commands/simulator_commands.h"

#include "lib/error_sentence.h"
#include "overlay/overlay.h"
#include "overlay/simulator_control.h"
#include "table_sim/lab_table.h"

namespace tarvo::commands {
namespace {

constexpr std::string_view START_SIMULATOR = "Could not start the simulator";
constexpr std::string_view OPEN_LAB = "Could not open the HUD lab";
constexpr std::string_view LAB_IS_FOR_DEBUG = "it is for a debug build";

}  // namespace

void toggle_simulator(CommandCall& call) {
  auto states = call.managed_all<Overlay, Started>({"overlay", "started"});
  if (!states) return call.reject(states.error());
  auto& [overlay, started] = *states;
  auto switched = started->toggle();
  if (!switched) return call.reject(log_failure(START_SIMULATOR, switched.error()));
  call.resolve(*switched ? "true" : "false");
}

void simulator_running(CommandCall& call) {
  auto started = call.managed<Started>("started");
  if (!started) return call.reject(started.error());
  call.resolve((*started)->running() ? "true" : "false");
}

void open_lab(CommandCall& call) {
  auto states = call.managed_all<Overlay, Started>({"overlay", "started"});
  if (!states) return call.reject(states.error());
  // The argument is read before the refusal, so a malformed table is answered with the argument's
  // own error and not with the debug-build sentence.
  auto lab = call.argument<LabTable>("lab");
  if (!lab) return call.reject(lab.error());
  call.reject(log_failure(OPEN_LAB, LAB_IS_FOR_DEBUG));
}

}  // namespace tarvo::commands
