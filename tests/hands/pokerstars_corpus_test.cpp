// Conformance over the real PokerStars files of the corpus: every hand either parses into a
// record that keeps the hand invariants or is refused with one of the listed reasons, and
// every English tournament summary reads or is refused with one of its reasons. Prints the
// counts per folder and reason.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/utf8.h"
#include "hands/amount_sum.h"
#include "hands/hand_file_kind.h"
#include "hands/hand_text.h"
#include "hands/pokerstars/pokerstars_hands.h"
#include "hands/pokerstars/pokerstars_summary.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

// Reasons are compared as whole strings, so a reason reworded in the parser has to be reworded
// here in the same change. The pot mismatch carries varying detail after its opening words, so
// listed_hand_reason matches it by prefix beside this set.
const std::set<std::string, std::less<>> HAND_REASONS = {
    "the hand ends after its first line",
    "not the start of a PokerStars hand",
    "not a hand",
    "no hand number",
    "no tournament number",
    "a game other than No Limit Hold'em",
    "a buy-in the parser has not seen",
    "no tournament level",
    "no stakes",
    "stakes that are neither play money nor a currency it reads",
    "an unreadable time",
    "expected the table",
    "no table name",
    "no table size",
    "no button seat",
    "expected a seat",
    "no seat number",
    "no bounty",
    "no stack",
    "a second showdown that does not follow the first",
    "the second run does not follow from the cards before it",
    "the board does not follow from the street before",
    "unreadable cards",
    "the hand's sections are out of order",
    "no returned amount",
    "a player who is not at the table",
    "no hole cards",
    "a line the parser does not know",
    "the user took a Cash Out, which a hand has no place for yet",
    "a seat nobody sat in",
    "the seat changed hands",
    "no rake",
    "a pot line the parser does not know",
    "the main and side pots do not add up to the total",
    "a summary line the parser does not know",
    "the hand has no summary with a total pot",
    "a hand run twice whose second run does not add up",
    "the summary's board differs from the cards dealt",
    "the summary has no board, but cards were dealt",
};

// Summary reasons are matched whole, with no prefix case. One outside the set fails an EXPECT, so
// the walk over the corpus still goes on and prints its counts.
const std::set<std::string, std::less<>> SUMMARY_REASONS = {
    "an empty tournament summary",
    "not a tournament summary",
    "no tournament number",
    "a buy-in it cannot read",
    "no buy-in",
};

// The ending of the prefix, colon and space included, is part of the match; whatever follows it is
// accepted, since it differs from hand to hand.
bool listed_hand_reason(const std::string& reason) {
  return HAND_REASONS.contains(reason) || reason.starts_with("the pot does not add up: ");
}

// What the text's cash-out lines paid their players beside the pot.
AmountSum cashed_out(std::string_view text) {
  constexpr std::string_view MARKER = " cashed out the hand for ";
  AmountSum sum = 0;
  // The search resumes one character past the start of the last match, so `at` grows on each round
  // and the loop ends once no marker is left.
  for (std::size_t at = text.find(MARKER); at != std::string_view::npos;
       at = text.find(MARKER, at + 1)) {
    std::string_view amount = text.substr(at + MARKER.size());
    // The amount stops at the first space or line end. When the text ends right after it,
    // find_first_of gives npos and substr keeps the whole rest.
    amount = amount.substr(0, amount.find_first_of(" \n"));
    // An amount that does not read counts as 0. The sum then falls short, and broken_invariant
    // reports it as "pot".
    sum += parse_money_any_symbol(amount).value_or(0);
  }
  return sum;
}

// The record keeps the invariants every accepted PokerStars hand has: the pot is what its
// winners collected and the rake; cash-outs are collected beside it.
std::string broken_invariant(const ParsedHand& hand, std::string_view text) {
  // Money out must equal money in. In CASH_HAND that is rake 0 plus 29 collected against a pot of
  // 29 with no cash-out. The sum starts from the rake because the total pot includes it.
  AmountSum sum = hand.rake;
  for (const PlayerAmount& c : hand.collected) sum += c.amount;
  if (sum != hand.total_pot + cashed_out(text)) return "pot";
  // Names are compared exactly, so a player cut short by the parser, such as "Amsel" for
  // "Amselbach", is caught unless that shorter name also has a seat.
  auto seated = [&](const std::string& name) {
    return std::any_of(hand.seats.begin(), hand.seats.end(),
                       [&](const HandSeat& s) { return s.player == name; });
  };
  for (const HandAction& a : hand.actions)
    if (!seated(a.player)) return "action of " + a.player;
  for (const PlayerAmount& c : hand.collected)
    if (!seated(c.player)) return "collect of " + c.player;
  for (const PlayerAmount& u : hand.uncalled)
    if (!seated(u.player)) return "uncalled of " + u.player;
  for (const PlayerCards& s : hand.shown)
    if (!seated(s.player)) return "shown of " + s.player;
  if (hand.board.size() > 5) return "board";
  // A tournament hand is played in chips, so it has no currency of its own. Having neither is
  // accepted, as play-money tables do.
  if (hand.tournament && hand.currency) return "currency";
  // The empty string means that every check held; otherwise the first broken one is named and the
  // later ones are not looked at.
  return "";
}

TEST(PokerStarsCorpus, EveryHandGivesAListedResult) {
  auto corpus = testing::corpus_dir();
  // The order matters: `*corpus` may be read only once the optional is known to hold a folder.
  if (!corpus || !std::filesystem::is_directory(*corpus / "pokerstars")) {
    GTEST_SKIP() << "no corpus of real PokerStars files on this machine (pokerstars/ under the "
                    "corpus folder)";
  }
  std::map<std::string, std::map<std::string, int>> counts;  // folder → what → count
  const std::filesystem::path root = *corpus / "pokerstars";
  for (const auto& path : testing::files_under(root)) {
    // The counts are grouped by the first path part below the root: "a/b/x.txt" counts under "a".
    // A file lying directly in the root counts under its own name.
    const std::string folder = std::filesystem::relative(path, root).begin()->string();
    const std::string name = std::filesystem::relative(path, root).string();
    const std::string text = testing::read_file_bytes(path);
    auto& folder_counts = counts[folder];
    ++folder_counts["files"];
    if (!is_valid_utf8(text)) ++folder_counts["files not UTF-8 (read anyway)"];
    const RecognisedFile kind = recognise_hand_file(text);
    ++folder_counts[kind.kind == HandFileKind::hands            ? "files of PokerStars hands"
                    : kind.kind == HandFileKind::summary        ? "files of summaries"
                    : kind.kind == HandFileKind::other_language ? "files in another language"
                                                                : "files unrecognised"];

    // Summaries are sorted out first, and both ways through this block end in `continue`, so a
    // summary's text never reaches the hand parser and adds no hand refusals to the counts.
    if (const PokerStarsSummaryKind summary = is_pokerstars_summary(text);
        summary != PokerStarsSummaryKind::none) {
      if (summary == PokerStarsSummaryKind::other_language) {
        ++folder_counts["summary in another language"];
        continue;
      }
      auto read = parse_pokerstars_summary(text, std::vector<std::string>{});
      if (read) {
        ++folder_counts["summary read"];
      } else {
        ++folder_counts["summary refused: " + read.error().reason];
        EXPECT_TRUE(SUMMARY_REASONS.contains(read.error().reason))
            << name << ": " << read.error().reason;
      }
      continue;
    }
    // Every other file is given to the hand parser, recognised or not: first lines the
    // parser does not read must be refused with their reasons.
    for (const HandTextResult& pair : parse_pokerstars_hand_results(text)) {
      if (pair.result.has_value()) {
        ++folder_counts["hand parsed"];
        // The check takes pair.text, the text of this one hand, and not the file's text. Cash-outs
        // of neighbouring hands would otherwise be added to this hand's pot.
        EXPECT_EQ(broken_invariant(pair.result.value(), pair.text), "") << name;
        // The whole result is compared, so a hand kept only as its stored text can be parsed later
        // into the same record.
        const HandResult again = parse_one_pokerstars_hand(pair.text);
        EXPECT_EQ(again, pair.result) << name << ": the stored text reads differently";
        continue;
      }
      const HandRefusal& r = pair.result.error();
      // Every pot mismatch is counted under one label. With the full reason as the key, each
      // differing detail would get a row of its own. The EXPECT below still tests and prints the
      // full reason.
      const std::string reason = r.reason.starts_with("the pot does not add up: ")
                                     ? "the pot does not add up: ..."
                                     : r.reason;
      ++folder_counts["hand refused: " + reason];
      EXPECT_TRUE(listed_hand_reason(r.reason)) << name << ":" << r.line_number << ": " << r.reason;
      if (r.reason == "a line the parser does not know") {
        std::cout << "  unknown line " << name << ":" << r.line_number << ": " << r.line << "\n";
      }
    }
  }
  // Both maps are ordered, so folders and labels print in sorted order and the output of two runs
  // can be compared line by line.
  for (const auto& [folder, what] : counts) {
    std::cout << folder << "\n";
    for (const auto& [label, n] : what) std::cout << "  " << n << "  " << label << "\n";
  }
}

}  // namespace
}  // namespace tarvo
