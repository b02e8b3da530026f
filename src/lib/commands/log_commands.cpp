/*
 * Two commands that carry text from the pages to the logging and reporting code. A page's failure
 * goes straight into the log, while a bug report is joined with the log's tail and handed to the
 * delivery code through the managed gate.
 */
#include "lib/commands/log_commands.h"

#include "data/app_folders.h"
#include "json/json.h"
#include "logging/frontend_log.h"
#include "logging/log_tail.h"
#include "reporting/bug_report.h"
#include "reporting/report_gate.h"

namespace tarvo::commands {

void log_from_frontend(CommandCall& call) {
  auto level = call.argument<FrontendLevel>("level");
  if (!level) return call.reject(level.error());
  auto what = call.argument<std::string>("what");
  if (!what) return call.reject(what.error());
  auto detail = call.argument<std::string>("detail");
  if (!detail) return call.reject(detail.error());
  logging::log_frontend(*level, *what, *detail);
  call.resolve_null();
}

void send_bug_report(CommandCall& call) {
  auto gate = call.managed<ReportGate>("gate");
  if (!gate) return call.reject(gate.error());
  auto description = call.argument<std::string>("description");
  if (!description) return call.reject(description.error());
  // No log folder known: the report goes without its tail.
  auto folders = call.managed<AppFolders>("app_folders");
  const std::string tail = folders ? logging::read_log_tail((*folders)->logs, 80) : std::string();
  const BugReportDelivery delivery = deliver_bug_report(**gate, *description, tail);
  // Every delivery outcome resolves, failed ones too, so the page must read the text to learn
  // whether the report went out.
  call.resolve(json::to_compact(std::string(bug_report_delivery_text(delivery))));
}

}  // namespace tarvo::commands
