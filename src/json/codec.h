#pragma once
// How each value type is written and read: Codec<T>. The value kinds of the JSON rules
// (integers of every width, floats, booleans, strings, paths, lists, sets, maps, optional
// values, enumerations, free-form values) are here; records and tagged unions come through
// the hooks that their headers declare (json/fwd.h).
//
// An enumeration declares its names beside itself, in the order of its values (value i is
// written as names[i]):
//     inline constexpr std::string_view POSITION_NAMES[] = {"btn", "sb", ...};
//     constexpr std::span<const std::string_view> json_enum_names(Position) { return
//     POSITION_NAMES; }
// Names accepted on reading only follow the written ones, and the enumeration then also
// declares `json_enum_from_index(E, std::size_t index) -> E`.

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "json/messages.h"
#include "json/text_reader.h"
#include "json/value_reader.h"
#include "json/writer.h"

namespace tarvo::json {

// A type's reader and writer. The primary template serves records and tagged unions
// through their hooks, found by argument-dependent lookup.
template <class T>
struct Codec {
  static void write(Writer& writer, const T& value) { json_write(writer, value); }
  static bool read(TextReader& reader, T& value) { return json_read(reader, value); }
  static bool read(ValueReader& reader, const nlohmann::json& source, T& value) {
    return json_read(reader, source, value);
  }
};

namespace detail {

// An integer type: its signedness, its range and its name in refusals ("u8", "i64").
struct IntegerKind {
  bool is_signed = false;
  std::uint64_t max = 0;
  std::int64_t min = 0;
  std::string_view type;
};

// Reads an integer of the kind: floats refused as invalid types, numbers outside the range
// as invalid values. The value is in `unsigned_out` for unsigned kinds, in `signed_out`
// for signed ones.
bool read_integer(TextReader& reader, const IntegerKind& kind, std::uint64_t& unsigned_out,
                  std::int64_t& signed_out);
bool read_integer(ValueReader& reader, const nlohmann::json& source, const IntegerKind& kind,
                  std::uint64_t& unsigned_out, std::int64_t& signed_out);
bool integer_from_number(const Number& number, const IntegerKind& kind, std::uint64_t& unsigned_out,
                         std::int64_t& signed_out, std::string& refusal);
bool read_float(TextReader& reader, double& out);
bool read_float(ValueReader& reader, const nlohmann::json& source, double& out);
bool read_bool(TextReader& reader, bool& out);
bool read_bool(ValueReader& reader, const nlohmann::json& source, bool& out);
bool read_string(TextReader& reader, std::string& out);
bool read_string(ValueReader& reader, const nlohmann::json& source, std::string& out);

// An enumeration name, as a string or as an object with that name as its only member and
// null as its value; `index` is the name's place in `names`.
bool read_enum_index(TextReader& reader, std::span<const std::string_view> names,
                     std::size_t& index);
bool read_enum_index(ValueReader& reader, const nlohmann::json& source,
                     std::span<const std::string_view> names, std::size_t& index);
// The place of `name` in `names`, or the unknown-variant refusal.
bool find_enum_name(std::string_view name, std::span<const std::string_view> names,
                    std::size_t& index, std::string& refusal);

// The key of a map keyed by an integer: its whole text must be a JSON number.
bool integer_key(std::string_view key, const IntegerKind& kind, std::uint64_t& unsigned_out,
                 std::int64_t& signed_out, std::string& refusal);

// Free-form values: objects are written with their members in ascending byte order.
void write_free(Writer& writer, const nlohmann::json& value);

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class T>
constexpr std::string_view integer_type_name() {
  if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1)
      return "i8";
    else if constexpr (sizeof(T) == 2)
      return "i16";
    else if constexpr (sizeof(T) == 4)
      return "i32";
    else
      return "i64";
  } else {
    if constexpr (sizeof(T) == 1)
      return "u8";
    else if constexpr (sizeof(T) == 2)
      return "u16";
    else if constexpr (sizeof(T) == 4)
      return "u32";
    else
      return "u64";
  }
}

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { json_enum_names(e) } -> std::convertible_to<std::span<const std::string_view>>;
};

template <class E>
E enum_from_index(std::size_t index) {
  if constexpr (requires { json_enum_from_index(E{}, index); }) {
    return json_enum_from_index(E{}, index);
  } else {
    return static_cast<E>(index);
  }
}

template <class E>
std::string_view enum_name(E value) {
  return json_enum_names(value)[static_cast<std::size_t>(value)];
}

}  // namespace detail

template <detail::Integer T>
struct Codec<T> {
  static constexpr detail::IntegerKind KIND{
      std::is_signed_v<T>, static_cast<std::uint64_t>(std::numeric_limits<T>::max()),
      static_cast<std::int64_t>(std::numeric_limits<T>::min()), detail::integer_type_name<T>()};

  static T from(std::uint64_t unsigned_value, std::int64_t signed_value) {
    return std::is_signed_v<T> ? static_cast<T>(signed_value) : static_cast<T>(unsigned_value);
  }
  static void write(Writer& writer, T value) {
    if constexpr (std::is_signed_v<T>) {
      writer.i64(value);
    } else {
      writer.u64(value);
    }
  }
  static bool read(TextReader& reader, T& value) {
    std::uint64_t u = 0;
    std::int64_t s = 0;
    if (!detail::read_integer(reader, KIND, u, s)) return false;
    value = from(u, s);
    return true;
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, T& value) {
    std::uint64_t u = 0;
    std::int64_t s = 0;
    if (!detail::read_integer(reader, source, KIND, u, s)) return false;
    value = from(u, s);
    return true;
  }
};

template <>
struct Codec<bool> {
  static void write(Writer& writer, bool value) { writer.boolean(value); }
  static bool read(TextReader& reader, bool& value) { return detail::read_bool(reader, value); }
  static bool read(ValueReader& reader, const nlohmann::json& source, bool& value) {
    return detail::read_bool(reader, source, value);
  }
};

template <>
struct Codec<double> {
  static void write(Writer& writer, double value) { writer.f64(value); }
  static bool read(TextReader& reader, double& value) { return detail::read_float(reader, value); }
  static bool read(ValueReader& reader, const nlohmann::json& source, double& value) {
    return detail::read_float(reader, source, value);
  }
};

template <>
struct Codec<std::string> {
  static void write(Writer& writer, const std::string& value) { writer.string(value); }
  static bool read(TextReader& reader, std::string& value) {
    return detail::read_string(reader, value);
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, std::string& value) {
    return detail::read_string(reader, source, value);
  }
};

// A file path travels as its text.
template <>
struct Codec<std::filesystem::path> {
  static void write(Writer& writer, const std::filesystem::path& value) {
    writer.string(value.native());
  }
  static bool read(TextReader& reader, std::filesystem::path& value) {
    std::string text;
    if (!detail::read_string(reader, text)) return false;
    value = std::move(text);
    return true;
  }
  static bool read(ValueReader& reader, const nlohmann::json& source,
                   std::filesystem::path& value) {
    std::string text;
    if (!detail::read_string(reader, source, text)) return false;
    value = std::move(text);
    return true;
  }
};

// A free-form value, kept as parsed.
template <>
struct Codec<nlohmann::json> {
  static void write(Writer& writer, const nlohmann::json& value) {
    detail::write_free(writer, value);
  }
  static bool read(TextReader& reader, nlohmann::json& value) {
    return reader.read_free_value(value);
  }
  static bool read(ValueReader&, const nlohmann::json& source, nlohmann::json& value) {
    value = source;
    return true;
  }
};

template <detail::NamedEnum E>
struct Codec<E> {
  static void write(Writer& writer, E value) { writer.string(detail::enum_name(value)); }
  static bool read(TextReader& reader, E& value) {
    std::size_t index = 0;
    if (!detail::read_enum_index(reader, json_enum_names(E{}), index)) return false;
    value = detail::enum_from_index<E>(index);
    return true;
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, E& value) {
    std::size_t index = 0;
    if (!detail::read_enum_index(reader, source, json_enum_names(E{}), index)) return false;
    value = detail::enum_from_index<E>(index);
    return true;
  }
};

// An optional value: null when none; null or an absent key reads as none.
template <class T>
struct Codec<std::optional<T>> {
  static void write(Writer& writer, const std::optional<T>& value) {
    if (value) {
      Codec<T>::write(writer, *value);
    } else {
      writer.null();
    }
  }
  static bool read(TextReader& reader, std::optional<T>& value) {
    if (reader.peek() == 'n') {
      value.reset();
      return reader.read_literal("null");
    }
    value.emplace();
    return Codec<T>::read(reader, *value);
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, std::optional<T>& value) {
    if (source.is_null()) {
      value.reset();
      return true;
    }
    value.emplace();
    return Codec<T>::read(reader, source, *value);
  }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
  static void write(Writer& writer, const std::vector<T, A>& list) {
    writer.begin_array();
    for (const T& element : list) Codec<T>::write(writer, element);
    writer.end_array();
  }
  static bool read(TextReader& reader, std::vector<T, A>& list) {
    if (reader.peek() != '[') return reader.fail_invalid_type(message::EXPECTED_SEQUENCE);
    if (!reader.enter()) return false;
    list.clear();
    bool first = true;
    for (;;) {
      const Step step = reader.next_element(first);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      // Lists are mostly short: room for a few elements at once.
      if (list.capacity() == 0) list.reserve(8);
      if (!Codec<T>::read(reader, list.emplace_back())) return false;
    }
    return reader.end_array();
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, std::vector<T, A>& list) {
    if (!source.is_array()) return reader.fail_invalid_type(source, message::EXPECTED_SEQUENCE);
    list.clear();
    list.reserve(source.size());
    for (const nlohmann::json& element : source) {
      if (!Codec<T>::read(reader, element, list.emplace_back())) return false;
    }
    return true;
  }
};

// A set is written as an array in its order, each element once.
template <class T, class C, class A>
struct Codec<std::set<T, C, A>> {
  static void write(Writer& writer, const std::set<T, C, A>& set) {
    writer.begin_array();
    for (const T& element : set) Codec<T>::write(writer, element);
    writer.end_array();
  }
  static bool read(TextReader& reader, std::set<T, C, A>& set) {
    std::vector<T> list;
    if (!Codec<std::vector<T>>::read(reader, list)) return false;
    set = std::set<T, C, A>(list.begin(), list.end());
    return true;
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, std::set<T, C, A>& set) {
    std::vector<T> list;
    if (!Codec<std::vector<T>>::read(reader, source, list)) return false;
    set = std::set<T, C, A>(list.begin(), list.end());
    return true;
  }
};

namespace detail {

// The keys of maps: texts as they are, integers as their decimal text, enumerations as
// their names.
template <class K>
struct MapKey;

template <>
struct MapKey<std::string> {
  static void write(Writer& writer, const std::string& key) { writer.key(key); }
  static bool parse(std::string_view text, std::string& key, std::string&) {
    key = text;
    return true;
  }
};

template <Integer K>
struct MapKey<K> {
  static void write(Writer& writer, K key) {
    std::string text = std::to_string(key);
    writer.key(text);
  }
  static bool parse(std::string_view text, K& key, std::string& refusal) {
    std::uint64_t u = 0;
    std::int64_t s = 0;
    if (!integer_key(text, Codec<K>::KIND, u, s, refusal)) return false;
    key = Codec<K>::from(u, s);
    return true;
  }
};

template <NamedEnum K>
struct MapKey<K> {
  static void write(Writer& writer, K key) { writer.key(enum_name(key)); }
  static bool parse(std::string_view text, K& key, std::string& refusal) {
    std::size_t index = 0;
    if (!find_enum_name(text, json_enum_names(K{}), index, refusal)) return false;
    key = enum_from_index<K>(index);
    return true;
  }
};

}  // namespace detail

// A map is a JSON object; it is written in its own key order (texts by their bytes,
// integers by value, sites in site order). A key read twice keeps its last value.
template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> {
  static void write(Writer& writer, const std::map<K, V, C, A>& map) {
    writer.begin_object();
    for (const auto& [key, value] : map) {
      detail::MapKey<K>::write(writer, key);
      Codec<V>::write(writer, value);
    }
    writer.end_object();
  }
  static bool read(TextReader& reader, std::map<K, V, C, A>& map) {
    if (reader.peek() != '{') return reader.fail_invalid_type(message::EXPECTED_MAP);
    if (!reader.enter()) return false;
    map.clear();
    bool first = true;
    std::string_view text;
    std::string refusal;
    for (;;) {
      const Step step = reader.next_key(first, text);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      K key{};
      if (!detail::MapKey<K>::parse(text, key, refusal))
        return reader.fail_here(std::move(refusal));
      if (!reader.colon() || !Codec<V>::read(reader, map[std::move(key)])) return false;
    }
    return reader.end_object();
  }
  static bool read(ValueReader& reader, const nlohmann::json& source, std::map<K, V, C, A>& map) {
    if (!source.is_object()) return reader.fail_invalid_type(source, message::EXPECTED_MAP);
    map.clear();
    std::string refusal;
    for (auto it = source.begin(); it != source.end(); ++it) {
      K key{};
      if (!detail::MapKey<K>::parse(it.key(), key, refusal)) return reader.fail(std::move(refusal));
      if (!Codec<V>::read(reader, it.value(), map[std::move(key)])) return false;
    }
    return true;
  }
};

}  // namespace tarvo::json
