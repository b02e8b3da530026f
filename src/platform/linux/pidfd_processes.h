#pragma once
// Children and followed processes through Linux process file descriptors: a pidfd is opened
// for a process at once and every later look, signal and wait goes through it. A child is
// started with posix_spawn: the null device on its standard streams, every other descriptor
// closed, the signal mask emptied and every signal at its default.

#include <cstdint>
#include <memory>

#include "platform/child_process.h"

namespace tarvo::platform {

class PidfdChildProcesses final : public ChildProcesses {
 public:
  Result<std::unique_ptr<RunningChild>> start(const ChildCommand& command) override;
  Result<std::unique_ptr<WatchedProcess>> watch(std::uint32_t id) override;
};

}  // namespace tarvo::platform
