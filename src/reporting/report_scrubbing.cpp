/*
 * Applies the scrubber to single texts or to whole JSON bodies, using one snapshot of the gate's
 * home folder and screen names per call.
 */
#include "reporting/report_scrubbing.h"

#include "core/utf8_text.h"
#include "reporting/report_gate.h"
#include "reporting/scrub.h"

namespace tarvo {
namespace {

// Copies the names, so their lock is free while texts are scrubbed. A missing home becomes an
// empty string.
ScrubContext scrub_context(const ReportGate& gate) {
  ScrubContext context;
  context.home = gate.home.value_or(std::string());
  if (gate.screen_names)
    context.screen_names =
        gate.screen_names->with([](const std::vector<std::string>& names) { return names; });
  return context;
}

// Nested values keep the top-level key: in {"extra":{"a":{"b":"x"}}}, "x" is scrubbed under
// "extra".
void scrub_values(nlohmann::json& value, std::string_view key, const ScrubContext& context) {
  if (value.is_string()) {
    value = scrub_field(key, value.get_ref<const std::string&>(), context);
  } else if (value.is_array() || value.is_object()) {
    for (auto& item : value) scrub_values(item, key, context);
  }
}

}  // namespace

std::string scrub_report_text(std::string_view key, std::string_view text, const ReportGate& gate) {
  return scrub_field(key, lossy_utf8(text), scrub_context(gate));
}

void scrub_report_json(nlohmann::json& value, const ReportGate& gate) {
  const ScrubContext context = scrub_context(gate);
  // Without an object there is no field name, so the key is empty.
  if (!value.is_object()) return scrub_values(value, {}, context);
  for (auto& [key, item] : value.items()) scrub_values(item, key, context);
}

}  // namespace tarvo
