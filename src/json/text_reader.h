#pragma once
// The streaming reader of JSON text. Records are read straight from the text through it:
// strict JSON syntax (whitespace is space, tab, line feed and carriage return; no byte-order
// mark), UTF-8 strings, at most 127 nested arrays and objects. A refusal keeps its message
// and the place where reading stopped; the first refusal stands.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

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
  Step next_element(bool& first);
  // After the elements: takes "]"; a comma there is refused as trailing.
  bool end_array();
  // Before each member: more with the member's key (the view lasts until the next string
  // read), end (at "}", not taken), or failed.
  Step next_key(bool& first, std::string_view& key);
  bool colon();
  bool end_object();
  // The closing brace of an object that may hold only one member (an enumeration's object
  // form): anything else there is refused with "expected value".
  bool end_single_member_object();

  // After the document's value: only whitespace may follow.
  bool finish();

  // The reading place, for readers that walk a part of the text twice.
  const char* place() const { return p_; }
  void go_to(const char* place) { p_ = place; }

 private:
  // Reads any value, into `out` when it is given.
  bool walk_value(nlohmann::json* out);
  bool read_escape();
  bool read_hex4(std::uint32_t& out);
  void append_code_point(std::uint32_t code_point);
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
