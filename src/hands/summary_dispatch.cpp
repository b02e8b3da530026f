// The door's summary readers: which site's reader a file's summary goes to, and the
// languages of PokerStars files.

#include "hands/ggpoker/ggpoker_files.h"
#include "hands/ggpoker/ggpoker_summary.h"
#include "hands/hand_dispatch.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars/pokerstars_summary.h"
#include "hands/winamax/winamax_summary.h"

namespace tarvo {

// Tries the recognisers in turn and hands the text to the first reader that fits. A GGPoker folder
// is tried against GGPoker alone, and other folders against Winamax and then PokerStars, never
// GGPoker. A PokerStars result keeps the folder's site as its log site, while a Winamax one names
// Winamax for both.
FileSummary read_file_summary(SiteId folder_site, std::string_view text,
                              std::span<const std::string> screen_names) {
  // The kind is "read" even when the reader refused the text; the refusal travels inside the
  // summary.
  auto read = [](SiteId reader, SiteId log_site,
                 std::expected<TournamentSummary, HandRefusal> summary) {
    return FileSummary{FileSummary::Kind::read, reader, log_site, std::move(summary)};
  };
  const FileSummary none{FileSummary::Kind::not_a_summary, folder_site, folder_site,
                         std::unexpected(HandRefusal{})};
  if (folder_site == SiteId::ggpoker) {
    if (is_ggpoker_summary(text))
      return read(SiteId::ggpoker, SiteId::ggpoker, parse_ggpoker_summary(text));
    return none;
  }
  if (is_winamax_summary(text)) {
    return read(SiteId::winamax, SiteId::winamax, parse_winamax_summary(text, screen_names));
  }
  switch (is_pokerstars_summary(text)) {
    case PokerStarsSummaryKind::english:
      return read(SiteId::pokerstars, folder_site, parse_pokerstars_summary(text, screen_names));
    // Recognised but not parsed, so the refusal is left blank and the kind carries the answer.
    case PokerStarsSummaryKind::other_language:
      return FileSummary{FileSummary::Kind::other_language, SiteId::pokerstars, folder_site,
                         std::unexpected(HandRefusal{})};
    case PokerStarsSummaryKind::none: break;
  }
  return none;
}

// Takes no folder, so unlike read_file_summary it asks all three recognisers.
bool is_tournament_summary(std::string_view text) {
  return is_winamax_summary(text) || is_ggpoker_summary(text) ||
         is_pokerstars_summary(text) != PokerStarsSummaryKind::none;
}

// Only a GGPoker folder has its text checked; for another site the answer is true whatever the
// text holds.
bool may_hold_hands(SiteId folder_site, std::string_view text) {
  return folder_site != SiteId::ggpoker || is_ggpoker_hand(text);
}

std::optional<std::expected<TournamentSummary, HandRefusal>> read_session_tournament(
    SiteId site, std::string_view text, std::span<const std::string> screen_names) {
  // An empty result means the site has no such reader; a refusal by the reader comes back inside a
  // filled one.
  if (site != SiteId::partypoker) return std::nullopt;
  return parse_ipoker_tournament(text, screen_names);
}

// The answer depends on how far the head reaches, as an English marker beyond its end cannot rule
// the text out.
bool is_pokerstars_history_in_other_language(std::string_view head) {
  return is_pokerstars_other_language(head);
}

// Only the first non-empty line counts here, so a head holding that whole line is enough.
bool is_pokerstars_summary_in_other_language(std::string_view head) {
  return is_pokerstars_summary(head) == PokerStarsSummaryKind::other_language;
}

}  // namespace tarvo
