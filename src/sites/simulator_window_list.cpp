/*
 * Ties the window records to their JSON keys and builds the path of the list that belongs to one
 * simulator process. Writer and reader share both, so they agree on place and form.
 */
#include "sites/simulator_window_list.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SIMULATOR_WINDOW =
    json::record<SimulatorWindow>("SimulatorWindow", json::field("id", &SimulatorWindow::id),
                                  json::field("title", &SimulatorWindow::title));
constexpr auto SIMULATOR_WINDOWS = json::record<SimulatorWindows>(
    "SimulatorWindows", json::field("windows", &SimulatorWindows::windows));

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SimulatorWindow, SIMULATOR_WINDOW)
TARVO_JSON_DEFINE_HOOKS(SimulatorWindows, SIMULATOR_WINDOWS)

std::filesystem::path simulator_windows_file(const std::filesystem::path& folder,
                                             std::uint32_t process_id) {
  // Process 4120 gets "windows/4120.json", so simulators running side by side do not overwrite
  // each other's list.
  return folder / "windows" / (std::to_string(process_id) + ".json");
}

}  // namespace tarvo
