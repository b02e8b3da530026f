/*
 * Builds an in-memory library from hand-history folders and answers questions about it. Loading
 * lists each folder, parses its files, sorts the hands and then derives summaries and statistics
 * from them. The folders and file entries are stored along with the hands, so that
 * same_history_folders can list again and tell whether the library still fits.
 * screen_name_candidates works on the loaded hands alone.
 */
#include "import/hand_library.h"

#include <algorithm>
#include <map>

#include "hands/hand_dispatch.h"
#include "import/import_reading.h"
#include "logging/log.h"
#include "stats/hand_facts.h"

namespace tarvo {
namespace {

bool newer_first(const ParsedHand& a, const ParsedHand& b) {
  if (a.played_at.local != b.played_at.local) return a.played_at.local > b.played_at.local;
  // std::sort does not keep the order of equal elements, so hands with the same local time need
  // the id for a repeatable order.
  return a.id > b.id;
}

}  // namespace

HandLibrary new_hand_library() {
  return {};
}

Result<HandLibrary> load_library_hands(std::span<const LibraryFolder> folders,
                                       ParserRefusalReporter& reporter) {
  HandLibrary library;
  std::optional<Error> first_error;
  bool any_read = false;
  for (const LibraryFolder& folder : folders) {
    auto listed = list_hand_history_files(folder.folder);
    if (!listed) {
      logging::event(
          logging::Level::warn, logging::TARGET_HANDS,
          "Left out a hand history folder that could not be read: " + listed.error().message);
      if (!first_error) first_error = listed.error();
      continue;
    }
    any_read = true;
    for (const HandHistoryFile& file : *listed) {
      const ImportFileContent content = read_text_file(file.path, NO_TEXT_LIMIT);
      const auto* text = std::get_if<std::string>(&content);
      // A file that cannot be read, or holds a summary, gives no hands but stays among the
      // library's files, so the later comparison still matches.
      if (!text || is_tournament_summary(*text)) continue;
      for (HandTextResult& pair : parse_hand_results_of_site(folder.site, *text)) {
        // A refused hand is logged, reported with its text and counted; the other hands of the
        // file are still taken.
        if (!pair.result.has_value()) {
          log_parser_refusal(folder.site, RefusalLogLevel::warning, PARSER_REFUSED_A_HAND,
                             pair.result.error());
          reporter.report_parser_refusal(folder.site, pair.text, pair.result.error());
          ++library.refused;
          continue;
        }
        library.hands.push_back(std::move(*pair.result));
      }
    }
    library.files.insert(library.files.end(), listed->begin(), listed->end());
  }
  // A folder that lists no files still counts as read. With two folders, one failure gives the
  // other's hands, two failures give the first error, and an empty request gives an empty library.
  if (first_error && !any_read) return std::unexpected(*first_error);

  // Must come before the loop below: summaries are appended in hand order, so summaries[i] belongs
  // to hands[i].
  std::sort(library.hands.begin(), library.hands.end(), newer_first);
  library.summaries.reserve(library.hands.size());
  for (const ParsedHand& hand : library.hands) {
    library.summaries.push_back(summarize_hand(hand));
    hand_player_counters(library.stats, hand);
  }
  // Includes folders that could not be listed, so a later call with the same request still
  // matches.
  library.folders.assign(folders.begin(), folders.end());
  return library;
}

bool same_history_folders(const HandLibrary& library, std::span<const LibraryFolder> folders) {
  if (library.folders.size() != folders.size()) return false;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // The flag is not compared, so a change of it alone keeps the library. The order counts: the
    // same folders swapped do not match.
    if (library.folders[i].site != folders[i].site ||
        library.folders[i].folder != folders[i].folder)
      return false;
  }
  std::vector<HandHistoryFile> files;
  for (const LibraryFolder& folder : folders) {
    // A folder that cannot be listed adds nothing, just as in loading, so one that failed then and
    // fails now makes no difference.
    if (auto listed = list_hand_history_files(folder.folder))
      files.insert(files.end(), listed->begin(), listed->end());
  }
  return files == library.files;
}

std::vector<std::string> screen_name_candidates(const HandLibrary& library,
                                                std::optional<SiteId> site) {
  std::map<std::string, std::uint64_t> counts;
  for (const ParsedHand& hand : library.hands) {
    if (!hand.hero || (site && hand.site != *site)) continue;
    ++counts[hand.hero->player];
  }
  std::vector<std::pair<std::string, std::uint64_t>> ordered(counts.begin(), counts.end());
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    // Counts of a: 5, b: 9 and c: 5 give b, a, c.
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<std::string> names;
  names.reserve(ordered.size());
  for (auto& [name, count] : ordered) names.push_back(std::move(name));
  return names;
}

}  // namespace tarvo
