/*
 * Holds the process-wide record of the running simulator and reads what the simulator leaves in
 * its folder. The record is handed out as a copy, so callers keep no lock while they use its
 * folder for the history folders or the window lists. Reading is lenient: a bad list file is
 * passed over and the others still count.
 */
#include "overlay/simulator_windows.h"

#include <fcntl.h>
#include <unistd.h>

#include <mutex>
#include <shared_mutex>
#include <system_error>

#include <sys/stat.h>

#include "core/utf8.h"
#include "json/json.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

struct RunningSimulatorSlot {
  std::shared_mutex lock;
  std::optional<RunningSimulator> simulator;
};

RunningSimulatorSlot& running_slot() {
  static RunningSimulatorSlot slot;
  return slot;
}

// A regular file's content, read without following a link at its last component; none when
// it is no regular file, too large or unreadable.
std::optional<std::string> read_small_file(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe that has no writer would block. The type and size are then
  // checked on the open descriptor, so they belong to the very file that is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat info{};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) <= MAX_WINDOW_LIST_BYTES) {
    std::string bytes;
    char chunk[4096];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        bytes.clear();
        break;
      }
      if (got == 0) {
        // Set only at the end of the file, so a read that breaks off never yields a partial list.
        content = std::move(bytes);
        break;
      }
      bytes.append(chunk, static_cast<std::size_t>(got));
      // Checked again because the file may grow after `fstat`: 65536 bytes still pass, 65537 give
      // none.
      if (bytes.size() > MAX_WINDOW_LIST_BYTES) break;
    }
  }
  ::close(fd);
  return content;
}

fs::path canonical_or_same(const fs::path& path) {
  std::error_code error;
  fs::path canonical = fs::canonical(path, error);
  // A path that does not exist, for one, cannot be made canonical and is used as given.
  return error ? path : canonical;
}

}  // namespace

std::optional<RunningSimulator> running_simulator() {
  RunningSimulatorSlot& slot = running_slot();
  std::shared_lock lock(slot.lock);
  return slot.simulator;
}

void set_running_simulator(std::optional<RunningSimulator> simulator) {
  RunningSimulatorSlot& slot = running_slot();
  std::unique_lock lock(slot.lock);
  slot.simulator = std::move(simulator);
}

std::vector<FolderEntry> simulator_history_folders(const fs::path& folder) {
  std::vector<FolderEntry> folders;
  std::error_code error;
  if (fs::is_directory(folder / "HandHistory", error))
    folders.push_back({SiteId::pokerstars, folder / "HandHistory"});
  if (fs::is_directory(folder / "WinamaxHistory", error))
    folders.push_back({SiteId::winamax, folder / "WinamaxHistory"});
  if (folders.empty()) folders.push_back({SiteId::pokerstars, folder / "HandHistory"});
  return folders;
}

std::map<std::uint64_t, std::string> read_simulator_windows(const fs::path& folder) {
  std::map<std::uint64_t, std::string> windows;
  std::error_code error;
  fs::directory_iterator entries(folder / "windows", error);
  if (error) return windows;
  // The error-code form of `increment` does not throw; a failure ends the walk and keeps the
  // windows gathered so far. Directory order is unspecified, so which file counts as the later one
  // for a repeated id is too.
  for (; entries != fs::directory_iterator(); entries.increment(error)) {
    if (error) break;
    auto text = read_small_file(entries->path());
    if (!text || !is_valid_utf8(*text)) continue;
    auto list = json::read_text<SimulatorWindows>(*text);
    if (!list) continue;
    for (SimulatorWindow& w : list->windows) windows.insert_or_assign(w.id, std::move(w.title));
  }
  return windows;
}

OwnExecutable::OwnExecutable(const std::optional<fs::path>& executable) {
  if (executable) reference_ = canonical_or_same(*executable);
}

bool OwnExecutable::is_own(const fs::path& program) const {
  if (!reference_) return false;
  const fs::path asked = canonical_or_same(program);
  // Compares component by component, including the count: /a/b does not match /a/b/c.
  return std::equal(asked.begin(), asked.end(), reference_->begin(), reference_->end());
}

}  // namespace tarvo
