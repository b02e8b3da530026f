#pragma once
// The running processes and the paths of their programs. A program that Wine runs is known
// by its Windows path ("C:\Program Files\...\client.exe"), as the poker clients' own paths
// are; every other process by the path of its executable.

#include <cstdint>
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
};

}  // namespace tarvo::platform
