// Every GGPoker hand of the real corpus gives one of the results the parser knows, its
// stored text reads back to the same hand, and no opponent keeps a real name.

#include <iostream>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hands/ggpoker/ggpoker_files.h"
#include "hands/ggpoker/ggpoker_summary.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

// Every refusal reason a GGPoker hand may give; the pot sentence is matched by its start.
const std::set<std::string, std::less<>>& known_reasons() {
  // Built at the first call and shared after that. Reasons are compared as whole text, so a reason
  // reworded or added in the parser fails this test until the list follows.
  static const std::set<std::string, std::less<>> reasons = {
      "the hand ends after its first line",
      "not the start of a GGPoker hand",
      "no hand number",
      "a game other than No Limit Hold'em",
      "no tournament number",
      "no tournament level",
      "no blinds",
      "no stakes",
      "stakes the parser does not read",
      "an unreadable time",
      "expected the table",
      "no table name",
      "no table size",
      "no button seat",
      "expected a seat",
      "no seat number",
      "no stack",
      "an unreadable marker",
      "a hand run more than twice",
      "a marker the parser does not know",
      "the second board does not follow from its street before",
      "the first board dealt after the second",
      "the board does not follow from the street before",
      "the hand's sections are out of order",
      "no total pot",
      "a pot line the parser does not know",
      "a board that does not say which run it is",
      "a second board in a hand run once",
      "a seat nobody sat in",
      "the seat changed hands",
      "a summary line the parser does not know",
      "no Cash Drop amount",
      "all-in insurance, which the parser does not read yet",
      "no returned amount",
      "a player who is not at the table",
      "cards dealt to somebody other than the player",
      "a straddle, which the parser does not read yet",
      "a missed blind, which the parser does not read yet",
      "the player took an EV Cashout, which a hand has no place for yet",
      "a line the parser does not know",
      "the hand has no summary with a total pot",
      "the summary's board differs from the cards dealt",
      "the summary has no board, but cards were dealt",
      "no cards dealt to the player",
      "unreadable cards"};
  return reasons;
}

// The pot sentence goes on after its colon, so it cannot stand in the set, where the whole text
// has to match.
bool is_known_reason(const std::string& reason) {
  return known_reasons().contains(reason) || reason.starts_with("the pot does not add up: ");
}

// Relabelling leaves `Hero` and turns the others into `Seat` and a number. The start is compared,
// not whether the number is that of the player's own seat.
bool is_relabelled(const std::string& player) {
  return player == "Hero" || player.starts_with("Seat ");
}

TEST(GgpokerCorpus, EveryHandGivesAKnownResult) {
  auto corpus = testing::corpus_dir();
  // The skip returns from the test, so `corpus` is not used below without a value.
  if (!corpus || !std::filesystem::is_directory(*corpus / "ggpoker")) {
    GTEST_SKIP() << "no GGPoker corpus on this machine";
  }
  const auto root = *corpus / "ggpoker";
  // folder → reason → count ("parsed" for hands that read).
  std::map<std::string, std::map<std::string, int>> counts;
  for (const auto& path : testing::files_under(root)) {
    const std::string text = testing::read_file_bytes(path);
    // The first part of the path below the root: `a/b/c.txt` is counted under `a`, and a file
    // lying directly in the root under its own name.
    const std::string folder = std::filesystem::relative(path, root).begin()->string();
    // Summaries are counted and left there. A refused one shows up in the printed tally but does
    // not fail the test.
    if (is_ggpoker_summary(text)) {
      auto summary = parse_ggpoker_summary(text);
      ++counts[folder][summary ? "summary parsed" : "summary: " + summary.error().reason];
      continue;
    }
    if (!is_ggpoker_hand(text)) {
      ++counts[folder]["(not a GGPoker file)"];
      continue;
    }
    // A hang is caught by the test's time limit.
    const auto pairs = collect_ggpoker_blocks(split_ggpoker_hands(text));
    for (const HandTextResult& pair : pairs) {
      // A refusal is an accepted result so long as its reason is known; one the list lacks fails
      // the test and names the file.
      if (!pair.result.has_value()) {
        const HandRefusal& refusal = pair.result.error();
        EXPECT_TRUE(is_known_reason(refusal.reason)) << path << ": " << refusal.reason;
        ++counts[folder][refusal.reason];
        // These two reasons mean that the parser met wording it has no rule for, so the file, line
        // number and text are printed to show what is missing. Other refusals are just counted.
        if (refusal.reason == "a line the parser does not know" ||
            refusal.reason == "a summary line the parser does not know") {
          std::cout << "  " << path.filename().string() << ":" << refusal.line_number << ": "
                    << refusal.line << "\n";
        }
        continue;
      }
      ++counts[folder]["parsed"];
      const ParsedHand& hand = pair.result.value();
      for (const HandSeat& seat : hand.seats) {
        EXPECT_TRUE(is_relabelled(seat.player)) << path << ": " << hand.site_number.value_or("");
      }
      // The text kept with a hand is the relabelled one, not the file's. It must parse to an equal
      // hand, or reading a stored hand again would change it. `has_value` is tested first because
      // `value` throws on a refusal.
      const HandResult again = parse_one_ggpoker_hand(pair.text);
      EXPECT_TRUE(again.has_value() && again.value() == hand)
          << path << ": the stored text of " << hand.site_number.value_or("") << " reads otherwise";
    }
  }
  // Printed for a person to read: no count is asserted, so a hand that moves from parsed to a
  // known refusal changes this output and not the test's result. The maps keep folders and reasons
  // in sorted order, which makes two runs easy to compare.
  for (const auto& [folder, reasons] : counts) {
    std::cout << folder << "\n";
    for (const auto& [reason, count] : reasons)
      std::cout << "  " << count << "  " << reason << "\n";
  }
}

}  // namespace
}  // namespace tarvo
