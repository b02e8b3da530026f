#pragma once
// What the simulator process reports: one line per event, "table_sim: " before it, progress
// on standard output and failures on standard error. Lines from different threads are
// written whole, one at a time.

#include <mutex>
#include <string_view>

#include "core/result.h"

namespace tarvo::table_sim {

class Console {
 public:
  virtual ~Console() = default;
  // `message` without the "table_sim: " and the newline.
  virtual void out(std::string_view message) = 0;
  virtual void err(std::string_view message) = 0;
};

// The process's standard streams, flushed after every line.
class ProcessConsole final : public Console {
 public:
  void out(std::string_view message) override;
  void err(std::string_view message) override;

 private:
  std::mutex mutex_;
};

// A failure the simulator cannot run on from (its window, its web view, a thread that did
// not start): the message on the error stream, then the process stops abnormally.
[[noreturn]] void stop_abnormally(Console& console, std::string_view message);

// Stops abnormally unless `status` holds: "cannot start the thread <name>: <error>".
void started_or_stop(Console& console, std::string_view name, const Status& status);

}  // namespace tarvo::table_sim
