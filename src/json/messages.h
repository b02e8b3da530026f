#pragma once
// The refusal texts shared by every record reader: what was found, what was expected, and
// the messages built from them ("invalid type: null, expected u8", "missing field `id`").

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarvo::json::message {

// What was found, as a refusal names it.
inline constexpr std::string_view FOUND_NULL = "null";
inline constexpr std::string_view FOUND_SEQUENCE = "sequence";
inline constexpr std::string_view FOUND_MAP = "map";
std::string found_boolean(bool value);            // boolean `true`
std::string found_unsigned(std::uint64_t value);  // integer `7`
std::string found_signed(std::int64_t value);     // integer `-7`
std::string found_float(double value);            // floating point `1.5`
std::string found_string(std::string_view text);  // string "text"

// What a value kind expects.
inline constexpr std::string_view EXPECTED_BOOLEAN = "a boolean";
inline constexpr std::string_view EXPECTED_STRING = "a string";
inline constexpr std::string_view EXPECTED_SEQUENCE = "a sequence";
inline constexpr std::string_view EXPECTED_MAP = "a map";
inline constexpr std::string_view EXPECTED_F64 = "f64";
inline constexpr std::string_view EXPECTED_ENUM = "string or map";
inline constexpr std::string_view EXPECTED_UNIT = "unit";
inline constexpr std::string_view EXPECTED_SINGLE_KEY = "map with a single key";
inline constexpr std::string_view EXPECTED_FEWER = "fewer elements in array";
inline constexpr std::string_view EXPECTED_VARIANT = "variant identifier";

std::string invalid_type(std::string_view found, std::string_view expected);
std::string invalid_value(std::string_view found, std::string_view expected);
std::string invalid_length(std::size_t length, std::string_view expected);
std::string missing_field(std::string_view key);
std::string duplicate_field(std::string_view key);
// "unknown variant `x`, expected one of `a`, `b`, `c`" (or "`a` or `b`", or "`a`").
std::string unknown_variant(std::string_view name, std::span<const std::string_view> names);

// "struct PracticeSpot with 4 elements" ("with 1 element" for one).
std::string struct_with(std::string_view name, std::size_t count);
// "struct variant StreetMove::Call with 1 element".
std::string struct_variant_with(std::string_view name, std::size_t count);
// "1 element in sequence", "0 elements in sequence".
std::string elements_in_sequence(std::size_t count);

// The whole text of a refused command argument.
std::string invalid_argument(std::string_view command, std::string_view key,
                             std::string_view cause);
std::string missing_argument(std::string_view command, std::string_view key);

}  // namespace tarvo::json::message
