#include "reporting/refusal_shape.h"

#include <vector>

#include "core/digit_mask.h"
#include "core/unicode_properties.h"
#include "core/utf8.h"

namespace tarvo {
namespace {

// U+E000 stands for a card group while the line is cut into tokens.
constexpr std::string_view CARD_GROUP = "\xEE\x80\x80";
constexpr std::string_view CARDS_TEXT = "[cards]";
constexpr std::string_view UNKNOWN = "<?>";

// The line without U+E000, each "[...]" group (or an unclosed "[" to the end) as one U+E000.
std::string mark_card_groups(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t at = 0; at < line.size();) {
    if (line.substr(at, CARD_GROUP.size()) == CARD_GROUP) {
      at += CARD_GROUP.size();
      continue;
    }
    if (line[at] == '[') {
      out += CARD_GROUP;
      const std::size_t close = line.find(']', at + 1);
      if (close == std::string_view::npos) break;
      at = close + 1;
      continue;
    }
    out += line[at];
    ++at;
  }
  return out;
}

bool is_shape_mark(char32_t c) {
  return c < 0x80 && SHAPE_MARKS.find(static_cast<char>(c)) != std::string_view::npos;
}

// Whether every letter run of `token` is a word of the vocabulary and every other character a
// digit, a card group or one of the marks.
bool is_known_token(std::string_view token, const KeywordVocabulary& vocabulary) {
  std::size_t run_start = 0;
  bool in_run = false;
  bool has_letter = false;
  auto run_known = [&](std::size_t end) {
    return !in_run || !has_letter || vocabulary.has_word(token.substr(run_start, end - run_start));
  };
  for (std::size_t at = 0; at < token.size();) {
    const Utf8Char c = decode_utf8(token, at);
    if (!c.valid) return false;
    const bool letter = is_word_letter(c.code_point);
    if (letter || c.code_point == '\'') {
      if (!in_run) {
        run_start = at;
        has_letter = false;
      }
      in_run = true;
      has_letter = has_letter || letter;
    } else {
      if (!run_known(at)) return false;
      in_run = false;
      const bool allowed = (c.code_point >= '0' && c.code_point <= '9') || c.code_point == 0xE000 ||
                           is_shape_mark(c.code_point);
      if (!allowed) return false;
    }
    at += c.length;
  }
  return run_known(token.size());
}

std::vector<std::string_view> white_space_tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  bool in_token = false;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char c = decode_utf8(text, at);
    const bool space = c.valid && is_unicode_white_space(c.code_point);
    if (space && in_token) tokens.push_back(text.substr(start, at - start));
    if (!space && !in_token) start = at;
    in_token = !space;
    at += c.length;
  }
  if (in_token) tokens.push_back(text.substr(start));
  return tokens;
}

}  // namespace

std::string refusal_shape(std::string_view line, const KeywordVocabulary& vocabulary) {
  const std::string marked = mark_card_groups(line);
  std::vector<std::string> items;
  for (std::string_view token : white_space_tokens(marked)) {
    if (is_known_token(token, vocabulary)) {
      items.push_back(mask_digits(token));
      continue;
    }
    // A run of unknown words (a name of several words) is one "<?>".
    if (!items.empty() && items.back() == UNKNOWN) items.pop_back();
    std::string item(UNKNOWN);
    if (token.back() == ':' || token.back() == ',') item += token.back();
    items.push_back(std::move(item));
  }
  std::string shape;
  for (const std::string& item : items) {
    if (!shape.empty()) shape += ' ';
    for (std::size_t at = 0; at < item.size();) {
      if (item.compare(at, CARD_GROUP.size(), CARD_GROUP) == 0) {
        shape += CARDS_TEXT;
        at += CARD_GROUP.size();
      } else {
        shape += item[at++];
      }
    }
  }
  return shape;
}

}  // namespace tarvo
