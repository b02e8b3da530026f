/*
 * Records what overlay code asks of the native layer, keyed by native window number. Each step
 * locks, goes through `note` for the record and the scripted failure, and then updates that
 * window's entry, so a failed step is listed but changes nothing. Entries appear on first use, so
 * numbers need no registration. Tests read the outcome with `native` and the order with `steps`.
 */
#pragma once
// Native overlay steps for tests: what each window was last made (click-through, prepared,
// on top, cut to which rectangles, keyboard), every step recorded in order as
// "<step> <window>", and steps made to fail by name.

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/overlay_native.h"

namespace tarvo::testing {

class FakeOverlayNative final : public platform::OverlayNative {
 public:
  struct Native {
    // Empty until the first call, which tells a window never set from one set to false.
    std::optional<bool> click_through;
    bool prepared = false;
    // Counts the successful calls, so a test can check that raising is repeated.
    int raised = 0;
    bool keyboard = false;
    // Empty means uncut, whether never cut or restored; an empty list means cut to no rectangles
    // at all.
    std::optional<std::vector<platform::PhysicalRect>> cut;
    std::optional<platform::PhysicalPoint> at;
    std::optional<platform::PhysicalSize> size;
  };

  std::set<std::string> failing;
  bool compositor = true;
  // The window the keyboard was last handed to (overlay or table).
  std::optional<std::uint64_t> active;

  Status set_click_through(std::uint64_t window, bool on) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("set_click_through", window));
    windows_[window].click_through = on;
    return {};
  }
  Status prepare(std::uint64_t window) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("prepare", window));
    windows_[window].prepared = true;
    return {};
  }
  Status keep_on_top(std::uint64_t window) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("keep_on_top", window));
    ++windows_[window].raised;
    return {};
  }
  Status take_keyboard(std::uint64_t window) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("take_keyboard", window));
    windows_[window].keyboard = true;
    active = window;
    return {};
  }
  Status give_keyboard(std::uint64_t window, std::optional<std::uint64_t> table) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("give_keyboard", window));
    windows_[window].keyboard = false;
    // Without a table `active` keeps its value, which may still be the window giving the keyboard
    // up, while that window's `keyboard` flag is false either way.
    if (table) active = table;
    return {};
  }
  bool compositing() override {
    std::lock_guard lock(mutex_);
    return compositor;
  }
  Status cut_to(std::uint64_t window,
                std::optional<std::span<const platform::PhysicalRect>> visible) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("cut_to", window));
    if (visible) {
      // Copied into a vector because the span only borrows the caller's rectangles.
      windows_[window].cut.emplace(visible->begin(), visible->end());
    } else {
      windows_[window].cut.reset();
    }
    return {};
  }
  Status place(std::uint64_t window, std::optional<platform::PhysicalPoint> at,
               std::optional<platform::PhysicalSize> size) override {
    std::lock_guard lock(mutex_);
    TARVO_TRY(note("place", window));
    // An absent position or size keeps the earlier one: placing at a point and later with only a
    // size leaves both stored.
    if (at) windows_[window].at = at;
    if (size) windows_[window].size = size;
    return {};
  }

  Native native(std::uint64_t window) const {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(window);
    // A window no step has reached reads as a default entry, and looking does not create one.
    return it == windows_.end() ? Native{} : it->second;
  }
  std::vector<std::string> steps() const {
    std::lock_guard lock(mutex_);
    return steps_;
  }

 private:
  // Call with the mutex held. The entry is the step, a space and the window in decimal, so window
  // 7 prepared gives "prepare 7".
  Status note(const std::string& step, std::uint64_t window) {
    steps_.push_back(step + " " + std::to_string(window));
    if (failing.contains(step)) return fail(step + " failed");
    return {};
  }

  mutable std::mutex mutex_;
  std::map<std::uint64_t, Native> windows_;
  std::vector<std::string> steps_;
};

}  // namespace tarvo::testing
