#pragma once
// The JSON form of `SiteLocations` (inside the settings' "sites"): {"client": path or null,
// "handHistory": path or null}, or the array [client, handHistory] with either left off.

#include <nlohmann/json_fwd.hpp>

#include "core/result.h"
#include "json/fwd.h"
#include "sites/site_records.h"

namespace tarvo {

TARVO_JSON_HOOKS(SiteLocations);

// One entry of a parsed "sites" object.
Result<SiteLocations> site_locations_from_json_value(const nlohmann::json& value);

}  // namespace tarvo
