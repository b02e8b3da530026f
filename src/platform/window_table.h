#pragma once
// The top-level windows of the desktop as the table tracking reads them: one listing per
// snapshot, top of the stacking order first, then the titles of the windows it asks about;
// and the window events that tell it to look again. The logic that decides which windows
// count lies above these interfaces.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarvo::platform {

// Screen pixels of the virtual screen.
struct ScreenRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct TopLevelWindow {
  std::uint64_t window = 0;
  std::uint32_t pid = 0;      // 0: the owner is not known
  bool shown = false;         // mapped, not minimised or hidden, on the current desktop
  bool passes_mouse = false;  // lets every click through (never covers anything)
  ScreenRect client;          // the client area on screen
  ScreenRect frame;           // what the user sees as the window, decorations included

  friend bool operator==(const TopLevelWindow&, const TopLevelWindow&) = default;
};

class WindowTable {
 public:
  virtual ~WindowTable() = default;
  // Every top-level window, top first; a window that goes while it is read is left out. No
  // display: nothing.
  virtual std::vector<TopLevelWindow> list_windows() = 0;
  // The titles of these windows, in order; none for a window that is gone.
  virtual std::vector<std::optional<std::string>> window_titles(
      std::span<const std::uint64_t> windows) = 0;
  // Whether other programs' titles can be read (on X11: the display is open).
  virtual bool can_read_titles() const = 0;
};

class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // Starts listening on a thread of its own; `wake` is called on every change worth a look
  // (a window made, moved, restacked, shown, hidden or retitled). Only the first call counts.
  virtual void start(std::function<void()> wake) = 0;
  // The processes whose own windows are watched for property changes (titles, states).
  virtual void watch_processes(std::set<std::uint32_t> pids) = 0;
};

}  // namespace tarvo::platform
