#pragma once
// Folder change notification. A folder watcher reports changes anywhere below the folders it
// watches: files made, written, moved, removed or touched, and folders made below them. Its
// users read the folders again on any change, so an event says only that something changed;
// an event may stand for many changes, and a lost one is made up for by the users' own
// periodic reading.

#include <filesystem>
#include <functional>
#include <memory>

#include "core/result.h"

namespace tarvo::platform {

// What a watcher hands its handler: success for a change below a watched folder, or an
// error of the watcher itself (its queue could not be read, a new folder could not be
// watched). Runs on the watcher's own thread.
using FolderEventHandler = std::function<void(const Status& event)>;

// The live watches of one watcher. Destroying it ends them; its handler is not called once
// the destructor has returned.
class FolderWatcher {
 public:
  virtual ~FolderWatcher() = default;
  // Watches `folder` and every folder below it, also those made later. Links inside the
  // tree are not followed; `folder` itself may be one. Fails when `folder` cannot be watched.
  virtual Status watch_recursively(const std::filesystem::path& folder) = 0;
};

class FsWatch {
 public:
  virtual ~FsWatch() = default;
  // A new watcher, watching nothing yet, that calls `handler` for every event.
  virtual Result<std::unique_ptr<FolderWatcher>> make_watcher(FolderEventHandler handler) = 0;
};

}  // namespace tarvo::platform
