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
  std::lock_guard lock(state_mutex_);
  connection_.reset();
  open_ = false;
  check_.reset();
}

}  // namespace tarvo
