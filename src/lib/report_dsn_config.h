#pragma once
// The report service's DSN this build was given (`TARVO_REPORT_DSN`, empty: no reports). The
// test build reads `TARVO_HUD_REPORT_DSN` instead, allows plain http to 127.0.0.1 (the tests'
// ingest double) and shortens one request's limit to `TARVO_HUD_REPORT_LIMIT_MS` when set.

#include "reporting/start_error_reports.h"

namespace tarvo {

ReportBuild built_in_report_build();

}  // namespace tarvo
