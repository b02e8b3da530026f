#pragma once
// The daily log files and their writer. Files are named "tarvo-hud." + the UTC date as
// year-month-day + ".log" (tarvo-hud.2024-05-31.log) in the log folder; at most 7 are kept:
// when the writer moves on to a day's file (the first one of the process included), the
// oldest files with that prefix and suffix are deleted down to 7.
//
// Lines reach the files through a bounded queue and one background thread ("log-writer"), so
// that logging never waits for the disk; a line queued while the queue is full is dropped.
// Stopping the writer (releasing its guard at exit) writes out what is queued first.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/result.h"

namespace tarvo::logging {

inline constexpr std::string_view LOG_FILE_PREFIX = "tarvo-hud";
inline constexpr std::string_view LOG_FILE_SUFFIX = "log";
inline constexpr std::size_t LOG_FILES_KEPT = 7;
inline constexpr std::size_t LOG_QUEUE_LINES = 128'000;

// "tarvo-hud.2024-05-31.log".
std::string log_file_name(std::chrono::sys_days day);
// A name that starts with "tarvo-hud" and ends with "log".
bool is_log_file_name(std::string_view name);
// Deletes the log files of `folder` whose names sort first until `keep` remain.
void prune_log_files(const std::filesystem::path& folder, std::size_t keep);

class LogFileWriter {
 public:
  // Creates the folder when missing and opens the file of `today`; the thread is not started
  // yet (see `start`). Fails with the reason the file could not be opened.
  static Result<std::shared_ptr<LogFileWriter>> open(const std::filesystem::path& folder,
                                                     std::chrono::sys_days today,
                                                     std::size_t capacity = LOG_QUEUE_LINES);
  ~LogFileWriter();
  LogFileWriter(const LogFileWriter&) = delete;
  LogFileWriter& operator=(const LogFileWriter&) = delete;

  void start();
  // Queues one line (without its line feed) of the given UTC day. False when it was dropped:
  // the queue is full, or the writer has stopped.
  bool push(std::chrono::sys_days day, std::string line);
  // Waits until every line queued so far is in the file, at most `patience` (a crash flushes
  // from a thread that may be in the middle of logging).
  void flush(std::chrono::milliseconds patience = std::chrono::seconds(2));
  // Writes out what is queued and ends the thread; later lines are dropped.
  void stop();

 private:
  struct Line {
    std::chrono::sys_days day;
    std::string text;
  };

  LogFileWriter(std::filesystem::path folder, std::size_t capacity);
  Status open_day(std::chrono::sys_days day);
  void run();
  void write_batch(std::deque<Line>& batch);

  const std::filesystem::path folder_;
  const std::size_t capacity_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::deque<Line> queue_;           // guarded by mutex_
  std::uint64_t queued_total_ = 0;   // guarded by mutex_
  std::uint64_t written_total_ = 0;  // guarded by mutex_
  bool stopping_ = false;            // guarded by mutex_
  bool stopped_ = false;             // guarded by mutex_
  std::thread thread_;
  // Owned by the writer thread once it runs.
  std::FILE* file_ = nullptr;
  std::chrono::sys_days day_{};
  bool told_open_failure_ = false;
};

// Released once at exit: writes out the queued lines and stops the writer.
class LogWriterGuard {
 public:
  explicit LogWriterGuard(std::shared_ptr<LogFileWriter> writer) : writer_(std::move(writer)) {}
  ~LogWriterGuard() {
    if (writer_) writer_->stop();
  }
  LogWriterGuard(const LogWriterGuard&) = delete;
  LogWriterGuard& operator=(const LogWriterGuard&) = delete;

 private:
  std::shared_ptr<LogFileWriter> writer_;
};

}  // namespace tarvo::logging
