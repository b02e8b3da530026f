#pragma once
// The scrubbing of a report's texts with what the gate knows: the home folder and the
// settings' screen names. Every text of an event or breadcrumb passes it, each as valid
// UTF-8 first (an invalid sequence becomes U+FFFD).

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tarvo {

struct ReportGate;

// One text under the top-level field `key` of an event or breadcrumb.
std::string scrub_report_text(std::string_view key, std::string_view text, const ReportGate& gate);

// Every text value of `value` (a JSON object: an event's or a breadcrumb's body) scrubbed,
// recursively through arrays and object values; keys, numbers, booleans and null untouched.
void scrub_report_json(nlohmann::json& value, const ReportGate& gate);

}  // namespace tarvo
