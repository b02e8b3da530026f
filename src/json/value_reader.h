#pragma once
// Reading records from an already parsed JSON value (a command's arguments, the parsed
// settings file). A parsed object holds each key once and keeps its members sorted by key;
// refusals carry their message alone.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace tarvo::json {

class ValueReader {
 public:
  // Records the refusal (the first one stands) and answers false.
  bool fail(std::string message) {
    if (!failed_) {
      failed_ = true;
      message_ = std::move(message);
    }
    return false;
  }
  // "invalid type: <what `found` is>, expected <expected>".
  bool fail_invalid_type(const nlohmann::json& found, std::string_view expected);

  bool failed() const { return failed_; }
  const std::string& message() const { return message_; }

  // What a refusal calls a parsed value: null, boolean `true`, integer `7`, floating point
  // `1.5`, string "text", sequence, map.
  static std::string describe(const nlohmann::json& value);

 private:
  bool failed_ = false;
  std::string message_;
};

}  // namespace tarvo::json
