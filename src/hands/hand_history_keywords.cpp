/*
 * Builds the sets of words and punctuation characters that the parser's marker phrases are made
 * of. The constructor scans each phrase once for both sets, then the delimiters for punctuation
 * only. Two shared vocabularies are built on first use and live until the program ends.
 */
#include "hands/hand_history_keywords.h"

#include "core/unicode_properties.h"
#include "core/utf8.h"
#include "hands/pokerstars/pokerstars_markers.h"

namespace tarvo {

std::vector<std::string> hand_history_keywords() {
  // The phrases are the parser's single-text markers, in table order.
  std::vector<std::string> phrases;
  for (std::string_view text : pokerstars_marker_texts()) phrases.emplace_back(text);
  return phrases;
}

bool is_word_letter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // No character from 0x80 to 0xA9 is alphabetic, so these skip the table lookup.
  return c > 0xA9 && is_unicode_alphabetic(c);
}

// Defined by what is left over, so symbols such as '$' count as well. The apostrophe does not,
// since it belongs to words.
bool is_punctuation_char(char32_t c) {
  if (is_word_letter(c)) return false;
  if (c == '\'') return false;
  if (c >= '0' && c <= '9') return false;
  // The first numeric character beyond ASCII is U+00B2, the superscript two.
  if (c > 0xB1 && is_unicode_numeric(c)) return false;
  if (is_unicode_white_space(c)) return false;
  return true;
}

KeywordVocabulary::KeywordVocabulary(std::span<const std::string> phrases,
                                     std::string_view delimiters) {
  auto add_text = [&](std::string_view text, bool words) {
    // A run of letters and apostrophes is a word when it holds a letter.
    std::size_t word_start = 0;
    bool in_word = false;
    bool has_letter = false;
    auto end_word = [&](std::size_t end) {
      // "Seat #1" gives the word "Seat" and the character '#'; a lone apostrophe has no letter and
      // gives no word.
      if (in_word && has_letter && words) words_.emplace(text.substr(word_start, end - word_start));
    };
    for (std::size_t at = 0; at < text.size();) {
      const Utf8Char c = decode_utf8(text, at);
      const bool letter = c.valid && is_word_letter(c.code_point);
      const bool word_char = letter || (c.valid && c.code_point == '\'');
      if (word_char && !in_word) {
        word_start = at;
        has_letter = false;
      }
      if (!word_char) end_word(at);
      // Updated only after `end_word`, which needs the state of the character before.
      in_word = word_char;
      has_letter = has_letter || letter;
      if (c.valid && is_punctuation_char(c.code_point)) punctuation_.insert(c.code_point);
      at += c.length;
    }
    // Closes a word that runs to the end of the text.
    end_word(text.size());
  };
  for (const std::string& phrase : phrases) add_text(phrase, true);
  add_text(delimiters, false);
}

const KeywordVocabulary& pokerstars_keyword_vocabulary() {
  // Built once, on first use; C++ guarantees the other threads wait for it.
  static const KeywordVocabulary vocabulary(hand_history_keywords(), KEYWORD_DELIMITERS);
  return vocabulary;
}

const KeywordVocabulary& partypoker_keyword_vocabulary() {
  // With no phrases the word set stays empty; only the delimiters' punctuation is known.
  static const KeywordVocabulary vocabulary({}, KEYWORD_DELIMITERS);
  return vocabulary;
}

}  // namespace tarvo
