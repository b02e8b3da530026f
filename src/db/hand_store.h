#pragma once
// The hand store's one way in: the whole text of one hand-history or tournament-summary file
// becomes rows inside the transaction its caller opened on the write connection: tournament
// summaries, new hands of the user with their derived columns, hand-player rows, sessions,
// counter increments, the hands' digests and the data version. Refused hands are logged and
// reported; hands that are not the user's and hands already stored are only counted. One
// file is one unit of work: the caller commits it whole or rolls it back.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/sqlite_connection.h"
#include "hands/hand_records.h"
#include "hands/tournament_summary.h"
#include "stats/hand_summary.h"
#include "stats/local_time.h"

namespace tarvo {

// Where a file came from: a watched folder, or an import with its id.
struct FileSource {
  HandSource kind = HandSource::folder;
  std::optional<std::int64_t> import_id;

  static FileSource folder() { return {HandSource::folder, std::nullopt}; }
  static FileSource imported(std::int64_t import_id) { return {HandSource::imported, import_id}; }
};

struct FileStoreResult {
  std::vector<HandRefusal> refused;        // one per refused hand, file order
  std::uint64_t stored = 0;                // hands inserted
  std::uint64_t duplicates = 0;            // hands of the user already stored
  std::uint64_t not_yours = 0;             // no hero, or a hero who is none of the user's names
  std::set<std::string> heroes;            // every hero met but GGPoker's "Hero"
  std::set<std::string> not_yours_heroes;  // the heroes of the hands counted in not_yours
  std::uint64_t summaries = 0;             // summaries offered to the summary table
  std::uint64_t summaries_stored = 0;      // of those, the ones that inserted or changed a row
  std::uint64_t summaries_skipped = 0;     // refused, without hero, or in another language

  friend bool operator==(const FileStoreResult&, const FileStoreResult&) = default;
};

// Where refused hands are reported (error reports, once per kind of refusal). Never fails.
class ParserRefusalReporter {
 public:
  virtual ~ParserRefusalReporter() = default;
  virtual void report_parser_refusal(SiteId site, std::string_view hand_text,
                                     const HandRefusal& refusal) = 0;
};

// The `site` column text of a site: "pokerstars", "winamax", "partypoker", "ggpoker".
std::string_view site_of_code(SiteId site);

// Logs a stored hand whose text no longer parses ("A stored hand no longer parses", at error
// level, under the site its text shows).
void report_stored_hand_refused(std::string_view text, const HandRefusal& refusal);

// The user's screen names, in order, that apply to `site`: a name applies to every site
// unless `account_sites` lists the sites it is used on (an empty list: none).
std::vector<std::string> collect_screen_names(
    std::span<const std::string> screen_names,
    const std::map<std::string, std::vector<SiteId>, std::less<>>& account_sites, SiteId site);

// Stores one file's text read with the parser of `site`. `screen_names` are the user's names
// that apply to the site (GGPoker's "Hero" always counts as the user). Answers what it did,
// or the first database error (the caller then rolls back).
Result<FileStoreResult> store_file_hands(const sqlite::Connection& connection,
                                         std::string_view text, SiteId site,
                                         std::span<const std::string> screen_names,
                                         const UserZone& zone, const FileSource& source,
                                         ParserRefusalReporter& reporter);

// Steps of `store_file_hands`, also for callers that hold parsed hands already.
//
// Stores the user's new hands among `results` (file order): refused hands are logged and
// reported, hands without a hero or whose hero is not one of `screen_names` counted, then
// duplicates counted; the counter increments are written once at the end and the data
// version rises when a hand was stored.
Status store_hand_results(const sqlite::Connection& connection, SiteId site,
                          std::span<const HandTextResult> results,
                          std::span<const std::string> screen_names, const UserZone& zone,
                          const FileSource& source, ParserRefusalReporter& reporter,
                          FileStoreResult& result);

// A file's hands, either already parsed or as blocks that the store parses itself (on
// helper threads, with `parse_hand_block`); the blocks are read when there are any.
struct HandsToStore {
  std::span<const HandTextResult> parsed;
  std::span<const HandBlock> blocks;
};

// `store_hand_results` for either kind of hands: the hands' parsing, statistics and facts are
// made on helper threads for a file of many hands, while the calling thread writes them.
Status store_hands(const sqlite::Connection& connection, SiteId site, const HandsToStore& hands,
                   std::span<const std::string> screen_names, const UserZone& zone,
                   const FileSource& source, ParserRefusalReporter& reporter,
                   FileStoreResult& result);

// Offers one summary read by the reader of `log_site` to the summary table under the site
// text `store_site`. A refused summary is logged and counted as skipped, never reported.
Status store_tournament_summaries(const sqlite::Connection& connection,
                                  const std::expected<TournamentSummary, HandRefusal>& summary,
                                  SiteId log_site, std::string_view store_site,
                                  FileStoreResult& result);

}  // namespace tarvo
