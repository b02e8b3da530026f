/*
 * Checks the codes of cards, read from text or given as a Card, against fixed numbers from 0 to
 * 51.
 */
#include "equity/card_codes.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(CardCodes, RankTimesFourPlusSuitInShdcOrder) {
  const std::pair<const char*, int> cases[] = {{"2s", 0},  {"2h", 1},  {"2d", 2}, {"2c", 3},
                                               {"Ts", 32}, {"Kd", 46}, {"Ac", 51}};
  for (const auto& [text, code] : cases) EXPECT_EQ(card_code_of_text(text), code) << text;
  // The queen is rank 10 counted from the deuce as 0, and hearts are suit 1: 10 * 4 + 1 = 41.
  EXPECT_EQ(card_code(Card{U'Q', U'h'}), 41);
}

}  // namespace
}  // namespace tarvo
