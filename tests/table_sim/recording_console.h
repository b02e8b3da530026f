#pragma once
// A console that keeps the simulator's lines, for tests that wait for them.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "table_sim/simulator_console.h"

namespace tarvo::testing {

class RecordingConsole final : public table_sim::Console {
 public:
  void out(std::string_view message) override { add(out_, message); }
  void err(std::string_view message) override { add(err_, message); }

  std::vector<std::string> out_lines() const {
    std::lock_guard lock(mutex_);
    return out_;
  }
  std::vector<std::string> err_lines() const {
    std::lock_guard lock(mutex_);
    return err_;
  }
  // Waits (at most 10 s) until there are that many lines on both streams together.
  bool wait_for_lines(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10),
                             [&] { return out_.size() + err_.size() >= count; });
  }

 private:
  void add(std::vector<std::string>& lines, std::string_view message) {
    {
      std::lock_guard lock(mutex_);
      lines.emplace_back(message);
    }
    changed_.notify_all();
  }
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> out_;
  std::vector<std::string> err_;
};

}  // namespace tarvo::testing
