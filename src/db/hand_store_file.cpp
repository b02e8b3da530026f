// store_file_hands: which reader a file's text goes to, in the order of the site tests.

#include <vector>

#include "db/hand_store.h"
#include "hands/partypoker/ipoker_session.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/pokerstars_hands.h"
#include "hands/pokerstars_summary.h"
#include "hands/winamax_hands.h"
#include "hands/winamax_summary.h"

namespace tarvo {
namespace {

// The file's hands as the site's parser cuts and reads them.
std::vector<HandTextResult> hand_results_of_site(SiteId site, std::string_view text) {
  switch (site) {
    case SiteId::pokerstars: return parse_pokerstars_hand_results(text);
    case SiteId::winamax: return parse_winamax_hand_results(text);
    case SiteId::partypoker: return parse_ipoker_session(text);
    case SiteId::ggpoker: return {};
  }
  return {};
}

}  // namespace

Result<FileStoreResult> store_file_hands(const sqlite::Connection& connection, std::string_view text,
                                         SiteId site, std::span<const std::string> screen_names,
                                         const UserZone& zone, const FileSource& source,
                                         ParserRefusalReporter& reporter) {
  FileStoreResult result;
  std::vector<std::string> names(screen_names.begin(), screen_names.end());
  if (site == SiteId::ggpoker) {
    names.emplace_back("Hero");
    return result;
  }

  // A summary is stored under the site of the reader that read it, whatever folder it was
  // found in, so that it never overwrites another site's tournament of the same number.
  if (is_winamax_summary(text)) {
    auto status = store_tournament_summaries(connection, parse_winamax_summary(text, names),
                                             SiteId::winamax, site_of_code(SiteId::winamax), result);
    if (!status) return std::unexpected(status.error());
    return result;
  }
  switch (is_pokerstars_summary(text)) {
    case PokerStarsSummaryKind::english: {
      auto status = store_tournament_summaries(connection, parse_pokerstars_summary(text, names), site,
                                               site_of_code(SiteId::pokerstars), result);
      if (!status) return std::unexpected(status.error());
      return result;
    }
    case PokerStarsSummaryKind::other_language:
      ++result.summaries_skipped;
      return result;
    case PokerStarsSummaryKind::none:
      break;
  }

  std::vector<HandTextResult> hands = hand_results_of_site(site, text);
  if (auto status = store_hand_results(connection, site, hands, names, zone, source, reporter, result);
      !status) {
    return std::unexpected(status.error());
  }
  if (site == SiteId::partypoker) {
    if (auto tournament = parse_ipoker_tournament(text, names)) {
      auto status = store_tournament_summaries(connection, *tournament, SiteId::partypoker,
                                               site_of_code(SiteId::partypoker), result);
      if (!status) return std::unexpected(status.error());
    }
  }
  return result;
}

}  // namespace tarvo
