/*
 * Reads and writes the plain JSON values: integers, floats, booleans, strings, integer map keys
 * and free-form values. Each reader first checks the kind of value, by its next character in text
 * or by its stored type in a parsed value, and only then converts it. Integers from text, parsed
 * values and map keys share one range check, integer_from_number, apart from a shortcut for plain
 * unsigned digits that makes the same comparison itself. Outputs count only when a reader returns
 * true.
 */
#include <cmath>

#include "json/codec.h"
#include "json/number_text.h"

namespace tarvo::json::detail {
namespace {

bool is_number_start(int c) {
  return c == '-' || (c >= '0' && c <= '9');
}

// The number a parsed value holds, in the form the text reader gives.
Number number_of(const nlohmann::json& source) {
  Number number;
  // The unsigned test comes first because is_number_integer in nlohmann::json is also true for
  // unsigned values, and one above the int64 maximum would not survive the signed branch.
  if (source.is_number_unsigned()) {
    number.kind = Number::Kind::unsigned_integer;
    number.unsigned_value = source.get<std::uint64_t>();
  } else if (source.is_number_integer()) {
    const auto value = source.get<std::int64_t>();
    // A json built from a C++ int holds 5 as signed. Moving it to the unsigned kind leaves only
    // values below zero in the negative kind, so the range check need not care how the number was
    // stored.
    if (value >= 0) {
      number.kind = Number::Kind::unsigned_integer;
      number.unsigned_value = static_cast<std::uint64_t>(value);
    } else {
      number.kind = Number::Kind::negative_integer;
      number.signed_value = value;
    }
  } else {
    // Callers have already checked is_number, so only a float can reach this branch.
    number.kind = Number::Kind::floating;
    number.float_value = source.get<double>();
  }
  return number;
}

}  // namespace

// Floats are refused by kind, not by value, so 1.0 is an invalid type even for a u8. The break
// statements lead to the out-of-range refusal at the end. A negative result sets only signed_out,
// which is enough because Codec::from picks the output by the signedness of the type.
bool integer_from_number(const Number& number, const IntegerKind& kind, std::uint64_t& unsigned_out,
                         std::int64_t& signed_out, std::string& refusal) {
  switch (number.kind) {
    case Number::Kind::floating:
      refusal = message::invalid_type(number.found(), kind.type);
      return false;
    case Number::Kind::unsigned_integer:
      // For i8 the maximum is 127, so 127 passes and 200 is refused. The same test serves signed
      // and unsigned kinds.
      if (number.unsigned_value > kind.max) break;
      unsigned_out = number.unsigned_value;
      // Exact for signed kinds, whose maximum fits in an int64. For u64 a large value wraps here,
      // but then only unsigned_out is used.
      signed_out = static_cast<std::int64_t>(number.unsigned_value);
      return true;
    case Number::Kind::negative_integer:
      // Zero fits every kind, so this must come before the signedness test, which would refuse it
      // for unsigned types.
      if (number.signed_value == 0) {  // "-0"
        unsigned_out = 0;
        signed_out = 0;
        return true;
      }
      if (!kind.is_signed || number.signed_value < kind.min) break;
      signed_out = number.signed_value;
      return true;
  }
  refusal = message::invalid_value(number.found(), kind.type);
  return false;
}

bool read_integer(TextReader& reader, const IntegerKind& kind, std::uint64_t& unsigned_out,
                  std::int64_t& signed_out) {
  if (!is_number_start(reader.peek())) return reader.fail_invalid_type(kind.type);
  // Shortcut for plain digits. When it returns false, read_number must still find the whole number
  // unread, sign included.
  if (reader.take_plain_unsigned(unsigned_out)) {
    if (unsigned_out > kind.max) {
      return reader.fail_here(
          message::invalid_value(message::found_unsigned(unsigned_out), kind.type));
    }
    signed_out = static_cast<std::int64_t>(unsigned_out);
    return true;
  }
  Number number;
  if (!reader.read_number(number)) return false;
  std::string refusal;
  if (!integer_from_number(number, kind, unsigned_out, signed_out, refusal)) {
    return reader.fail_here(std::move(refusal));
  }
  return true;
}

bool read_integer(ValueReader& reader, const nlohmann::json& source, const IntegerKind& kind,
                  std::uint64_t& unsigned_out, std::int64_t& signed_out) {
  if (!source.is_number()) return reader.fail_invalid_type(source, kind.type);
  std::string refusal;
  if (!integer_from_number(number_of(source), kind, unsigned_out, signed_out, refusal)) {
    return reader.fail(std::move(refusal));
  }
  return true;
}

bool read_float(TextReader& reader, double& out) {
  if (!is_number_start(reader.peek())) return reader.fail_invalid_type(message::EXPECTED_F64);
  Number number;
  if (!reader.read_number(number)) return false;
  switch (number.kind) {
    // Integers are accepted as floats. Above 2^53 they may round: 9007199254740993 becomes
    // 9007199254740992.
    case Number::Kind::unsigned_integer: out = static_cast<double>(number.unsigned_value); break;
    case Number::Kind::negative_integer: out = static_cast<double>(number.signed_value); break;
    case Number::Kind::floating: out = number.float_value; break;
  }
  return true;
}

bool read_float(ValueReader& reader, const nlohmann::json& source, double& out) {
  if (!source.is_number()) return reader.fail_invalid_type(source, message::EXPECTED_F64);
  out = source.get<double>();
  return true;
}

bool read_bool(TextReader& reader, bool& out) {
  const int c = reader.peek();
  if (c == 't') {
    // Set before the rest of the word is checked, so a misspelt literal can leave out changed
    // while the call returns false.
    out = true;
    return reader.read_literal("true");
  }
  if (c == 'f') {
    out = false;
    return reader.read_literal("false");
  }
  return reader.fail_invalid_type(message::EXPECTED_BOOLEAN);
}

bool read_bool(ValueReader& reader, const nlohmann::json& source, bool& out) {
  if (!source.is_boolean()) return reader.fail_invalid_type(source, message::EXPECTED_BOOLEAN);
  out = source.get<bool>();
  return true;
}

bool read_string(TextReader& reader, std::string& out) {
  if (reader.peek() != '"') return reader.fail_invalid_type(message::EXPECTED_STRING);
  std::string_view text;
  if (!reader.read_string(text)) return false;
  out.assign(text);
  return true;
}

bool read_string(ValueReader& reader, const nlohmann::json& source, std::string& out) {
  if (!source.is_string()) return reader.fail_invalid_type(source, message::EXPECTED_STRING);
  out = source.get_ref<const std::string&>();
  return true;
}

bool integer_key(std::string_view key, const IntegerKind& kind, std::uint64_t& unsigned_out,
                 std::int64_t& signed_out, std::string& refusal) {
  static constexpr std::string_view NOT_A_NUMBER =
      "invalid value: expected key to be a number in quotes";
  // Checking the first byte here refuses an empty key and one with leading space, such as " 5".
  if (key.empty() || !is_number_start(static_cast<unsigned char>(key[0]))) {
    refusal = NOT_A_NUMBER;
    return false;
  }
  TextReader reader(key);
  reader.peek();
  Number number;
  // The number must end exactly where the key ends, so "12x" is refused although 12 could be read
  // from it.
  if (!reader.read_number(number) || reader.place() != key.data() + key.size()) {
    refusal = NOT_A_NUMBER;
    return false;
  }
  // Keys that are numbers but do not fit get the usual refusals: for u8, "1.5" is an invalid type
  // and "300" an invalid value.
  return integer_from_number(number, kind, unsigned_out, signed_out, refusal);
}

// Calls itself once per nesting level, so stack use grows with the depth of the value. Numbers are
// written by their stored kind.
void write_free(Writer& writer, const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::boolean: writer.boolean(value.get<bool>()); return;
    case Type::number_unsigned: writer.u64(value.get<std::uint64_t>()); return;
    case Type::number_integer: writer.i64(value.get<std::int64_t>()); return;
    case Type::number_float: writer.f64(value.get<double>()); return;
    case Type::string: writer.string(value.get_ref<const std::string&>()); return;
    case Type::array:
      writer.begin_array();
      for (const nlohmann::json& element : value) write_free(writer, element);
      writer.end_array();
      return;
    case Type::object:
      writer.begin_object();
      for (auto it = value.begin(); it != value.end(); ++it) {
        writer.key(it.key());
        write_free(writer, it.value());
      }
      writer.end_object();
      return;
    // Binary and discarded values are also written as null, so a key or array place is not left
    // without a value.
    case Type::null:
    case Type::binary:
    case Type::discarded: break;
  }
  writer.null();
}

}  // namespace tarvo::json::detail
