#pragma once
// The compact JSON writer: appends tokens to a growing byte buffer with no whitespace,
// putting the commas between members and elements itself. It writes into room that it
// keeps at the end of the buffer; the buffer holds exactly the text once the writer is
// gone (or after finish()).

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tarvo::json {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out), size_(out.size()) {}
  ~Writer() { finish(); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Trims the room: the buffer then holds exactly what was written.
  void finish() { out_.resize(size_); }

  void null() {
    separate();
    append("null", 4);
  }
  void boolean(bool value) {
    separate();
    if (value) {
      append("true", 4);
    } else {
      append("false", 5);
    }
  }
  void u64(std::uint64_t value);
  void i64(std::int64_t value);
  // A float that is not finite is written as null.
  void f64(double value);
  // A JSON string of `text`: the quote, the backslash and the control characters escaped
  // (\b \t \n \f \r, others as \u00xx), everything else as it stands. Bytes that are not
  // UTF-8 are written as U+FFFD so that the text always reads back.
  void string(std::string_view text) {
    separate();
    append_string(text);
  }

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }

  // The member name of the next value. `name` is written escaped.
  void key(std::string_view name) {
    if (need_comma_) push(',');
    append_string(name);
    push(':');
    need_comma_ = false;
  }
  // A member name known to need no escaping.
  void plain_key(std::string_view name) {
    if (need_comma_) push(',');
    push('"');
    append(name.data(), name.size());
    append("\":", 2);
    need_comma_ = false;
  }
  // A member name already quoted and followed by its colon ("\"key\":").
  void quoted_key(std::string_view quoted) {
    if (need_comma_) push(',');
    append(quoted.data(), quoted.size());
    need_comma_ = false;
  }

 private:
  char* room(std::size_t n) {
    if (out_.size() - size_ < n) grow(n);
    return out_.data() + size_;
  }
  void grow(std::size_t n);
  void push(char c) {
    *room(1) = c;
    ++size_;
  }
  void append(const char* text, std::size_t n) {
    std::memcpy(room(n), text, n);
    size_ += n;
  }
  void append_string(std::string_view text);

  void separate() {
    if (need_comma_) push(',');
    need_comma_ = true;
  }
  void open(char bracket) {
    if (need_comma_) push(',');
    push(bracket);
    need_comma_ = false;
  }
  void close(char bracket) {
    push(bracket);
    need_comma_ = true;
  }

  std::string& out_;
  std::size_t size_;  // the end of the text; the buffer beyond it is room
  bool need_comma_ = false;
};

}  // namespace tarvo::json
