// Conformance over the real Winamax files of the corpus: every hand and summary gives a
// result, and every refusal is one of the reasons the readers are allowed to give.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "hands/winamax/winamax_hands.h"
#include "hands/winamax/winamax_split.h"
#include "hands/winamax/winamax_summary.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

// The views point at string literals, which live as long as the program, so the set can be built
// once on the first call and handed out by reference. Matching is by the whole sentence: a reason
// reworded in a reader must be reworded here too, and one that carries figures cannot be listed at
// all.
const std::set<std::string_view>& hand_reasons() {
  static const std::set<std::string_view> reasons = {
      "the hand ends after its first line",
      "not the start of a Winamax hand",
      "not a kind of game read yet",
      "no buy-in",
      "no level",
      "unreadable level",
      "unreadable buy-in",
      "no hand number",
      "unreadable hand number",
      "not no-limit hold'em",
      "no stakes",
      "unreadable time",
      "unreadable stakes",
      "expected the table",
      "no table name",
      "no table size",
      "no button seat",
      "the table's money differs from the stakes'",
      "no tournament number in the table's name",
      "unreadable section",
      "an unknown section",
      "cards where none are dealt",
      "the board does not follow from the cards dealt before",
      "the hand's sections are out of order",
      "expected a seat",
      "no stack",
      "unreadable bounty",
      "unreadable seat number",
      "unreadable stack",
      "unreadable cards",
      "a player who is not seated",
      "unreadable pot",
      "an unknown pot",
      "unreadable amount",
      "a bet before any blind",
      "unreadable raise",
      "a raise that does not add up",
      "an unknown line",
      "unreadable total pot",
      "unreadable rake",
      "a summary seat that is not the player's",
      "unreadable amount won",
      "the hand has no summary with a total pot",
      "the summary has no board, but cards were dealt",
      "the summary's board differs from the cards dealt",
      "the hand has no seats",
      "what the summary says was won differs from what was collected",
      "an uncalled bet its bettor did not collect"};
  return reasons;
}

// Looks for the fixed sentences first, then for the fixed parts of the two that hold numbers. "the
// pot does not add up: 21 collected is not 22" passes by its opening and its middle.
bool is_listed_hand_reason(std::string_view reason) {
  if (hand_reasons().contains(reason)) return true;
  // The two pot sentences carry their figures.
  if (reason.starts_with("the pot does not add up: ") &&
      reason.find(" collected is not ") != std::string_view::npos) {
    return true;
  }
  // Here the sentence begins with a figure, so only the middle and the end can be tested, as in
  // "23 put in is not the pot of 23 and 1 rake".
  return reason.find(" put in is not the pot of ") != std::string_view::npos &&
         reason.ends_with(" rake");
}

TEST(WinamaxCorpus, EveryHandGivesAListedResult) {
  auto root = testing::corpus_dir();
  // The optional is tested before it is dereferenced. A skip returns from the test, so the code
  // below can rely on the folder being there.
  if (!root || !std::filesystem::is_directory(*root / "winamax")) {
    GTEST_SKIP() << "no Winamax corpus on this machine";
  }
  std::map<std::string, std::map<std::string, int>> counts;  // folder → result → hands
  for (const auto& path : testing::files_under(*root / "winamax")) {
    const std::string folder = path.parent_path().filename().string();
    const std::string text = testing::read_file_bytes(path);
    // Summaries are told apart by their content, not by their folder; they have a reader and a
    // test of their own.
    if (is_winamax_summary(text)) continue;
    for (const HandTextResult& pair : parse_winamax_hand_results(text)) {
      if (pair.result.has_value()) {
        // Compares the whole results, so the hand's own text, taken out of its file, must give
        // every field again.
        ++counts[folder]["parsed"];
        // The stored text reads again to the same hand.
        EXPECT_EQ(parse_one_winamax_hand(pair.text), pair.result) << path;
        continue;
      }
      const HandRefusal& refusal = pair.result.error();
      // Refusals are counted under their reason before the check, so a reason that is not listed
      // still shows up in the printed table.
      ++counts[folder][refusal.reason];
      EXPECT_TRUE(is_listed_hand_reason(refusal.reason))
          << path << " line " << refusal.line_number << ": " << refusal.reason;
      if (refusal.reason == "an unknown line" ||
          refusal.reason == "a line the parser does not know") {
        std::cout << "  look: " << path.filename().string() << ":" << refusal.line_number << ": "
                  << refusal.line << "\n";
      }
    }
  }
  for (const auto& [folder, results] : counts) {
    std::cout << folder << "\n";
    for (const auto& [result, n] : results) std::cout << "  " << n << "  " << result << "\n";
  }
  // Without this, a reader that refused every cash hand with listed reasons would pass. It stays
  // after the printing because operator[] adds a missing folder or result with a count of 0.
  EXPECT_GT(counts["cash"]["parsed"], 0);
}

TEST(WinamaxCorpus, EverySummaryGivesAListedResult) {
  auto root = testing::corpus_dir();
  if (!root || !std::filesystem::is_directory(*root / "winamax" / "summaries")) {
    GTEST_SKIP() << "no Winamax summaries on this machine";
  }
  const std::set<std::string_view> reasons = {"an empty tournament summary",
                                              "not a tournament summary", "no tournament number",
                                              "no buy-in"};
  // With no player names to look for, the reader has nobody to take as the hero, which is why a
  // summary that reads must leave the hero empty below.
  const std::vector<std::string> no_names;
  std::map<std::string, int> counts;
  for (const auto& path : testing::files_under(*root / "winamax" / "summaries")) {
    const std::string text = testing::read_file_bytes(path);
    // This check is fatal: one file here that is not recognised as a summary ends the test before
    // the counts are printed.
    ASSERT_TRUE(is_winamax_summary(text)) << path;
    auto summary = parse_winamax_summary(text, no_names);
    if (summary) {
      ++counts["read"];
      EXPECT_FALSE(summary->hero) << path;
      continue;
    }
    ++counts[summary.error().reason];
    EXPECT_TRUE(reasons.contains(summary.error().reason)) << path << ": " << summary.error().reason;
  }
  std::cout << "summaries\n";
  for (const auto& [result, n] : counts) std::cout << "  " << n << "  " << result << "\n";
  // Keeps the test from passing when the folder is empty or each summary is refused for a listed
  // reason.
  EXPECT_GT(counts["read"], 0);
}

}  // namespace
}  // namespace tarvo
