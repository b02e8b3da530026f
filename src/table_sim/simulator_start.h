#pragma once
// The simulator process's start-up up to its window: the options, the sample hands and their
// numbered copy, the following of the application, the title, the folders and the marker, in
// that order, each only when the ones before succeeded. An end is the exit status with the
// message printed on the error stream: 2 for the options and the samples, 1 for a folder
// that cannot be prepared. A folder that already holds entries but no marker is someone
// else's: it is refused before anything is made in it.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hands/hand_table_rename.h"
#include "table_sim/simulator_options.h"

namespace tarvo::table_sim {

inline constexpr int EXIT_FOLDER = 1;
inline constexpr int EXIT_OPTIONS = 2;

struct SimulatorExit {
  int status = EXIT_OPTIONS;
  std::string message;

  friend bool operator==(const SimulatorExit&, const SimulatorExit&) = default;
};

struct PreparedSimulator {
  SimulatorOptions options;
  std::vector<HandTextPair> hands;  // each at least once; the first gives the table
  std::string hand_file_name;
  std::filesystem::path hand_file;
  std::filesystem::path windows_file;
  std::string title;
  std::string page_query;
  std::uint8_t seats = 0;
};

// Reads the options; `folder_variable` is TARVO_HUD_SIM's value.
std::expected<SimulatorOptions, SimulatorExit> read_simulator_options(
    std::span<const std::string> arguments, const std::optional<std::string>& folder_variable);

// Steps 1 to 6; `follow_app` is called with "--app"'s process id between the copy and the
// title.
std::expected<PreparedSimulator, SimulatorExit> prepare_simulator(
    SimulatorOptions options, std::uint32_t own_process_id,
    const std::function<void(std::uint32_t)>& follow_app);

// "<title>, <seats>-max, playing <hand file name>".
std::string playing_line(const PreparedSimulator& simulator);

}  // namespace tarvo::table_sim
