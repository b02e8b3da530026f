#pragma once
// The tracking loop's view of the screen: which top-level windows exist, where they are,
// whether they can be seen, which belong to a followed poker client (by the install folder
// its program lies in, or the running simulator's windows of this executable) and what those
// clients' windows are titled. Windows of other programs that let every click through are
// left out, so they never cover a table.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "overlay/client_matcher.h"
#include "overlay/simulator_windows.h"
#include "overlay/window_snapshot.h"
#include "platform/processes.h"
#include "platform/window_table.h"

namespace tarvo {

class WindowSource {
 public:
  // Starts `events` with `wake` (only its first start counts in the process).
  WindowSource(const SharedClientMatcher& matcher, platform::WindowTable& table,
               platform::WindowEvents* events, const platform::Processes& processes,
               std::function<void()> wake);

  // The visible windows, then the hidden windows of poker clients; each group top first.
  std::vector<WindowSnapshot> snapshot_windows();
  bool can_read_titles() const { return table_.can_read_titles(); }

 private:
  std::optional<SiteId> site_of_process(std::uint32_t pid);

  const SharedClientMatcher& matcher_;
  platform::WindowTable& table_;
  platform::WindowEvents* events_;
  const platform::Processes& processes_;
  OwnExecutable own_executable_;
  ClientMatcher seen_;  // the matcher's contents as last seen
  std::map<std::uint32_t, std::optional<SiteId>> sites_;
};

}  // namespace tarvo
