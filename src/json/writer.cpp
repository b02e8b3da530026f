#include "json/writer.h"

#include <cmath>

#include "json/number_text.h"
#include "json/utf8_bytes.h"

namespace tarvo::json {

void Writer::u64(std::uint64_t value) {
  separate();
  append_u64(out_, value);
}

void Writer::i64(std::int64_t value) {
  separate();
  append_i64(out_, value);
}

void Writer::f64(double value) {
  separate();
  if (std::isfinite(value)) {
    append_float(out_, value);
  } else {
    out_.append("null", 4);
  }
}

void Writer::append_string(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out.push_back('"');
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  const auto* run = p;  // start of the bytes not yet appended
  auto flush = [&] { out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)); };
  while (p < end) {
    const unsigned char c = *p;
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++p;
      continue;
    }
    if (c >= 0x80) {
      const std::size_t length = utf8_multibyte_length(p, end);
      if (length != 0) {
        p += length;
        continue;
      }
      flush();
      out.append("\xEF\xBF\xBD");
      run = ++p;
      continue;
    }
    flush();
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\b': out.append("\\b"); break;
      case '\t': out.append("\\t"); break;
      case '\n': out.append("\\n"); break;
      case '\f': out.append("\\f"); break;
      case '\r': out.append("\\r"); break;
      default:
        out.append("\\u00");
        out.push_back(HEX[c >> 4]);
        out.push_back(HEX[c & 0xF]);
        break;
    }
    run = ++p;
  }
  flush();
  out.push_back('"');
}

}  // namespace tarvo::json
