#pragma once
// The tracking loop, body of the thread "overlay-tracker": in passes at least 16 ms apart it
// keeps the list of followed poker clients (every 10 s, or at once when the HUD is
// switched), takes a window snapshot, reads the newest hands of the tables being played (at
// most once a second, only while a client window exists), runs the table tracker and hands
// each pass to the overlay window sync. It waits 1 s between passes while no table is
// followed, 250 ms while one is, less while a window is being moved, and wakes early on any
// message of the tracker channel.

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "overlay/client_matcher.h"
#include "overlay/latest_table_hands.h"
#include "overlay/simulator_windows.h"
#include "overlay/table_tracker.h"
#include "overlay/tracker_channel.h"
#include "overlay/window_source.h"
#include "platform/clock.h"
#include "platform/folders.h"
#include "platform/processes.h"
#include "platform/registry.h"
#include "platform/window_table.h"
#include "settings/settings.h"
#include "sites/site_locations.h"

namespace tarvo {

// Tells the loop the native window of an overlay (overlay number, window).
using OnOverlayWindow = std::function<void(std::uint32_t overlay, std::uint64_t native)>;

// Where each pass goes: the overlay window sync.
class TrackerPassSink {
 public:
  virtual ~TrackerPassSink() = default;
  virtual void take_pass(const TrackerPass& pass, const OnOverlayWindow& on_window) = 0;
};

struct TrackingServices {
  platform::Clock& clock;
  platform::WindowTable& windows;
  platform::WindowEvents* window_events = nullptr;  // none: no early wake-ups
  const platform::Processes& processes;
  const platform::Folders& folders;
  const platform::Registry& registry;
  std::function<Settings()> settings;
  // While an update is required, no poker client is followed.
  std::function<bool()> update_required;
  std::function<std::optional<RunningSimulator>()> simulator = running_simulator;
  TrackerPassSink& sink;
  std::atomic<bool>& titles_readable;
  // Asked at exit: the loop ends after its wait (a message wakes it).
  std::stop_token stop = {};
};

inline constexpr std::chrono::milliseconds TRACKER_PACE{16};
inline constexpr std::chrono::milliseconds TRACKER_WAIT_FOLLOWING{250};
inline constexpr std::chrono::seconds TRACKER_WAIT_IDLE{1};
inline constexpr std::chrono::seconds CLIENTS_REFRESH{10};
inline constexpr std::chrono::seconds LIBRARY_FOLDERS_REFRESH{10};
inline constexpr std::chrono::seconds HANDS_REFRESH{1};

class TrackingLoop {
 public:
  // `sender` is the loop's own sending end, from which it makes the window-event forwarder
  // and the overlay-window callback.
  TrackingLoop(TrackingServices services, TrackerSender sender, TrackerReceiver receiver);

  // Waits, then makes one pass; false (and no pass) when every sender is gone or a stop was
  // asked.
  bool run_pass();

  const TableTracker& tracker() const { return tracker_; }
  const std::vector<HistoryTable>& tables() const { return tables_; }

 private:
  void handle(const TrackerMessage& message);
  void update_followed_clients();
  void read_newest_hands(SteadyTime now);

  TrackingServices services_;
  TrackerSender sender_;
  TrackerReceiver receiver_;
  OnOverlayWindow on_window_;
  SharedClientMatcher matcher_;
  WindowSource source_;
  SiteSearchMemory search_memory_;
  TableTracker tracker_;
  std::vector<HistoryTable> tables_;
  HandCache clients_cache_;
  HandCache simulator_cache_;
  std::vector<FolderEntry> library_folders_;
  std::optional<SteadyTime> last_pass_;
  std::optional<SteadyTime> last_clients_;
  std::optional<SteadyTime> last_hands_;
  std::optional<SteadyTime> last_library_;
  bool clients_due_ = false;
};

// The thread body: passes until the channel is disconnected or a stop is asked.
void follow_tables(TrackingServices services, TrackerSender sender, TrackerReceiver receiver);

}  // namespace tarvo
