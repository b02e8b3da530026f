#pragma once
// The watcher's services made of the application's real services: the folders from the site
// searches, partypoker's client from the process list, each folder read into the database
// through the hand store.

#include <functional>
#include <memory>

#include "import/changed_files.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "sites/site_locations.h"
#include "watcher/hand_watcher.h"

namespace tarvo {

struct WatcherDependencies {
  std::shared_ptr<Database> database;
  std::shared_ptr<platform::FsWatch> fs_watch;
  std::shared_ptr<const platform::Processes> processes;
  std::shared_ptr<const platform::Folders> folders;
  std::shared_ptr<const platform::Registry> registry;
  // Kept by the site searches for the life of the process (shared with site detection).
  std::shared_ptr<SiteSearchMemory> site_memory;
  std::shared_ptr<ParserRefusalReporter> refusals;
  // A settings snapshot, the settings lock held only while it is taken.
  std::function<WatcherSettings()> read_settings;
  // The rebuild of derived data: true when it changed the data.
  std::function<DbResult<bool>(const UserZone&)> rebuild_derived;
  EmitToAllWindows emit;
  std::function<void()> refresh_overlays;  // empty without overlay state
};

HandWatcherServices hand_watcher_services(const WatcherDependencies& dependencies);

}  // namespace tarvo
