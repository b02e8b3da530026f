/*
 * Sorts log records into those the report layer does not get, those it gets as breadcrumbs and
 * those it gets as errors. `report_event` asks `report_use` for the verdict and makes at most one
 * call on the layer, with a fingerprint only for a frontend error. No state is kept between
 * records.
 */
#include "logging/report_mapping.h"

#include "core/unicode_text.h"

namespace tarvo::logging {
namespace {

// The "::" must follow the parent directly: "updater::fetch" belongs to "updater", "updater_x"
// does not.
bool is_target_or_child(std::string_view target, std::string_view parent) {
  return target == parent ||
         (target.starts_with(parent) && target.substr(parent.size()).starts_with("::"));
}

}  // namespace

// Both silent targets are tested before the level, so even their errors give nothing.
ReportUse report_use(const Record& record) {
  if (record.target == TARGET_LOCAL_ONLY || record.target == TARGET_PANIC)
    return ReportUse::nothing;
  switch (record.level) {
    case Level::trace:
    case Level::debug:
    case Level::off: return ReportUse::nothing;
    case Level::info:
    case Level::warn: return ReportUse::breadcrumb;
    case Level::error: break;
  }
  if (is_target_or_child(record.target, TARGET_UPDATER_PLUGIN)) return ReportUse::breadcrumb;
  if (record.target == TARGET_FRONTEND) return ReportUse::frontend_error_event;
  return ReportUse::error_event;
}

std::array<std::string, 3> frontend_fingerprint(const Record& record) {
  const std::string* detail = record.field("detail");
  return {"frontend", record.message, detail ? std::string(first_line_of(*detail)) : std::string()};
}

void report_event(ReportLayer& layer, const Record& record) {
  switch (report_use(record)) {
    case ReportUse::nothing: return;
    case ReportUse::breadcrumb: return layer.breadcrumb(record);
    case ReportUse::error_event: return layer.error_event(record, nullptr);
    case ReportUse::frontend_error_event: {
      // The array lives only until this call returns; a layer that needs it longer must copy it.
      const auto fingerprint = frontend_fingerprint(record);
      return layer.error_event(record, &fingerprint);
    }
  }
}

}  // namespace tarvo::logging
