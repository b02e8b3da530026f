/*
 * Wraps one handle and title as a one-entry list, turns it into compact JSON and passes it to the
 * platform's durable replace with a temporary path beside the target.
 */
#include "table_sim/window_list.h"

#include "json/json.h"
#include "platform/file_operations.h"
#include "sites/simulator_window_list.h"

namespace tarvo::table_sim {

std::error_code write_window_list(const std::filesystem::path& file, std::uint64_t handle,
                                  const std::string& title) {
  if (static_cast<std::int64_t>(handle) < 0) return {};
  const SimulatorWindows list{{SimulatorWindow{handle, title}}};
  std::filesystem::path partial = file;
  // Appends to the whole name: 41.json goes through 41.json.partial in the same folder.
  partial += ".partial";
  return platform::replace_file_durably(file, partial, json::to_compact(list));
}

}  // namespace tarvo::table_sim
