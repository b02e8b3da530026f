/*
 * Reads JSON text in one forward pass, moving a single reading place, p_, through the input and
 * building a tree only for read_free_value. peek() shows the first byte of a value, and that byte
 * decides which reader runs. An array or object goes through enter, then next_element or next_key
 * until it answers end, then end_array or end_object, so that the nesting count is given back. A
 * reader that refuses records the message and byte index and answers false or Step::failed, which
 * callers pass straight up; error() later turns the index into a line and column.
 */
#include "json/text_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "json/messages.h"
#include "json/string_bytes.h"

namespace tarvo::json {
namespace {

constexpr std::string_view CONTROL_CHARACTER =
    "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view EOF_VALUE = "EOF while parsing a value";
constexpr std::string_view EOF_STRING = "EOF while parsing a string";
constexpr std::string_view EOF_LIST = "EOF while parsing a list";
constexpr std::string_view EOF_OBJECT = "EOF while parsing an object";
constexpr std::string_view INVALID_NUMBER = "invalid number";

// Compares the byte itself, so a negative char (a byte of 0x80 or more where char is signed) is
// simply not a digit.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Answers -1 for a byte that is no hex digit; read_hex4 relies on that being negative.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The power of ten of the first significant digit of a number text whose digits before
// the point are [int_begin, int_end) and after it [frac_begin, frac_end), with `exponent`.
long long leading_power(const char* int_begin, const char* int_end, const char* frac_begin,
                        const char* frac_end, long long exponent) {
  // The first nonzero digit before the point decides: in 250 it is followed by two digits, so the
  // power is 2 plus the exponent.
  for (const char* p = int_begin; p < int_end; ++p) {
    if (*p != '0') return (int_end - p - 1) + exponent;
  }
  // Reached when the integer part is all zeros. In 0.001e5 the 1 is the third digit after the
  // point, so the power is -3 + 5 = 2, and the number is indeed 100.
  for (const char* p = frac_begin; p < frac_end; ++p) {
    if (*p != '0') return -(p - frac_begin + 1) + exponent;
  }
  return 0;
}

}  // namespace

std::string TextError::text() const {
  std::string out = message;
  out.append(" at line ");
  out.append(std::to_string(line));
  out.append(" column ");
  out.append(std::to_string(column));
  return out;
}

// Reads only the field that `kind` selects; read_number does not reset the other two, so a reused
// Number may still hold older values there.
std::string Number::found() const {
  switch (kind) {
    case Kind::unsigned_integer: return message::found_unsigned(unsigned_value);
    case Kind::negative_integer: return message::found_signed(signed_value);
    case Kind::floating: break;
  }
  return message::found_float(float_value);
}

// An inner reader refuses before its callers do, so keeping the first refusal keeps the most exact
// one. go_back clears only the flag; the next refusal then overwrites the message and index.
bool TextReader::fail(std::string message, std::size_t index) {
  if (!failed_) {
    failed_ = true;
    error_message_ = std::move(message);
    error_index_ = index;
  }
  return false;
}

// The extra one counts the byte looked at but not taken: with p_ at offset 1 of a 3-byte text the
// index is 2. At the end there is no such byte, and the minimum keeps the index at 3.
bool TextReader::fail_at_next(std::string message) {
  const auto size = static_cast<std::size_t>(end_ - begin_);
  return fail(std::move(message), std::min(size, static_cast<std::size_t>(p_ - begin_) + 1));
}

bool TextReader::fail_here(std::string message) {
  return fail(std::move(message), static_cast<std::size_t>(p_ - begin_));
}

TextError TextReader::error() const {
  const std::string_view before(begin_, error_index_);
  const std::size_t last_newline = before.rfind('\n');
  const std::size_t line_start = last_newline == std::string_view::npos ? 0 : last_newline + 1;
  TextError error;
  error.message = error_message_;
  error.line = static_cast<std::uint32_t>(
      1 +
      std::count(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(line_start), '\n'));
  error.column = static_cast<std::uint32_t>(error_index_ - line_start);
  return error;
}

// The first byte is not checked on the slow path: the caller must have seen it with peek(). That
// path runs when the word does not match, and goes byte by byte to find where: "nul" is refused at
// the end of the text, "nuxl" just after the x.
bool TextReader::read_literal(std::string_view word) {
  if (static_cast<std::size_t>(end_ - p_) >= word.size() &&
      std::memcmp(p_, word.data(), word.size()) == 0) {
    p_ += word.size();
    return true;
  }
  ++p_;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (p_ == end_) return fail_here(std::string(EOF_VALUE));
    if (*p_ != word[i]) {
      ++p_;
      return fail_here("expected ident");
    }
    ++p_;
  }
  return true;
}

// Checks the grammar by hand while gathering the integer value and exponent, then picks the kind.
// The text must not be empty, since the first byte is read without a bounds check. `out` is
// written only on success.
bool TextReader::read_number(Number& out) {
  const char* start = p_;
  const char* p = p_;
  // Every refusal below first puts the reading place where the number stopped.
  auto refuse_here = [&](std::string_view message) {
    p_ = p;
    return fail_here(std::string(message));
  };
  auto refuse_at_next = [&](std::string_view message) {
    p_ = p;
    return fail_at_next(std::string(message));
  };
  const bool negative = *p == '-';
  if (negative) ++p;
  if (p == end_) return refuse_here(EOF_VALUE);
  const char* int_begin = p;
  std::uint64_t value = 0;
  bool overflow = false;
  // A leading zero must stand alone: 0, 0.5 and 0e1 go on, while 01 is refused at the 1.
  if (*p == '0') {
    ++p;
    if (p < end_ && is_digit(*p)) return refuse_at_next(INVALID_NUMBER);
  } else if (*p >= '1' && *p <= '9') {
    while (p < end_ && is_digit(*p)) ++p;
    // Nineteen digits always fit 64 bits; twenty may.
    constexpr std::uint64_t LIMIT = UINT64_MAX / 10;
    for (const char* d = int_begin; d < p; ++d) {
      const auto digit = static_cast<std::uint64_t>(*d - '0');
      // UINT64_MAX is 18446744073709551615, so LIMIT is 1844674407370955161 and the last digit may
      // be at most 5. Ending in 6 instead sets overflow. From then on `value` has wrapped and must
      // not be used; the number is read as a float.
      if (d - int_begin >= 19 && (value > LIMIT || (value == LIMIT && digit > UINT64_MAX % 10))) {
        overflow = true;
      }
      value = value * 10 + digit;
    }
  } else {
    ++p;
    return refuse_here(INVALID_NUMBER);
  }
  // Without a fraction, both fraction pointers stay here and make an empty range for
  // leading_power.
  const char* int_end = p;
  const char* frac_begin = p;
  const char* frac_end = p;
  bool is_float = false;
  if (p < end_ && *p == '.') {
    ++p;
    if (p == end_) return refuse_at_next(EOF_VALUE);
    if (!is_digit(*p)) return refuse_at_next(INVALID_NUMBER);
    frac_begin = p;
    while (p < end_ && is_digit(*p)) ++p;
    frac_end = p;
    is_float = true;
  }
  long long exponent = 0;
  if (p < end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    bool negative_exponent = false;
    if (p < end_ && (*p == '+' || *p == '-')) {
      negative_exponent = *p == '-';
      ++p;
    }
    if (p == end_) return refuse_here(EOF_VALUE);
    if (!is_digit(*p)) {
      ++p;
      return refuse_here(INVALID_NUMBER);
    }
    for (; p < end_ && is_digit(*p); ++p) {
      // Stops growing once it reaches a billion, so a very long exponent cannot overflow the long
      // long; the remaining digits are still taken as part of the number.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (*p - '0');
    }
    if (negative_exponent) exponent = -exponent;
    is_float = true;
  }
  // The whole number is taken before its range is judged, so "number out of range" is placed after
  // its last digit.
  p_ = p;
  if (!is_float && !overflow) {
    if (!negative) {
      out.kind = Number::Kind::unsigned_integer;
      out.unsigned_value = value;
      return true;
    }
    // The magnitude of INT64_MIN, 9223372036854775808, does not fit a positive int64, so it is
    // matched separately instead of being negated. A larger magnitude falls through to the float
    // reading.
    if (value <= static_cast<std::uint64_t>(INT64_MAX) + 1) {
      out.kind = Number::Kind::negative_integer;
      out.signed_value = value == static_cast<std::uint64_t>(INT64_MAX) + 1
                             ? INT64_MIN
                             : -static_cast<std::int64_t>(value);
      return true;
    }
  }
  double parsed = 0;
  // Starts at the sign, so `parsed` comes out already negative for a negative number. Fractions,
  // exponents and integers too large for 64 bits all arrive here.
  const auto result = std::from_chars(start, p, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code and leaves `parsed` alone; the
    // power of ten tells them apart. 1e400 gives 400 and is refused, 1e-400 gives -400 and becomes
    // zero with its sign kept.
    if (leading_power(int_begin, int_end, frac_begin, frac_end, exponent) > 0) {
      return fail_here("number out of range");
    }
    parsed = negative ? -0.0 : 0.0;  // too small for a float: zero
  }
  out.kind = Number::Kind::floating;
  out.float_value = parsed;
  return true;
}

// Takes each byte before judging it, so a refusal is placed after the wrong digit. The digits 00e9
// build up to 0xE9.
bool TextReader::read_hex4(std::uint32_t& out) {
  out = 0;
  for (int i = 0; i < 4; ++i) {
    if (p_ == end_) return fail_here(std::string(EOF_STRING));
    const int digit = hex_value(*p_++);
    if (digit < 0) return fail_here("invalid escape");
    out = out * 16 + static_cast<std::uint32_t>(digit);
  }
  return true;
}

// Starts after the backslash and appends the resolved character to scratch_, so read_string must
// have copied the text before it there already.
bool TextReader::read_escape() {
  if (p_ == end_) return fail_here(std::string(EOF_STRING));
  const char c = *p_++;
  switch (c) {
    case '"': scratch_.push_back('"'); return true;
    case '\\': scratch_.push_back('\\'); return true;
    case '/': scratch_.push_back('/'); return true;
    case 'b': scratch_.push_back('\b'); return true;
    case 'f': scratch_.push_back('\f'); return true;
    case 'n': scratch_.push_back('\n'); return true;
    case 'r': scratch_.push_back('\r'); return true;
    case 't': scratch_.push_back('\t'); return true;
    case 'u': break;
    default: return fail_here("invalid escape");
  }
  std::uint32_t unit = 0;
  if (!read_hex4(unit)) return false;
  if (unit >= 0xDC00 && unit <= 0xDFFF) return fail_here("lone leading surrogate in hex escape");
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    for (const char expected : {'\\', 'u'}) {
      if (p_ == end_) return fail_here(std::string(EOF_STRING));
      if (*p_++ != expected) return fail_here("unexpected end of hex escape");
    }
    std::uint32_t low = 0;
    if (!read_hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF) return fail_here("lone leading surrogate in hex escape");
    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(scratch_, unit);
  return true;
}

// Works in two stages: a scan that copies nothing and ends at the closing quote, and, from the
// first backslash on, a copy into scratch_. Either way `out` is a view, into the input or into
// scratch_, so a caller that keeps the text must copy it.
bool TextReader::read_string(std::string_view& out) {
  const char* start = ++p_;  // after the opening quote
  const char* p = p_;
  // Most strings hold no escape: their text is a view of the input.
  for (;;) {
    p = skip_plain_string_bytes(p, end_);
    if (p == end_) {
      p_ = p;
      return fail_here(std::string(EOF_STRING));
    }
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') {
      out = std::string_view(start, static_cast<std::size_t>(p - start));
      p_ = p + 1;
      return true;
    }
    if (c == '\\') break;
    if (c < 0x20) {
      p_ = p + 1;
      return fail_here(std::string(CONTROL_CHARACTER));
    }
    const std::size_t length = utf8_multibyte_length(reinterpret_cast<const unsigned char*>(p),
                                                     reinterpret_cast<const unsigned char*>(end_));
    // Zero means no valid character starts here; the refusal is placed one byte further, after the
    // byte at fault.
    if (length == 0) {
      p_ = p + 1;
      return fail_here("invalid unicode code point");
    }
    p += length;
  }
  p_ = p;
  // The part before the backslash has passed the checks above, so it is copied whole. assign also
  // drops the text of an earlier string while keeping the buffer for reuse.
  scratch_.assign(start, p_);
  for (;;) {
    if (p_ == end_) return fail_here(std::string(EOF_STRING));
    const auto c = static_cast<unsigned char>(*p_);
    if (c == '"') {
      ++p_;
      out = scratch_;
      return true;
    }
    if (c == '\\') {
      ++p_;
      if (!read_escape()) return false;
      continue;
    }
    if (c < 0x20) {
      ++p_;
      return fail_here(std::string(CONTROL_CHARACTER));
    }
    std::size_t length = 1;
    if (c >= 0x80) {
      length = utf8_multibyte_length(reinterpret_cast<const unsigned char*>(p_),
                                     reinterpret_cast<const unsigned char*>(end_));
      if (length == 0) {
        ++p_;
        return fail_here("invalid unicode code point");
      }
    }
    scratch_.append(p_, length);
    p_ += length;
  }
}

// The count starts at 128 and is lowered before the test, so 127 levels open and the next is
// refused with its bracket not taken. end_array and end_object raise it again; after a refusal
// inside, it stays lowered until go_back restores it from a mark.
bool TextReader::enter() {
  if (--remaining_depth_ == 0) return fail_at_next("recursion limit exceeded");
  ++p_;
  return true;
}

// Handles what the inline test passes on: the first element, whitespace, the end and refusals.
// `first` turns false only when an element is announced.
Step TextReader::next_element_slow(bool& first) {
  int c = peek();
  if (c == ']') return Step::end;
  // A comma counts only after an element. In [,1] it is left in place and answered as more, and
  // walk_value then refuses it with "expected value".
  if (c == ',' && !first) {
    ++p_;
    c = peek();
  } else if (c < 0) {
    fail_at_next(std::string(EOF_LIST));
    return Step::failed;
  } else if (first) {
    first = false;
  } else {
    fail_at_next("expected `,` or `]`");
    return Step::failed;
  }
  // Only reached with "]" after a comma, as in [1,], since a bare "]" has already answered end.
  if (c == ']') {
    fail_at_next("trailing comma");
    return Step::failed;
  }
  if (c < 0) {
    fail_at_next(std::string(EOF_VALUE));
    return Step::failed;
  }
  return Step::more;
}

// After next_element has answered end, the "]" is there. The other branches serve a caller that
// stops asking sooner: with elements left over, the byte after the comma picks the message, so
// ",]" is a trailing comma and ",2" trailing characters.
bool TextReader::end_array() {
  int c = peek();
  if (c == ']') {
    ++p_;
    leave();
    return true;
  }
  if (c == ',') {
    ++p_;
    c = peek();
    return fail_at_next(c == ']' ? "trailing comma" : "trailing characters");
  }
  if (c < 0) return fail_at_next(std::string(EOF_LIST));
  return fail_at_next("trailing characters");
}

// Follows next_element_slow, but more also promises an opening quote at the reader, which
// read_string steps over without checking.
Step TextReader::next_member_slow(bool& first) {
  int c = peek();
  if (c == '}') return Step::end;
  if (c == ',' && !first) {
    ++p_;
    c = peek();
  } else if (c < 0) {
    fail_at_next(std::string(EOF_OBJECT));
    return Step::failed;
  } else if (first) {
    first = false;
  } else {
    fail_at_next("expected `,` or `}`");
    return Step::failed;
  }
  if (c == '"') return Step::more;
  if (c == '}') {
    fail_at_next("trailing comma");
  } else if (c < 0) {
    fail_at_next(std::string(EOF_VALUE));
  } else {
    fail_at_next("key must be a string");
  }
  return Step::failed;
}

// Leaves the reader just after the key's closing quote; the caller must take the colon before
// reading the value.
Step TextReader::next_key(bool& first, std::string_view& key) {
  const Step step = next_member(first);
  if (step != Step::more) return step;
  return read_string(key) ? Step::more : Step::failed;
}

bool TextReader::colon_slow() {
  const int c = peek();
  if (c == ':') {
    ++p_;
    return true;
  }
  if (c < 0) return fail_at_next(std::string(EOF_OBJECT));
  return fail_at_next("expected `:`");
}

// Unlike end_array, it refuses a comma where it stands, without looking at what follows.
bool TextReader::end_object() {
  const int c = peek();
  if (c == '}') {
    ++p_;
    leave();
    return true;
  }
  if (c == ',') return fail_at_next("trailing comma");
  if (c < 0) return fail_at_next(std::string(EOF_OBJECT));
  return fail_at_next("trailing characters");
}

// A comma gets no message of its own here: a second member is refused like any other byte.
bool TextReader::end_single_member_object() {
  const int c = peek();
  if (c == '}') {
    ++p_;
    leave();
    return true;
  }
  if (c < 0) return fail_at_next(std::string(EOF_OBJECT));
  return fail_at_next("expected value");
}

bool TextReader::finish() {
  if (peek() >= 0) return fail_at_next("trailing characters");
  return true;
}

// Walks the value with the same readers as read_free_value, so bad escapes, out-of-range numbers
// and too deep nesting are refused even though nothing is kept.
bool TextReader::skip_value() {
  return walk_value(nullptr);
}

bool TextReader::read_free_value(nlohmann::json& out) {
  return walk_value(&out);
}

// Calls itself for each element and member; enter() bounds that depth. A null `out` means check
// only. `*out` is assigned as reading goes, so after a refusal it may hold part of the value.
bool TextReader::walk_value(nlohmann::json* out) {
  const int c = peek();
  switch (c) {
    case -1: return fail_at_next(std::string(EOF_VALUE));
    case 'n':
      if (out) *out = nullptr;
      return read_literal("null");
    case 't':
      if (out) *out = true;
      return read_literal("true");
    case 'f':
      if (out) *out = false;
      return read_literal("false");
    case '"': {
      std::string_view text;
      if (!read_string(text)) return false;
      if (out) *out = std::string(text);
      return true;
    }
    case '[': {
      if (!enter()) return false;
      if (out) *out = nlohmann::json::array();
      bool first = true;
      for (;;) {
        const Step step = next_element(first);
        if (step == Step::failed) return false;
        if (step == Step::end) break;
        nlohmann::json* element = nullptr;
        // The pointer stays good only until this array grows again, which cannot happen before the
        // nested call returns.
        if (out) element = &out->emplace_back();
        if (!walk_value(element)) return false;
      }
      return end_array();
    }
    case '{': {
      if (!enter()) return false;
      if (out) *out = nlohmann::json::object();
      bool first = true;
      std::string_view key;
      for (;;) {
        const Step step = next_key(first, key);
        if (step == Step::failed) return false;
        if (step == Step::end) break;
        // A repeated key keeps its last value.
        nlohmann::json* member = out ? &(*out)[std::string(key)] : nullptr;
        // The key has been copied by now, which matters because a string in the value may
        // overwrite scratch_. The nested call assigns over an earlier value, so {"a":[1],"a":[2]}
        // ends as [2], not as both joined.
        if (!colon() || !walk_value(member)) return false;
      }
      return end_object();
    }
    default: {
      // Also turns away bytes of 0x80 and more, and any closing bracket or comma found where a
      // value should start.
      if (c != '-' && !is_digit(static_cast<char>(c))) return fail_at_next("expected value");
      Number number;
      if (!read_number(number)) return false;
      if (!out) return true;
      switch (number.kind) {
        case Number::Kind::unsigned_integer: *out = number.unsigned_value; break;
        case Number::Kind::negative_integer: *out = number.signed_value; break;
        case Number::Kind::floating: *out = number.float_value; break;
      }
      return true;
    }
  }
}

// Reads a scalar to its end, both to name it in the message and to place the refusal after it. A
// syntax error inside the scalar is refused instead.
bool TextReader::fail_invalid_type(std::string_view expected) {
  const int c = peek();
  std::string found;
  switch (c) {
    case -1: return fail_at_next(std::string(EOF_VALUE));
    case 'n':
      if (!read_literal("null")) return false;
      found = message::FOUND_NULL;
      break;
    case 't':
      if (!read_literal("true")) return false;
      found = message::found_boolean(true);
      break;
    case 'f':
      if (!read_literal("false")) return false;
      found = message::found_boolean(false);
      break;
    case '"': {
      std::string_view text;
      if (!read_string(text)) return false;
      found = message::found_string(text);
      break;
    }
    // Arrays and objects are not entered, so the refusal is placed just before the bracket and
    // errors inside them go unnoticed.
    case '[': found = message::FOUND_SEQUENCE; break;
    case '{': found = message::FOUND_MAP; break;
    default: {
      if (c != '-' && !is_digit(static_cast<char>(c))) return fail_at_next("expected value");
      Number number;
      if (!read_number(number)) return false;
      found = number.found();
    }
  }
  return fail_here(message::invalid_type(found, expected));
}

}  // namespace tarvo::json
