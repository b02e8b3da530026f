// Files of other sites that write PokerStars-like text: none may pass for Winamax, partypoker
// or GGPoker, and the PokerStars parser refuses every hand in them.

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

TEST(HandDispatchCorpus, ForeignSitesAreNeverAnotherSiteAndAlwaysRefused) {
  auto corpus = testing::corpus_dir();
  // The skip leaves the test at once, so the folder is dereferenced below only when there is one.
  if (!corpus) GTEST_SKIP() << "no hand-history corpus on this machine";
  const auto folder = *corpus / "pokerstars" / "foreign-sites";
  const auto files = testing::files_under(folder);
  // Without this, a missing or empty folder would pass with nothing checked.
  if (files.empty()) GTEST_SKIP() << "no foreign-sites folder in the corpus";
  std::size_t hands = 0;
  for (const auto& path : files) {
    const std::string text = testing::read_file_bytes(path);
    EXPECT_EQ(detect_hand_site(text), SiteId::pokerstars) << path;
    // The hands go to the parser of the detected site, not to a fixed one, so a wrongly detected
    // file is also tried with the parser it would really meet.
    for (const HandTextResult& pair : parse_hand_results_of_site(detect_hand_site(text), text)) {
      ++hands;
      EXPECT_FALSE(pair.result.has_value()) << path << ": a foreign hand was read";
    }
  }
  std::printf("foreign-sites: %zu files, %zu hands, all refused\n", files.size(), hands);
}

TEST(HandDispatchCorpus, EveryParsedHandReadsBackFromItsStoredText) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no hand-history corpus on this machine";
  std::size_t checked = 0;
  for (const auto& path : testing::files_under(*corpus)) {
    // Notes kept beside the hand files are not hand histories.
    if (path.extension() == ".md") continue;
    const std::string text = testing::read_file_bytes(path);
    const SiteId site = detect_hand_site(text);
    for (const HandTextResult& pair : parse_hand_results_of_site(site, text)) {
      // Refused hands are passed over; this test is only about hands that were read.
      if (!pair.result.has_value()) continue;
      ++checked;
      // Only the text is handed over, without the site, so the stored text has to be enough to
      // find the right parser again.
      HandResult again = parse_stored_hand(pair.text);
      ASSERT_TRUE(again.has_value()) << path << ": " << again.error().reason;
      // The whole hand is compared, so a field lost on the way back fails here.
      EXPECT_EQ(again.value(), pair.result.value()) << path;
    }
  }
  std::printf("stored texts read back: %zu hands\n", checked);
}

}  // namespace
}  // namespace tarvo
