#include "db/start_check.h"

#include <pthread.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "db/sound_file_check.h"
#include "logging/log.h"

namespace tarvo {
namespace {

// How often the statements are interrupted again once the time is up, so that one that
// starts just after an interruption stops too.
constexpr std::chrono::milliseconds INTERRUPT_AGAIN{10};

// Interrupts the statements of a connection from the thread "db-check" once the time is up,
// until `finish`. SQLite's B-tree checks look only at interruptions, not at a progress
// handler, so the interruption comes from another thread.
class Deadline {
 public:
  Deadline(const sqlite::Connection& connection, std::chrono::milliseconds limit)
      : handle_(connection.handle()) {
    try {
      watchdog_ = std::thread([this, limit] { watch(limit); });
    } catch (const std::system_error&) {
      // Without a thread the check runs to its end.
    }
  }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { finish(); }

  // Stops the interruptions; answers whether the time ran out.
  bool finish() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
    return reached_;
  }

 private:
  void watch(std::chrono::milliseconds limit) {
    pthread_setname_np(pthread_self(), "db-check");
    std::unique_lock lock(mutex_);
    if (wake_.wait_for(lock, limit, [this] { return done_; })) return;
    reached_ = true;
    while (!done_) {
      sqlite3_interrupt(handle_);
      wake_.wait_for(lock, INTERRUPT_AGAIN, [this] { return done_; });
    }
  }

  sqlite3* handle_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;     // guarded by mutex_
  bool reached_ = false;  // guarded by mutex_ until the watchdog is joined
  std::thread watchdog_;
};

OpenedDatabase refuse(sqlite::Connection& connection, const std::string& message) {
  logging::event(logging::Level::error, logging::TARGET_DB, message);
  connection.keep_file_untouched_on_close();
  (void)connection.close();
  return std::unexpected(DatabaseCheck::could_not_open());
}

}  // namespace

OpenedDatabase check_database_at_start(OpenedDatabase opened, std::chrono::milliseconds limit) {
  if (!opened) return opened;
  sqlite::Connection& connection = *opened;
  Result<std::string> answer;
  bool out_of_time = false;
  {
    Deadline deadline(connection, limit);
    answer = sound_file_check(connection);
    out_of_time = deadline.finish();
  }
  if (!answer && out_of_time && answer.error().code == ErrorCode::interrupted) {
    logging::event(logging::Level::info, logging::TARGET_DB,
                   "The database check at start ran out of time; the database is used unchecked");
    return opened;
  }
  if (!answer) return refuse(connection, "Could not check the database: " + answer.error().message);
  if (*answer != "ok") return refuse(connection, "The database is damaged: " + *answer);
  return opened;
}

}  // namespace tarvo
