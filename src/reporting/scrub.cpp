#include "reporting/scrub.h"

#include <array>

namespace tarvo {

std::string scrub_paths(std::string_view text, const ScrubContext& context) {
  // Placeholder until the full passes land: the home folder only.
  std::string out;
  if (context.home.size() < 2) return std::string(text);
  std::size_t at = 0;
  while (true) {
    const std::size_t found = text.find(context.home, at);
    if (found == std::string_view::npos) break;
    out.append(text.substr(at, found - at));
    out += '~';
    at = found + context.home.size();
  }
  out.append(text.substr(at));
  return out;
}

std::string scrub_text(std::string_view text, const ScrubContext& context) {
  return scrub_paths(text, context);
}

bool is_protocol_field(std::string_view key) {
  static constexpr std::array<std::string_view, 9> FIELDS = {
      "level",   "platform",        "event_id", "timestamp",      "start_timestamp",
      "release", "trace_id", "span_id",  "parent_span_id"};
  for (std::string_view field : FIELDS) {
    if (field == key) return true;
  }
  return false;
}

}  // namespace tarvo
