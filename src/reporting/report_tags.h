#pragma once
// The error-report gate's tags: text keys to text values under a lock of their own, set by
// the parts that know something worth adding to every report (the detected client, say).

#include <map>
#include <string>

#include "core/guarded.h"

namespace tarvo {

using ReportTagMap = std::map<std::string, std::string>;
using ReportTags = Guarded<ReportTagMap>;

}  // namespace tarvo
