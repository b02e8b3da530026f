// The board's sort keys kept with every hand: the values the hand list's board orders give in
// SQL, NULLs and all, for boards of every shape.

#include "db/board_keys.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

std::vector<Card> board(std::string_view cards) {
  std::vector<Card> out;
  for (std::size_t at = 0; at + 1 < cards.size(); at += 3) {
    out.push_back(Card{static_cast<char32_t>(cards[at]), static_cast<char32_t>(cards[at + 1])});
  }
  return out;
}

TEST(BoardKeysTest, TheOrdersValues) {
  const std::optional<std::int64_t> none;
  struct Case {
    std::string_view cards;
    BoardKeys keys;
  };
  const Case cases[] = {
      {"", {none, 3, none, none, none, none}},
      {"Ah Kd 7c", {1, 3, 0, 7, none, none}},
      {"2h 5h 9h", {6, 1, 0, 7, none, none}},
      {"Qs Qd 2s", {3, 2, 1, 10, none, none}},
      {"Ks Qs Jd Tc 9h", {2, 2, 0, 2, 5, 6}},
      {"3c 3d 3h 4s", {12, 3, 1, 0, 11, none}},
      // No flop of three: no highest rank; a pair of the two cards still says paired.
      {"Ah Ad", {none, 3, 1, none, none, none}},
      {"Ah Kh", {none, 2, none, none, none, none}},
      // A rank the orders do not know is NULL.
      {"Xh Kd 7c", {none, 3, none, none, none, none}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(board_keys(board(c.cards)), c.keys) << c.cards;
  }
}

}  // namespace
}  // namespace tarvo
