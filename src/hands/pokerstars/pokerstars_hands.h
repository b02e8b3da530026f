#pragma once
// PokerStars hand histories (English): cutting a file into hand blocks, recognising
// PokerStars files, and parsing each block into a ParsedHand or a refusal that names the
// reason, the 1-based line number and the line.

#include <expected>
#include <optional>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "hands/pokerstars/pokerstars_markers.h"

namespace tarvo {

// The file's hands: runs of non-blank lines, numbered from 1 after any byte-order marks,
// each line without its trailing white space.
std::vector<HandBlock> split_pokerstars_hands(std::string_view text);

HandResult parse_pokerstars_hand(const HandBlock& block, const PokerStarsMarkers& markers);

// One result per block of the file.
std::vector<HandResult> parse_pokerstars_hands(std::string_view text);

// A block's stored text (its lines joined by "\n" with no final line feed) and result.
HandTextResult parse_pokerstars_block(const HandBlock& block);

// One (stored text, result) per block; the stored text is the block's lines joined by
// "\n" with no final line feed.
std::vector<HandTextResult> parse_pokerstars_hand_results(std::string_view text);

// A stored hand's text: exactly one block, else "expected one hand, found N".
HandResult parse_one_pokerstars_hand(std::string_view text);

// The result of the file's last block, or none when it has no block.
std::optional<HandResult> last_pokerstars_hand(std::string_view text);

// The first non-blank line begins "PokerStars Hand #" or "PokerStars Zoom Hand #".
bool is_pokerstars_hand(std::string_view text);

// A PokerStars hand history written in another language (not read by this parser).
bool is_pokerstars_other_language(std::string_view text);

// One "Seat N: name (stack in chips)" line of the hand header.
std::expected<HandSeat, std::string_view> parse_pokerstars_seat(std::string_view line,
                                                                const PokerStarsMarkers& markers,
                                                                std::optional<Currency> currency);

// The time part of a first line: "2024/03/07 9:05:00 ET", or a second time in square
// brackets after the first, which is then the one used.
std::optional<SiteTime> parse_pokerstars_time(std::string_view text);

}  // namespace tarvo
