#include "platform/linux/proc_processes.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "core/system_errors.h"
#include "core/unicode_text.h"

namespace tarvo::platform {
namespace {

namespace fs = std::filesystem;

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

// The first argument of the command line: the bytes up to the first NUL.
std::optional<std::string> first_argument(const fs::path& cmdline) {
  const int fd = ::open(cmdline.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string argument;
  std::array<char, 4096> chunk;
  for (;;) {
    const ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(got));
    const std::size_t end = bytes.find('\0');
    argument.append(bytes.substr(0, end));
    if (end != std::string_view::npos || argument.size() >= 64 * 1024) break;
  }
  ::close(fd);
  if (argument.empty()) return std::nullopt;
  return argument;
}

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
  std::sort(ids.begin(), ids.end());
  std::vector<RunningProcess> processes;
  processes.reserve(ids.size());
  for (const std::uint32_t id : ids) {
    if (auto path = process_image_path(id)) processes.push_back({id, std::move(*path)});
  }
  return processes;
}

std::optional<std::string> ProcProcesses::process_image_path(std::uint32_t id) const {
  const fs::path folder = proc_root_ / std::to_string(id);
  auto executable = read_link(folder / "exe");
  if (!executable) return std::nullopt;
  if (is_wine_loader(*executable)) {
    if (auto program = first_argument(folder / "cmdline")) return program;
  }
  return executable;
}

}  // namespace tarvo::platform
