#pragma once
// The running processes and the paths of their programs. A program that Wine runs is known
// by its Windows path ("C:\Program Files\...\client.exe"), as the poker clients' own paths
// are, with the Wine prefix it runs in; every other process by the path of its executable.
// Also this process's own id and executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace tarvo::platform {

struct RunningProcess {
  std::uint32_t id = 0;
  std::string image_path;  // the path's bytes as the system gives them

  friend bool operator==(const RunningProcess&, const RunningProcess&) = default;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Every running process whose image path can be read, in process-id order; the error
  // when the processes cannot be listed at all.
  virtual Result<std::vector<RunningProcess>> list_processes() const = 0;
  // The image path of one process; none when it is gone or cannot be read.
  virtual std::optional<std::string> process_image_path(std::uint32_t id) const = 0;
  // The Wine prefix of a process that runs a Windows program: "WINEPREFIX" of its
  // environment, else ".wine" in its home; none for every other process.
  virtual std::optional<std::filesystem::path> wine_prefix(std::uint32_t id) const = 0;
  virtual std::uint32_t own_process_id() const = 0;
  // This program's executable; none when the system does not tell.
  virtual std::optional<std::filesystem::path> own_executable() const = 0;
};

}  // namespace tarvo::platform
