// Semantic versions: what reads as one, and their order.

#include "core/semantic_version.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Checks that the parser takes only complete, strictly written versions, with no leading "v",
// spaces or padded numbers, and that parsed versions compare in the expected order.
TEST(SemanticVersion, WhatReadsAsAVersion) {
  for (const char* text : {"0.7.4", "1.0.0-beta.1", "1.0.0+build.5", "1.0.0-rc.1+x-y", "10.20.30",
                           "1.0.0-0A.is.legal"}) {
    EXPECT_TRUE(parse_semantic_version(text)) << text;
  }
  for (const char* text : {"1.0", "1", "", "1.0.0.0", "01.0.0", "1.0.0-", "1.0.0-01", "1.0.0-a..b",
                           "1.0.0+", "v1.0.0", " 1.0.0", "1.0.0 ", "1.x.0", "1.0.0-é"}) {
    EXPECT_FALSE(parse_semantic_version(text)) << text;
  }
}

TEST(SemanticVersion, TheOrderOfVersions) {
  // Each is below the next.
  const char* ascending[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta",
                             "1.0.0-beta",  "1.0.0-beta.2",  "1.0.0-beta.11",
                             "1.0.0-rc.1",  "1.0.0",         "1.0.0+build",
                             "1.0.1",       "1.1.0",         "2.0.0",
                             "10.0.0"};
  // Comparing neighbours covers the whole chain. beta.2 comes before beta.11 because numeric parts
  // compare as numbers, a prerelease comes before its release, and build metadata takes part too,
  // placing 1.0.0 below 1.0.0+build.
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    EXPECT_LT(*parse_semantic_version(ascending[i]), *parse_semantic_version(ascending[i + 1]))
        << ascending[i] << " < " << ascending[i + 1];
  }
  EXPECT_EQ(*parse_semantic_version("1.2.3"), *parse_semantic_version("1.2.3"));
}

}  // namespace
}  // namespace tarvo
