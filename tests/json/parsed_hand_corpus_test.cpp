// Every hand that the corpus parses is written as JSON, and the text is checked member by
// member against the hand.

#include <gtest/gtest.h>

#include <functional>

#include "hands/ggpoker_files.h"
#include "hands/parsed_hand_json.h"
#include "hands/partypoker/ipoker_session.h"
#include "hands/pokerstars_hands.h"
#include "hands/winamax_hands.h"
#include "json/json.h"
#include "parsed_hand_checks.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

std::vector<HandResult> ipoker_results(std::string_view text) {
  std::vector<HandResult> results;
  for (HandTextResult& pair : parse_ipoker_session(text)) results.push_back(std::move(pair.result));
  return results;
}

std::vector<HandResult> ggpoker_results(std::string_view text) {
  std::vector<HandResult> results;
  for (HandTextResult& pair : collect_ggpoker_blocks(split_ggpoker_hands(text))) {
    results.push_back(std::move(pair.result));
  }
  return results;
}

struct SiteFolder {
  const char* folder;
  std::function<std::vector<HandResult>(std::string_view)> parse;
};

TEST(ParsedHandCorpus, EveryParsedHandIsWrittenMemberByMember) {
  const auto root = testing::corpus_dir();
  if (!root) GTEST_SKIP() << "no corpus of hand histories on this machine";
  const SiteFolder sites[] = {
      {"pokerstars", parse_pokerstars_hands},
      {"winamax", parse_winamax_hands},
      {"ipoker", ipoker_results},
      {"ggpoker", ggpoker_results},
  };
  std::size_t written = 0;
  for (const SiteFolder& site : sites) {
    if (!std::filesystem::is_directory(*root / site.folder)) continue;
    for (const auto& path : testing::files_under(*root / site.folder)) {
      const std::string text = testing::read_file_bytes(path);
      std::size_t index = 0;
      for (const HandResult& result : site.parse(text)) {
        ++index;
        if (!result.parsed()) continue;
        const std::string where = path.filename().string() + " hand " + std::to_string(index);
        const std::string json_text = json::to_compact(result.hand());
        testing::expect_parsed_hand_json(json_text, result.hand(), where);
        // Our own reader takes the text as the generic value it is.
        ASSERT_TRUE(json::parse_text(json_text)) << where;
        ++written;
      }
    }
  }
  if (written == 0) GTEST_SKIP() << "the corpus holds no hand of the sites read here";
  std::printf("hands written and checked: %zu\n", written);
}

}  // namespace
}  // namespace tarvo
