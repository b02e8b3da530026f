#pragma once
// Processes of our own program and the processes we follow, held by a handle that stays
// with the one process: a pid that has been reaped or reused by another process is never
// signalled or waited for. A started child has its standard streams on the null device,
// inherits no other descriptor and lives until it ends or is killed; nothing but the
// starter waits for it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.h"

namespace tarvo::platform {

// A process watched through its handle.
class WatchedProcess {
 public:
  virtual ~WatchedProcess() = default;
  virtual std::uint32_t id() const = 0;
  // Whether it has ended, without waiting; the system's error when that cannot be told.
  virtual Result<bool> has_ended() = 0;
};

// How a child ended: by itself with an exit status, or by a signal.
struct ChildEnd {
  bool exited = true;  // false: `code` is the signal that ended it
  int code = 0;

  friend bool operator==(const ChildEnd&, const ChildEnd&) = default;
};

// A child of this process.
class RunningChild : public WatchedProcess {
 public:
  // Kills it (a child that has ended already is no error) and waits for its end; how it
  // ended, or nothing when that was told before or cannot be told.
  virtual std::optional<ChildEnd> kill_and_wait() = 0;
};

struct ChildCommand {
  std::filesystem::path program;
  std::vector<std::string> arguments;  // without the program's own name
  // Environment variables the child does not inherit; it inherits every other one.
  std::vector<std::string> left_out;

  friend bool operator==(const ChildCommand&, const ChildCommand&) = default;
};

class ChildProcesses {
 public:
  virtual ~ChildProcesses() = default;
  // The system's error text when the program cannot be started.
  virtual Result<std::unique_ptr<RunningChild>> start(const ChildCommand& command) = 0;
  // Follows any process by its id (another program's too); the system's error text when it
  // cannot be opened (no such process, or the id 0).
  virtual Result<std::unique_ptr<WatchedProcess>> watch(std::uint32_t id) = 0;
};

}  // namespace tarvo::platform
