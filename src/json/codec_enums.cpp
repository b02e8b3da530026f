/*
 * Turns an enumeration name found in JSON into its place in a table of names. A name arrives
 * either as a plain string or as the key of a one-member object holding null. Both readers pass
 * the text to the same lookup, and the caller turns the place into the enumeration value.
 */
#include "json/codec.h"
#include "json/record.h"

namespace tarvo::json::detail {

// Scans in order, so if a name is listed twice the first place wins. On a match only index is
// written, on a miss only refusal.
bool find_enum_name(std::string_view name, std::span<const std::string_view> names,
                    std::size_t& index, std::string& refusal) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (same_text(names[i], name)) {
      index = i;
      return true;
    }
  }
  refusal = message::unknown_variant(name, names);
  return false;
}

bool read_enum_index(TextReader& reader, std::span<const std::string_view> names,
                     std::size_t& index) {
  std::string refusal;
  std::string_view name;
  int c = reader.peek();
  if (c == '"') {
    if (!reader.read_string(name)) return false;
    if (!find_enum_name(name, names, index, refusal)) return reader.fail_here(std::move(refusal));
    return true;
  }
  if (c < 0) return reader.fail_at_next("EOF while parsing a value");
  if (c != '{') return reader.fail_at_next("expected value");
  // {"name":null}
  if (!reader.enter()) return false;
  c = reader.peek();
  if (c != '"') {
    if (c < 0) return reader.fail_at_next("EOF while parsing an object");
    // An empty object gets its own message, since it has no name to look up.
    return reader.fail_at_next(c == '}' ? "expected value" : "key must be a string");
  }
  if (!reader.read_string(name)) return false;
  // The name is checked before the colon and the value, so {"x":5} with an unknown x is refused
  // for its name, not for the 5.
  if (!find_enum_name(name, names, index, refusal)) return reader.fail_here(std::move(refusal));
  if (!reader.colon()) return false;
  c = reader.peek();
  if (c < 0) return reader.fail_at_next("EOF while parsing an object");
  if (c != 'n') return reader.fail_invalid_type(message::EXPECTED_UNIT);
  if (!reader.read_literal("null")) return false;
  return reader.end_single_member_object();
}

bool read_enum_index(ValueReader& reader, const nlohmann::json& source,
                     std::span<const std::string_view> names, std::size_t& index) {
  std::string refusal;
  if (source.is_string()) {
    if (!find_enum_name(source.get_ref<const std::string&>(), names, index, refusal)) {
      return reader.fail(std::move(refusal));
    }
    return true;
  }
  if (!source.is_object()) return reader.fail_invalid_type(source, message::EXPECTED_ENUM);
  // This test must precede begin(), which has no member to point at in an empty object.
  if (source.size() != 1) {
    return reader.fail(message::invalid_value(message::FOUND_MAP, message::EXPECTED_SINGLE_KEY));
  }
  const auto member = source.begin();
  if (!find_enum_name(member.key(), names, index, refusal)) return reader.fail(std::move(refusal));
  if (!member.value().is_null())
    return reader.fail_invalid_type(member.value(), message::EXPECTED_UNIT);
  return true;
}

}  // namespace tarvo::json::detail
