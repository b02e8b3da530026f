/*
 * Describes the two folder choices of a site once, and both the hooks and the reading function for
 * a single entry rest on that description.
 */
#include "sites/site_locations_json.h"

#include "json/json.h"
#include "json/record.h"

namespace tarvo {
namespace {

// The fields stand in the order of the array form, client first.
constexpr auto SITE_LOCATIONS = json::record<SiteLocations>(
    "SiteLocations", json::field("client", &SiteLocations::client).defaulted(),
    json::field("handHistory", &SiteLocations::hand_history).defaulted());

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SiteLocations, SITE_LOCATIONS)

Result<SiteLocations> site_locations_from_json_value(const nlohmann::json& value) {
  return json::from_value<SiteLocations>(value);
}

}  // namespace tarvo
