#pragma once
// What table tracking learns of the table simulator: the simulator that runs (a process-wide
// record, written by the application side of the simulator), the hand-history folders of
// its folder, the window lists it writes (sites/simulator_window_list.h) and whether a
// program is this application's own executable.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sites/library_folders.h"
#include "sites/simulator_window_list.h"

namespace tarvo {

struct RunningSimulator {
  std::filesystem::path folder;
  std::uint32_t pid = 0;

  friend bool operator==(const RunningSimulator&, const RunningSimulator&) = default;
};

// A copy of the running simulator's record, taken under its read lock; none while none runs.
std::optional<RunningSimulator> running_simulator();
// Sets or empties the record (the simulator's start and stop).
void set_running_simulator(std::optional<RunningSimulator> simulator);

// (pokerstars, folder/HandHistory) and (winamax, folder/WinamaxHistory), those that are
// folders; the PokerStars pair alone when neither is.
std::vector<FolderEntry> simulator_history_folders(const std::filesystem::path& folder);

// Window lists above this size are not read.
inline constexpr std::uintmax_t MAX_WINDOW_LIST_BYTES = 64 * 1024;

// Every window of every list under folder/windows, id to title; a later file's title
// replaces an earlier one. Links are not followed; what cannot be read is skipped.
std::map<std::uint64_t, std::string> read_simulator_windows(const std::filesystem::path& folder);

// Whether a program path names this application's executable, both paths canonical where
// they can be made so and compared exactly.
class OwnExecutable {
 public:
  explicit OwnExecutable(const std::optional<std::filesystem::path>& executable);
  bool is_own(const std::filesystem::path& program) const;

 private:
  std::optional<std::filesystem::path> reference_;
};

}  // namespace tarvo
