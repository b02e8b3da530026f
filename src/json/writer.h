#pragma once
// The compact JSON writer: appends tokens to a growing byte buffer with no whitespace,
// putting the commas between members and elements itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo::json {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void null() {
    separate();
    out_.append("null", 4);
  }
  void boolean(bool value) {
    separate();
    if (value) {
      out_.append("true", 4);
    } else {
      out_.append("false", 5);
    }
  }
  void u64(std::uint64_t value);
  void i64(std::int64_t value);
  // A float that is not finite is written as null.
  void f64(double value);
  void string(std::string_view text) {
    separate();
    append_string(out_, text);
  }

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  // The member name of the next value. `name` is written escaped.
  void key(std::string_view name) {
    if (need_comma_) out_.push_back(',');
    append_string(out_, name);
    out_.push_back(':');
    need_comma_ = false;
  }

  // A member name known to need no escaping (the keys of record tables).
  void plain_key(std::string_view name) {
    if (need_comma_) out_.push_back(',');
    out_.push_back('"');
    out_.append(name);
    out_.append("\":", 2);
    need_comma_ = false;
  }

  std::string& buffer() { return out_; }

  // A JSON string of `text`: the quote, the backslash and the control characters escaped
  // (\b \t \n \f \r, others as \u00xx), everything else as it stands. Bytes that are not
  // UTF-8 are written as U+FFFD so that the text always reads back.
  static void append_string(std::string& out, std::string_view text);

 private:
  void separate() {
    if (need_comma_) out_.push_back(',');
    need_comma_ = true;
  }
  void open(char bracket) {
    if (need_comma_) out_.push_back(',');
    out_.push_back(bracket);
    need_comma_ = false;
  }
  void close(char bracket) {
    out_.push_back(bracket);
    need_comma_ = true;
  }

  std::string& out_;
  bool need_comma_ = false;
};

}  // namespace tarvo::json
