/*
 * Checks the scoring of seven-card hands, where a higher number is a better hand. Chosen hands are
 * compared with scores written out digit by digit, then pairs of hands are compared with each
 * other where categories meet. Last, every possible hand is scored in two ways and counted by
 * category.
 */
#include "equity/hand_score.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// This is 15 to the fifth power. A score is the category, 0 to 8, times P5, plus five digits in
// base 15 that hold ranks from deuce 1 to ace 13, the most important first and unused places 0.
// The digits together stay below P5, so no kicker can lift a hand into the next category.
constexpr std::uint32_t P5 = 759'375;

std::uint32_t score_of(std::array<std::string_view, 7> texts) {
  std::array<CardCode, 7> codes{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto code = card_code_of_text(texts[i]);
    // A text that cannot be read is reported, then scored as code 0, so the helper still returns a
    // number and the other cases run.
    EXPECT_TRUE(code) << texts[i];
    codes[i] = code.value_or(0);
  }
  return hand_score(std::span<const CardCode, 7>(codes));
}

TEST(HandScore, ExactScores) {
  struct Case {
    const char* what;
    std::array<std::string_view, 7> cards;
    std::uint32_t score;
  };
  // A straight keeps only its highest rank, and in the wheel that is the five, digit 4, not the
  // ace. So the first score is 8 * P5 + 4 * 50'625 = 6'277'500, and the royal flush is 8 * P5 + 13
  // * 50'625 = 6'733'125.
  const Case cases[] = {
      {"five-high straight flush", {"As", "2s", "3s", "4s", "5s", "Kd", "Kh"}, 6'277'500},
      {"royal flush over a lower run of the suit",
       {"Th", "Jh", "Qh", "Kh", "Ah", "9h", "2c"},
       6'733'125},
      {"five-high straight", {"Ad", "2s", "3h", "4c", "5d", "9h", "Jc"}, 3'240'000},
      {"ace-high straight", {"Td", "Js", "Qh", "Kc", "Ad", "2h", "3c"}, 3'695'625},
      {"six-high run beats the wheel in the same cards",
       {"Ad", "2s", "3h", "4c", "5d", "6h", "Jc"},
       4 * P5 + 5 * 50'625},
      {"flush of the five highest of seven suited",
       {"2d", "4d", "6d", "8d", "Td", "Qd", "Ad"},
       5 * P5 + 13 * 50'625 + 11 * 3'375 + 9 * 225 + 7 * 15 + 5},
      {"flush decided before the straight",
       {"9c", "Tc", "Jc", "Qc", "2c", "Kd", "8h"},
       5 * P5 + 11 * 50'625 + 10 * 3'375 + 9 * 225 + 8 * 15 + 1},
      {"four of a kind, kicker from a pair",
       {"7s", "7h", "7d", "7c", "Qs", "Qh", "3d"},
       7 * P5 + 6 * 50'625 + 11 * 3'375},
      {"two sets of trips: the higher over the lower",
       {"9s", "9h", "9d", "4c", "4s", "4h", "Ad"},
       6 * P5 + 8 * 50'625 + 3 * 3'375},
      {"full house takes the higher of two pairs",
       {"5s", "5h", "5d", "Kc", "Ks", "2h", "2d"},
       6 * P5 + 4 * 50'625 + 12 * 3'375},
      {"three of a kind, two kickers",
       {"8s", "8h", "8d", "Ac", "Js", "4h", "2d"},
       3 * P5 + 7 * 50'625 + 13 * 3'375 + 10 * 225},
      {"two pair: a third pair's rank is the kicker",
       {"Js", "Jh", "6d", "6c", "9s", "9h", "2d"},
       2 * P5 + 10 * 50'625 + 8 * 3'375 + 5 * 225},
      {"two pair with a single kicker",
       {"Js", "Jh", "6d", "6c", "Ks", "3h", "2d"},
       2 * P5 + 10 * 50'625 + 5 * 3'375 + 12 * 225},
      {"one pair, three kickers",
       {"Ts", "Th", "Ad", "8c", "6s", "4h", "2d"},
       1 * P5 + 9 * 50'625 + 13 * 3'375 + 7 * 225 + 5 * 15},
      {"high card, five highest",
       {"Ks", "Jh", "9d", "7c", "5s", "3h", "2d"},
       12 * 50'625 + 10 * 3'375 + 8 * 225 + 6 * 15 + 4},
  };
  for (const Case& c : cases) EXPECT_EQ(score_of(c.cards), c.score) << c.what;
}

TEST(HandScore, OrderOfCategoriesAtTheirEdges) {
  EXPECT_LT(score_of({"Ad", "2s", "3h", "4c", "5d", "Kh", "Jc"}),
            score_of({"2d", "3s", "4h", "5c", "6d", "Kh", "Jc"}))
      << "a wheel loses to a six-high straight";
  EXPECT_GT(score_of({"As", "2s", "3s", "4s", "5s", "Ad", "Ah"}),
            score_of({"As", "Ac", "Ad", "Ah", "Ks", "Kh", "Qd"}))
      << "a five-high straight flush beats four aces";
  EXPECT_EQ(score_of({"Ks", "Jh", "9d", "7c", "5s", "3h", "2d"}),
            score_of({"Kh", "Jd", "9c", "7s", "5h", "4d", "3c"}))
      << "cards below the best five do not count";
}

// Every one of the C(52, 7) seven-card hands: the number in each category, and the number
// of different scores, are the known figures of the game; the tables give the score that the
// bit masks give.
TEST(HandScore, EverySevenCardHand) {
  std::array<std::uint64_t, 9> per_category{};
  // One flag for each number below 9 * P5, the bound of all scores, so that different scores can
  // be counted without sorting.
  std::vector<bool> seen(9 * P5, false);
  std::uint64_t differing = 0;
  std::array<CardMasks, CARDS_IN_DECK> deck{};
  for (CardCode code = 0; code < CARDS_IN_DECK; ++code) deck[code] = card_masks(code);
  // hand[n] is the sum of the first n cards' masks. Each card costs one addition, and stepping
  // back needs no undoing, because the next card overwrites its own level.
  CardMasks hand[8];
  auto deal = [&](auto& self, int depth, int from) -> void {
    if (depth == 7) {
      const std::uint32_t score = hand_score(hand[7]);
      // Adds 1 when the two ways disagree. Counting leaves a single expectation at the end instead
      // of one for each hand.
      differing += score != hand_score_by_bits(hand[7]);
      ++per_category[score / P5];
      seen[score] = true;
      return;
    }
    for (int card = from; card < CARDS_IN_DECK; ++card) {
      hand[depth + 1] = hand[depth] + deck[static_cast<std::size_t>(card)];
      // Going on from card + 1 deals the cards in rising order, so each set of seven comes up once
      // and not in each of its orders.
      self(self, depth + 1, card + 1);
    }
  };
  deal(deal, 0, 0);

  // Indexed by score / P5, from high card to straight flush. The nine numbers add up to
  // 133,784,560, which is C(52, 7), so no hand is missed or dealt twice.
  const std::array<std::uint64_t, 9> known = {23'294'460, 58'627'800, 31'433'400,
                                              6'461'620,  6'180'020,  4'047'644,
                                              3'473'184,  224'848,    41'584};
  EXPECT_EQ(per_category, known);
  EXPECT_EQ(differing, 0u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 4'824);
}

}  // namespace
}  // namespace tarvo
