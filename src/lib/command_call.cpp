/*
 * Parses the JSON arguments on the first read and keeps the outcome, value or failure, for the
 * call's later reads.
 */
#include "lib/command_call.h"

namespace tarvo {

Result<const nlohmann::json*> CommandCall::arguments(std::string_view key) {
  const auto* text = std::get_if<std::string>(&payload_);
  if (!text) {
    std::string cause = "command ";
    cause.append(name_).append(" expected a value for key ").append(key);
    cause.append(" but the IPC call used a bytes payload");
    return fail(invalid(key, cause), ErrorCode::invalid_input);
  }
  if (!parsed_ && !parse_error_) {
    auto parsed = json::parse_text(*text);
    if (parsed) {
      parsed_ = std::move(*parsed);
    } else {
      parse_error_ = "the call's arguments are not JSON: " + parsed.error().message;
    }
  }
  if (parse_error_) return fail(invalid(key, *parse_error_), ErrorCode::invalid_input);
  // The pointer leads into this call's own `parsed_`, so it must not be used after the call is
  // moved or destroyed.
  return &*parsed_;
}

}  // namespace tarvo
