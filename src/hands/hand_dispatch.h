#pragma once
// The single door into the hand parsers: which site wrote a text, a whole file's hands by
// site, one stored hand read again, and the log event of a refused hand. Pure text work.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "logging/log.h"

namespace tarvo {

// Never fails: pokerstars when nothing else matches.
SiteId detect_hand_site(std::string_view text);

// One result per hand of the file, in file order.
std::vector<HandResult> parse_hands_of_site(SiteId site, std::string_view text);

// One (stored text, result) pair per hand of the file, in file order.
std::vector<HandTextResult> parse_hand_results_of_site(SiteId site, std::string_view text);

// The hand blocks of a file of a site whose hands read one block at a time (PokerStars and
// GGPoker), for readers that parse the blocks on several threads; none for the other sites.
// Reading every block with `parse_hand_block` gives `parse_hand_results_of_site`.
std::optional<std::vector<HandBlock>> split_hand_blocks(SiteId site, std::string_view text);
HandTextResult parse_hand_block(SiteId site, const HandBlock& block);
std::vector<HandTextResult> parse_hand_blocks(SiteId site, std::span<const HandBlock> blocks);

// A stored hand's text read again with the one-hand parser of the site it shows.
HandResult parse_stored_hand(std::string_view text);

// The sentences callers log refusals with.
inline constexpr std::string_view PARSER_REFUSED_A_HAND = "The parser refused a hand";
inline constexpr std::string_view STORED_HAND_NO_LONGER_PARSES = "A stored hand no longer parses";
inline constexpr std::string_view ALL_IN_STORED_HAND_NO_LONGER_PARSES =
    "An all-in's stored hand no longer parses, kept at its net";
inline constexpr std::string_view COULD_NOT_READ_A_TOURNAMENT_SUMMARY =
    "Could not read a tournament summary";

enum class RefusalLogLevel { warning, error };

// One log event for a refused hand. Winamax and GGPoker reasons are made one line with their
// digit runs masked and stay in the local log; so do the re-read and summary sentences of
// every site, whose reasons may carry a user's amounts and seats.
void log_parser_refusal(SiteId site, RefusalLogLevel level, std::string_view message,
                        const HandRefusal& refusal);

}  // namespace tarvo
