// The update feed's minimum version against the running one.

#include "lib/minimum_version.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/log_capture.h"

namespace tarvo {
namespace {

TEST(MinimumVersion, BelowTheMinimumOrNot) {
  struct Case {
    nlohmann::json minimum;
    const char* running;
    bool below;
  };
  // A leading "v", even a doubled one, is dropped on either side. A pre-release comes before its
  // release: running 1.0.0-beta.1 is below 1.0.0, while running 1.0.0 is not below 1.0.0-beta.1.
  // Equal versions are not below.
  const Case cases[] = {
      {"0.8.0", "0.7.4", true},         {"v0.8.0", "0.7.4", true},       {"vv0.8.0", "0.7.4", true},
      {"0.8.0", "v0.7.4", true},        {"0.7.4", "0.7.4", false},       {"0.7.0", "0.7.4", false},
      {"1.0.0-beta.1", "1.0.0", false}, {"1.0.0", "1.0.0-beta.1", true},
  };
  testing::LogCapture log;
  for (const Case& c : cases) {
    // The feed's own version, 9.9.9, is above every running one here. An answer taken from it
    // would be true in each row, so the false rows prove that minimumVersion decides.
    EXPECT_EQ(
        minimum_release_version({{"version", "9.9.9"}, {"minimumVersion", c.minimum}}, c.running),
        c.below)
        << c.minimum << " " << c.running;
  }
  // A feed without a minimum is an ordinary case: it answers false and, unlike an unreadable
  // minimum, logs nothing.
  EXPECT_FALSE(minimum_release_version({{"version", "0.9.0"}}, "0.7.4"));
  EXPECT_TRUE(log.records().empty());
}

TEST(MinimumVersion, WhatDoesNotReadIsLoggedAndAnswersFalse) {
  struct Case {
    nlohmann::json minimum;
    const char* running;
    const char* logged_minimum;
  };
  // In turn: a version with two parts instead of three, a number where a string belongs, and a
  // running version that does not parse although the minimum does.
  const Case cases[] = {
      {"1.0", "0.7.4", "1.0"},
      {1, "0.7.4", "1"},
      {"0.8.0", "a build", "0.8.0"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps the count of one record per case.
    testing::LogCapture log;
    EXPECT_FALSE(minimum_release_version({{"minimumVersion", c.minimum}}, c.running));
    const auto records = log.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, logging::Level::error);
    EXPECT_EQ(records[0].target, "tarvo_hud_lib");
    EXPECT_EQ(records[0].message, "latest.json's minimumVersion did not read as a version");
    // The minimum is logged as plain text, without JSON quotes: the string "1.0" as 1.0 and the
    // number 1 as 1.
    EXPECT_EQ(*records[0].field("minimum"), c.logged_minimum);
    EXPECT_EQ(*records[0].field("current"), c.running);
  }
}

}  // namespace
}  // namespace tarvo
