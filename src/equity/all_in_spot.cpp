/*
 * Turns card texts into codes and checks the spot as a whole before handing it on. Cards are read
 * before the counts are checked, so a bad card is reported ahead of a wrong number of players.
 */
#include "equity/all_in_spot.h"

#include <algorithm>
#include <bitset>

namespace tarvo {
namespace {

// Appends to `codes`, so successive holdings line up: player 1's cards land at positions 2 and 3.
Status read_cards(std::span<const std::string> texts, std::vector<CardCode>& codes) {
  for (const std::string& text : texts) {
    const auto code = card_code_of_text(text);
    if (!code) return fail(std::string(NOT_A_CARD) + text);
    codes.push_back(*code);
  }
  return {};
}

// One set covers hole cards and board together, so a card held by a player and also lying on the
// board is found.
bool any_card_twice(const AllInSpot& spot) {
  std::bitset<CARDS_IN_DECK> seen;
  for (const auto* cards : {&spot.hole_cards, &spot.board}) {
    for (const CardCode card : *cards) {
      if (seen.test(card)) return true;
      seen.set(card);
    }
  }
  return false;
}

}  // namespace

Result<AllInSpot> read_all_in_spot(std::span<const std::vector<std::string>> holdings,
                                   std::span<const std::string> board,
                                   std::span<const std::vector<std::size_t>> pots) {
  AllInSpot spot;
  spot.hole_cards.reserve(2 * holdings.size());
  for (const auto& holding : holdings) {
    if (holding.size() != 2) return fail(std::string(NOT_TWO_HOLE_CARDS));
    TARVO_TRY(read_cards(holding, spot.hole_cards));
  }
  TARVO_TRY(read_cards(board, spot.board));

  const std::size_t players = holdings.size();
  if (players < MIN_PLAYERS || players > MAX_PLAYERS || board.size() > MAX_BOARD_CARDS) {
    return fail(std::string(PLAYERS_OR_BOARD_OUT_OF_RANGE));
  }
  if (pots.size() > players ||
      std::ranges::any_of(pots, [&](const auto& pot) { return pot.size() > players; })) {
    return fail(std::string(MORE_POTS_THAN_PLAYERS));
  }
  for (const auto& pot : pots) {
    // Players are numbered from 0: with three players, 2 passes and 3 fails.
    if (std::ranges::any_of(pot, [&](std::size_t player) { return player >= players; })) {
      return fail(std::string(POT_NAMES_ABSENT_PLAYER));
    }
  }
  if (any_card_twice(spot)) return fail(std::string(CARD_TWICE));
  return spot;
}

}  // namespace tarvo
