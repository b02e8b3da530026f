#pragma once
// Windows set by the test, each with its title; counts the listings and remembers the
// processes watched and the wake-up callback, which the test calls as an event would.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/window_table.h"

namespace tarvo::testing {

class FakeWindowTable final : public platform::WindowTable, public platform::WindowEvents {
 public:
  std::vector<platform::TopLevelWindow> windows;  // top first
  std::map<std::uint64_t, std::string> titles;
  bool display_open = true;
  int listings = 0;
  std::function<void()> wake;
  std::set<std::uint32_t> watched;

  std::vector<platform::TopLevelWindow> list_windows() override {
    ++listings;
    return display_open ? windows : std::vector<platform::TopLevelWindow>{};
  }
  std::vector<std::optional<std::string>> window_titles(
      std::span<const std::uint64_t> asked) override {
    std::vector<std::optional<std::string>> answers;
    for (std::uint64_t w : asked) {
      auto found = titles.find(w);
      answers.push_back(found == titles.end() ? std::nullopt
                                              : std::optional<std::string>(found->second));
    }
    return answers;
  }
  bool can_read_titles() const override { return display_open; }

  void start(std::function<void()> on_change) override {
    if (!wake) wake = std::move(on_change);
  }
  void watch_processes(std::set<std::uint32_t> pids) override { watched = std::move(pids); }
};

}  // namespace tarvo::testing
