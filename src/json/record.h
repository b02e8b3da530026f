#pragma once
// Records declare their keys once, in a field table, and every reader and writer of the
// record walks that one table: the compact writer, the reader from text and the reader
// from a parsed value, in object form and in array form. So reader and writer cannot drift
// apart.
//
//     constexpr auto TOURNAMENT = json::record<Tournament>("Tournament",
//         json::field("id", &Tournament::id),
//         json::field("buyIn", &Tournament::buy_in),
//         json::field("level", &Tournament::level),
//         json::field("buyInCents", &Tournament::buy_in_cents).defaulted(),
//         json::field("currency", &Tournament::currency).defaulted());
//
// Declaration order is the key order of every written object and the element order of the
// array form. A field of a plain type is required; an optional member reads null or an
// absent key as none (its array element is still needed); `defaulted()` gives the member
// its default (value-initialised, or `make()`) for an absent key and for a missing
// trailing array element; `left_out_when_none()` writes an optional member only when it
// holds a value. Unknown keys are read over; a known key twice in a text is refused.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "json/codec.h"

namespace tarvo::json {

enum class Absent : std::uint8_t { refuse, none, take_default };
enum class Emit : std::uint8_t { always, when_present };

template <class R, class M>
struct Field {
  using Record = R;
  using Member = M;

  std::string_view key;
  M R::* member;
  Absent absent = Absent::refuse;
  Emit emit = Emit::always;
  M (*make_default)() = nullptr;

  constexpr Field defaulted(M (*make)() = nullptr) const {
    Field f = *this;
    f.absent = Absent::take_default;
    f.make_default = make;
    return f;
  }
  constexpr Field left_out_when_none() const
    requires detail::is_optional<M>
  {
    Field f = *this;
    f.emit = Emit::when_present;
    return f;
  }
};

template <class R, class M>
constexpr Field<R, M> field(std::string_view key, M R::* member) {
  return Field<R, M>{key, member, detail::is_optional<M> ? Absent::none : Absent::refuse};
}

namespace detail {

inline bool fail_now(TextReader& reader, std::string message) {
  return reader.fail_here(std::move(message));
}
inline bool fail_now(ValueReader& reader, std::string message) {
  return reader.fail(std::move(message));
}

// Equality of short texts without a call to memcmp.
constexpr bool same_text(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (std::is_constant_evaluated()) return a == b;
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the size goes with the data
  return same_bytes(a.data(), b.data(), a.size());
}

// A key as it is written: in quotes, followed by the colon.
struct QuotedKey {
  static constexpr std::size_t MAX_KEY = 40;
  char text[MAX_KEY + 3] = {};
  std::size_t length = 0;

  constexpr explicit QuotedKey(std::string_view key = {}) {
    if (key.size() > MAX_KEY) throw "a record key is longer than 40 bytes";
    text[length++] = '"';
    for (const char c : key) text[length++] = c;
    text[length++] = '"';
    text[length++] = ':';
  }
  constexpr std::string_view view() const { return {text, length}; }
};

constexpr bool is_plain_key(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

// The fields of a record or of a tagged union's variants, with the operations the tables
// share. Field i is bit i of the masks.
template <class R, class... F>
class FieldList {
 public:
  static constexpr std::size_t size = sizeof...(F);
  static_assert(size <= 32, "at most 32 fields per table");
  static_assert((std::is_same_v<typename F::Record, R> && ...),
                "every field belongs to the record");
  static constexpr std::uint32_t all = size == 32 ? ~0u : (1u << size) - 1;

  constexpr explicit FieldList(F... fields)
      : fields_(fields...), keys_{fields.key...}, quoted_{QuotedKey(fields.key)...} {
    for (std::size_t i = 0; i < size; ++i) {
      if (!is_plain_key(keys_[i])) throw "a record key must be plain ASCII";
      for (std::size_t j = 0; j < i; ++j) {
        if (keys_[i] == keys_[j]) throw "a record key stands twice";
      }
    }
  }

  std::string_view key(std::size_t i) const { return keys_[i]; }
  // The key of field i in quotes, as the text holds it when it has no escape.
  std::string_view quoted_key(std::size_t i) const {
    return quoted_[i].view().substr(0, quoted_[i].length - 1);
  }

  // Reads the key at the reader (after next_member) and gives its field, or `size` for a
  // key the list does not know. The expected key is matched in the text itself.
  bool read_key(TextReader& reader, std::size_t hint, std::size_t& field) const {
    if (hint < size && reader.take_plain_key(quoted_key(hint))) {
      field = hint;
      return true;
    }
    std::string_view key;
    if (!reader.read_string(key)) return false;
    field = find(key, hint);
    return true;
  }

  // The field of `key`, or `size` for a key the list does not know. `hint` is where to
  // look first: members mostly come in declaration order.
  constexpr std::size_t find(std::string_view key, std::size_t hint = 0) const {
    for (std::size_t i = hint; i < size; ++i) {
      if (same_text(keys_[i], key)) return i;
    }
    for (std::size_t i = 0; i < hint && i < size; ++i) {
      if (same_text(keys_[i], key)) return i;
    }
    return size;
  }

  // Writes the fields of `mask` as members, in declaration order.
  void write_members(Writer& writer, const R& value, std::uint32_t mask = all) const {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((((mask >> I) & 1) ? write_one<I>(writer, value) : void()), ...);
    }(std::make_index_sequence<size>{});
  }

  // Reads field i from the reader (and the parsed value, for that source).
  template <class Reader, class... Source>
  bool read_member(std::size_t i, Reader& reader, R& out, const Source&... source) const {
    using Read = bool (FieldList::*)(Reader&, R&, const Source&...) const;
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      static constexpr Read READS[] = {&FieldList::template read_one<I, Reader, Source...>...};
      return (this->*READS[i])(reader, out, source...);
    }(std::make_index_sequence<size>{});
  }

  // Reads the members of a parsed object that are fields of `mask` (the others are read
  // over) and settles the fields that are not there.
  bool read_parsed_object(ValueReader& reader, const nlohmann::json& object, R& out,
                          std::uint32_t mask = all) const {
    std::uint32_t seen = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
      const std::size_t i = find(it.key());
      if (i == size || ((mask >> i) & 1) == 0) continue;
      seen |= 1u << i;
      if (!read_member(i, reader, out, it.value())) return false;
    }
    return settle_absent(reader, out, seen, mask);
  }

  // Settles the fields of `mask` that were not seen: refused, none or default, in
  // declaration order.
  template <class Reader>
  bool settle_absent(Reader& reader, R& out, std::uint32_t seen, std::uint32_t mask = all) const {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return ((((mask >> I) & 1) == 0 || ((seen >> I) & 1) != 0 || settle_one<I>(reader, out)) &&
              ...);
    }(std::make_index_sequence<size>{});
  }

  // Gives field i its default when it has one (array form ended before it).
  bool take_default(std::size_t i, R& out) const {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      bool taken = false;
      (void)((i == I && (taken = default_one<I>(out), true)) || ...);
      return taken;
    }(std::make_index_sequence<size>{});
  }

 private:
  template <std::size_t I>
  using MemberOf = typename std::tuple_element_t<I, std::tuple<F...>>::Member;

  template <std::size_t I>
  void write_one(Writer& writer, const R& value) const {
    const auto& f = std::get<I>(fields_);
    const auto& member = value.*(f.member);
    if constexpr (is_optional<MemberOf<I>>) {
      if (f.emit == Emit::when_present && !member) return;
    }
    writer.quoted_key(quoted_[I].view());
    Codec<MemberOf<I>>::write(writer, member);
  }

  template <std::size_t I, class Reader, class... Source>
  bool read_one(Reader& reader, R& out, const Source&... source) const {
    return Codec<MemberOf<I>>::read(reader, source..., out.*(std::get<I>(fields_).member));
  }

  template <std::size_t I>
  void set_default(R& out) const {
    const auto& f = std::get<I>(fields_);
    out.*(f.member) = f.make_default ? f.make_default() : MemberOf<I>{};
  }

  template <std::size_t I, class Reader>
  bool settle_one(Reader& reader, R& out) const {
    const auto& f = std::get<I>(fields_);
    if (f.absent == Absent::refuse) return fail_now(reader, message::missing_field(f.key));
    set_default<I>(out);
    return true;
  }

  template <std::size_t I>
  bool default_one(R& out) const {
    if (std::get<I>(fields_).absent != Absent::take_default) return false;
    set_default<I>(out);
    return true;
  }

  std::tuple<F...> fields_;
  std::array<std::string_view, size> keys_;
  std::array<QuotedKey, size> quoted_;
};

}  // namespace detail

template <class R, class... F>
class RecordTable {
 public:
  constexpr RecordTable(std::string_view name, F... fields) : name_(name), fields_(fields...) {}

  void write(Writer& writer, const R& value) const {
    writer.begin_object();
    fields_.write_members(writer, value);
    writer.end_object();
  }

  bool read(TextReader& reader, R& out) const {
    const int c = reader.peek();
    if (c == '{') return read_object(reader, out);
    if (c == '[') return read_array(reader, out);
    return reader.fail_invalid_type(expected());
  }

  bool read(ValueReader& reader, const nlohmann::json& source, R& out) const {
    if (source.is_object()) return fields_.read_parsed_object(reader, source, out);
    if (source.is_array()) {
      const std::size_t length = source.size();
      for (std::size_t i = 0; i < Fields::size; ++i) {
        if (i < length) {
          if (!fields_.read_member(i, reader, out, source[i])) return false;
        } else if (!fields_.take_default(i, out)) {
          return reader.fail(message::invalid_length(i, message::struct_with(name_, Fields::size)));
        }
      }
      if (length > Fields::size) {
        return reader.fail(message::invalid_length(length, message::EXPECTED_FEWER));
      }
      return true;
    }
    return reader.fail_invalid_type(source, expected());
  }

 private:
  using Fields = detail::FieldList<R, F...>;

  std::string expected() const { return "struct " + std::string(name_); }

  bool read_object(TextReader& reader, R& out) const {
    if (!reader.enter()) return false;
    std::uint32_t seen = 0;
    std::size_t hint = 0;
    bool first = true;
    for (;;) {
      const Step step = reader.next_member(first);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      std::size_t i = 0;
      if (!fields_.read_key(reader, hint, i)) return false;
      if (i == Fields::size) {
        if (!reader.colon() || !reader.skip_value()) return false;
        continue;
      }
      if ((seen >> i) & 1) return reader.fail_here(message::duplicate_field(fields_.key(i)));
      seen |= 1u << i;
      hint = i + 1;
      if (!reader.colon() || !fields_.read_member(i, reader, out)) return false;
    }
    if (!reader.end_object()) return false;
    return fields_.settle_absent(reader, out, seen);
  }

  bool read_array(TextReader& reader, R& out) const {
    if (!reader.enter()) return false;
    bool first = true;
    for (std::size_t i = 0; i < Fields::size; ++i) {
      const Step step = reader.next_element(first);
      if (step == Step::failed) return false;
      if (step == Step::end) {
        for (std::size_t j = i; j < Fields::size; ++j) {
          if (!fields_.take_default(j, out)) {
            if (!reader.end_array()) return false;
            return reader.fail_here(
                message::invalid_length(j, message::struct_with(name_, Fields::size)));
          }
        }
        break;
      }
      if (!fields_.read_member(i, reader, out)) return false;
    }
    return reader.end_array();
  }

  std::string_view name_;
  Fields fields_;
};

// A record's table: its name (as refusals give it, "struct Tournament") and its fields.
template <class R, class... F>
constexpr RecordTable<R, F...> record(std::string_view name, F... fields) {
  return RecordTable<R, F...>(name, fields...);
}

}  // namespace tarvo::json
