// The level filter of `TARVO_HUD_LOG`.

#include "logging/log_filter.h"

#include <string>

#include <gtest/gtest.h>

namespace tarvo::logging {
namespace {

TEST(LogFilter, DirectivesSetLevelsForTargetsAndTheirChildren) {
  struct Probe {
    const char* target;
    Level level;
  };
  struct Case {
    const char* text;
    std::vector<Probe> probes;
  };
  // A bare level is the default for targets that no other directive names. A bare target means
  // trace for it, while the rest falls to error, as it does for an empty text. Children are split
  // off at "::", so "tarvo_hud_lib::db" covers "tarvo_hud_lib::db::hands" but not
  // "tarvo_hud_lib::dbx", which gets the default warn. The more specific target wins: overlay=off
  // beats tarvo_hud_lib=trace for the overlay's windows. Spaces and empty entries between commas
  // are skipped.
  const Case cases[] = {
      {"info", {{"tarvo_hud_lib", Level::info}, {"frontend", Level::info}}},
      {"INFO", {{"tarvo_hud_lib", Level::info}}},
      {"2", {{"tarvo_hud_lib", Level::warn}}},
      {"5", {{"tarvo_hud_lib", Level::trace}}},
      {"tarvo_hud_lib::db=debug,warn",
       {{"tarvo_hud_lib::db", Level::debug},
        {"tarvo_hud_lib::db::hands", Level::debug},
        {"tarvo_hud_lib::dbx", Level::warn},
        {"tarvo_hud_lib", Level::warn}}},
      {" warn , tarvo_hud_lib=trace ,, tarvo_hud_lib::overlay=off",
       {{"tarvo_hud_lib::watcher", Level::trace},
        {"tarvo_hud_lib::overlay::windows", Level::off},
        {"panic", Level::warn}}},
      {"frontend", {{"frontend", Level::trace}, {"tarvo_hud_lib", Level::error}}},
      {"", {{"tarvo_hud_lib", Level::error}}},
  };
  for (const Case& c : cases) {
    auto filter = parse_filter(c.text);
    // Stops the test here on a failed parse, since the probes below read the filter.
    ASSERT_TRUE(filter) << c.text << ": " << filter.error().message;
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(filter->level_for(probe.target), probe.level) << c.text << " / " << probe.target;
    }
  }
}

TEST(LogFilter, TextsThatAreNoFilter) {
  for (const char* text :
       {"tarvo_hud_lib=loud", "=info", "tarvo_hud_lib[span]=info", "a b", "info=info=info"}) {
    EXPECT_FALSE(parse_filter(text)) << text;
  }
  EXPECT_EQ(parse_filter("tarvo_hud_lib=loud").error().message,
            "error parsing level filter: expected one of \"off\", \"error\", \"warn\", \"info\", "
            "\"debug\", "
            "\"trace\", or a number 0-5");
}

TEST(LogFilter, TheEnvironmentOrInfo) {
  ::testing::internal::CaptureStderr();
  // An unset variable and one whose bytes are not UTF-8 are treated alike: info, with nothing
  // written to stderr.
  const Filter unset = filter_from_environment(std::nullopt);
  const Filter not_text = filter_from_environment(std::string_view("\xff\xfe", 2));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (const Filter* filter : {&unset, &not_text}) {
    EXPECT_EQ(filter->level_for("tarvo_hud_lib::db"), Level::info);
  }

  ::testing::internal::CaptureStderr();
  // Text that can be read but not parsed is told on stderr, quoted with the parser's message, and
  // info is used all the same.
  const Filter bad = filter_from_environment("tarvo_hud_lib=loud");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Could not read the log level \"tarvo_hud_lib=loud\": error parsing level filter: "
            "expected one of "
            "\"off\", \"error\", \"warn\", \"info\", \"debug\", \"trace\", or a number 0-5. Using "
            "info.\n");
  EXPECT_EQ(bad.level_for("tarvo_hud_lib"), Level::info);
}

}  // namespace
}  // namespace tarvo::logging
