/*
 * Swaps the global log sink for one that keeps records in memory, opens the filter to trace, and
 * puts the earlier sink back on destruction, so nested captures must end in reverse order.
 */
#include "support/log_capture.h"

namespace tarvo::testing {

class LogCapture::CaptureSink final : public logging::Sink {
 public:
  void write(const logging::Record& record) override {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
  }
  std::vector<logging::Record> records() const {
    std::lock_guard lock(mutex_);
    // Hands out a copy made under the lock, so other threads can go on logging while the test
    // looks through it.
    return records_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<logging::Record> records_;
};

LogCapture::LogCapture() : sink_(std::make_shared<CaptureSink>()) {
  previous_ = logging::set_sink(sink_);
  logging::set_filter(logging::Filter(logging::Level::trace));
}

LogCapture::~LogCapture() {
  logging::set_sink(previous_);
  logging::set_filter(logging::Filter(logging::Level::info));
}

std::vector<logging::Record> LogCapture::records() const {
  return sink_->records();
}

std::vector<logging::Record> LogCapture::records_from(logging::Level least) const {
  std::vector<logging::Record> kept;
  for (auto& record : sink_->records()) {
    if (record.level >= least) kept.push_back(std::move(record));
  }
  return kept;
}

}  // namespace tarvo::testing
