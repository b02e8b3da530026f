#pragma once
// Captures log events for the length of a test and restores the previous sink after.

#include <memory>
#include <mutex>
#include <vector>

#include "logging/log.h"

namespace tarvo::testing {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<logging::Record> records() const;
  // The records at `least` or above: what a body logs, without the dispatcher's debug line of
  // each call.
  std::vector<logging::Record> records_from(logging::Level least) const;

 private:
  class CaptureSink;
  std::shared_ptr<CaptureSink> sink_;
  std::shared_ptr<logging::Sink> previous_;
};

}  // namespace tarvo::testing
