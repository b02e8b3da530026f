#pragma once
// The single door into the hand parsers: which site wrote a text, a whole file's hands by
// site, a file's tournament summaries, one stored hand read again, the languages PokerStars
// files are written in, and the log event of a refused hand. Pure text work.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "hands/hand_records.h"
#include "hands/tournament_summary.h"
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

// The last hand of a PokerStars or Winamax file, as the site that wrote the text reads it
// (only that hand is parsed); none for a text without hands and for the other sites.
std::optional<HandResult> last_hand_of_file(std::string_view text);

// A stored hand's text read again with the one-hand parser of the site it shows.
HandResult parse_stored_hand(std::string_view text);

// A file as a tournament summary. The readers are tried in the order of the site tests: in a
// GGPoker folder only GGPoker's; elsewhere Winamax's, then PokerStars'. A summary is read by
// the reader of the site that wrote it, whatever folder it was found in (`reader`), and its
// refusal logged under `log_site`. A PokerStars summary in another language is recognised
// but not read.
struct FileSummary {
  enum class Kind : std::uint8_t { not_a_summary, other_language, read };
  Kind kind = Kind::not_a_summary;
  SiteId reader = SiteId::pokerstars;
  SiteId log_site = SiteId::pokerstars;
  std::expected<TournamentSummary, HandRefusal> summary;
};
FileSummary read_file_summary(SiteId folder_site, std::string_view text,
                              std::span<const std::string> screen_names);

// Whether the text is a tournament summary of any site.
bool is_tournament_summary(std::string_view text);

// Whether a file of a site's folder that is no summary can hold hands: a GGPoker folder
// holds other files too.
bool may_hold_hands(SiteId folder_site, std::string_view text);

// The summary a partypoker session carries once the user is out of its tournament; nothing
// for other sites and for sessions that are no finished tournament.
std::optional<std::expected<TournamentSummary, HandRefusal>> read_session_tournament(
    SiteId site, std::string_view text, std::span<const std::string> screen_names);

// Whether the head of a PokerStars hand-history or summary file is written in another
// language than English.
bool is_pokerstars_history_in_other_language(std::string_view head);
bool is_pokerstars_summary_in_other_language(std::string_view head);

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
