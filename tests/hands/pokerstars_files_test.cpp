// Cutting PokerStars files into hands, their stored texts, and the file tests.
#include <gtest/gtest.h>

#include "hands/hand_file_kind.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars_fixtures.h"

namespace tarvo {
namespace {

using testing::CASH_HAND;
using testing::TOURNAMENT_HAND;

// Puts a carriage return before each newline, so "a\nb" becomes "a\r\nb". The last line gets none
// unless the text ends in a newline.
std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

TEST(PokerStarsFiles, SplitsAtBlankLines) {
  // The file starts with two byte order marks, separates its hands by empty lines and by lines of
  // spaces and tabs, and ends in blank lines, which must not make a fourth block.
  const std::string file = "\xEF\xBB\xBF\xEF\xBB\xBF" + std::string(CASH_HAND) + "\n\n  \t\n\n" +
                           std::string(TOURNAMENT_HAND) + "\n \n" + std::string(CASH_HAND) +
                           "\n\n\n";
  const auto blocks = split_pokerstars_hands(file);
  ASSERT_EQ(blocks.size(), 3u);
  // Each block entry pairs a line's number in the whole file, counted from 1, with its text. The
  // numbers rely on the length of the fixtures, so adding a line to one of them changes the sums
  // below.
  EXPECT_EQ(blocks[0].front().first, 1u);
  EXPECT_EQ(blocks[1].front().first, 35u);  // 31 lines, then 3 blank ones
  EXPECT_EQ(blocks[1].front().second.substr(0, 17), "PokerStars Hand #");
  EXPECT_EQ(blocks[2].front().first, 35u + 29u + 1u);
  for (const auto& result : parse_pokerstars_hands(file)) EXPECT_TRUE(result.has_value());
}

TEST(PokerStarsFiles, StoredTextsHaveNoCarriageReturnsOrTrailingSpace) {
  std::string file = crlf(std::string(CASH_HAND) + "\n\n" + std::string(TOURNAMENT_HAND) + "\n");
  // The first line now ends in three spaces and a carriage return. The comparison with the plain
  // fixtures below shows that both are stripped, along with the newline at the end of the file.
  file.insert(file.find("\r\n"), "   ");
  const auto pairs = parse_pokerstars_hand_results(file);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].text, CASH_HAND);
  EXPECT_EQ(pairs[1].text, TOURNAMENT_HAND);
  EXPECT_TRUE(pairs[0].result.has_value());
  // The stored text reads again to the same hand.
  EXPECT_EQ(parse_one_pokerstars_hand(pairs[1].text), pairs[1].result);
}

TEST(PokerStarsFiles, OneStoredHand) {
  const std::string two = std::string(CASH_HAND) + "\r\n\r\n" + std::string(CASH_HAND);
  const HandResult result = parse_one_pokerstars_hand(two);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error(), (HandRefusal{"expected one hand, found 2", 1,
                                         std::string(CASH_HAND.substr(0, CASH_HAND.find('\n')))}));
  EXPECT_EQ(parse_one_pokerstars_hand(" \n").error().reason, "expected one hand, found 0");
}

TEST(PokerStarsFiles, LastHand) {
  // There are two levels here: the outer optional is empty when the text holds no hand at all,
  // while a hand that was found but refused would be an inner result with an error.
  EXPECT_FALSE(last_pokerstars_hand("\n \n").has_value());
  const auto last =
      last_pokerstars_hand(std::string(CASH_HAND) + "\n\n" + std::string(TOURNAMENT_HAND));
  ASSERT_TRUE(last && last->has_value());
  // Only the second hand is a tournament hand, so this tells which of the two came back.
  EXPECT_TRUE(last->value().tournament.has_value());
}

TEST(PokerStarsFiles, BadBytesNeverCrash) {
  // The order counts: the check after the loop takes inputs[3], the text with carriage returns
  // only. New inputs belong at the end.
  const std::string inputs[] = {
      "",
      "\r\r\r",
      std::string(CASH_HAND).replace(0, 0, "\xEF\xBB\xBF"),
      [] {  // a hand whose lines end in carriage returns only: one long line
        std::string t(CASH_HAND);
        for (char& c : t) c = c == '\n' ? '\r' : c;
        return t;
      }(),
      std::string(CASH_HAND).substr(0, 300),
      std::string("PokerStars Hand #1: \x80\x81\xFE\xFF Hold'em No Limit (\x80"
                  "1/\x80"
                  "2 EUR)\n\xC3\n"),
      std::string(10 * 1024 * 1024, 'x'),
      std::string(CASH_HAND) + std::string(1 << 20, '\0'),
  };
  for (const std::string& input : inputs) {
    for (const auto& result : parse_pokerstars_hands(input)) {
      // Parsing and refusing are both accepted for these inputs; a refusal only has to carry a
      // reason.
      if (!result.has_value()) {
        EXPECT_FALSE(result.error().reason.empty());
      }
    }
    (void)is_pokerstars_other_language(input);
    (void)recognise_hand_file(input);
  }
  // A carriage return alone does not end a line, so the whole hand is one line, and one block,
  // with nothing after its first line.
  const auto cr_only = parse_pokerstars_hands(inputs[3]);
  ASSERT_EQ(cr_only.size(), 1u);
  EXPECT_EQ(cr_only[0].error().reason, "the hand ends after its first line");
}

TEST(PokerStarsFiles, FileTests) {
  // The three functions are checked side by side because their answers overlap: the "Tisch" text
  // is a hand by its first line and also another language, and recognise_hand_file settles on
  // other_language.
  struct Case {
    std::string text;
    bool hand;
    bool other_language;
    HandFileKind kind;
  };
  const Case cases[] = {
      {std::string(CASH_HAND), true, false, HandFileKind::hands},
      {"\xEF\xBB\xBF\n  PokerStars Zoom Hand #1: x\nA: folds\n", true, false, HandFileKind::hands},
      {"PokerStars Game #1: Hold'em No Limit ($1/$2)\nTable 'x'\n*** SUMMARY ***\n", false, false,
       HandFileKind::unrecognised},
      // Another language: no English posting line and no summary marker.
      {"PokerStars Hand #1: Hold'em No Limit ($1/$2)\nTisch 'x'\nA: setzt Small Blind $1\n*** "
       "ZUSAMMENFASSUNG ***\n",
       true, true, HandFileKind::other_language},
      {"PokerStars Partie #123: Hold'em\nB: passe\n", false, true, HandFileKind::other_language},
      {"PokerStars Tournament #123, Freeroll\nBuy-In: Freeroll\n", false, false,
       HandFileKind::summary},
      // A summary in another language is a summary, never another-language hands.
      {"PokerStars Turnier #123, Freeroll\n", false, false, HandFileKind::summary},
      {"PokerStars Hand\n", false, true, HandFileKind::other_language},
      {"PokerStars\n", false, false, HandFileKind::unrecognised},
      {"Winamax Poker - x\n", false, false, HandFileKind::unrecognised},
      {"", false, false, HandFileKind::unrecognised},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_pokerstars_hand(c.text), c.hand) << c.text;
    EXPECT_EQ(is_pokerstars_other_language(c.text), c.other_language) << c.text;
    EXPECT_EQ(recognise_hand_file(c.text).kind, c.kind) << c.text;
  }
  // Any English hand has ": folds" or a summary line.
  EXPECT_FALSE(is_pokerstars_other_language(TOURNAMENT_HAND));
}

}  // namespace
}  // namespace tarvo
