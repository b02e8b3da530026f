/*
 * Listens on a thread and X connection of its own for changes to the windows of a given set of
 * processes, and calls `wake` when something may have changed. watch_processes hands over the set
 * under lock_ and raises a version, by which the thread knows to search again. Each round of the
 * loop rescans if needed, waits for events, drains them and wakes at most once. `wake` runs on
 * this thread, without lock_ held.
 */
#include <poll.h>
#include <pthread.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "logging/log.h"
#include "platform/linux/x11_atoms.h"
#include "platform/linux/x11_window_table.h"

namespace tarvo::platform {
namespace {

// The longest wait for events, and so also about how long a new process set or a stop can go
// unnoticed.
constexpr int EVENT_POLL_MS = 500;

// Replaces this connection's event mask on the window; other clients' masks are untouched.
void select_events(xcb_connection_t* c, xcb_window_t w, std::uint32_t mask) {
  xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
}

// The managed client windows whose _NET_WM_PID is one of `pids`.
std::vector<xcb_window_t> windows_of(xcb_connection_t* c, xcb_ewmh_connection_t& ewmh,
                                     xcb_window_t root, const std::set<std::uint32_t>& pids) {
  std::vector<xcb_window_t> found;
  if (pids.empty()) return found;
  xcb_generic_error_t* error = nullptr;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), &error);
  std::free(error);
  if (tree == nullptr) return found;
  // The root's children and their children: frames and the clients inside them.
  std::vector<xcb_window_t> candidates(
      xcb_query_tree_children(tree),
      xcb_query_tree_children(tree) + xcb_query_tree_children_length(tree));
  std::free(tree);
  std::vector<xcb_query_tree_cookie_t> asks;
  asks.reserve(candidates.size());
  // All questions are sent before the first reply is read, so the server answers them together
  // instead of costing a round trip per window. The process ids below are asked the same way.
  for (xcb_window_t w : candidates) asks.push_back(xcb_query_tree(c, w));
  // The list grows inside the loop; the fixed count limits it to the root's own children, which
  // are the ones `asks` has cookies for.
  const std::size_t tops = candidates.size();
  for (std::size_t i = 0; i < tops; ++i) {
    xcb_query_tree_reply_t* sub = xcb_query_tree_reply(c, asks[i], &error);
    std::free(error);
    error = nullptr;
    // A window may have gone since the list was made; it is skipped.
    if (sub == nullptr) continue;
    candidates.insert(candidates.end(), xcb_query_tree_children(sub),
                      xcb_query_tree_children(sub) + xcb_query_tree_children_length(sub));
    std::free(sub);
  }
  std::vector<xcb_get_property_cookie_t> pid_asks;
  pid_asks.reserve(candidates.size());
  for (xcb_window_t w : candidates) pid_asks.push_back(xcb_ewmh_get_wm_pid_unchecked(&ewmh, w));
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    std::uint32_t pid = 0;
    if (xcb_ewmh_get_wm_pid_reply(&ewmh, pid_asks[i], &pid, &error) != 0 && pids.contains(pid))
      found.push_back(candidates[i]);
    std::free(error);
    error = nullptr;
  }
  return found;
}

}  // namespace

X11WindowEvents::X11WindowEvents(std::optional<std::string> display)
    : display_(std::move(display)) {}

// The thread looks at stop_ once per round, so the join can last a whole poll.
X11WindowEvents::~X11WindowEvents() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// Does nothing once a thread was started, even if that thread has already ended because the
// display could not be reached.
void X11WindowEvents::start(std::function<void()> wake) {
  if (thread_.joinable()) return;
  try {
    thread_ = std::thread([this, wake = std::move(wake)] { run(wake); });
  } catch (const std::system_error& e) {
    logging::event(logging::Level::warn, "tarvo_hud_lib::overlay::platform",
                   std::string("Could not start listening to the poker clients: ") + e.what());
  }
}

// An equal set leaves the version alone and so costs no rescan.
void X11WindowEvents::watch_processes(std::set<std::uint32_t> pids) {
  std::lock_guard hold(lock_);
  if (pids == pids_) return;
  pids_ = std::move(pids);
  ++pids_version_;
}

void X11WindowEvents::run(std::function<void()> wake) {
  // The kernel keeps 15 bytes of a thread's name.
  pthread_setname_np(pthread_self(), "overlay-win-eve");
  int screen = 0;
  xcb_connection_t* c = xcb_connect(display_ ? display_->c_str() : nullptr, &screen);
  if (xcb_connection_has_error(c) != 0) {
    xcb_disconnect(c);
    return;
  }
  xcb_ewmh_connection_t ewmh{};
  if (xcb_ewmh_init_atoms_replies(&ewmh, xcb_ewmh_init_atoms(c, &ewmh), nullptr) == 0) {
    xcb_disconnect(c);
    return;
  }
  const xcb_window_t root = x11_root_window(c, screen);
  const xcb_atom_t wm_state = x11_intern_atom(c, "WM_STATE");
  const std::set<xcb_atom_t> client_atoms = {ewmh._NET_WM_NAME, XCB_ATOM_WM_NAME,
                                             ewmh._NET_WM_STATE, wm_state, ewmh._NET_WM_DESKTOP};
  // On the root this reports its direct children, frames included; property changes inside clients
  // need the per-window selection below.
  select_events(c, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
  xcb_flush(c);

  std::set<xcb_window_t> watched;
  std::uint64_t seen_version = ~std::uint64_t{0};
  bool rescan = true;
  const int fd = xcb_get_file_descriptor(c);
  while (!stop_ && xcb_connection_has_error(c) == 0) {
    std::set<std::uint32_t> pids;
    {
      std::lock_guard hold(lock_);
      if (pids_version_ != seen_version) rescan = true;
      seen_version = pids_version_;
      // Copied so that lock_ is not held during X round trips or `wake`.
      pids = pids_;
    }
    if (rescan) {
      rescan = false;
      std::set<xcb_window_t> now;
      for (xcb_window_t w : windows_of(c, ewmh, root, pids)) now.insert(w);
      // Only the differences are sent: windows new to the set are selected and those that left it
      // are released. An error for a window already destroyed arrives as an event of type 0 and is
      // ignored below.
      for (xcb_window_t w : now) {
        if (!watched.contains(w)) select_events(c, w, XCB_EVENT_MASK_PROPERTY_CHANGE);
      }
      for (xcb_window_t w : watched) {
        if (!now.contains(w)) select_events(c, w, XCB_EVENT_MASK_NO_EVENT);
      }
      watched = std::move(now);
      // Requests sit in xcb's buffer until flushed, and the poll would otherwise sleep before the
      // server has them.
      xcb_flush(c);
    }
    pollfd waiting{fd, POLLIN, 0};
    ::poll(&waiting, 1, EVENT_POLL_MS);
    bool look = false;
    // Runs whatever the poll answered, since xcb may already hold events it read along with
    // replies during the rescan.
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      // The top bit only marks events sent by another client.
      switch (event->response_type & ~0x80) {
        case XCB_CREATE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
          // A window that appears or moves to another parent may belong to a watched process, so
          // the next round searches again.
          rescan = true;
          look = true;
          break;
        case XCB_CONFIGURE_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_DESTROY_NOTIFY:
        case XCB_CIRCULATE_NOTIFY: look = true; break;
        case XCB_PROPERTY_NOTIFY: {
          const auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
          if (property->window == root || client_atoms.contains(property->atom)) look = true;
          break;
        }
        default: break;
      }
      std::free(event);
    }
    // Forty moves drained in one round give one call.
    if (look) wake();
  }
  xcb_ewmh_connection_wipe(&ewmh);
  xcb_disconnect(c);
}

}  // namespace tarvo::platform
