#pragma once
// The record layer's entry points, for every type that has a Codec (json/codec.h): read
// from text, read from a parsed value, write compact, write pretty, write into a parsed
// value. Free-form values (nlohmann::json) are read and written by the same rules.

#include <expected>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/result.h"
#include "json/codec.h"

namespace tarvo::json {

// Reads a whole text as a T: only whitespace may follow the value. The refusal carries
// its message and where reading stopped.
template <class T>
std::expected<T, TextError> read_text(std::string_view text) {
  TextReader reader(text);
  T value{};
  if (!Codec<T>::read(reader, value) || !reader.finish()) return std::unexpected(reader.error());
  return value;
}

// The same, the refusal as one message ending " at line L column C".
template <class T>
Result<T> from_text(std::string_view text) {
  auto value = read_text<T>(text);
  if (!value) return fail(value.error().text(), ErrorCode::invalid_input);
  return std::move(*value);
}

// Reads a T from a parsed JSON value; the refusal is the message alone.
template <class T>
Result<T> from_value(const nlohmann::json& source) {
  ValueReader reader;
  T value{};
  if (!Codec<T>::read(reader, source, value))
    return fail(reader.message(), ErrorCode::invalid_input);
  return value;
}

// Appends the compact JSON of `value` to `out`.
template <class T>
void write_compact(std::string& out, const T& value) {
  Writer writer(out);
  Codec<T>::write(writer, value);
}

template <class T>
std::string to_compact(const T& value) {
  std::string out;
  write_compact(out, value);
  return out;
}

// Lays a compact JSON text out with two spaces per level: a line break after each opening
// bracket, one member or element per line, ": " after keys, "{}" and "[]" when empty, no
// final line break.
std::string pretty_from_compact(std::string_view compact);

template <class T>
std::string to_pretty(const T& value) {
  return pretty_from_compact(to_compact(value));
}

// Parses a whole text into a generic value by the same rules as the record readers.
Result<nlohmann::json> parse_text(std::string_view text);

// The parsed value of what the compact writer writes: the same members and values.
template <class T>
nlohmann::json to_value(const T& value) {
  auto parsed = parse_text(to_compact(value));
  return parsed ? std::move(*parsed) : nlohmann::json();
}

}  // namespace tarvo::json
