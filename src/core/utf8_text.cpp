#include "core/utf8_text.h"

#include <locale.h>
#include <wctype.h>

namespace tarvo {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence at the start of `s`, or 0 with `bad` set to the length
// of the maximal invalid subpart to replace (at least 1).
std::size_t valid_sequence_length(std::string_view s, std::size_t& bad, char32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = byte(0);
  bad = 1;
  if (c < 0x80) {
    code_point = c;
    return 1;
  }
  std::size_t need = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    need = 1;
  } else if (c >= 0xE0 && c <= 0xEF) {
    need = 2;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    need = 3;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  char32_t value = c & (need == 1 ? 0x1F : need == 2 ? 0x0F : 0x07);
  for (std::size_t i = 1; i <= need; ++i) {
    if (i >= s.size()) return 0;
    const unsigned char b = byte(i);
    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xBF)) return 0;
    value = (value << 6) | (b & 0x3F);
    bad = i + 1;
  }
  code_point = value;
  return need + 1;
}

// The C.UTF-8 locale gives towlower the whole of Unicode; built once, never changed.
locale_t utf8_ctype_locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

char32_t lower_code_point(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  const locale_t locale = utf8_ctype_locale();
  if (locale == static_cast<locale_t>(0)) return c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

}  // namespace

namespace {

// The text rebuilt character by character through `emit`; each maximal invalid sequence
// becomes one U+FFFD.
template <typename Emit>
std::string rebuild_utf8(std::string_view text, Emit emit) {
  std::string out;
  out.reserve(text.size());
  std::size_t bad = 0;
  char32_t cp = 0;
  while (!text.empty()) {
    const std::size_t n = valid_sequence_length(text, bad, cp);
    if (n == 0) {
      out += REPLACEMENT_CHARACTER;
      text.remove_prefix(bad);
      continue;
    }
    emit(out, text.substr(0, n), cp);
    text.remove_prefix(n);
  }
  return out;
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  return rebuild_utf8(
      bytes, [](std::string& out, std::string_view sequence, char32_t) { out.append(sequence); });
}

std::string to_lower_unicode(std::string_view text) {
  return rebuild_utf8(text, [](std::string& out, std::string_view, char32_t cp) {
    append_utf8(out, lower_code_point(cp));
  });
}

}  // namespace tarvo
