#pragma once
// The JSON form of `SiteLocations` (inside the settings' "sites"): {"client": path or null,
// "handHistory": path or null}, or the array [client, handHistory] with either left off.

#include "json/fwd.h"
#include "sites/site_records.h"

namespace tarvo {

TARVO_JSON_HOOKS(SiteLocations);

}  // namespace tarvo
