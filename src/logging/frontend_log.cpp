/*
 * Turns a page's failure into one log event: any level but error becomes a warning, and both texts
 * are cut before they are copied.
 */
#include "logging/frontend_log.h"

#include <string>

#include "core/unicode_text.h"
#include "logging/log.h"

namespace tarvo::logging {

void log_frontend(FrontendLevel level, std::string_view what, std::string_view detail) {
  const Level log_level = level == FrontendLevel::error ? Level::error : Level::warn;
  event(log_level, TARGET_FRONTEND, cut_at_char_boundary(what, FRONTEND_WHAT_BYTES),
        {{"detail", std::string(cut_at_char_boundary(detail, FRONTEND_DETAIL_BYTES))}});
}

}  // namespace tarvo::logging
