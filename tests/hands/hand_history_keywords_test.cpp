/*
 * Pins the phrase list of the PokerStars hand history and the vocabularies built from phrases. A
 * vocabulary cuts phrases into words that hold a letter and into single punctuation characters,
 * then adds the delimiters it is given. The site vocabularies are shared objects, compared here by
 * address, while the smaller tests build their own from short phrases to show the cutting rules.
 */
#include "hands/hand_history_keywords.h"

#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// The checks by index fix the order as well as the content, so a phrase inserted in the middle
// shifts the later ones and fails here. Leading and trailing spaces belong to the phrases.
TEST(HandHistoryKeywords, Phrases) {
  const auto phrases = hand_history_keywords();
  ASSERT_EQ(phrases.size(), 79u);
  EXPECT_EQ(phrases.front(), "PokerStars ");
  EXPECT_EQ(phrases[32], " collected ");
  EXPECT_EQ(phrases[33], "Uncalled bet (");
  EXPECT_EQ(phrases[53], " | Cash Out Fee ");
  EXPECT_EQ(phrases[63], " said, \"");
  EXPECT_EQ(phrases[64], " finished the tournament");
  EXPECT_EQ(phrases.back(), " and their own bounty increases by ");
}

TEST(HandHistoryKeywords, Vocabulary) {
  const KeywordVocabulary& v = pokerstars_keyword_vocabulary();
  EXPECT_EQ(v.word_count(), 98u);
  // The string in the loop below holds 14 different signs, so count and loop together prove that
  // the set has these and no others.
  EXPECT_EQ(v.punctuation_count(), 14u);
  for (char32_t c : std::u32string_view(U"!\"#&()*,-./:[|"))
    EXPECT_TRUE(v.has_punctuation(c)) << static_cast<int>(c);
  for (const char* word :
       {"Hold'em", "doesn't", "posts", "small", "big", "blinds", "Cash", "Out", "Fee", "all", "in",
        "eliminating", "PokerStars", "max", "congratulations"}) {
    EXPECT_TRUE(v.has_word(word)) << word;
  }
  // Near misses: a word without its apostrophe, a word cut at it, the front part of "PokerStars",
  // two words joined by a hyphen or a space, the empty text, and an apostrophe without a letter.
  // "all" and "in" are words, "all-in" is not.
  for (const char* word : {"Holdem", "doesn", "Poker", "all-in", "", "sitting out", "'"}) {
    EXPECT_FALSE(v.has_word(word)) << word;
  }
  // Built once: every thread sees the same vocabulary.
  const KeywordVocabulary* seen[4] = {};
  // Each thread writes only its own slot, and the joins come before the slots are read, so the
  // comparison needs no lock.
  std::vector<std::thread> threads;
  for (auto& slot : seen)
    threads.emplace_back([&slot] { slot = &pokerstars_keyword_vocabulary(); });
  for (auto& t : threads) t.join();
  for (const KeywordVocabulary* p : seen) EXPECT_EQ(p, &v);
}

TEST(HandHistoryKeywords, VocabularyIsTheListOfWords) {
  // Every word of the phrases that holds a letter, each once; case matters.
  const std::vector<std::string> expected = {
      "Board",      "CARDS",       "Cash",     "DOWN",      "Dealt",      "FIRST",
      "FLOP",       "Fee",         "Freeroll", "HOLE",      "Hand",       "Hold'em",
      "Level",      "Limit",       "Main",     "Money",     "No",         "Out",
      "Play",       "PokerStars",  "RIVER",    "Rake",      "SECOND",     "SHOW",
      "SUMMARY",    "Seat",        "Side",     "TURN",      "Table",      "Total",
      "Tournament", "Uncalled",    "Zoom",     "a",         "all",        "an",
      "and",        "another",     "ante",     "at",        "bet",        "bets",
      "big",        "blind",       "blinds",   "bounty",    "button",     "by",
      "calls",      "cashed",      "checks",   "chips",     "collected",  "congratulations",
      "doesn't",    "eliminating", "entry",    "finished",  "folds",      "for",
      "from",       "hand",        "in",       "increases", "into",       "is",
      "joins",      "max",         "moved",    "mucked",    "mucks",      "of",
      "out",        "own",         "place",    "posts",     "pot",        "raises",
      "received",   "receives",    "returned", "run",       "said",       "seat",
      "show",       "showed",      "shows",    "sitting",   "small",      "table",
      "the",        "their",       "ticket",   "to",        "tournament", "twice",
      "was",        "wins"};
  const KeywordVocabulary& v = pokerstars_keyword_vocabulary();
  ASSERT_EQ(expected.size(), 98u);
  // Equal counts plus the membership of each expected word rule out extra words. This holds only
  // while the list has no duplicates; a changed phrase may need both the list and the 98 updated.
  EXPECT_EQ(v.word_count(), expected.size());
  for (const std::string& word : expected) EXPECT_TRUE(v.has_word(word)) << word;
}

// An apostrophe belongs to a word and is not a sign, but a run of apostrophes without a letter is
// dropped. Digits and spaces give neither words nor signs, so "12 34  5" leaves both sets empty.
// "Hand hand Hand" counts two words, since repeats merge and case separates.
TEST(HandHistoryKeywords, WordsAndSignsOfOneText) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
    std::u32string signs;
  };
  const std::vector<Case> cases = {
      {"Uncalled bet (", {"Uncalled", "bet"}, U"("},
      {"(Play Money)", {"Play", "Money"}, U"()"},
      {"12 34  5", {}, U""},
      {"don't ''", {"don't"}, U""},
      {"Hand hand Hand", {"Hand", "hand"}, U""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> phrases = {c.text};
    const KeywordVocabulary v(phrases, "");
    EXPECT_EQ(v.word_count(), c.words.size()) << c.text;
    for (const std::string& word : c.words) EXPECT_TRUE(v.has_word(word)) << c.text;
    EXPECT_FALSE(v.has_word("''")) << c.text;
    EXPECT_EQ(v.punctuation_count(), c.signs.size()) << c.text;
    for (char32_t sign : c.signs) EXPECT_TRUE(v.has_punctuation(sign)) << c.text;
  }
}

TEST(HandHistoryKeywords, PartypokerHasNoWordsAndTheDelimiters) {
  const KeywordVocabulary& v = partypoker_keyword_vocabulary();
  EXPECT_EQ(v.word_count(), 0u);
  // Six signs are counted and six are looked up, so nothing else is in the set.
  EXPECT_EQ(v.punctuation_count(), 6u);
  for (char32_t c : std::u32string_view(U"(),./:")) EXPECT_TRUE(v.has_punctuation(c));
  EXPECT_EQ(&v, &partypoker_keyword_vocabulary());
}

TEST(HandHistoryKeywords, DelimitersAddPunctuation) {
  const std::vector<std::string> phrases = {": posts small & big blinds "};
  const KeywordVocabulary v(phrases, KEYWORD_DELIMITERS);
  EXPECT_EQ(v.word_count(), 4u);
  EXPECT_TRUE(v.has_punctuation(U':'));
  EXPECT_TRUE(v.has_punctuation(U'&'));
  // The phrase has no slash, so this one can only come from the delimiters, while '&' shows that
  // signs of the phrase itself are kept.
  EXPECT_TRUE(v.has_punctuation(U'/'));
  EXPECT_FALSE(v.has_punctuation(U' '));
  // Letters above U+00A9 join words; digits end them.
  const std::vector<std::string> accented = {"Caf\xC3\xA9 noir2go"};
  const KeywordVocabulary w(accented, "");
  EXPECT_TRUE(w.has_word("Caf\xC3\xA9"));
  EXPECT_TRUE(w.has_word("noir"));
  EXPECT_TRUE(w.has_word("go"));
}

// Letters, digits of other scripts, the superscript two, the apostrophe and white space, including
// the no-break and ideographic spaces, are not punctuation. The tab counts as white space, unlike
// the control character U+0001 below.
TEST(HandHistoryKeywords, PunctuationCharacters) {
  for (char32_t c : {U'\u00E9', U'A', U'z', U'5', U'\u00B2', U'\'', U'\u00A0', U' ', U'\t',
                     U'\u3000', U'\u0663', U'\u4E00'}) {
    EXPECT_FALSE(is_punctuation_char(c)) << static_cast<int>(c);
  }
  // Symbols, control characters and the sign U+00B1 are punctuation.
  for (char32_t c : {U'#', U'[', U'-', U'|', U'\u0001', U'\u00B1', U'\u20AC', U'\u00A9'}) {
    EXPECT_TRUE(is_punctuation_char(c)) << static_cast<int>(c);
  }
  // The feminine ordinal U+00AA is alphabetic and above U+00A9: a letter.
  EXPECT_FALSE(is_punctuation_char(U'\u00AA'));
}

}  // namespace
}  // namespace tarvo
