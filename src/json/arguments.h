#pragma once
// Command arguments: each is looked up by its key in the call's parsed payload and read
// from that value. A refusal is the rejection text of the call: "invalid args `<key>` for
// command `<command>`: <cause>". A payload that is not an object has no keys.

#include <optional>
#include <string_view>

#include "json/json.h"

namespace tarvo::json {

// A required argument: an absent key is refused with "command <command> missing required
// key <key>"; null is read like any other value (and refused by every plain type).
template <class T>
Result<T> take_argument(const nlohmann::json& payload, std::string_view command,
                        std::string_view key) {
  const auto member = payload.find(std::string(key));
  if (member == payload.end()) {
    return fail(message::invalid_argument(command, key, message::missing_argument(command, key)),
                ErrorCode::invalid_input);
  }
  auto value = from_value<T>(*member);
  if (!value)
    return fail(message::invalid_argument(command, key, value.error().message),
                ErrorCode::invalid_input);
  return value;
}

// An optional argument: an absent key and null give none.
template <class T>
Result<std::optional<T>> take_optional_argument(const nlohmann::json& payload,
                                                std::string_view command, std::string_view key) {
  const auto member = payload.find(std::string(key));
  if (member == payload.end() || member->is_null()) return std::optional<T>();
  auto value = from_value<T>(*member);
  if (!value)
    return fail(message::invalid_argument(command, key, value.error().message),
                ErrorCode::invalid_input);
  return std::optional<T>(std::move(*value));
}

}  // namespace tarvo::json
