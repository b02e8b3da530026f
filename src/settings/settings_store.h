#pragma once
// The settings store: managed state for the life of the process, the one holder of the live
// `Settings` and the only code that reads and writes `settings.json`.
//
// Every change runs the update pattern: under the store's lock (held across the file write),
// copy the live record, change the copy, and only when it differs write the file and let the
// copy become the live record. So changes never interleave, and every snapshot is a record
// already on disk. Whenever the record is replaced (opening, a saved update, a restore) the
// report switch is set to `error_reports` AND `error_reports_disclosed`; a reset turns it off.
//
// The store's lock comes after the database's write lock, never before it. A change must not
// call back into the store.

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/guarded.h"
#include "core/result.h"
#include "settings/settings.h"

namespace tarvo {

// The on/off switch of error reports, shared with the error-report client, which only reads it.
using ReportSwitch = std::shared_ptr<std::atomic<bool>>;
// The screen names the settings hold (`screen_names`, `removed_screen_names`,
// `restored_accounts`), handed to the error-report client with the switch for its scrubbing.
using ReportNames = std::shared_ptr<Guarded<std::vector<std::string>>>;

// What a saver whose change can be refused answers: the settings after the update (or the
// write's error) and, when the change was refused, its sentence (nothing was changed then).
struct SaverAnswer {
  Result<Settings> settings;
  std::optional<std::string_view> refusal;
};

class SettingsStore {
 public:
  // `open_settings_store`: the live record is the file `settings.json` in `folder` as
  // `load_settings_file` reads it. Never fails; the folder need not exist.
  SettingsStore(const std::filesystem::path& folder, ReportSwitch report_switch,
                ReportNames report_names = nullptr);
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // A copy of the live record.
  Settings snapshot() const;

  // The update pattern: `change` works on a copy of the live record; the answer is a copy of
  // the live record afterwards, or the write's error (the live record, the file and the
  // switch then stay as they were).
  template <class Change>
  Result<Settings> update(Change&& change) {
    std::lock_guard lock(mutex_);
    Settings copy = clone_settings(settings_);
    std::forward<Change>(change)(copy);
    return keep_locked(std::move(copy));
  }

  // Tells the windows of the settings: `send` gets a copy of the live record as it is when
  // it runs, under a lock of its own that every such send takes. So sends never overlap, and
  // the one that goes last carries the record as it stands: a window never keeps an older
  // section than the store holds. `send` must not change the store.
  template <class Send>
  void send_latest(Send&& send) const {
    std::lock_guard lock(send_mutex_);
    std::forward<Send>(send)(snapshot());
  }

  // Deletes `settings.json` and its last good copy (a missing file is no error) and goes back
  // to the defaults, the switch off. No file is written.
  Status reset_to_defaults();

  // With a source (a backup's `settings.json`): its bytes are put in place of
  // `settings.json` as a write does; without one `settings.json` and its last good copy are
  // deleted. Then the file is loaded again (with every fallback) and becomes the live record.
  Status restore_file(const std::optional<std::filesystem::path>& source);

 private:
  // Steps after the change, the lock held.
  Result<Settings> keep_locked(Settings&& copy);
  void replace_locked(Settings&& settings);

  const std::filesystem::path path_;
  const ReportSwitch report_switch_;
  const ReportNames report_names_;
  mutable std::mutex mutex_;
  Settings settings_;  // guarded by mutex_
  // Taken before mutex_, by `send_latest` only.
  mutable std::mutex send_mutex_;
};

// The names the other Parts call.
std::shared_ptr<SettingsStore> open_settings_store(const std::filesystem::path& folder,
                                                   ReportSwitch report_switch);
inline Settings settings_snapshot(const SettingsStore& store) {
  return store.snapshot();
}
inline Status reset_settings_to_defaults(SettingsStore& store) {
  return store.reset_to_defaults();
}
inline Status restore_settings_file(SettingsStore& store,
                                    const std::optional<std::filesystem::path>& source) {
  return store.restore_file(source);
}

}  // namespace tarvo
