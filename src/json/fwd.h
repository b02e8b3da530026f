#pragma once
// What a record's header needs to declare the JSON form of its types, without pulling in
// the reader and writer themselves.
//
// A record type declares its hooks beside itself:
//     struct Stakes { Amount small_blind = 0; Amount big_blind = 0; };
//     TARVO_JSON_HOOKS(Stakes);
// and defines them in its .cpp from one field table (json/record.h):
//     constexpr auto STAKES = json::record<Stakes>("Stakes",
//         json::field("smallBlind", &Stakes::small_blind),
//         json::field("bigBlind", &Stakes::big_blind));
//     TARVO_JSON_DEFINE_HOOKS(Stakes, STAKES)
// An enumeration needs no hooks: it declares its names (json/codec.h, `json_enum_names`).

#include <nlohmann/json_fwd.hpp>

namespace tarvo::json {
class Writer;
class TextReader;
class ValueReader;
}  // namespace tarvo::json

// The arguments of these macros are type names and tables, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)

// Writes the value as compact JSON.
#define TARVO_JSON_WRITER(Type) void json_write(::tarvo::json::Writer& writer, const Type& value)

// Reads the value from JSON text and from a parsed JSON value.
#define TARVO_JSON_READERS(Type)                                  \
  bool json_read(::tarvo::json::TextReader& reader, Type& value); \
  bool json_read(::tarvo::json::ValueReader& reader, const ::nlohmann::json& source, Type& value)

#define TARVO_JSON_HOOKS(Type) \
  TARVO_JSON_WRITER(Type);     \
  TARVO_JSON_READERS(Type)

// Definitions of the hooks from a record or tagged-union table (json/record.h, json/tagged.h).
#define TARVO_JSON_DEFINE_WRITER(Type, table) \
  TARVO_JSON_WRITER(Type) {                   \
    (table).write(writer, value);             \
  }

#define TARVO_JSON_DEFINE_HOOKS(Type, table)                                         \
  TARVO_JSON_DEFINE_WRITER(Type, table)                                              \
  bool json_read(::tarvo::json::TextReader& reader, Type& value) {                   \
    return (table).read(reader, value);                                              \
  }                                                                                  \
  bool json_read(::tarvo::json::ValueReader& reader, const ::nlohmann::json& source, \
                 Type& value) {                                                      \
    return (table).read(reader, source, value);                                      \
  }
// NOLINTEND(bugprone-macro-parentheses)
