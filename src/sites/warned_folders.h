#pragma once
// Folders already warned about, so that a search run every few seconds warns once per
// folder for the life of the process.

#include <filesystem>
#include <set>

#include "core/guarded.h"

namespace tarvo {

class WarnedFolders {
 public:
  // True the first time a folder is given.
  bool first_warning(const std::filesystem::path& folder) {
    return folders_.with([&](auto& folders) { return folders.insert(folder).second; });
  }

 private:
  Guarded<std::set<std::filesystem::path>> folders_;
};

}  // namespace tarvo
