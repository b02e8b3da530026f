#include "core/utf8_text.h"

#include <locale.h>
#include <wctype.h>

#include <vector>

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

constexpr char32_t CAPITAL_I_WITH_DOT = 0x0130;
constexpr char32_t COMBINING_DOT_ABOVE = 0x0307;
constexpr char32_t CAPITAL_SIGMA = 0x03A3;
constexpr char32_t SMALL_SIGMA = 0x03C3;
constexpr char32_t SMALL_FINAL_SIGMA = 0x03C2;

// A letter that has a case (it changes under lower or upper case, or is a letter that is
// lower or upper itself).
bool is_cased(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  const locale_t locale = utf8_ctype_locale();
  if (locale == static_cast<locale_t>(0)) return false;
  const auto w = static_cast<wint_t>(c);
  return iswupper_l(w, locale) || iswlower_l(w, locale) || towlower_l(w, locale) != w ||
         towupper_l(w, locale) != w;
}

// Characters a word's case looks through: apostrophes, dots, colons and combining marks.
bool is_case_ignorable(char32_t c) {
  return c == '\'' || c == '.' || c == ':' || c == '^' || c == '`' || c == 0x00AD || c == 0x00B7 ||
         c == 0x0387 || (c >= 0x0300 && c <= 0x036F) || c == 0x2018 || c == 0x2019 || c == 0x2024 ||
         c == 0x2027;
}

// Capital sigma at the end of a word (after a cased letter, before none) lowers to the
// final form.
bool final_sigma(const std::vector<char32_t>& points, std::size_t at) {
  std::size_t i = at;
  bool before = false;
  while (i > 0) {
    --i;
    if (is_case_ignorable(points[i])) continue;
    before = is_cased(points[i]);
    break;
  }
  if (!before) return false;
  for (std::size_t j = at + 1; j < points.size(); ++j) {
    if (is_case_ignorable(points[j])) continue;
    return !is_cased(points[j]);
  }
  return true;
}

}  // namespace

char32_t lower_code_point(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  const locale_t locale = utf8_ctype_locale();
  if (locale == static_cast<locale_t>(0)) return c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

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
  // Invalid sequences become U+FFFD first; the code points are then lowered one by one,
  // but for the capital I with dot (two code points) and capital sigma, whose small form
  // depends on its place in the word.
  const std::string clean = lossy_utf8(text);
  std::vector<char32_t> points;
  points.reserve(clean.size());
  rebuild_utf8(clean, [&](std::string&, std::string_view, char32_t cp) { points.push_back(cp); });
  std::string out;
  out.reserve(clean.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t cp = points[i];
    if (cp == CAPITAL_I_WITH_DOT) {
      out += 'i';
      append_utf8(out, COMBINING_DOT_ABOVE);
    } else if (cp == CAPITAL_SIGMA) {
      append_utf8(out, final_sigma(points, i) ? SMALL_FINAL_SIGMA : SMALL_SIGMA);
    } else {
      append_utf8(out, lower_code_point(cp));
    }
  }
  return out;
}

}  // namespace tarvo
