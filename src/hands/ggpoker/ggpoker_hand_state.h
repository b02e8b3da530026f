#pragma once
// What the GGPoker hand parser keeps while it reads the body of one hand.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "hands/amount_sum.h"
#include "hands/ggpoker/ggpoker_name_index.h"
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
  AmountSum rake = 0;
  // Seat indices, longest player name first (names of equal length in seat order), kept
  // up to date as seats are added while the table has few; beyond that, the index of names.
  std::vector<std::uint32_t> names_longest_first;
  PlayerNameIndex name_index;
  std::vector<std::uint32_t> name_candidates;
  // The first seat of each seat number, or -1.
  std::array<std::int32_t, 256> seat_of_number;
  // The seat numbers the summary has a line for: it names every seat, so one in play lacking
  // tells a hand cut off inside it.
  std::bitset<256> summary_seats;

  GgpokerHandState() { seat_of_number.fill(-1); }

  void add_seat(HandSeat seat) {
    if (seat_of_number[seat.number] < 0) {
      seat_of_number[seat.number] = static_cast<std::int32_t>(hand.seats.size());
    }
    hand.seats.push_back(std::move(seat));
  }
};

}  // namespace tarvo
