#pragma once
// What the GGPoker hand parser keeps while it reads the body of one hand.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/wide_sum.h"
#include "hands/hand_records.h"

namespace tarvo {

// The section a line stands in; the numbers are the marker codes.
enum class GgpokerSection : std::uint8_t {
  hole_cards = 0,
  flop = 1,
  turn = 2,
  river = 3,
  opening = 4,
  second_board = 6,
  showdown = 7,
  summary = 8,
};

// A refusal reason of a body line; none when the line was read.
using GgpokerFault = std::optional<std::string_view>;

struct GgpokerHandState {
  ParsedHand hand;
  bool in_dollars = false;
  GgpokerSection section = GgpokerSection::opening;
  std::optional<std::vector<Card>> summary_board;
  bool total_pot_seen = false;
  bool run_twice = false;
  // The house's share of the pot, summed without overflow; it lands in `hand.rake` once
  // the pot is checked.
  WideSum rake = 0;
  // Seat indices, longest player name first (names of equal length in seat order);
  // rebuilt when a seat is added.
  std::vector<std::uint32_t> names_longest_first;
  std::size_t names_sorted_for = 0;
};

}  // namespace tarvo
