#pragma once
// The phrases PokerStars hand histories are made of, and the vocabulary of words and
// punctuation built from them once per process. The refusal report reduces a refused line
// to the pieces made only of these words and marks; nothing parses with this list.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tarvo {

// The 79 phrases, in order (a fresh list each call).
std::vector<std::string> hand_history_keywords();

// True for a character that is no letter (ASCII, or Unicode Alphabetic above U+00A9), no
// apostrophe, no digit (ASCII, or Unicode numeric above U+00B1) and no white space.
bool is_punctuation_char(char32_t c);

// A letter of a word: ASCII letters and, above U+00A9, Unicode Alphabetic characters.
bool is_word_letter(char32_t c);

class KeywordVocabulary {
 public:
  // Words: every maximal run of letters and apostrophes in the phrases that holds a letter.
  // Punctuation: every punctuation character of the phrases and of `delimiters`.
  KeywordVocabulary(std::span<const std::string> phrases, std::string_view delimiters);

  bool has_word(std::string_view word) const { return words_.contains(word); }
  bool has_punctuation(char32_t c) const { return punctuation_.contains(c); }
  std::size_t word_count() const { return words_.size(); }
  std::size_t punctuation_count() const { return punctuation_.size(); }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_set<std::string, TextHash, std::equal_to<>> words_;
  std::unordered_set<char32_t> punctuation_;
};

// The delimiter characters added to every vocabulary.
inline constexpr std::string_view KEYWORD_DELIMITERS = "/,.:()";

// The vocabulary of the PokerStars phrases: built on first use, then shared read-only by
// every thread for the life of the process.
const KeywordVocabulary& pokerstars_keyword_vocabulary();

// The partypoker vocabulary: no words (every word of its lines is unknown), the delimiters as
// its punctuation.
const KeywordVocabulary& partypoker_keyword_vocabulary();

}  // namespace tarvo
