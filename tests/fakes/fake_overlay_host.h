/*
 * Stands in for the window system with a map from label to window state, so overlay code can run
 * without a display. Operations on a window pass through `note`, which records them and applies
 * the scripted failures, and mostly through `find`, which looks the label up; only then is the
 * state changed. One mutex guards the windows, the call list and the held steps, and steps run
 * outside it so that they can call back into the host. A test opens windows through the interface,
 * adjusts them with `change`, and reads results with `window` and `calls`.
 */
#pragma once
// A window shell for the overlay's tests: windows by label with what was done to them, every
// operation recorded in order as "<operation> <label>", operations made to fail by name, and
// steps for the event-loop thread either run at once or held until the test runs them.

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/overlay_host.h"

namespace tarvo::testing {

class FakeOverlayHost final : public platform::OverlayHost {
 public:
  // Everything starts hidden and unfocused with a scale of 1.0. No host operation sets `minimized`
  // to true or fills `monitor`, so a test that needs either sets it through `change`.
  struct Window {
    std::uint64_t native = 0;
    bool overlay = false;
    platform::PageWindow page;
    bool visible = false;
    bool minimized = false;
    bool focused = false;
    platform::PhysicalSize inner;
    platform::PhysicalSize outer;
    platform::PhysicalPoint position;
    std::optional<double> scale = 1.0;  // none: cannot be read
    std::optional<platform::MonitorArea> monitor;
    platform::MouseCursor cursor = platform::MouseCursor::arrow;
  };

  // Names of operations that fail ("set_inner_size", "run_on_ui", "native_window", ...).
  std::set<std::string> failing;
  // Steps wait in `held` until `run_held` when set; otherwise they run at once.
  bool hold_steps = false;
  // Height added by a decorated window's frame to its outer size.
  std::uint32_t frame_height = 0;

  Status open_overlay_window(std::string_view label) override {
    std::lock_guard lock(mutex_);
    // Noted before the map is touched, so an open that is made to fail leaves no window behind.
    TARVO_TRY(note("open_overlay_window", label));
    Window& window = windows_[std::string(label)];
    // Opening a label that already exists starts it afresh: earlier size, position and flags are
    // dropped and a new native number is given, as if the old window had gone.
    window = Window{};
    window.native = next_native_++;
    window.overlay = true;
    return {};
  }
  Status open_page_window(const platform::PageWindow& page) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("open_page_window", page.label));
    Window& window = windows_[page.label];
    window = Window{};
    window.native = next_native_++;
    window.page = page;
    window.inner = {page.inner_width, page.inner_height};
    // With a page of 800 by 600 and a `frame_height` of 30, inner is 800 by 600 and outer 800 by
    // 630. The width gets no frame.
    window.outer = {page.inner_width, page.inner_height + frame_height};
    return {};
  }
  // Neither recorded nor able to fail, so asking leaves the call list as it was.
  bool has_window(std::string_view label) override {
    std::lock_guard lock(mutex_);
    return windows_.contains(std::string(label));
  }
  Result<std::uint64_t> native_window(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("native_window", label));
    return window->native;
  }
  Status run_on_ui(std::function<void()> step) override {
    {
      std::lock_guard lock(mutex_);
      // Recorded without a label, so the entry is the bare name with no space after it. A refused
      // step is recorded too, but neither run nor held.
      calls_.emplace_back("run_on_ui");
      if (failing.contains("run_on_ui")) return fail("the event loop is gone");
      if (hold_steps) {
        held_.push_back(std::move(step));
        return {};
      }
    }
    // Run after the lock is released: the mutex is not recursive, and a step that calls any host
    // operation would otherwise lock it twice in one thread.
    step();
    return {};
  }
  Result<double> scale_factor(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("scale_factor", label));
    // A missing scale fails with its own message, apart from the failure by name, so a test can
    // have the window present and only its scale unreadable.
    if (!window->scale) return fail("no scale factor");
    return *window->scale;
  }
  Result<platform::PhysicalPoint> outer_position(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("outer_position", label));
    return window->position;
  }
  Result<platform::PhysicalSize> outer_size(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("outer_size", label));
    return window->outer;
  }
  Result<platform::PhysicalSize> inner_size(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("inner_size", label));
    return window->inner;
  }
  Status set_inner_size(std::string_view label, platform::PhysicalSize size) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("set_inner_size", label));
    window->inner = size;
    // Keeps outer in step with inner. Overlay windows have no frame, so both sizes are equal for
    // them; other windows add `frame_height` as it is now, not as it was when they were opened.
    window->outer = {size.width, size.height + (window->overlay ? 0 : frame_height)};
    return {};
  }
  Status set_outer_position(std::string_view label, platform::PhysicalPoint at) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("set_outer_position", label));
    window->position = at;
    return {};
  }
  Result<double> place_window(std::string_view label, platform::PhysicalPoint at,
                              platform::PhysicalSize size) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("place_window", label));
    window->inner = size;
    window->outer = {size.width, size.height + (window->overlay ? 0 : frame_height)};
    window->position = at;
    // Size and position are already stored here, so a window without a scale reports failure and
    // yet has moved. A failure by name or an unknown label stops earlier and moves nothing.
    if (!window->scale) return fail("no scale factor");
    return *window->scale;
  }
  // An empty optional is a successful answer meaning that the window is on no known monitor; a
  // failure means the question itself could not be answered.
  Result<std::optional<platform::MonitorArea>> current_monitor(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("current_monitor", label));
    return window->monitor;
  }
  Status show(std::string_view label) override {
    return flag("show", label, &Window::visible, true);
  }
  Status hide(std::string_view label) override {
    return flag("hide", label, &Window::visible, false);
  }
  Status unminimize(std::string_view label) override {
    return flag("unminimize", label, &Window::minimized, false);
  }
  // Only records the call and checks the window; the stored position stays, since there is no
  // screen to centre on.
  Status center(std::string_view label) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(find("center", label));
    return {};
  }
  // Other windows keep their `focused` flag, so several can have it set at once. The order of
  // focus is found in the call list.
  Status focus(std::string_view label) override {
    return flag("focus", label, &Window::focused, true);
  }
  Status set_cursor(std::string_view label, platform::MouseCursor cursor) override {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find("set_cursor", label));
    window->cursor = cursor;
    return {};
  }
  Status close(std::string_view label) override {
    std::lock_guard lock(mutex_);
    // Erased only after `find` succeeds, so a close made to fail leaves the window open and
    // `has_window` still true.
    TARVO_TRY(find("close", label));
    windows_.erase(std::string(label));
    return {};
  }

  // Runs the held steps in the order they were handed over; answers how many ran.
  std::size_t run_held() {
    std::deque<std::function<void()>> steps;
    {
      std::lock_guard lock(mutex_);
      // Takes the whole queue under the lock and runs it outside. A step that hands over another
      // while `hold_steps` is set puts it in the now empty queue, where it waits for the next
      // `run_held` and is not counted in this one.
      steps.swap(held_);
    }
    for (auto& step : steps) step();
    return steps.size();
  }

  // Answers a copy taken under the lock, so later operations do not show in it; ask again after
  // each change.
  std::optional<Window> window(std::string_view label) const {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(std::string(label));
    if (it == windows_.end()) return std::nullopt;
    return it->second;
  }
  // Changes a window as the system would (its scale, its monitor).
  void change(std::string_view label, const std::function<void(Window&)>& how) {
    // The lock is held while `how` runs, so `how` must not call the host. An unknown label is
    // ignored and `how` does not run.
    std::lock_guard lock(mutex_);
    auto it = windows_.find(std::string(label));
    if (it != windows_.end()) how(it->second);
  }
  std::vector<std::string> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  void clear_calls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
  }

 private:
  // Call with the mutex held. The entry is added before the failure is decided, so failed attempts
  // appear in `calls` as well.
  Status note(const std::string& operation, std::string_view label) {
    calls_.push_back(operation + " " + std::string(label));
    if (failing.contains(operation)) return fail(operation + " failed");
    return {};
  }
  // Call with the mutex held, and use the pointer only while holding it: closing the window frees
  // what it points to. A failure by name wins over the missing window, and both are recorded.
  Result<Window*> find(const std::string& operation, std::string_view label) {
    TARVO_TRY(note(operation, label));
    auto it = windows_.find(std::string(label));
    if (it == windows_.end()) return fail(std::string(platform::WINDOW_NOT_FOUND));
    return &it->second;
  }
  // Shared by the operations that set one yes-or-no field. It takes the lock itself, so its
  // callers must not hold it.
  Status flag(const std::string& operation, std::string_view label, bool Window::* field,
              bool value) {
    std::lock_guard lock(mutex_);
    TARVO_ASSIGN_OR_RETURN(Window * window, find(operation, label));
    window->*field = value;
    return {};
  }

  // Mutable so that the const readers can lock it.
  mutable std::mutex mutex_;
  std::map<std::string, Window> windows_;
  std::vector<std::string> calls_;
  std::deque<std::function<void()>> held_;
  // Counts up and is not reused, so a label closed and opened again gets a different number.
  std::uint64_t next_native_ = 0x400001;
};

}  // namespace tarvo::testing
