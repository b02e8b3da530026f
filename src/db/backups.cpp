/*
 * Makes, names, lists and prunes database backups. A backup takes a free name in the backups
 * folder, is written there by SQLite or as a plain file copy, and only after success is its group
 * pruned, so a failed attempt costs no older backup. Pruning lists the group, sorts it by
 * modification time and removes from the front. The kind is read back from the file name, so
 * building and parsing that name must stay in step.
 */
#include "db/backups.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <system_error>
#include <tuple>

#include "core/system_errors.h"
#include "core/unicode_text.h"
#include "core/utf8.h"
#include "logging/log.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> COMPANION_SUFFIXES = {"-wal", "-shm", "-journal"};

bool is_companion_name(std::string_view name) {
  return std::ranges::any_of(COMPANION_SUFFIXES,
                             [&](std::string_view suffix) { return name.ends_with(suffix); });
}

// Links are not followed, so a dangling link still takes its name. The "-wal" beside it must be
// absent too: SQLite could take a leftover one for the new backup's own, and copy_files_as_backup
// writes to that name.
bool name_is_free(const fs::path& path) {
  std::error_code ec;
  (void)fs::symlink_status(path, ec);
  if (!ec) return false;
  (void)fs::symlink_status(with_suffix(path, "-wal"), ec);
  return static_cast<bool>(ec);
}

// The first free name of the kind and seconds: "<base>", then "<base>-2", "<base>-3", ...
Result<fs::path> choose_backup_target(const fs::path& database_path, std::string_view kind,
                                      std::int64_t seconds) {
  const fs::path folder = backups_folder(database_path);
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return fail(ec);
  const std::string base =
      std::string(DATABASE_FILE_NAME) + "." + std::string(kind) + "." + std::to_string(seconds);
  // With kind "v27" and seconds 1700000000 the first try is "tarvo-hud.sqlite.v27.1700000000"; a
  // second backup in the same second gets "-2" at its end.
  for (int n = 1;; ++n) {
    fs::path candidate = folder / (n == 1 ? base : base + "-" + std::to_string(n));
    if (name_is_free(candidate)) return candidate;
  }
}

// Removes a backup with its companions; answers the error of the backup file itself.
std::error_code remove_backup(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // The companions stay when the backup itself does, since its "-wal" may hold data it needs. A
  // file already gone is no error.
  if (ec) return ec;
  for (std::string_view suffix : COMPANION_SUFFIXES) {
    std::error_code ignored;
    fs::remove(with_suffix(path, suffix), ignored);
  }
  return {};
}

// Keeps the newest five backups of the kind's group. Nothing here fails the new backup.
void prune_backups(const fs::path& database_path, std::string_view kind) {
  auto listed = list_backups_of_kind(backups_folder(database_path), backup_group(kind));
  if (!listed) return;
  std::vector<fs::path>& paths = *listed;
  if (paths.size() <= BACKUPS_KEPT) return;
  sort_backups_by_time(paths);
  // The new backup is already in the list. With 7 paths the excess is 2, and the two oldest, at 0
  // and 1, go.
  const std::size_t excess = paths.size() - BACKUPS_KEPT;
  for (std::size_t i = 0; i < excess; ++i) {
    if (std::error_code ec = remove_backup(paths[i])) {
      logging::event(logging::Level::warn, logging::TARGET_DB,
                     "Could not remove an old backup: " + ec.message(),
                     {{"path", paths[i].string()}});
    }
  }
}

}  // namespace

fs::path with_suffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

fs::path backups_folder(const fs::path& database_path) {
  return database_path.parent_path() / "backups";
}

std::string backup_group(std::string_view kind) {
  // "v27" joins the migration group, so backups from different versions share one limit of five;
  // "v" alone and "v2a" are groups of their own.
  if (kind.size() > 1 && kind.front() == 'v' && all_ascii_digits(kind.substr(1))) {
    return std::string(MIGRATION_GROUP);
  }
  return std::string(kind);
}

bool is_database_backup_file(std::string_view group, const fs::path& file) {
  const std::string name = file.filename().native();
  if (!is_valid_utf8(name)) return false;
  if (name.size() <= DATABASE_FILE_NAME.size() || !name.starts_with(DATABASE_FILE_NAME) ||
      name[DATABASE_FILE_NAME.size()] != '.') {
    return false;
  }
  std::string_view kind = std::string_view(name).substr(DATABASE_FILE_NAME.size() + 1);
  // "tarvo-hud.sqlite.v27.1700000000-2" leaves "v27.1700000000-2" after the prefix and "v27" here;
  // without a further "." the whole rest is the kind.
  kind = kind.substr(0, kind.find('.'));
  if (kind.empty()) return false;
  return backup_group(kind) == group;
}

Result<std::vector<fs::path>> list_backups_of_kind(const fs::path& folder, std::string_view group) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return fail(ec);
  std::vector<fs::path> kept;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& path = it->path();
    // "tarvo-hud.sqlite.v27.1700000000-wal" would pass the name test below as a backup of its own
    // and use up one of the five places.
    if (is_companion_name(path.filename().native())) continue;
    if (is_database_backup_file(group, path)) kept.push_back(path);
  }
  return kept;
}

void sort_backups_by_time(std::vector<fs::path>& paths) {
  struct Timed {
    std::optional<fs::file_time_type> time;  // none sorts before every time
    std::size_t position;                    // equal times keep the listing's order
    fs::path path;
  };
  std::vector<Timed> timed;
  timed.reserve(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::error_code ec;
    const auto time = fs::last_write_time(paths[i], ec);
    // The time must be read before this, because the path is moved out of the vector here.
    timed.push_back({ec ? std::nullopt : std::optional(time), i, std::move(paths[i])});
  }
  std::ranges::sort(timed, [](const Timed& a, const Timed& b) {
    return std::tie(a.time, a.position) < std::tie(b.time, b.position);
  });
  for (std::size_t i = 0; i < paths.size(); ++i) paths[i] = std::move(timed[i].path);
}

// SQLite refuses VACUUM inside a transaction, so the connection must have none open.
Status vacuum_into(const sqlite::Connection& connection, const fs::path& target) {
  if (!is_valid_utf8(target.native())) return fail("the backup path is not valid UTF-8");
  // An absolute path cannot read as a "file:" URI on a connection that takes them.
  std::error_code ec;
  const fs::path absolute = fs::absolute(target, ec);
  if (ec) return fail(ec);
  TARVO_ASSIGN_OR_RETURN(auto statement, connection.prepare("VACUUM INTO ?1"));
  if (auto s = statement.bind_all(absolute.native()); !s) return s;
  TARVO_TRY(statement.run());
  return {};
}

std::int64_t backup_seconds_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds < 0 ? 0 : seconds;
}

Status back_up_database(const sqlite::Connection& connection, const fs::path& database_path,
                        std::string_view kind) {
  return back_up_database(connection, database_path, kind, backup_seconds_now());
}

Status back_up_database(const sqlite::Connection& connection, const fs::path& database_path,
                        std::string_view kind, std::int64_t seconds) {
  TARVO_ASSIGN_OR_RETURN(auto target, choose_backup_target(database_path, kind, seconds));
  if (auto s = vacuum_into(connection, target); !s) {
    // The target's name was free when chosen, so this removes only what the failed attempt left.
    std::error_code ignored;
    fs::remove(target, ignored);  // VACUUM INTO may leave an empty or partial file
    return s;
  }
  prune_backups(database_path, kind);
  return {};
}

// The two files are copied one after the other, so they match only if nothing writes to the
// database or checkpoints its "-wal" meanwhile.
Status copy_files_as_backup(const fs::path& database_path, std::string_view kind) {
  TARVO_ASSIGN_OR_RETURN(auto target,
                         choose_backup_target(database_path, kind, backup_seconds_now()));
  const fs::path wal_source = with_suffix(database_path, "-wal");
  const fs::path wal_target = with_suffix(target, "-wal");
  std::error_code ec;
  fs::copy_file(database_path, target, fs::copy_options::none, ec);
  // A separate code keeps a failed look for the "-wal" from counting as a failed copy; a database
  // without one is copied alone.
  std::error_code no_wal;
  if (!ec && fs::exists(wal_source, no_wal)) {
    fs::copy_file(wal_source, wal_target, fs::copy_options::none, ec);
  }
  if (ec) {
    std::error_code ignored;
    fs::remove(target, ignored);
    fs::remove(wal_target, ignored);
    return fail(ec);
  }
  prune_backups(database_path, kind);
  return {};
}

}  // namespace tarvo
