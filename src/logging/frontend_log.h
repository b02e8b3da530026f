#pragma once
// A page's own failure, logged for it (`log_from_frontend`): target `frontend`, the level the
// page names, `what` as the message (at most 256 bytes) and `detail` in the field of that name
// (at most 8,192 bytes), each cut at the last UTF-8 character boundary at or below its limit.

#include <cstddef>
#include <string_view>

#include "logging/frontend_level.h"

namespace tarvo::logging {

inline constexpr std::size_t FRONTEND_WHAT_BYTES = 256;
inline constexpr std::size_t FRONTEND_DETAIL_BYTES = 8192;

void log_frontend(FrontendLevel level, std::string_view what, std::string_view detail);

}  // namespace tarvo::logging
