#pragma once
// The watcher's live folder watches and the list of folders they were made for. They are
// made again only when that list changes (same folders in another order included); when no
// folder could be watched there is no watch set, so the next pass tries again.

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/fs_watch.h"

namespace tarvo {

class WatchSet {
 public:
  void update(const std::vector<std::filesystem::path>& folders, platform::FsWatch& fs_watch,
              const platform::FolderEventHandler& handler);

  bool exists() const { return watcher_ != nullptr; }
  // The folders of the live set (those that could not be watched included); empty without one.
  const std::vector<std::filesystem::path>& folders() const { return folders_; }

 private:
  std::vector<std::filesystem::path> folders_;
  std::unique_ptr<platform::FolderWatcher> watcher_;
};

}  // namespace tarvo
