/*
 * Looks up a site's folder choices and answers a copy, independent of the map.
 */
#include "sites/site_records.h"

namespace tarvo {

SiteLocations site_entry(const SitesMap& sites, SiteId site) {
  const auto found = sites.find(site);
  return found == sites.end() ? SiteLocations{} : found->second;
}

}  // namespace tarvo
