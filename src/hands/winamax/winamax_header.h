#pragma once
// The first two lines of a Winamax hand: game kind, hand number, stakes and time; then
// table, table size, money kind and button.

#include <cstdint>
#include <expected>
#include <optional>
#include <string_view>

#include "hands/hand_records.h"
#include "hands/winamax/winamax_amounts.h"

namespace tarvo {

// The 53-bit id of a hand number "A-B-C": FNV-1a of the bytes "A-B" (C takes no part).
std::uint64_t winamax_hand_id(std::string_view first_group, std::string_view second_group);

// Reads the first line into `hand` (site, id, site_number, format, blinds, currency,
// played_at, tournament without its id) and gives the hand's amount kind, or the reason.
std::expected<AmountKind, std::string_view> read_winamax_first_line(std::string_view line,
                                                                    ParsedHand& hand);

// Reads the table line into `hand` (table, max_seats, button_seat, the tournament's id), or
// gives the reason.
std::optional<std::string_view> read_winamax_table_line(std::string_view line, AmountKind kind,
                                                        ParsedHand& hand);

}  // namespace tarvo
