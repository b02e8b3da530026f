/*
 * Answers which programs are running, and under which Wine prefix, by reading the per-process
 * folders below proc_root_. The "exe" link names the program; when it points to a Wine loader,
 * "cmdline" and "environ" are read as well. Nothing is kept between calls, and a process that
 * cannot be read gives no value instead of an error.
 */
#include "platform/linux/proc_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "core/system_errors.h"
#include "core/unicode_text.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

// readlink cuts a long target without saying so, so a result that fills the buffer is read again
// with twice the room: 300 bytes fill 256, then fit in 512. Gives up when 64 KiB are filled.
std::optional<std::string> read_link(const fs::path& link) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
    if (got < 0) return std::nullopt;
    if (static_cast<std::size_t>(got) < target.size()) {
      target.resize(static_cast<std::size_t>(got));
      return target;
    }
    if (target.size() >= 64 * 1024) return std::nullopt;
    target.resize(target.size() * 2);
  }
}

// Reads a NUL-separated list ("cmdline", "environ") until `done` is satisfied with an entry
// or the list ends; at most 1 MiB.
template <typename Done>
void read_nul_entries(const fs::path& file, Done&& done) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  std::string entry;
  std::array<char, 4096> chunk;
  std::size_t total = 0;
  bool stop = false;
  while (!stop && total < 1024 * 1024) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
    std::string_view bytes(chunk.data(), static_cast<std::size_t>(got));
    while (!stop) {
      const std::size_t end = bytes.find('\0');
      // An entry may be split between two reads: "A=1", NUL, "B=" and then "2", NUL give "A=1" and
      // "B=2", because entry keeps the beginning.
      entry.append(bytes.substr(0, end));
      if (end == std::string_view::npos) break;
      stop = done(std::string_view(entry));
      entry.clear();
      bytes.remove_prefix(end + 1);
    }
  }
  // A last entry without a closing NUL is still offered.
  if (!stop && !entry.empty()) done(std::string_view(entry));
  ::close(fd);
}

// The first argument of the command line: the bytes up to the first NUL.
std::optional<std::string> first_argument(const fs::path& cmdline) {
  std::optional<std::string> argument;
  read_nul_entries(cmdline, [&](std::string_view entry) {
    if (!entry.empty()) argument = std::string(entry);
    // Stops after the first entry, even an empty one, which then gives no argument.
    return true;
  });
  return argument;
}

// The value of one variable of a process's environment.
std::optional<std::string> environment_value(const fs::path& environ, std::string_view name) {
  std::optional<std::string> value;
  read_nul_entries(environ, [&](std::string_view entry) {
    if (entry.size() > name.size() && entry.starts_with(name) && entry[name.size()] == '=') {
      // The first match wins, and the value may be empty, which callers have to check.
      value = std::string(entry.substr(name.size() + 1));
      return true;
    }
    return false;
  });
  return value;
}

// Judged by the last part of the path: "/usr/bin/wine64" counts, "/opt/wine/bin/tool" does not.
bool is_wine_loader(std::string_view executable) {
  const std::size_t slash = executable.rfind('/');
  const std::string_view name =
      slash == std::string_view::npos ? executable : executable.substr(slash + 1);
  return name.starts_with("wine");
}

}  // namespace

Result<std::vector<RunningProcess>> ProcProcesses::list_processes() const {
  DIR* listing = ::opendir(proc_root_.c_str());
  if (listing == nullptr) return fail(std::error_code(errno, std::generic_category()));
  std::vector<std::uint32_t> ids;
  while (const dirent* entry = ::readdir(listing)) {
    if (auto id = parse_digits(entry->d_name, 0xFFFF'FFFFu); id && *id != 0) {
      ids.push_back(static_cast<std::uint32_t>(*id));
    }
  }
  ::closedir(listing);
  // readdir promises no order; sorted, the answer goes by rising id.
  std::sort(ids.begin(), ids.end());
  std::vector<RunningProcess> processes;
  processes.reserve(ids.size());
  for (const std::uint32_t id : ids) {
    // A process may have ended since the listing, or its link may not be readable; it is left out
    // and the rest are still answered.
    if (auto path = process_image_path(id)) processes.push_back({id, std::move(*path)});
  }
  return processes;
}

std::optional<std::string> ProcProcesses::process_image_path(std::uint32_t id) const {
  const fs::path folder = proc_root_ / std::to_string(id);
  auto executable = read_link(folder / "exe");
  if (!executable) return std::nullopt;
  // The link of such a process names the loader, so the first argument stands for the program. The
  // loader's path remains the answer when there is none.
  if (is_wine_loader(*executable)) {
    if (auto program = first_argument(folder / "cmdline")) return program;
  }
  return executable;
}

std::optional<fs::path> ProcProcesses::wine_prefix(std::uint32_t id) const {
  const fs::path folder = proc_root_ / std::to_string(id);
  auto executable = read_link(folder / "exe");
  if (!executable || !is_wine_loader(*executable)) return std::nullopt;
  // Tried in turn: the process's WINEPREFIX, ".wine" in its HOME, then ".wine" in our own HOME. An
  // empty variable counts as unset, and a process not run by a Wine loader has no prefix.
  if (auto prefix = environment_value(folder / "environ", "WINEPREFIX"); prefix && !prefix->empty())
    return fs::path(*prefix);
  if (auto home = environment_value(folder / "environ", "HOME"); home && !home->empty())
    return fs::path(*home) / ".wine";
  if (const char* own_home = std::getenv("HOME"); own_home != nullptr && *own_home != '\0')
    return fs::path(own_home) / ".wine";
  return std::nullopt;
}

std::uint32_t ProcProcesses::own_process_id() const {
  return static_cast<std::uint32_t>(::getpid());
}

std::optional<fs::path> ProcProcesses::own_executable() const {
  // Reads the real /proc, whatever proc_root_ is.
  auto executable = read_link("/proc/self/exe");
  if (!executable) return std::nullopt;
  return fs::path(*executable);
}

}  // namespace tarvo::platform
