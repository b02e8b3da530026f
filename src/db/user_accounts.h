#pragma once
// The user's screen names as the import and the watcher hand them to the store: a name
// counts on every site unless it has an entry listing the sites it is used on.

#include <map>
#include <string>
#include <vector>

#include "core/types.h"
#include "db/hand_store.h"

namespace tarvo {

struct UserAccounts {
  std::vector<std::string> screen_names;
  std::map<std::string, std::vector<SiteId>, std::less<>> account_sites;
};

// The names that count on `site`, in order.
inline std::vector<std::string> screen_names_for(const UserAccounts& accounts, SiteId site) {
  return collect_screen_names(accounts.screen_names, accounts.account_sites, site);
}

}  // namespace tarvo
