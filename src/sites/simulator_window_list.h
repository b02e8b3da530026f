#pragma once
// The window list a table simulator writes into its folder, and the application's tracking
// reads: one file per simulator process, "windows/<process id>.json", holding the simulator's
// table windows by native handle and title, as compact JSON.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "json/fwd.h"

namespace tarvo {

struct SimulatorWindow {
  std::uint64_t id = 0;
  std::string title;

  friend bool operator==(const SimulatorWindow&, const SimulatorWindow&) = default;
};
TARVO_JSON_HOOKS(SimulatorWindow);

struct SimulatorWindows {
  std::vector<SimulatorWindow> windows;

  friend bool operator==(const SimulatorWindows&, const SimulatorWindows&) = default;
};
TARVO_JSON_HOOKS(SimulatorWindows);

// "<folder>/windows/<process id>.json".
std::filesystem::path simulator_windows_file(const std::filesystem::path& folder,
                                             std::uint32_t process_id);

}  // namespace tarvo
