/*
 * Holds the write connection, or the reason it could not be opened, and tracks bulk runs and data
 * replacements around it. Bulk runs nest by a depth count, and the outermost end finishes them.
 * Readers note a generation number and later ask whether it still holds; BulkRun and
 * DataReplacement tie the paired calls to a scope.
 */
#include "db/database.h"

#include "logging/log.h"

namespace tarvo {

Database::Database(std::filesystem::path path, OpenedDatabase opened)
    : Database(std::move(path), std::move(opened), UserZone::from_setting(std::nullopt)) {}

Database::Database(std::filesystem::path path, OpenedDatabase opened, UserZone zone)
    : path_(std::move(path)), zone_(zone) {
  set_state(std::move(opened));
}

Database::~Database() = default;

bool Database::is_open() const {
  std::lock_guard lock(state_mutex_);
  return open_;
}

std::optional<DatabaseCheck> Database::problem() const {
  std::lock_guard lock(state_mutex_);
  if (open_) return std::nullopt;
  return check_;
}

std::optional<sqlite::Connection> Database::open_reader() const {
  if (!is_open()) return std::nullopt;
  auto connection = open_read_connection(path_);
  if (!connection) {
    logging::event(logging::Level::error, logging::TARGET_DB,
                   "Could not open the database to read: " + connection.error().message);
    return std::nullopt;
  }
  return std::move(*connection);
}

void Database::set_state(OpenedDatabase opened) {
  // The bulk run refers to the connection, so it must end before that is replaced or destroyed.
  end_bulk_run();
  std::lock_guard lock(state_mutex_);
  if (opened) {
    connection_.emplace(std::move(*opened));
    open_ = true;
    check_.reset();
  } else {
    connection_.reset();
    open_ = false;
    check_ = opened.error();
  }
}

void Database::close_connection() {
  end_bulk_run();
  std::lock_guard lock(state_mutex_);
  connection_.reset();
  open_ = false;
  check_.reset();
}

DataGeneration Database::note_generation() const {
  std::unique_lock lock(state_mutex_);
  // Waits out replacements in progress, so a thread that holds a DataReplacement must not call
  // this: it would wait for itself.
  replaced_.wait(lock, [this] { return replacing_ == 0; });
  return DataGeneration{generation_};
}

bool Database::holds_generation(const DataGeneration& noted) const {
  std::lock_guard lock(state_mutex_);
  return replacing_ == 0 && generation_ == noted.value;
}

void Database::raise_generation() {
  std::lock_guard lock(state_mutex_);
  ++generation_;
}

void Database::begin_replacement() {
  std::lock_guard lock(state_mutex_);
  ++replacing_;
  // Raised at the start and again at the end: a note of 5 fails against 6 during the replacement
  // and against 7 after it.
  ++generation_;
}

void Database::end_replacement() {
  {
    std::lock_guard lock(state_mutex_);
    --replacing_;
    ++generation_;
  }
  replaced_.notify_all();
}

DataReplacement::DataReplacement(Database& db) : db_(db) {
  // Waits for a write in progress, then lets go: the write lock is not held for the object's
  // lifetime.
  std::lock_guard lock(db_.write_mutex_);
  db_.begin_replacement();
}

DataReplacement::~DataReplacement() {
  std::lock_guard lock(db_.write_mutex_);
  db_.end_replacement();
}

Status Database::finish_bulk_run() {
  if (!bulk_) return {};
  auto finished = bulk_->finish();
  bulk_.reset();
  if (!finished) {
    logging::event(logging::Level::error, logging::TARGET_DB,
                   "Could not end a bulk run: " + finished.error().message);
  }
  return finished;
}

void Database::end_bulk_run() {
  // With the depth at zero, a late end_bulk_writes returns without doing anything.
  bulk_depth_ = 0;
  (void)finish_bulk_run();
}

DbResult<void> Database::begin_bulk_writes() {
  std::lock_guard lock(write_mutex_);
  if (!connection_) return std::unexpected(DbError::not_open());
  if (bulk_depth_++ > 0) return {};
  auto started = BulkWrites::start(*connection_);
  if (!started) {
    logging::event(logging::Level::warn, logging::TARGET_DB,
                   "Could not begin a bulk run: " + started.error().message);
    // Still a success: writes go on at the usual speed, and the depth stays raised so that the
    // matching end balances it.
    return {};
  }
  bulk_ = std::move(*started);
  return {};
}

DbResult<void> Database::end_bulk_writes() {
  std::lock_guard lock(write_mutex_);
  if (!connection_) return std::unexpected(DbError::not_open());
  if (bulk_depth_ == 0) return {};
  --bulk_depth_;
  if (bulk_depth_ > 0) return {};
  if (auto finished = finish_bulk_run(); !finished)
    return std::unexpected(DbError::failed(finished.error()));
  return {};
}

BulkRun::BulkRun(Database& db) : db_(db) {
  (void)db_.begin_bulk_writes();
}

BulkRun::~BulkRun() {
  end();
}

void BulkRun::end() {
  // Lets end() be called early without the destructor lowering the depth a second time.
  if (ended_) return;
  ended_ = true;
  (void)db_.end_bulk_writes();
}

}  // namespace tarvo
