/*
 * Words the type refusals for values that are already parsed: describe names what was found, and
 * fail_invalid_type puts that name beside what was expected and records it through fail.
 */
#include "json/value_reader.h"

#include <nlohmann/json.hpp>

#include "json/messages.h"

namespace tarvo::json {

// The stored type decides, not the sign: a positive number held as number_integer goes through
// found_signed. Null and discarded values share the return after the switch.
std::string ValueReader::describe(const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::boolean: return message::found_boolean(value.get<bool>());
    case Type::number_unsigned: return message::found_unsigned(value.get<std::uint64_t>());
    case Type::number_integer: return message::found_signed(value.get<std::int64_t>());
    case Type::number_float: return message::found_float(value.get<double>());
    case Type::string: return message::found_string(value.get_ref<const std::string&>());
    case Type::array: return std::string(message::FOUND_SEQUENCE);
    case Type::object: return std::string(message::FOUND_MAP);
    case Type::binary: return "byte array";
    case Type::null:
    case Type::discarded: break;
  }
  return std::string(message::FOUND_NULL);
}

bool ValueReader::fail_invalid_type(const nlohmann::json& found, std::string_view expected) {
  return fail(message::invalid_type(describe(found), expected));
}

}  // namespace tarvo::json
