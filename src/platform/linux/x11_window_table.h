#pragma once
// The window table and the window events on X11, over libxcb. Stacking comes from the root's
// window tree (each window manager frame mapped to its client, the descendant with WM_STATE;
// override-redirect windows such as Wine's menus count as themselves), requests are
// pipelined and errors come with the replies, so a window that goes mid-snapshot is only
// left out. Without a display the listing is empty and titles are unreadable.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/window_table.h"

namespace tarvo::platform {

class X11WindowTable final : public WindowTable {
 public:
  // `display`: a display name (":0"); none: the environment's DISPLAY.
  explicit X11WindowTable(const std::optional<std::string>& display = std::nullopt);
  ~X11WindowTable() override;
  X11WindowTable(const X11WindowTable&) = delete;
  X11WindowTable& operator=(const X11WindowTable&) = delete;

  std::vector<TopLevelWindow> list_windows() override;
  std::vector<std::optional<std::string>> window_titles(
      std::span<const std::uint64_t> windows) override;
  bool can_read_titles() const override;

  struct Connection;

 private:
  std::unique_ptr<Connection> x_;
};

// Listens on a connection of its own, on the thread "overlay-win-events": the root's
// structure and property changes, and the property changes of the watched processes' own
// windows; it looks at the watched set at least every 500 ms.
class X11WindowEvents final : public WindowEvents {
 public:
  explicit X11WindowEvents(std::optional<std::string> display = std::nullopt);
  // Stops the thread and waits for it.
  ~X11WindowEvents() override;
  X11WindowEvents(const X11WindowEvents&) = delete;
  X11WindowEvents& operator=(const X11WindowEvents&) = delete;

  void start(std::function<void()> wake) override;
  void watch_processes(std::set<std::uint32_t> pids) override;

 private:
  void run(std::function<void()> wake);

  std::optional<std::string> display_;
  std::mutex lock_;
  std::set<std::uint32_t> pids_;
  std::uint64_t pids_version_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace tarvo::platform
