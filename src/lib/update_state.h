#pragma once
// Managed states of the updater. `PendingUpdate`: behind one lock, the update the last
// successful check found (or none) and the package downloaded for it, with the version it
// belongs to. `UpdateRequired`: the running version is below the feed's `minimumVersion`;
// set by a check, never cleared while the process runs, read by the table tracker (the HUD
// waits for the update). `AppExit`: how the application leaves after installing, through
// its exit handler (the shell's).
//
// The lock is never held across network work: a command copies what it needs, unlocks,
// downloads, and locks again to keep the result when the pending update is still the same.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/result.h"
#include "platform/program_start.h"
#include "update/package_download.h"
#include "update/update_feed.h"

namespace tarvo {

struct PendingUpdate {
  std::mutex mutex;
  std::optional<Release> update;
  Package package;              // none until downloaded
  std::string package_version;  // the version `package` belongs to
};

// What the update commands work with: the feed (none in a build without one), the running
// version, this platform's package key, and the program that an installed update replaces
// and starts again with the same arguments.
struct Updater {
  std::optional<UpdateFeed> feed;
  std::string running_version;
  std::string platform_key;
  std::function<Result<platform::CommandLine>()> program;
};

struct UpdateRequired {
  std::atomic<bool> required{false};
};

class AppExit {
 public:
  virtual ~AppExit() = default;
  // Asks the application to end (exit code 0) once the current event is handled.
  virtual void exit_app() = 0;
};

}  // namespace tarvo
