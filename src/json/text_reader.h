#pragma once
// The streaming reader of JSON text. Records are read straight from the text through it:
// strict JSON syntax (whitespace is space, tab, line feed and carriage return; no byte-order
// mark), UTF-8 strings, at most 127 nested arrays and objects. A refusal keeps its message
// and the place where reading stopped; the first refusal stands.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "json/string_bytes.h"

namespace tarvo::json {

// A refusal of JSON text: its message and where reading stopped (lines count from 1,
// columns are bytes into the line).
struct TextError {
  std::string message;
  std::uint32_t line = 0;
  std::uint32_t column = 0;

  // The message with its place: "missing field `id` at line 1 column 2".
  std::string text() const;
};

// A JSON number as read: an integer when it has neither fraction nor exponent and fits 64
// bits (unsigned when not negative), a float otherwise.
struct Number {
  enum class Kind : std::uint8_t { unsigned_integer, negative_integer, floating };
  Kind kind = Kind::unsigned_integer;
  std::uint64_t unsigned_value = 0;
  std::int64_t signed_value = 0;
  double float_value = 0;

  // What a refusal calls it: integer `7`, integer `-7`, floating point `1.5`.
  std::string found() const;
};

// What reading the next element or member gives.
enum class Step : std::uint8_t { more, end, failed };

class TextReader {
 public:
  explicit TextReader(std::string_view text)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;

  // Skips whitespace; the next byte (0 to 255), or -1 at the end of the text.
  int peek() {
    while (p_ < end_) {
      const char c = *p_;
      if (c != ' ' && c != '\n' && c != '\t' && c != '\r') return static_cast<unsigned char>(c);
      ++p_;
    }
    return -1;
  }

  // Refusals. `fail_at_next` places the refusal at the byte just looked at, `fail_here`
  // after the last byte taken. Both answer false so that readers can return them.
  bool fail_at_next(std::string message);
  bool fail_here(std::string message);
  bool failed() const { return failed_; }
  TextError error() const;

  // Each of these starts at the value's first byte, already looked at with peek().
  bool read_literal(std::string_view word);  // null, true, false
  bool read_number(Number& out);
  // Takes an unsigned integer of at most 19 digits written plainly at the reader (no sign,
  // fraction or exponent, no leading zero) and answers whether it did; otherwise nothing is
  // taken and read_number decides.
  bool take_plain_unsigned(std::uint64_t& out) {
    const char* p = p_;
    if (p == end_ || *p < '1' || *p > '9') return p != end_ && *p == '0' && take_zero(out);
    std::uint64_t value = 0;
    const char* limit = end_ - p > 19 ? p + 19 : end_;
    for (; p < limit && *p >= '0' && *p <= '9'; ++p) {
      value = value * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p < end_ && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E')) return false;
    out = value;
    p_ = p;
    return true;
  }
  // The string's text with its escapes resolved; the view lasts until the next string read.
  bool read_string(std::string_view& out);
  // Reads over any well-formed value.
  bool skip_value();
  // Reads any value into a generic one (objects keep the last of repeated keys).
  bool read_free_value(nlohmann::json& out);
  // Refuses the value that starts at the next byte as one of the wrong type: "invalid
  // type: <what was found>, expected <expected>" (or the syntax error inside that value).
  bool fail_invalid_type(std::string_view expected);

  // Arrays and objects. `enter` takes the opening bracket and counts the nesting level.
  bool enter();
  // Before each element: more (the reader at the element), end (at "]", not taken), or
  // failed. `first` starts true.
  Step next_element(bool& first) {
    // Compact text: a comma or the first element right here.
    if (!first && end_ - p_ >= 2 && p_[0] == ',' && p_[1] != ']' && p_[1] != ',' &&
        !is_space(p_[1])) {
      ++p_;
      return Step::more;
    }
    return next_element_slow(first);
  }
  // After the elements: takes "]"; a comma there is refused as trailing.
  bool end_array();
  // Before each member: more with the member's key (the view lasts until the next string
  // read), end (at "}", not taken), or failed.
  Step next_key(bool& first, std::string_view& key);
  // The same in two steps: more when a key follows (the reader at its opening quote), then
  // the key by read_string, or by take_plain_key when it is the one expected.
  Step next_member(bool& first) {
    // Compact text: a comma and the key's quote right here.
    if (!first && end_ - p_ >= 2 && p_[0] == ',' && p_[1] == '"') {
      ++p_;
      return Step::more;
    }
    return next_member_slow(first);
  }
  // Takes the key when the text at the reader is exactly `quoted` ("\"name\"", a name
  // without escapes) and answers whether it did.
  bool take_plain_key(std::string_view quoted) {
    const auto left = static_cast<std::size_t>(end_ - p_);
    if (left < quoted.size() || !same_bytes(p_, quoted.data(), quoted.size())) return false;
    p_ += quoted.size();
    return true;
  }
  bool colon() {
    if (p_ < end_ && *p_ == ':') {
      ++p_;
      return true;
    }
    return colon_slow();
  }
  bool end_object();
  // The closing brace of an object that may hold only one member (an enumeration's object
  // form): anything else there is refused with "expected value".
  bool end_single_member_object();

  // After the document's value: only whitespace may follow.
  bool finish();

  // The reading place, for readers that walk a part of the text twice.
  const char* place() const { return p_; }
  void go_to(const char* place) { p_ = place; }
  // A place to come back to with everything the reader knows there: a reader that tries a
  // quick reading first goes back and reads the part again the exact way, refusal dropped.
  struct Mark {
    const char* place;
    int remaining_depth;
  };
  Mark mark() const { return {p_, remaining_depth_}; }
  void go_back(Mark mark) {
    p_ = mark.place;
    remaining_depth_ = mark.remaining_depth;
    failed_ = false;
  }

 private:
  bool take_zero(std::uint64_t& out) {
    const char* p = p_ + 1;
    if (p < end_ && ((*p >= '0' && *p <= '9') || *p == '.' || *p == 'e' || *p == 'E')) return false;
    out = 0;
    p_ = p;
    return true;
  }
  static bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
  Step next_element_slow(bool& first);
  Step next_member_slow(bool& first);
  bool colon_slow();
  // Reads any value, into `out` when it is given.
  bool walk_value(nlohmann::json* out);
  bool read_escape();
  bool read_hex4(std::uint32_t& out);
  void leave() { ++remaining_depth_; }
  bool fail(std::string message, std::size_t index);

  const char* begin_;
  const char* p_;
  const char* end_;
  int remaining_depth_ = 128;
  std::string scratch_;
  bool failed_ = false;
  std::size_t error_index_ = 0;
  std::string error_message_;
};

}  // namespace tarvo::json
