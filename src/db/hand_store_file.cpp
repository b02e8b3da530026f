// store_file_hands: which reader a file's text goes to, in the order of the site tests.

#include <optional>
#include <vector>

#include "db/hand_store.h"
#include "hands/hand_dispatch.h"

namespace tarvo {
namespace {

// Stores the text as a tournament summary when it is one and answers whether it was. A
// summary is stored under the site of the reader that read it, whatever folder it was found
// in, so that it never overwrites another site's tournament of the same number.
Result<bool> store_if_summary(const sqlite::Connection& connection, std::string_view text,
                              SiteId site, std::span<const std::string> names,
                              FileStoreResult& result) {
  FileSummary summary = read_file_summary(site, text, names);
  switch (summary.kind) {
    case FileSummary::Kind::not_a_summary: return false;
    case FileSummary::Kind::other_language: ++result.summaries_skipped; return true;
    case FileSummary::Kind::read: break;
  }
  TARVO_TRY(store_tournament_summaries(connection, summary.summary, summary.log_site,
                                       site_of_code(summary.reader), result));
  return true;
}

}  // namespace
Result<FileStoreResult> store_file_hands(const sqlite::Connection& connection,
                                         std::string_view text, SiteId site,
                                         std::span<const std::string> screen_names,
                                         const UserZone& zone, const FileSource& source,
                                         ParserRefusalReporter& reporter) {
  FileStoreResult result;
  std::vector<std::string> names(screen_names.begin(), screen_names.end());
  // GGPoker writes the user as "Hero" in every file.
  if (site == SiteId::ggpoker) names.emplace_back("Hero");

  TARVO_ASSIGN_OR_RETURN(auto summary, store_if_summary(connection, text, site, names, result));
  if (summary) return result;
  if (!may_hold_hands(site, text)) return result;

  // PokerStars and GGPoker blocks are parsed by the store's helpers; other files whole here.
  const std::optional<std::vector<HandBlock>> blocks = split_hand_blocks(site, text);
  const std::vector<HandTextResult> parsed =
      blocks ? std::vector<HandTextResult>{} : parse_hand_results_of_site(site, text);
  const HandsToStore hands = blocks ? HandsToStore{{}, *blocks} : HandsToStore{parsed, {}};
  TARVO_TRY(store_hands(connection, site, hands, names, zone, source, reporter, result));
  if (auto tournament = read_session_tournament(site, text, names)) {
    TARVO_TRY(store_tournament_summaries(connection, *tournament, SiteId::partypoker,
                                         site_of_code(SiteId::partypoker), result));
  }
  return result;
}

}  // namespace tarvo
