/*
 * Runs the tracker in a loop: wait for a message or a deadline, keep a minimum distance between
 * passes, handle what has arrived, then take a snapshot and hand the tracker's events to the sink.
 * Slower work, such as finding clients, folders and hands, has its own refresh intervals and is
 * kept in members between passes. The message kinds do little themselves; their arrival is what
 * starts the next pass early. Messages are handled before update_tracker so that the pass already
 * uses what they brought.
 */
#include "overlay/tracking_loop.h"

#include <algorithm>

#include "logging/log.h"
#include "settings/overlay_changes.h"
#include "sites/library_folders.h"

namespace tarvo {
namespace {

constexpr std::string_view TARGET_OVERLAY = "tarvo_hud_lib::overlay";

std::string event_names_list(const TrackerPass& pass) {
  std::string list = "[";
  for (std::size_t i = 0; i < pass.events.size(); ++i) {
    if (i > 0) list.append(", ");
    list.push_back('"');
    list.append(tracker_event_name(pass.events[i]));
    list.push_back('"');
  }
  list.push_back(']');
  return list;
}

// The callback owns a copy of the sender, so it stays usable for as long as it is kept and counts
// as a sender meanwhile.
std::function<void()> look_again_forwarder(const TrackerSender& sender) {
  return [sender] { sender.send({TrackerMessage::Kind::look_again}); };
}

OnOverlayWindow overlay_window_callback(const TrackerSender& sender) {
  return [sender](std::uint32_t overlay, std::uint64_t native) {
    sender.send({TrackerMessage::Kind::overlay_window, overlay, native});
  };
}

UserNames user_names_of(const Settings& settings) {
  return UserNames{settings.screen_names, settings.accounts_on_some_sites};
}

}  // namespace

// The callbacks are built from sender_ because the parameter has been moved from by then; sender_,
// services_ and matcher_ must therefore be declared before the members that use them.
TrackingLoop::TrackingLoop(TrackingServices services, TrackerSender sender,
                           TrackerReceiver receiver)
    : services_(std::move(services)),
      sender_(std::move(sender)),
      receiver_(std::move(receiver)),
      on_window_(overlay_window_callback(sender_)),
      source_(matcher_, services_.windows, services_.window_events, services_.processes,
              look_again_forwarder(sender_)) {}

void TrackingLoop::handle(const TrackerMessage& message) {
  switch (message.kind) {
    case TrackerMessage::Kind::look_again: break;
    case TrackerMessage::Kind::overlay_window: {
      logging::event(
          logging::Level::debug, TARGET_OVERLAY, "An overlay has its window",
          {logging::number("overlay", message.overlay), logging::number("native", message.native)});
      // The overlay may have been closed before its message is handled. Its number is not given
      // again, so an entry added now would not be removed by a later close.
      const bool tracked =
          std::any_of(tracker_.tables.begin(), tracker_.tables.end(),
                      [&](const auto& entry) { return entry.second.overlay == message.overlay; });
      if (tracked) tracker_.overlay_windows[message.overlay] = message.native;
      break;
    }
    // Looked at later in the same pass, so the switch does not wait for the refresh interval.
    case TrackerMessage::Kind::hud_switched: clients_due_ = true; break;
  }
}

void TrackingLoop::update_followed_clients() {
  const Settings settings = services_.settings();
  std::vector<ClientInstall> clients;
  // While an update is required the list stays empty, so no client is followed.
  if (!services_.update_required()) {
    for (ClientInstall& install :
         known_client_installs(settings.sites, services_.folders, services_.registry)) {
      if (hud_on_site(settings.overlay, install.site)) clients.push_back(std::move(install));
    }
  }
  // The list is built before the lock is taken, so others who need the matcher do not wait for the
  // search of installs.
  std::unique_lock writing(matcher_.lock);
  if (matcher_.matcher.clients == clients) return;
  matcher_.matcher.clients = std::move(clients);
  const std::size_t count = matcher_.matcher.clients.size();
  // Logging needs only the count, taken under the lock, so the lock is released first.
  writing.unlock();
  logging::event(logging::Level::info, TARGET_OVERLAY,
                 "Poker clients whose windows the overlay follows",
                 {logging::number("clients", count)});
}

void TrackingLoop::read_newest_hands(SteadyTime now) {
  // Set before reading, so a failed read also waits a full HANDS_REFRESH before the next try.
  last_hands_ = now;
  const Settings settings = services_.settings();
  const UserNames names = user_names_of(settings);
  const platform::WallTime wall = services_.clock.wall_now();
  std::vector<HistoryTable> tables;
  // With restored accounts in the settings the library folders are not read at all; the
  // simulator's tables below are still added.
  if (settings.restored_accounts.empty()) {
    // The folder search is repeated less often than this method runs; in between, the folders
    // found last are used.
    if (!last_library_ || now - *last_library_ >= LIBRARY_FOLDERS_REFRESH) {
      last_library_ = now;
      const SiteSearchSources sources{services_.folders, services_.registry, search_memory_};
      library_folders_ =
          library_folders(site_locations(settings.sites, sources), settings.unread_sites);
    }
    if (!library_folders_.empty()) {
      auto read = latest_table_hands(clients_cache_, library_folders_, names, false, wall);
      if (read) {
        tables = std::move(*read);
      } else {
        logging::event(
            logging::Level::debug, TARGET_OVERLAY,
            "Could not read the hand history folder for its tables: " + read.error().message);
      }
    }
  }
  if (auto simulator = services_.simulator()) {
    const auto folders = simulator_history_folders(simulator->folder);
    auto read = latest_table_hands(simulator_cache_, folders, names, true, wall);
    if (read) {
      for (HistoryTable& table : *read) {
        // Marks the tables from the simulator's folder, which from here on share one list with the
        // clients' tables.
        table.simulated = true;
        tables.push_back(std::move(table));
      }
    } else {
      logging::event(
          logging::Level::debug, TARGET_OVERLAY,
          "Could not read the simulator's folder for its tables: " + read.error().message);
    }
  }
  // The list is replaced as a whole; a source that could not be read adds no tables this time.
  tables_ = std::move(tables);
}

bool TrackingLoop::run_pass() {
  platform::Clock& clock = services_.clock;

  // Wait.
  SteadyTime now = clock.steady_now();
  std::chrono::nanoseconds timeout = tracker_.tables.empty()
                                         ? std::chrono::nanoseconds(TRACKER_WAIT_IDLE)
                                         : std::chrono::nanoseconds(TRACKER_WAIT_FOLLOWING);
  // A moving window shortens the wait, so its overlay is placed soon after the rest time ends:
  // with 40 ms left, the loop waits at most 40 ms.
  if (auto due = tracker_next_due(tracker_, now); due && *due < timeout) timeout = *due;
  std::optional<SteadyTime> deadline;
  // Adds only when the sum fits into the clock's range; otherwise there is no deadline.
  if (now.time_since_epoch() <= SteadyTime::duration::max() - timeout) deadline = now + timeout;
  TrackerReceiver::Received received = receiver_.receive_until(clock, deadline);
  if (received.disconnected || services_.stop.stop_requested()) return false;

  // Pace.
  if (last_pass_) {
    const auto since = clock.steady_now() - *last_pass_;
    // Messages that arrive during this sleep are picked up by the drain below, so a burst of them
    // costs one pass.
    if (since < TRACKER_PACE) clock.sleep_for(TRACKER_PACE - since);
  }

  // Drain and handle.
  std::vector<TrackerMessage> messages;
  // The received message was the oldest one, so putting it before the drained ones keeps the order
  // of arrival.
  if (received.message) messages.push_back(*received.message);
  for (const TrackerMessage& m : receiver_.drain()) messages.push_back(m);
  for (const TrackerMessage& m : messages) handle(m);

  // Read again, since the wait and the sleep have made the first value stale; the rest of the pass
  // uses this one time.
  now = clock.steady_now();
  last_pass_ = now;

  // The simulator and the followed clients.
  const std::optional<RunningSimulator> simulator = services_.simulator();
  {
    const std::optional<std::uint32_t> pid =
        simulator ? std::optional<std::uint32_t>(simulator->pid) : std::nullopt;
    std::unique_lock writing(matcher_.lock);
    if (matcher_.matcher.simulator != pid) matcher_.matcher.simulator = pid;
  }
  if (!last_clients_ || clients_due_ || now - *last_clients_ >= CLIENTS_REFRESH) {
    last_clients_ = now;
    clients_due_ = false;
    update_followed_clients();
  }

  // Snapshot and newest hands.
  const std::vector<WindowSnapshot> snapshot = source_.snapshot_windows();
  services_.titles_readable.store(source_.can_read_titles());
  const bool client_window = std::any_of(
      snapshot.begin(), snapshot.end(), [](const WindowSnapshot& w) { return w.site.has_value(); });
  if (!client_window) {
    // With no client window open there is nothing to pair. Clearing last_hands_ makes the first
    // pass that sees a client window again read the hands at once.
    tables_.clear();
    last_hands_.reset();
  } else if (!last_hands_ || now - *last_hands_ >= HANDS_REFRESH) {
    read_newest_hands(now);
  }

  // Simulator windows.
  tracker_.simulator_windows.clear();
  if (simulator) {
    for (const auto& [id, title] : read_simulator_windows(simulator->folder)) {
      tracker_.simulator_windows.insert(id);
    }
  }

  // The tracker's pass, its notes and the overlay window sync.
  const TrackerPass pass = update_tracker(tracker_, snapshot, tables_, now);
  for (const std::string& note : pass.notes) {
    logging::event(logging::Level::warn, TARGET_OVERLAY, note);
  }
  if (!pass.events.empty()) {
    logging::event(logging::Level::debug, TARGET_OVERLAY, "The tracker looked",
                   {logging::Field{"asked", event_names_list(pass), false},
                    logging::number("following", tracker_.tables.size())});
  }
  // The sink gets a pass without events too, together with the callback by which a new overlay
  // reports its native window.
  services_.sink.take_pass(pass, on_window_);
  return true;
}

// Owns the loop for its whole run and returns once a pass reports a stop or a disconnect.
void follow_tables(TrackingServices services, TrackerSender sender, TrackerReceiver receiver) {
  TrackingLoop loop(std::move(services), std::move(sender), std::move(receiver));
  while (loop.run_pass()) {
  }
}

}  // namespace tarvo
