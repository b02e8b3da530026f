#pragma once
// Folders already warned about, so that a search run every few seconds warns once per
// folder for the life of the process.

#include <filesystem>
#include <mutex>
#include <set>

namespace tarvo {

class WarnedFolders {
 public:
  // True the first time a folder is given.
  bool first_warning(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    return folders_.insert(folder).second;
  }

 private:
  std::mutex mutex_;
  std::set<std::filesystem::path> folders_;
};

}  // namespace tarvo
