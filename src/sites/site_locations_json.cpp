#include "sites/site_locations_json.h"

#include "json/record.h"

namespace tarvo {
namespace {

constexpr auto SITE_LOCATIONS = json::record<SiteLocations>("SiteLocations",
    json::field("client", &SiteLocations::client).defaulted(),
    json::field("handHistory", &SiteLocations::hand_history).defaulted());

}  // namespace

TARVO_JSON_DEFINE_HOOKS(SiteLocations, SITE_LOCATIONS)

}  // namespace tarvo
