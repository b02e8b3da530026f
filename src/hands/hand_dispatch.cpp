/*
 * Sends hand texts to the parser of their site and logs what the parsers refuse. The site is
 * either passed in by the caller or found from the text by `detect_hand_site`. Whole files come
 * back as bare results or as pairs with the stored text; for GGPoker and PokerStars a file can
 * also be split first and its blocks parsed separately. In the switches PokerStars mostly breaks
 * out to the return at the end, which gives each function a result on every path.
 */
#include "hands/hand_dispatch.h"

#include <string>

#include "core/digit_mask.h"
#include "hands/ggpoker/ggpoker_files.h"
#include "hands/hand_text.h"
#include "hands/partypoker/ipoker_session.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/winamax/winamax_hands.h"
#include "hands/winamax/winamax_split.h"

namespace tarvo {
namespace {

// Takes the pairs by value so that each result can be moved out; the stored texts are dropped with
// them.
std::vector<HandResult> results_only(std::vector<HandTextResult> pairs) {
  std::vector<HandResult> results;
  results.reserve(pairs.size());
  for (HandTextResult& pair : pairs) results.push_back(std::move(pair.result));
  return results;
}

// Sentences whose events never leave the machine, whatever the site.
bool stays_local(std::string_view message) {
  return message == STORED_HAND_NO_LONGER_PARSES ||
         message == ALL_IN_STORED_HAND_NO_LONGER_PARSES ||
         message == COULD_NOT_READ_A_TOURNAMENT_SUMMARY;
}

}  // namespace

// The first test that holds decides, and an unknown text counts as PokerStars, so it is that
// parser that gets to refuse it.
SiteId detect_hand_site(std::string_view text) {
  if (auto first = first_nonempty_line(text); first && first->starts_with("Winamax Poker - ")) {
    return SiteId::winamax;
  }
  if (is_ipoker_session(text)) return SiteId::partypoker;
  if (is_ggpoker_hand(text)) return SiteId::ggpoker;
  return SiteId::pokerstars;
}

std::vector<HandResult> parse_hands_of_site(SiteId site, std::string_view text) {
  switch (site) {
    case SiteId::winamax: return parse_winamax_hands(text);
    case SiteId::partypoker: return results_only(parse_ipoker_session(text));
    case SiteId::ggpoker: return results_only(collect_ggpoker_blocks(split_ggpoker_hands(text)));
    case SiteId::pokerstars: break;
  }
  return parse_pokerstars_hands(text);
}

std::vector<HandTextResult> parse_hand_results_of_site(SiteId site, std::string_view text) {
  switch (site) {
    case SiteId::winamax: return parse_winamax_hand_results(text);
    case SiteId::partypoker: return parse_ipoker_session(text);
    case SiteId::ggpoker: return collect_ggpoker_blocks(split_ggpoker_hands(text));
    case SiteId::pokerstars: break;
  }
  return parse_pokerstars_hand_results(text);
}

// A block holds views of its lines, so the text they point into must outlive the blocks.
std::optional<std::vector<HandBlock>> split_hand_blocks(SiteId site, std::string_view text) {
  switch (site) {
    case SiteId::ggpoker: return split_ggpoker_hands(text);
    case SiteId::pokerstars: return split_pokerstars_hands(text);
    case SiteId::winamax:
    case SiteId::partypoker: break;
  }
  return std::nullopt;
}

// Every site but GGPoker falls to the PokerStars parser, so pass only sites for which
// `split_hand_blocks` gives blocks.
HandTextResult parse_hand_block(SiteId site, const HandBlock& block) {
  if (site == SiteId::ggpoker) return parse_ggpoker_block(block);
  return parse_pokerstars_block(block);
}

// Results keep the order of the blocks, so the parts of a file read separately can be joined again
// in file order.
std::vector<HandTextResult> parse_hand_blocks(SiteId site, std::span<const HandBlock> blocks) {
  std::vector<HandTextResult> results;
  results.reserve(blocks.size());
  for (const HandBlock& block : blocks) results.push_back(parse_hand_block(site, block));
  return results;
}

std::optional<HandResult> last_hand_of_file(std::string_view text) {
  switch (detect_hand_site(text)) {
    case SiteId::winamax: {
      // The whole file is split, but only its last block is parsed.
      const std::vector<HandBlock> blocks = split_winamax_hands(text);
      if (blocks.empty()) return std::nullopt;
      return parse_winamax_file_hand(blocks.back());
    }
    case SiteId::pokerstars: return last_pokerstars_hand(text);
    case SiteId::partypoker:
    case SiteId::ggpoker: break;
  }
  return std::nullopt;
}

// The site is found from the text itself, so callers need not know it.
HandResult parse_stored_hand(std::string_view text) {
  switch (detect_hand_site(text)) {
    case SiteId::winamax: return parse_one_winamax_hand(text);
    case SiteId::partypoker: return parse_one_partypoker_hand(text);
    case SiteId::ggpoker: return parse_one_ggpoker_hand(text);
    case SiteId::pokerstars: break;
  }
  return parse_one_pokerstars_hand(text);
}

void log_parser_refusal(SiteId site, RefusalLogLevel level, std::string_view message,
                        const HandRefusal& refusal) {
  const logging::Level log_level =
      level == RefusalLogLevel::error ? logging::Level::error : logging::Level::warn;
  // For these two sites the reason is masked and stays local whatever the message; for the others
  // the message decides the target.
  const bool anonymous = site == SiteId::winamax || site == SiteId::ggpoker;
  const std::string_view target =
      anonymous || stays_local(message) ? logging::TARGET_LOCAL_ONLY : logging::TARGET_HANDS;
  // Leaves before the reason is copied and masked when nobody would receive the event.
  if (!logging::enabled(log_level, target)) return;
  std::string reason = refusal.reason;
  if (anonymous) {
    for (char& c : reason) {
      // Each line-break character becomes one blank, so "\r\n" leaves two.
      if (c == '\r' || c == '\n') c = ' ';
    }
    reason = mask_digits(reason);
  }
  logging::event(log_level, target, message,
                 {{"site", std::string(site_name(site))}, {"reason", std::move(reason)}});
}

}  // namespace tarvo
