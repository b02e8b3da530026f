// store_file_hands: which reader a file's text goes to, in the order of the site tests.

#include <optional>
#include <vector>

#include "db/hand_store.h"
#include "hands/ggpoker_files.h"
#include "hands/ggpoker_summary.h"
#include "hands/hand_dispatch.h"
#include "hands/partypoker/ipoker_tournament.h"
#include "hands/pokerstars_summary.h"
#include "hands/winamax_summary.h"

namespace tarvo {
namespace {

// Stores the text as a tournament summary when it is one and answers whether it was. A
// summary is stored under the site of the reader that read it, whatever folder it was found
// in, so that it never overwrites another site's tournament of the same number.
Result<bool> store_if_summary(const sqlite::Connection& connection, std::string_view text, SiteId site,
                              std::span<const std::string> names, FileStoreResult& result) {
  auto offer = [&](const std::expected<TournamentSummary, HandRefusal>& summary, SiteId log_site,
                   SiteId reader) -> Result<bool> {
    auto status = store_tournament_summaries(connection, summary, log_site, site_of_code(reader), result);
    if (!status) return std::unexpected(status.error());
    return true;
  };
  if (site == SiteId::ggpoker) {
    if (is_ggpoker_summary(text)) return offer(parse_ggpoker_summary(text), SiteId::ggpoker, SiteId::ggpoker);
    return false;
  }
  if (is_winamax_summary(text)) {
    return offer(parse_winamax_summary(text, names), SiteId::winamax, SiteId::winamax);
  }
  switch (is_pokerstars_summary(text)) {
    case PokerStarsSummaryKind::english:
      return offer(parse_pokerstars_summary(text, names), site, SiteId::pokerstars);
    case PokerStarsSummaryKind::other_language:
      ++result.summaries_skipped;
      return true;
    case PokerStarsSummaryKind::none:
      break;
  }
  return false;
}

}  // namespace

Result<FileStoreResult> store_file_hands(const sqlite::Connection& connection, std::string_view text,
                                         SiteId site, std::span<const std::string> screen_names,
                                         const UserZone& zone, const FileSource& source,
                                         ParserRefusalReporter& reporter) {
  FileStoreResult result;
  std::vector<std::string> names(screen_names.begin(), screen_names.end());
  // GGPoker writes the user as "Hero" in every file.
  if (site == SiteId::ggpoker) names.emplace_back("Hero");

  auto summary = store_if_summary(connection, text, site, names, result);
  if (!summary) return std::unexpected(summary.error());
  if (*summary) return result;
  if (site == SiteId::ggpoker && !is_ggpoker_hand(text)) return result;

  // PokerStars and GGPoker blocks are parsed by the store's helpers; other files whole here.
  const std::optional<std::vector<HandBlock>> blocks = split_hand_blocks(site, text);
  const std::vector<HandTextResult> parsed =
      blocks ? std::vector<HandTextResult>{} : parse_hand_results_of_site(site, text);
  const HandsToStore hands = blocks ? HandsToStore{{}, *blocks} : HandsToStore{parsed, {}};
  if (auto status = store_hands(connection, site, hands, names, zone, source, reporter, result); !status) {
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
