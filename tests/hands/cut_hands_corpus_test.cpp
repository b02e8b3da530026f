// Hands cut short, as a reader meets a file that a poker client is still writing: every real
// hand of the corpus cut after each of its lines, and a sample cut after each of its bytes.
// A cut hand is refused, or read as exactly the whole hand; only a cut inside the hand's last
// line may read otherwise, and the store puts such a hand right once it is read whole.

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

struct CutTally {
  std::uint64_t hands = 0;
  std::uint64_t cuts = 0;
  std::uint64_t refused = 0;
  std::uint64_t cut_off = 0;  // refused with the cut-off reason
};

// The one result of parsing `text` as a file of `site`.
std::optional<HandResult> only_result_of_cut(SiteId site, std::string_view text) {
  std::vector<HandTextResult> results = parse_hand_results_of_site(site, text);
  if (results.size() != 1) return std::nullopt;
  return std::move(results[0].result);
}

TEST(CutHandsCorpus, ACutHandIsRefusedOrReadWhole) {
  auto corpus = testing::corpus_dir();
  if (!corpus) GTEST_SKIP() << "no corpus of real hand histories on this machine";
  constexpr std::size_t BYTE_CUT_HANDS = 25;  // per site, cut after every byte
  for (const auto& [folder, site] :
       {std::pair{"pokerstars", SiteId::pokerstars}, std::pair{"winamax", SiteId::winamax},
        std::pair{"ggpoker", SiteId::ggpoker}}) {
    CutTally tally;
    for (const auto& path : testing::files_under(*corpus / folder)) {
      if (path.extension() == ".md") continue;
      const std::string file = testing::read_file_bytes(path);
      for (const HandTextResult& whole : parse_hand_results_of_site(site, file)) {
        if (!whole.result.has_value()) continue;
        ++tally.hands;
        const std::string& text = whole.text;
        const std::size_t last_line = text.rfind('\n');
        ASSERT_NE(last_line, std::string::npos);
        const bool every_byte = tally.hands <= BYTE_CUT_HANDS;
        for (std::size_t cut = 1; cut < text.size(); ++cut) {
          if (!every_byte && text[cut] != '\n') continue;
          ++tally.cuts;
          const std::optional<HandResult> read = only_result_of_cut(site, text.substr(0, cut));
          ASSERT_TRUE(read) << path << ": cut after " << cut << " bytes";
          if (!read->has_value()) {
            ++tally.refused;
            tally.cut_off += read->error().reason == CUT_OFF_IN_SUMMARY;
            continue;
          }
          if (cut > last_line) continue;  // inside the last line
          EXPECT_EQ(**read, *whole.result)
              << path << ": the hand cut after " << cut << " of " << text.size()
              << " bytes reads otherwise than the whole one:\n"
              << text.substr(0, cut);
        }
      }
    }
    EXPECT_GT(tally.hands, 0u) << folder;
    std::printf("%s: %llu hands, %llu cuts, %llu refused (%llu as cut off)\n", folder,
                static_cast<unsigned long long>(tally.hands),
                static_cast<unsigned long long>(tally.cuts),
                static_cast<unsigned long long>(tally.refused),
                static_cast<unsigned long long>(tally.cut_off));
  }
}

}  // namespace
}  // namespace tarvo
