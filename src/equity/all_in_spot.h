#pragma once
// Reading and checking an all-in spot: the players' hole cards, the board dealt so far and
// the pots with the players who contest them. The first fault found is the answer, as one
// of the messages below.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "equity/card_codes.h"

namespace tarvo {

inline constexpr std::string_view NOT_TWO_HOLE_CARDS = "Each player holds two cards";
inline constexpr std::string_view NOT_A_CARD = "Not a card: ";
inline constexpr std::string_view PLAYERS_OR_BOARD_OUT_OF_RANGE =
    "Two to ten players, and at most five cards on the board";
inline constexpr std::string_view MORE_POTS_THAN_PLAYERS = "More pots than players";
inline constexpr std::string_view POT_NAMES_ABSENT_PLAYER = "A pot names a player who is not there";
inline constexpr std::string_view CARD_TWICE = "A card is there twice";

inline constexpr std::size_t MIN_PLAYERS = 2;
inline constexpr std::size_t MAX_PLAYERS = 10;
inline constexpr std::size_t MAX_BOARD_CARDS = 5;

// A checked spot: two hole cards per player in player order, and the board, as card codes.
struct AllInSpot {
  std::vector<CardCode> hole_cards;
  std::vector<CardCode> board;

  std::size_t players() const { return hole_cards.size() / 2; }
};

// Reads every holding (its count, then its two cards) and the board in order, then checks,
// first failure winning: 2 to 10 players and at most 5 board cards; no more pots than
// players; no pot with more entries than players; every entry names a player; no card twice.
Result<AllInSpot> read_all_in_spot(std::span<const std::vector<std::string>> holdings,
                                   std::span<const std::string> board,
                                   std::span<const std::vector<std::size_t>> pots);

}  // namespace tarvo
