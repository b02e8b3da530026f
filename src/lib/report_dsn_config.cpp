/*
 * Fills a ReportBuild from compile-time switches: TARVO_TEST_BUILD decides where the DSN comes
 * from, and NDEBUG, tested separately, whether the build is marked as a debug build.
 */
#include "lib/report_dsn_config.h"

#include <cstdlib>
#include <string>

namespace tarvo {

ReportBuild built_in_report_build() {
  ReportBuild build;
#if TARVO_TEST_BUILD
  const char* dsn = std::getenv("TARVO_HUD_REPORT_DSN");
  build.dsn = dsn ? dsn : "";
  build.allow_loopback_http = true;
  // An unset or empty variable leaves send_limit at its default.
  if (const char* limit = std::getenv("TARVO_HUD_REPORT_LIMIT_MS"); limit && *limit)
    build.send_limit = std::chrono::milliseconds(std::strtol(limit, nullptr, 10));
#else
  build.dsn = TARVO_REPORT_DSN;
#endif
#ifndef NDEBUG
  build.debug_build = true;
#endif
  return build;
}

}  // namespace tarvo
