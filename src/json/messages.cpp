/*
 * Builds the wording of the refusals that the JSON readers report. The found_ functions describe
 * the offending value, and invalid_type and invalid_value join such a description to what was
 * expected. The functions keep no state and only return strings; putting a place in the text is
 * left to the callers.
 */
#include "json/messages.h"

#include "core/quoted_text.h"
#include "json/number_text.h"

namespace tarvo::json::message {
namespace {

// The inner text goes in as it is, so a backtick inside it is not escaped.
std::string in_backticks(std::string_view prefix, std::string_view inner) {
  std::string out;
  out.reserve(prefix.size() + inner.size() + 2);
  out.append(prefix);
  out.push_back('`');
  out.append(inner);
  out.push_back('`');
  return out;
}

std::string with_count(std::string_view prefix, std::string_view name, std::size_t count,
                       std::string_view unit) {
  std::string out(prefix);
  out.append(name);
  out.append(" with ");
  out.append(std::to_string(count));
  out.push_back(' ');
  out.append(unit);
  // Zero takes the plural too: "with 0 elements", but "with 1 element".
  if (count != 1) out.push_back('s');
  return out;
}

// The expected part is inserted word for word. Reading 300 as a u8 gives "invalid value: integer
// `300`, expected u8".
std::string found_expected(std::string_view prefix, std::string_view found,
                           std::string_view expected) {
  std::string out(prefix);
  out.append(found);
  out.append(", expected ");
  out.append(expected);
  return out;
}

}  // namespace

std::string found_boolean(bool value) {
  return in_backticks("boolean ", value ? "true" : "false");
}

// Kept apart from the signed form because values above the int64 maximum would print as negative
// there.
std::string found_unsigned(std::uint64_t value) {
  return in_backticks("integer ", std::to_string(value));
}

std::string found_signed(std::int64_t value) {
  return in_backticks("integer ", std::to_string(value));
}

std::string found_float(double value) {
  std::string text;
  // NaN is the one value that differs from itself. Both this test and the next rely on IEEE
  // arithmetic and can fail under compiler options such as -ffast-math.
  if (value != value) {
    text = "NaN";
  } else if (value - value != 0) {
    // Infinity minus itself is NaN, which is not equal to 0, while a finite value gives exactly 0.
    // So only the infinities get here.
    text = value > 0 ? "inf" : "-inf";
  } else {
    append_float(text, value);
  }
  return in_backticks("floating point ", text);
}

std::string found_string(std::string_view text) {
  std::string out = "string ";
  append_quoted_text(out, text);
  return out;
}

std::string invalid_type(std::string_view found, std::string_view expected) {
  return found_expected("invalid type: ", found, expected);
}

std::string invalid_value(std::string_view found, std::string_view expected) {
  return found_expected("invalid value: ", found, expected);
}

std::string invalid_length(std::size_t length, std::string_view expected) {
  std::string out = "invalid length ";
  out.append(std::to_string(length));
  out.append(", expected ");
  out.append(expected);
  return out;
}

std::string missing_field(std::string_view key) {
  return in_backticks("missing field ", key);
}

std::string duplicate_field(std::string_view key) {
  return in_backticks("duplicate field ", key);
}

// The wording depends on the number of names: one gives "expected `a`", two give "expected `a` or
// `b`", three give "expected one of `a`, `b`, `c`". The whole table is listed, including names
// that are accepted only on reading.
std::string unknown_variant(std::string_view name, std::span<const std::string_view> names) {
  std::string out = in_backticks("unknown variant ", name);
  // Returns early, as there is nothing to list after "expected".
  if (names.empty()) return out + ", there are no variants";
  out.append(", expected ");
  if (names.size() == 2) {
    out.append(in_backticks("", names[0]));
    out.append(" or ");
    out.append(in_backticks("", names[1]));
    return out;
  }
  if (names.size() > 2) out.append("one of ");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out.append(", ");
    out.append(in_backticks("", names[i]));
  }
  return out;
}

std::string struct_with(std::string_view name, std::size_t count) {
  return with_count("struct ", name, count, "element");
}

std::string struct_variant_with(std::string_view name, std::size_t count) {
  return with_count("struct variant ", name, count, "element");
}

std::string elements_in_sequence(std::size_t count) {
  std::string out = std::to_string(count);
  out.append(count == 1 ? " element in sequence" : " elements in sequence");
  return out;
}

// The key comes first in the text although command is the first parameter: "invalid args `key` for
// command `name`: cause". Both are string views, so swapped arguments would still compile.
std::string invalid_argument(std::string_view command, std::string_view key,
                             std::string_view cause) {
  std::string out = in_backticks("invalid args ", key);
  out.append(in_backticks(" for command ", command));
  out.append(": ");
  out.append(cause);
  return out;
}

// Unlike invalid_argument, this leaves the command and the key without backticks.
std::string missing_argument(std::string_view command, std::string_view key) {
  std::string out = "command ";
  out.append(command);
  out.append(" missing required key ");
  out.append(key);
  return out;
}

}  // namespace tarvo::json::message
