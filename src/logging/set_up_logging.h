#pragma once
// The logging of the application, set up once by the set-up hook: the level filter from
// `TARVO_HUD_LOG` (default "info"), the daily log files in the log folder behind their
// queue, the console copy (colours unless `NO_COLOR` is set non-empty), the report layer of
// the error-report client when there is one, and the crash handler. Its problems go to the
// error stream; it never fails.

#include <filesystem>
#include <memory>

#include "logging/log_files.h"
#include "logging/report_mapping.h"

namespace tarvo::logging {

// The writer's guard (keep it until exit: releasing it writes out the queued lines), or null
// when no log file could be opened.
std::shared_ptr<LogWriterGuard> set_up_logging(const std::filesystem::path& log_folder,
                                               std::shared_ptr<ReportLayer> reports = nullptr);

}  // namespace tarvo::logging
