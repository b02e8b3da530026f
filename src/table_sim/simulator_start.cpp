#include "table_sim/simulator_start.h"

#include <system_error>

#include <fmt/format.h>

#include "platform/file_operations.h"
#include "sites/simulator_path.h"
#include "sites/simulator_window_list.h"
#include "table_sim/sample_hands.h"
#include "table_sim/simulator_title.h"

namespace tarvo::table_sim {
namespace {

namespace fs = std::filesystem;

// Whether the folder exists with entries in it (an unreadable one counts as holding some).
bool holds_entries(const fs::path& folder) {
  std::error_code error;
  if (!fs::exists(folder, error)) return false;
  if (!fs::is_directory(folder, error)) return false;
  const fs::directory_iterator entries(folder, error);
  return error || entries != fs::directory_iterator();
}

std::expected<void, SimulatorExit> make_folder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    return std::unexpected(SimulatorExit{
        EXIT_FOLDER, fmt::format("cannot make {}: {}", folder.string(), error.message())});
  }
  return {};
}

}  // namespace

std::expected<SimulatorOptions, SimulatorExit> read_simulator_options(
    std::span<const std::string> arguments, const std::optional<std::string>& folder_variable) {
  auto options = parse_simulator_options(arguments, folder_variable);
  if (!options) return std::unexpected(SimulatorExit{EXIT_OPTIONS, std::move(options.error())});
  return std::move(*options);
}

std::expected<PreparedSimulator, SimulatorExit> prepare_simulator(
    SimulatorOptions options, std::uint32_t own_process_id,
    const std::function<void(std::uint32_t)>& follow_app) {
  PreparedSimulator simulator;
  // 1. The sample.
  const SampleFile sample = pick_sample_hands(options.site);
  auto hands = read_sample_hands(sample);
  if (!hands) return std::unexpected(SimulatorExit{EXIT_OPTIONS, std::move(hands.error())});
  simulator.hands = std::move(*hands);
  simulator.hand_file_name = std::string(sample.name);
  // 2. The copy.
  if (options.copy) {
    SampleCopy copy = copy_sample_table(sample.name, std::move(simulator.hands), *options.copy);
    simulator.hands = std::move(copy.hands);
    simulator.hand_file_name = std::move(copy.file_name);
  }
  // 3. The application.
  if (options.app && follow_app) follow_app(*options.app);
  // 4. The title, from the first hand.
  const ParsedHand& first = simulator.hands.front().hand;
  simulator.title = simulator_window_title(first);
  simulator.page_query = simulator_page_query(first);
  simulator.seats = first.max_seats;
  // Another user's folder is refused: whoever owns it could lead the files written there
  // anywhere.
  const fs::path& folder = options.folder;
  if (platform::owned_by_another_user(folder)) {
    return std::unexpected(SimulatorExit{
        EXIT_FOLDER, fmt::format("cannot make {}: it is not this user's folder", folder.string())});
  }
  // Another's folder (a hand-history folder given by hand, say) is never marked: the import
  // and the watcher would skip its files for good.
  if (holds_entries(folder) && !holds_simulator_marker(folder)) {
    return std::unexpected(SimulatorExit{
        EXIT_FOLDER,
        fmt::format("cannot mark {} as the simulator's: it holds other files", folder.string())});
  }
  // 5. The hand folder and the window list's folder.
  const fs::path hands_folder = hand_folder(folder, first);
  simulator.hand_file = hands_folder / simulator.hand_file_name;
  simulator.windows_file = simulator_windows_file(folder, own_process_id);
  if (auto made = make_folder(hands_folder); !made) return std::unexpected(made.error());
  if (auto made = make_folder(simulator.windows_file.parent_path()); !made)
    return std::unexpected(made.error());
  // 6. The marker.
  if (const std::error_code error = mark_simulator_folder(folder)) {
    return std::unexpected(SimulatorExit{
        EXIT_FOLDER,
        fmt::format("cannot mark {} as the simulator's: {}", folder.string(), error.message())});
  }
  simulator.options = std::move(options);
  return simulator;
}

std::string playing_line(const PreparedSimulator& simulator) {
  return fmt::format("{}, {}-max, playing {}", simulator.title, simulator.seats,
                     simulator.hand_file_name);
}

}  // namespace tarvo::table_sim
