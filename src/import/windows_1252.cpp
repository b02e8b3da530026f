#include "import/windows_1252.h"

#include <array>

#include "core/utf8.h"

namespace tarvo {
namespace {

// The code points of the bytes 0x80 to 0x9F; 0 marks a byte Windows-1252 leaves undefined.
constexpr std::array<char32_t, 32> HIGH_CONTROLS = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

bool is_text_control(unsigned char byte) {
  return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

}  // namespace

std::optional<std::string> utf8_from_windows_1252(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return std::nullopt;
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && !is_text_control(byte)) return std::nullopt;
    if (byte < 0x80) {
      text.push_back(c);
    } else if (byte < 0xA0) {
      const char32_t code_point = HIGH_CONTROLS[byte - 0x80];
      if (code_point == 0) return std::nullopt;
      append_utf8(text, code_point);
    } else {
      append_utf8(text, byte);  // 0xA0 to 0xFF are U+00A0 to U+00FF
    }
  }
  return text;
}

}  // namespace tarvo
