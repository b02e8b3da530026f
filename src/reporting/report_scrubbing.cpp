#include "reporting/report_scrubbing.h"

#include "core/utf8_text.h"
#include "reporting/report_gate.h"

namespace tarvo {
namespace {

std::string scrub_text_for_now(std::string_view, std::string_view text, const ReportGate&) {
  return std::string(text);
}

void scrub_values(nlohmann::json& value, std::string_view key, const ReportGate& gate) {
  if (value.is_string()) {
    value = scrub_report_text(key, value.get_ref<const std::string&>(), gate);
  } else if (value.is_array() || value.is_object()) {
    for (auto& item : value) scrub_values(item, key, gate);
  }
}

}  // namespace

std::string scrub_report_text(std::string_view key, std::string_view text,
                              const ReportGate& gate) {
  return scrub_text_for_now(key, lossy_utf8(text), gate);
}

void scrub_report_json(nlohmann::json& value, const ReportGate& gate) {
  if (!value.is_object()) return scrub_values(value, {}, gate);
  for (auto& [key, item] : value.items()) scrub_values(item, key, gate);
}

}  // namespace tarvo
