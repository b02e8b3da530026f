/*
 * Moves log lines from the logging threads into one file per day. push only appends to a queue
 * under mutex_; the thread from start swaps the whole queue out, writes it without the lock and
 * then raises written_total_, which flush waits on. file_ and day_ have no lock: open uses them
 * before the thread exists, the thread while it runs, and stop or the destructor when no thread is
 * running. The order is therefore open, start, push and finally stop.
 */
#include "logging/log_files.h"

#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <date/date.h>

#include "core/system_errors.h"

namespace tarvo::logging {

namespace fs = std::filesystem;

std::string log_file_name(std::chrono::sys_days day) {
  std::string name(LOG_FILE_PREFIX);
  name.push_back('.');
  name.append(date::format("%Y-%m-%d", day));
  name.push_back('.');
  name.append(LOG_FILE_SUFFIX);
  return name;
}

bool is_log_file_name(std::string_view name) {
  return name.starts_with(LOG_FILE_PREFIX) && name.ends_with(LOG_FILE_SUFFIX);
}

void prune_log_files(const fs::path& folder, std::size_t keep) {
  std::error_code ec;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    std::string name = it->path().filename().string();
    if (is_log_file_name(name)) names.push_back(std::move(name));
  }
  if (names.size() <= keep) return;
  // The dates in the names sort as the days do: the first names are the oldest files.
  std::sort(names.begin(), names.end());
  // With 9 names and keep 7, indexes 0 and 1 are deleted; a file that can't be removed is passed
  // over.
  for (std::size_t i = 0; i + keep < names.size(); ++i) fs::remove(folder / names[i], ec);
}

LogFileWriter::LogFileWriter(fs::path folder, std::size_t capacity)
    : folder_(std::move(folder)), capacity_(capacity) {}

Result<std::shared_ptr<LogFileWriter>> LogFileWriter::open(const fs::path& folder,
                                                           std::chrono::sys_days today,
                                                           std::size_t capacity) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(ec);
  std::shared_ptr<LogFileWriter> writer(new LogFileWriter(folder, capacity));
  TARVO_TRY(writer->open_day(today));
  return writer;
}

LogFileWriter::~LogFileWriter() {
  stop();
  if (file_) std::fclose(file_);
}

// Opens the new file before closing the old one, so on failure file_ and day_ stay as they were
// and writing can go on in the earlier file. Pruning comes last, so the new file counts towards
// those kept.
Status LogFileWriter::open_day(std::chrono::sys_days day) {
  const fs::path path = folder_ / log_file_name(day);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return fail(std::error_code(errno, std::generic_category()));
  if (file_) std::fclose(file_);
  file_ = file;
  day_ = day;
  prune_log_files(folder_, LOG_FILES_KEPT);
  return {};
}

void LogFileWriter::start() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable() || stopped_) return;
  thread_ = std::thread([this] {
    ::pthread_setname_np(::pthread_self(), "log-writer");
    run();
  });
}

bool LogFileWriter::push(std::chrono::sys_days day, std::string line) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || queue_.size() >= capacity_) return false;
    queue_.push_back(Line{day, std::move(line)});
    ++queued_total_;
  }
  wake_.notify_one();
  return true;
}

void LogFileWriter::flush(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::unique_lock lock(mutex_, std::try_to_lock);
  // Polls up to the deadline instead of blocking, so a mutex that is never released can't hang the
  // caller.
  while (!lock.owns_lock()) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lock.try_lock();
  }
  if (!thread_.joinable()) return;
  // Lines queued after this point don't prolong the wait: with 10 queued and 7 written, it ends at
  // 10 even if more arrive.
  const std::uint64_t target = queued_total_;
  written_.wait_until(lock, deadline, [&] { return written_total_ >= target || stopped_; });
}

void LogFileWriter::stop() {
  std::thread thread;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
    // Moved out under the lock but joined without it, since run needs mutex_ to finish its last
    // batch.
    thread = std::move(thread_);
  }
  wake_.notify_one();
  if (thread.joinable()) {
    thread.join();
  } else {
    // Never started: what was queued is written here.
    std::deque<Line> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(queue_);
    }
    write_batch(batch);
  }
  std::lock_guard lock(mutex_);
  stopped_ = true;
  written_.notify_all();
}

void LogFileWriter::run() {
  std::deque<Line> batch;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return !queue_.empty() || stopping_; });
      // Leaves only with an empty queue, so lines queued before stop are still written.
      if (queue_.empty() && stopping_) return;
      batch.swap(queue_);
    }
    // Taken now because write_batch empties the batch. Lines it could not write count too, so
    // flush does not wait for them in vain.
    const std::size_t count = batch.size();
    write_batch(batch);
    {
      std::lock_guard lock(mutex_);
      written_total_ += count;
    }
    written_.notify_all();
  }
}

void LogFileWriter::write_batch(std::deque<Line>& batch) {
  for (Line& line : batch) {
    // After a failed open day_ still differs, so the next line of that day tries again; the
    // failure is told once per writer.
    if (line.day != day_ || !file_) {
      if (auto opened = open_day(line.day); !opened && !told_open_failure_) {
        told_open_failure_ = true;
        const std::string message = "Could not open a log file in " + folder_.string() + ": " +
                                    opened.error().message + "\n";
        std::fputs(message.c_str(), stderr);
      }
    }
    if (!file_) continue;
    line.text.push_back('\n');
    std::fwrite(line.text.data(), 1, line.text.size(), file_);
  }
  batch.clear();
  if (file_) std::fflush(file_);
}

}  // namespace tarvo::logging
