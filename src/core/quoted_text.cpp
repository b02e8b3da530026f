/*
 * Appends to what `out` already holds, escaping byte by byte; bytes from 0x80 up pass unchanged,
 * so UTF-8 text stays readable.
 */
#include "core/quoted_text.h"

namespace tarvo {

void append_quoted_text(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out.push_back('"');
  for (const char ch : text) {
    // Unsigned, since a negative char would pass the c < 0x20 test.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      case 0: out.append("\\0"); break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out.append("\\u{");
          if (c >= 0x10) out.push_back(HEX[c >> 4]);
          out.push_back(HEX[c & 0xF]);
          out.push_back('}');
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

}  // namespace tarvo
