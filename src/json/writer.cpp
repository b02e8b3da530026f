/*
 * Appends JSON values to a growing buffer, out_, of which only the first size_ bytes are text.
 * Each writer asks room() for the longest text it may need, writes through the pointer, then
 * advances size_ by what it really wrote.
 */
#include "json/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "json/number_text.h"
#include "json/string_bytes.h"

namespace tarvo::json {

// At least doubles, so many small appends seldom reallocate. Resizing may move the buffer, so
// pointers from an earlier room() must not be used afterwards.
void Writer::grow(std::size_t n) {
  out_.resize(std::max(out_.size() * 2, size_ + n + 256));
}

// Twenty bytes hold the longest value, 18446744073709551615.
void Writer::u64(std::uint64_t value) {
  separate();
  char* at = room(20);
  size_ += static_cast<std::size_t>(std::to_chars(at, at + 20, value).ptr - at);
}

// Twenty bytes again: INT64_MIN has nineteen digits and a sign.
void Writer::i64(std::int64_t value) {
  separate();
  char* at = room(20);
  size_ += static_cast<std::size_t>(std::to_chars(at, at + 20, value).ptr - at);
}

void Writer::f64(double value) {
  separate();
  // JSON has no text for infinity or NaN.
  if (!std::isfinite(value)) {
    append("null", 4);
    return;
  }
  char* at = room(FLOAT_TEXT_MAX);
  size_ += format_float(at, value);
}

// Does not call separate(), so a caller that needs it must do so first.
void Writer::append_string(std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  // At most six bytes out for every byte in, and the quotes.
  char* const start = room(text.size() * 6 + 2);
  char* out = start;
  *out++ = '"';
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* run = p;
    p = skip_plain_string_bytes(p, end);
    std::memcpy(out, run, static_cast<std::size_t>(p - run));
    out += p - run;
    if (p == end) break;
    const auto c = static_cast<unsigned char>(*p);
    if (c >= 0x80) {
      const std::size_t length = utf8_multibyte_length(reinterpret_cast<const unsigned char*>(p),
                                                       reinterpret_cast<const unsigned char*>(end));
      if (length != 0) {
        std::memcpy(out, p, length);
        out += length;
        p += length;
      } else {
        // An invalid byte becomes U+FFFD, three bytes for one, still within the six reserved.
        std::memcpy(out, "\xEF\xBF\xBD", 3);
        out += 3;
        ++p;
      }
      continue;
    }
    *out++ = '\\';
    switch (c) {
      case '"': *out++ = '"'; break;
      case '\\': *out++ = '\\'; break;
      case '\b': *out++ = 'b'; break;
      case '\t': *out++ = 't'; break;
      case '\n': *out++ = 'n'; break;
      case '\f': *out++ = 'f'; break;
      case '\r': *out++ = 'r'; break;
      default:
        std::memcpy(out, "u00", 3);
        out[3] = HEX[c >> 4];
        out[4] = HEX[c & 0xF];
        out += 5;
        break;
    }
    ++p;
  }
  *out++ = '"';
  size_ += static_cast<std::size_t>(out - start);
}

}  // namespace tarvo::json
