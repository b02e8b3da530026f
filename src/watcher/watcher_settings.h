#pragma once
// What the watcher reads of the settings, taken afresh from a snapshot at every pass.

#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/user_accounts.h"
#include "sites/site_records.h"

namespace tarvo {

struct WatcherSettings {
  SitesMap sites;                    // the user's own folders per site
  std::vector<SiteId> unread_sites;  // sites whose folders are not read
  UserAccounts accounts;
  std::optional<std::string> time_zone;  // the zone's name, none for the computer's own
};

}  // namespace tarvo
