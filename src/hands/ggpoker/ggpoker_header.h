#pragma once
// The first two lines of a GGPoker hand (game, stakes, time; table, size, button), its
// hand id and its seat lines.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "hands/hand_records.h"

namespace tarvo {

// "RC3792551316" → ((26 × R + C) + 1) × 10^13 + 3792551316: two capital letters and 1 to
// 13 digits; none for anything else.
std::optional<std::int64_t> parse_ggpoker_hand_id(std::string_view text);

// A refusal of a header or seat step: the reason and the block line it names.
struct GgpokerHeaderFault {
  std::string_view reason;
  std::size_t line_index = 0;
};

// Reads lines 1 and 2 of `block` (at least two lines) into `hand`.
std::optional<GgpokerHeaderFault> parse_ggpoker_header(const HandBlock& block, ParsedHand& hand);

// Whether an opening-section line is a seat line.
bool is_ggpoker_seat_line(std::string_view line);

// A seat line "Seat 3: name ($1.50 in chips)", optionally " is sitting out"; dollars when
// `in_dollars`, chips otherwise.
std::expected<HandSeat, std::string_view> parse_ggpoker_seat(std::string_view line,
                                                             bool in_dollars);

}  // namespace tarvo
