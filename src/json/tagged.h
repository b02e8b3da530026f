#pragma once
// Tagged unions: a JSON object whose member "kind" names the variant and whose other
// members are that variant's fields ({"kind":"raise","bet":3,"allIn":false}), or an array
// whose first element is the tag (["raise",3,false]). "kind" is written first and may stand
// anywhere when read. The C++ type is one struct holding the tag (an enumeration whose
// values number the variants in order) and the fields of every variant:
//
//     constexpr auto STREET_MOVE = json::tagged<StreetMove>("StreetMove", &StreetMove::kind,
//         std::array{json::variant("fold", "Fold"), json::variant("check", "Check"),
//                    json::variant("call", "Call", {"allIn"}), ...},
//         json::field("allIn", &StreetMove::all_in));
//
// A variant without fields reads over any other member of the object form; a variant
// with fields needs each of its keys once and reads over the others. The members that do
// not belong to the variant read back at their defaults.

#include <array>
#include <bit>
#include <initializer_list>
#include <string>
#include <string_view>

#include "json/record.h"

namespace tarvo::json {

inline constexpr std::string_view TAG_KEY = "kind";

struct Variant {
  std::string_view tag;   // the name written under "kind"
  std::string_view name;  // the variant's name in refusals ("StreetMove::Call")
  std::array<std::string_view, 8> keys{};
  std::size_t key_count = 0;
};

constexpr Variant variant(std::string_view tag, std::string_view name,
                          std::initializer_list<std::string_view> keys = {}) {
  Variant v{tag, name};
  for (const std::string_view key : keys) v.keys[v.key_count++] = key;
  return v;
}

template <class T, class Tag, std::size_t V, class... F>
class TaggedTable {
 public:
  constexpr TaggedTable(std::string_view name, Tag T::* tag, std::array<Variant, V> variants,
                        F... fields)
      : name_(name), tag_(tag), variants_(variants), fields_(fields...) {
    for (std::size_t v = 0; v < V; ++v) {
      tags_[v] = variants_[v].tag;
      std::size_t previous = 0;
      for (std::size_t k = 0; k < variants_[v].key_count; ++k) {
        const std::size_t i = fields_.find(variants_[v].keys[k]);
        if (i == Fields::size) throw "a variant names a field the union does not have";
        if (k > 0 && i <= previous) throw "a variant lists its fields in the union's order";
        previous = i;
        masks_[v] |= 1u << i;
      }
    }
  }

  void write(Writer& writer, const T& value) const {
    const auto v = static_cast<std::size_t>(value.*tag_);
    writer.begin_object();
    writer.plain_key(TAG_KEY);
    writer.string(tags_[v]);
    fields_.write_members(writer, value, masks_[v]);
    writer.end_object();
  }

  bool read(TextReader& reader, T& out) const {
    const int c = reader.peek();
    if (c == '{') return read_object(reader, out);
    if (c == '[') return read_array(reader, out);
    return reader.fail_invalid_type(expected());
  }

  bool read(ValueReader& reader, const nlohmann::json& source, T& out) const {
    std::size_t v = 0;
    std::string refusal;
    if (source.is_object()) {
      const auto tag = source.find(std::string(TAG_KEY));
      if (tag == source.end()) return reader.fail(message::missing_field(TAG_KEY));
      if (!tag->is_string()) return reader.fail_invalid_type(*tag, message::EXPECTED_VARIANT);
      if (!detail::find_enum_name(tag->template get_ref<const std::string&>(), tags_, v, refusal)) {
        return reader.fail(std::move(refusal));
      }
      start(out, v);
      return fields_.read_parsed_object(reader, source, out, masks_[v]);
    }
    if (source.is_array()) {
      if (source.empty()) return reader.fail(message::missing_field(TAG_KEY));
      const nlohmann::json& tag = source[0];
      if (!tag.is_string()) return reader.fail_invalid_type(tag, message::EXPECTED_VARIANT);
      if (!detail::find_enum_name(tag.get_ref<const std::string&>(), tags_, v, refusal)) {
        return reader.fail(std::move(refusal));
      }
      start(out, v);
      const std::size_t rest = source.size() - 1;
      std::size_t taken = 0;
      bool ok = true;
      for_each_field(v, [&](std::size_t i) {
        if (!ok) return;
        if (taken == rest) {
          ok = reader.fail(message::invalid_length(taken, variant_expected(v)));
          return;
        }
        ok = fields_.read_member(i, reader, out, source[1 + taken++]);
      });
      if (!ok) return false;
      if (rest > taken) {
        return reader.fail(message::invalid_length(rest, message::elements_in_sequence(taken)));
      }
      return true;
    }
    return reader.fail_invalid_type(source, expected());
  }

 private:
  using Fields = detail::FieldList<T, F...>;

  std::string expected() const { return "internally tagged enum " + std::string(name_); }

  std::string variant_expected(std::size_t v) const {
    const auto count = static_cast<std::size_t>(std::popcount(masks_[v]));
    return message::struct_variant_with(std::string(name_) + "::" + std::string(variants_[v].name),
                                        count);
  }

  void start(T& out, std::size_t v) const {
    out = T{};
    out.*tag_ = static_cast<Tag>(v);
  }

  template <class Visit>
  void for_each_field(std::size_t v, Visit visit) const {
    for (std::size_t i = 0; i < Fields::size; ++i) {
      if ((masks_[v] >> i) & 1) visit(i);
    }
  }

  // The tag's value, at the reader: a string naming a variant.
  bool read_tag(TextReader& reader, std::size_t& v) const {
    if (reader.peek() != '"') return reader.fail_invalid_type(message::EXPECTED_VARIANT);
    std::string_view name;
    if (!reader.read_string(name)) return false;
    std::string refusal;
    if (!detail::find_enum_name(name, tags_, v, refusal))
      return reader.fail_here(std::move(refusal));
    return true;
  }

  // An object whose tag comes first, as this program writes them, is read in one walk. Any
  // other object, and any object that this walk refuses, is read in two: first for its
  // syntax and its tag, then for the variant's fields; that reading gives the refusal.
  bool read_object(TextReader& reader, T& out) const {
    const TextReader::Mark opening = reader.mark();
    if (read_tag_first(reader, out)) return true;
    reader.go_back(opening);
    return read_object_in_two_walks(reader, out);
  }

  bool read_tag_first(TextReader& reader, T& out) const {
    static constexpr std::string_view QUOTED_TAG = "\"kind\"";
    if (!reader.enter()) return false;
    bool first = true;
    if (reader.next_member(first) != Step::more || !reader.take_plain_key(QUOTED_TAG) ||
        !reader.colon()) {
      return false;
    }
    std::size_t v = 0;
    if (!read_tag(reader, v)) return false;
    start(out, v);
    const std::uint32_t mask = masks_[v];
    std::uint32_t seen = 0;
    std::size_t hint = static_cast<std::size_t>(std::countr_zero(mask));
    for (;;) {
      const Step step = reader.next_member(first);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      std::size_t i = hint;
      if (hint >= Fields::size || !reader.take_plain_key(fields_.quoted_key(hint))) {
        std::string_view key;
        if (!reader.read_string(key) || detail::same_text(key, TAG_KEY)) return false;
        i = fields_.find(key);
      }
      if (!reader.colon()) return false;
      if (i == Fields::size || ((mask >> i) & 1) == 0) {
        if (!reader.skip_value()) return false;
        continue;
      }
      if ((seen >> i) & 1) return false;
      seen |= 1u << i;
      if (!fields_.read_member(i, reader, out)) return false;
      hint = static_cast<std::size_t>(std::countr_zero(mask & ~seen));
    }
    return reader.end_object() && fields_.settle_absent(reader, out, seen, mask);
  }

  bool read_object_in_two_walks(TextReader& reader, T& out) const {
    const char* opening = reader.place();
    if (!reader.enter()) return false;
    std::size_t v = V;
    bool first = true;
    std::string_view key;
    for (;;) {
      const Step step = reader.next_key(first, key);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      if (key == TAG_KEY) {
        if (v != V) return reader.fail_here(message::duplicate_field(TAG_KEY));
        if (!reader.colon() || !read_tag(reader, v)) return false;
      } else if (!reader.colon() || !reader.skip_value()) {
        return false;
      }
    }
    if (!reader.end_object()) return false;
    if (v == V) return reader.fail_here(message::missing_field(TAG_KEY));
    start(out, v);
    const std::uint32_t mask = masks_[v];
    if (mask == 0) return true;
    const char* after = reader.place();
    reader.go_to(opening);
    reader.enter();
    first = true;
    std::uint32_t seen = 0;
    for (;;) {
      if (reader.next_key(first, key) != Step::more) break;
      const std::size_t i = fields_.find(key);
      reader.colon();
      if (i == Fields::size || ((mask >> i) & 1) == 0) {
        reader.skip_value();
        continue;
      }
      if ((seen >> i) & 1) return reader.fail_here(message::duplicate_field(fields_.key(i)));
      seen |= 1u << i;
      if (!fields_.read_member(i, reader, out)) return false;
    }
    reader.end_object();
    reader.go_to(after);
    return fields_.settle_absent(reader, out, seen, mask);
  }

  // The array is walked twice too: its elements are all read over before the variant's
  // fields are taken from them.
  bool read_array(TextReader& reader, T& out) const {
    if (!reader.enter()) return false;
    bool first = true;
    Step step = reader.next_element(first);
    if (step == Step::failed) return false;
    if (step == Step::end) {
      if (!reader.end_array()) return false;
      return reader.fail_here(message::missing_field(TAG_KEY));
    }
    std::size_t v = 0;
    if (!read_tag(reader, v)) return false;
    const char* fields_start = reader.place();
    std::size_t rest = 0;
    for (;;) {
      step = reader.next_element(first);
      if (step == Step::failed) return false;
      if (step == Step::end) break;
      ++rest;
      if (!reader.skip_value()) return false;
    }
    if (!reader.end_array()) return false;
    start(out, v);
    const char* after = reader.place();
    reader.go_to(fields_start);
    std::size_t taken = 0;
    bool ok = true;
    for_each_field(v, [&](std::size_t i) {
      if (!ok) return;
      if (taken == rest) {
        reader.go_to(after);
        ok = reader.fail_here(message::invalid_length(taken, variant_expected(v)));
        return;
      }
      reader.next_element(first);
      ok = fields_.read_member(i, reader, out);
      ++taken;
    });
    if (!ok) return false;
    reader.go_to(after);
    if (rest > taken) {
      return reader.fail_here(message::invalid_length(rest, message::elements_in_sequence(taken)));
    }
    return true;
  }

  std::string_view name_;
  Tag T::* tag_;
  std::array<Variant, V> variants_;
  std::array<std::string_view, V> tags_{};
  std::array<std::uint32_t, V> masks_{};
  Fields fields_;
};

// A tagged union's table: its name ("internally tagged enum StreetMove"), the member that
// holds the tag, its variants in the order of the tag's values, and the fields of all the
// variants.
template <class T, class Tag, std::size_t V, class... F>
constexpr TaggedTable<T, Tag, V, F...> tagged(std::string_view name, Tag T::* tag,
                                              std::array<Variant, V> variants, F... fields) {
  return TaggedTable<T, Tag, V, F...>(name, tag, variants, fields...);
}

}  // namespace tarvo::json
