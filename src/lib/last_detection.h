#pragma once
// Managed state (key `last`): the poker-site detection that `detect_sites` answered last,
// behind its own lock; none before the first detection, so that the first one counts as a
// change.

#include <optional>
#include <vector>

#include "core/guarded.h"
#include "sites/site_records.h"

namespace tarvo {

struct LastDetection {
  Guarded<std::optional<std::vector<SiteStatus>>> sites;
};

}  // namespace tarvo
