#pragma once
// What the watcher reads of the settings, taken afresh from a snapshot at every pass.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/database.h"
#include "db/user_accounts.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "sites/site_records.h"

namespace tarvo {

struct WatcherSettings {
  SitesMap sites;                    // the user's own folders per site
  std::vector<SiteId> unread_sites;  // sites whose folders are not read
  UserAccounts accounts;
  std::optional<std::string> time_zone;  // the zone's name, none for the computer's own
  // The data's generation, noted before the snapshot was taken (db/database.h).
  DataGeneration generation{};
};

// The user's names and the sites each counts on, as the store takes them (the import's too).
UserAccounts user_accounts(const Settings& settings);

WatcherSettings watcher_settings(const Settings& settings);

// Reads the watcher's settings from a snapshot of the store (its lock held only meanwhile).
std::function<WatcherSettings()> settings_reader(std::shared_ptr<const SettingsStore> store);

}  // namespace tarvo
