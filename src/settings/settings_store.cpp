/*
 * Holds the current settings behind a mutex and keeps the file, the report switch and the list of
 * names in step with them. Changes reach the disk first and memory second, so a failed write or
 * removal returns before the record in memory changes. The functions ending in _locked expect the
 * caller to hold the mutex.
 */
#include "settings/settings_store.h"

#include <system_error>

#include "core/system_errors.h"
#include "logging/log.h"
#include "platform/file_operations.h"
#include "settings/settings_file.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

// Removes `settings.json` and its last good copy (missing files are no error), so that no
// older settings come back in place of a damaged file later.
Status remove_settings_file(const fs::path& path) {
  for (const fs::path& file : {path, last_settings_path(path)}) {
    std::error_code ec;
    fs::remove(file, ec);
    if (ec) return fail(ec);
  }
  return {};
}

void info(std::string_view message, std::initializer_list<logging::Field> fields = {}) {
  logging::event(logging::Level::info, TARGET_SETTINGS, message, fields);
}

}  // namespace

SettingsStore::SettingsStore(const fs::path& folder, ReportSwitch report_switch,
                             ReportNames report_names)
    : path_(folder / SETTINGS_FILE_NAME),
      report_switch_(std::move(report_switch)),
      report_names_(std::move(report_names)) {
  // No lock is needed, as no other thread can know the object yet. Loading never fails, so the
  // store starts with a usable record.
  replace_locked(load_settings_file(path_));
}

Settings SettingsStore::snapshot() const {
  std::lock_guard lock(mutex_);
  return clone_settings(settings_);
}

Result<Settings> SettingsStore::keep_locked(Settings&& copy) {
  // Besides sparing a write, this protects the last good copy: saving an unchanged record would
  // replace it with the file already in place.
  if (settings_equal(copy, settings_)) return clone_settings(settings_);
  TARVO_TRY(write_settings_file(path_, copy));
  // Described before the move below empties the copy.
  info("Settings saved", {{"settings", describe_settings(copy)}});
  replace_locked(std::move(copy));
  return clone_settings(settings_);
}

void SettingsStore::replace_locked(Settings&& settings) {
  settings_ = std::move(settings);
  if (report_names_) {
    // Removed and restored names are included with the current ones, and duplicates stay. The list
    // is put in place before the switch is set, so reports are not turned on with the old names.
    std::vector<std::string> names = settings_.screen_names;
    names.insert(names.end(), settings_.removed_screen_names.begin(),
                 settings_.removed_screen_names.end());
    names.insert(names.end(), settings_.restored_accounts.begin(),
                 settings_.restored_accounts.end());
    report_names_->with([&](std::vector<std::string>& held) { held = std::move(names); });
  }
  // Consent alone is not enough: a default record has error_reports true but disclosed false,
  // which stores false.
  if (report_switch_)
    report_switch_->store(settings_.error_reports && settings_.error_reports_disclosed);
}

Status SettingsStore::reset_to_defaults() {
  std::lock_guard lock(mutex_);
  if (auto removed = remove_settings_file(path_); !removed) return removed;
  settings_ = Settings{};
  // The value the default record would give, true && false. The switch goes off before the names
  // are cleared.
  if (report_switch_) report_switch_->store(false);
  if (report_names_) report_names_->with([](std::vector<std::string>& held) { held.clear(); });
  info("Settings reset to the defaults");
  return {};
}

Status SettingsStore::restore_file(const std::optional<fs::path>& source) {
  std::lock_guard lock(mutex_);
  if (source) {
    auto bytes = platform::read_whole_file(*source, MAX_BACKUP_SETTINGS_BYTES);
    if (!bytes) return fail(bytes.error());
    if (auto written = write_settings_bytes(path_, *bytes); !written) return written;
  } else if (auto removed = remove_settings_file(path_); !removed) {
    return removed;
  }
  // Read back from disk instead of from the bytes, so memory holds what a load at the next start
  // would give, fallbacks included. Without a source the file is gone by now and this yields the
  // defaults.
  replace_locked(load_settings_file(path_));
  info("Settings restored");
  return {};
}

std::shared_ptr<SettingsStore> open_settings_store(const fs::path& folder,
                                                   ReportSwitch report_switch) {
  return std::make_shared<SettingsStore>(folder, std::move(report_switch));
}

}  // namespace tarvo
