#pragma once
// Processes from /proc. A process's image path is where its "exe" link points; for a
// program run by Wine (an executable whose name begins "wine": the loader or preloader)
// it is the program's Windows path, which Wine puts first on the process's command line,
// and its prefix comes from the process's environment.

#include <filesystem>

#include "platform/processes.h"

namespace tarvo::platform {

class ProcProcesses final : public Processes {
 public:
  // `proc_root` is the process file system's mount point ("/proc"; tests give a tree).
  explicit ProcProcesses(std::filesystem::path proc_root = "/proc")
      : proc_root_(std::move(proc_root)) {}

  Result<std::vector<RunningProcess>> list_processes() const override;
  std::optional<std::string> process_image_path(std::uint32_t id) const override;
  std::optional<std::filesystem::path> wine_prefix(std::uint32_t id) const override;
  std::uint32_t own_process_id() const override;
  std::optional<std::filesystem::path> own_executable() const override;

 private:
  std::filesystem::path proc_root_;
};

}  // namespace tarvo::platform
