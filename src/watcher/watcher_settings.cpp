/*
 * Copies the parts of the settings a pass needs, the names through user_accounts; settings_reader
 * wraps this so that each call takes a new snapshot.
 */
#include "watcher/watcher_settings.h"

namespace tarvo {

UserAccounts user_accounts(const Settings& settings) {
  UserAccounts accounts;
  accounts.screen_names = settings.screen_names;
  accounts.account_sites.insert(settings.accounts_on_some_sites.begin(),
                                settings.accounts_on_some_sites.end());
  return accounts;
}

WatcherSettings watcher_settings(const Settings& settings) {
  WatcherSettings out;
  out.sites = settings.sites;
  out.unread_sites = settings.unread_sites;
  out.accounts = user_accounts(settings);
  out.time_zone = settings.time_zone_picked;
  return out;
}

std::function<WatcherSettings()> settings_reader(std::shared_ptr<const SettingsStore> store) {
  // The lambda owns a share of the store, so it stays usable after the caller's pointer is gone.
  return [store = std::move(store)] { return watcher_settings(settings_snapshot(*store)); };
}

}  // namespace tarvo
