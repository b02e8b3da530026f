// Every hand that the corpus parses is written as JSON, and the text is checked member by
// member against the hand.

#include <cstdio>

#include <gtest/gtest.h>

#include "hands/hand_dispatch.h"
#include "hands/parsed_hand_json.h"
#include "json/json.h"
#include "parsed_hand_checks.h"
#include "support/corpus.h"

namespace tarvo {
namespace {

TEST(ParsedHandCorpus, EveryParsedHandIsWrittenMemberByMember) {
  const auto root = testing::corpus_dir();
  if (!root) GTEST_SKIP() << "no corpus of hand histories on this machine";
  std::size_t written = 0;
  for (const auto& path : testing::files_under(*root)) {
    const std::string text = testing::read_file_bytes(path);
    std::size_t index = 0;
    for (const HandResult& result : parse_hands_of_site(detect_hand_site(text), text)) {
      ++index;
      if (!result.has_value()) continue;
      const std::string where = path.filename().string() + " hand " + std::to_string(index);
      const std::string json_text = json::to_compact(result.value());
      testing::expect_parsed_hand_json(json_text, result.value(), where);
      // Our own reader takes the text as the generic value it is.
      ASSERT_TRUE(json::parse_text(json_text)) << where;
      ++written;
    }
  }
  if (written == 0) GTEST_SKIP() << "the corpus holds no hand that parses";
  std::printf("hands written and checked: %zu\n", written);
}

}  // namespace
}  // namespace tarvo
