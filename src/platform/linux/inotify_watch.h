#pragma once
// Folder watchers on Linux's inotify. inotify watches single folders, not trees, so every
// folder of a watched tree gets a watch of its own, a folder made or moved in later gets
// its watches when its event arrives, and a folder moved out loses them. A queue overflow
// counts as a change, and the trees are then walked again for folders whose events were
// lost. Each watcher reads its queue on a thread of its own, "hands-fs-watch".

#include <memory>

#include "platform/fs_watch.h"

namespace tarvo::platform {

class InotifyFsWatch final : public FsWatch {
 public:
  Result<std::unique_ptr<FolderWatcher>> make_watcher(FolderEventHandler handler) override;
};

}  // namespace tarvo::platform
