/*
 * Turns the board's cards into numbers to sort by, with std::optional standing for SQL's NULL.
 * Ranks become 1 to 13 first, and the small three-valued helpers then decide suits and pairs, so a
 * missing or unknown card behaves as it would in a query.
 */
#include "db/board_keys.h"

#include <algorithm>
#include <string_view>

namespace tarvo {
namespace {

constexpr std::string_view RANKS = "AKQJT98765432";

std::optional<std::int64_t> rank_at(std::span<const Card> board, std::size_t i) {
  if (i >= board.size()) return std::nullopt;
  const auto found = RANKS.find(static_cast<char>(board[i].rank));
  // Without the 0x7F bound the cast to char could cut a larger value down to a rank letter: 0x141
  // would become 0x41, 'A'.
  if (board[i].rank > 0x7F || found == std::string_view::npos) return std::nullopt;
  return static_cast<std::int64_t>(found) + 1;
}

// SQL's three-valued comparisons: none when either side is NULL.
std::optional<bool> equal(const std::optional<std::int64_t>& a,
                          const std::optional<std::int64_t>& b) {
  if (!a || !b) return std::nullopt;
  return *a == *b;
}
std::optional<bool> equal(const std::optional<char32_t>& a, const std::optional<char32_t>& b) {
  if (!a || !b) return std::nullopt;
  return *a == *b;
}
std::optional<bool> both(const std::optional<bool>& a, const std::optional<bool>& b) {
  // A known false settles the AND even beside a NULL.
  if (a == false || b == false) return false;
  if (!a || !b) return std::nullopt;
  return true;
}
std::optional<bool> either(const std::optional<bool>& a, const std::optional<bool>& b) {
  if (a == true || b == true) return true;
  if (!a || !b) return std::nullopt;
  return false;
}

}  // namespace

BoardKeys board_keys(std::span<const Card> board) {
  BoardKeys keys;
  const std::optional<std::int64_t> r0 = rank_at(board, 0), r1 = rank_at(board, 1),
                                    r2 = rank_at(board, 2);
  if (r0 && r1 && r2) {
    // An ace is 1, so the highest rank is the smallest number: K 7 2 gives 2, 8, 13, hence high 2
    // and spread 11.
    keys.flop_high = std::min({*r0, *r1, *r2});
    keys.flop_spread = std::max({*r0, *r1, *r2}) - *keys.flop_high;
  }
  auto suit = [&](std::size_t i) -> std::optional<char32_t> {
    if (i >= board.size()) return std::nullopt;
    return board[i].suit;
  };
  const auto s0 = suit(0), s1 = suit(1), s2 = suit(2);
  if (both(equal(s0, s1), equal(s1, s2)) == true) {
    keys.flop_suits = 1;
  } else if (either(either(equal(s0, s1), equal(s1, s2)), equal(s0, s2)) == true) {
    keys.flop_suits = 2;
  }
  // One equal pair is enough for 1; 0 needs all three ranks known.
  if (const auto paired = either(either(equal(r0, r1), equal(r1, r2)), equal(r0, r2))) {
    keys.flop_paired = *paired ? 1 : 0;
  }
  keys.turn_rank = rank_at(board, 3);
  keys.river_rank = rank_at(board, 4);
  return keys;
}

}  // namespace tarvo
