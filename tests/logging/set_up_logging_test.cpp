// The application's logging end to end: the filter from the environment, the day's file with
// its lines, and the queued lines written out when the guard goes.

#include "logging/set_up_logging.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "logging/log_files.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace tarvo::logging {
namespace {

// The sink, the filter and the environment belong to the whole process, so each test starts
// without a sink and puts them back afterwards. Otherwise one test's settings would leak into the
// next.
class SetUpLogging : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = set_sink(nullptr); }
  void TearDown() override {
    set_sink(previous_);
    set_filter(Filter(Level::info));
    ::unsetenv("TARVO_HUD_LOG");
    ::unsetenv("NO_COLOR");
  }
  std::shared_ptr<Sink> previous_;
};

TEST_F(SetUpLogging, EventsReachTheDaysFile) {
  testing::TempFolder folder;
  ::unsetenv("TARVO_HUD_LOG");
  ::setenv("NO_COLOR", "1", 1);
  auto guard = set_up_logging(folder / "logs");
  ASSERT_NE(guard, nullptr);
  event(Level::info, TARGET_APP, "Tarvo HUD started", {{"version", "0.1.0"}, number("hands", 3)});
  event(Level::debug, TARGET_APP, "not at info");
  event(Level::error, "local_only", "kept on this computer");
  // Letting the guard go writes out the queued lines. Reading the file before that could miss some
  // of them.
  guard.reset();

  // The clock floored to days gives the UTC day, the one that log file names carry.
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::string text = testing::read_file_bytes(folder / "logs" / log_file_name(today));
  // The match begins at the "Z" that ends the timestamp, since the time itself differs from run to
  // run.
  EXPECT_NE(text.find("Z  INFO tarvo_hud_lib: Tarvo HUD started version=\"0.1.0\" hands=3\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("not at info"), std::string::npos);
  EXPECT_NE(text.find(" ERROR local_only: kept on this computer\n"), std::string::npos);
  // After the guard, events still reach the console.
  event(Level::info, TARGET_APP, "after the guard");
}

TEST_F(SetUpLogging, TheEnvironmentsFilterAndNoFile) {
  testing::TempFolder folder;
  ::setenv("TARVO_HUD_LOG", "warn,tarvo_hud_lib::db=debug", 1);
  {
    // The inner block closes the stream, so the plain file is in place before logging tries to
    // make a folder of that name.
    std::ofstream(folder / "blocked") << "a file where the folder would be";
  }
  ::testing::internal::CaptureStderr();
  auto guard = set_up_logging(folder / "blocked");
  const std::string told = ::testing::internal::GetCapturedStderr();
  // No file means no guard, yet the filter from the environment is in force, as the checks below
  // show.
  EXPECT_EQ(guard, nullptr);
  EXPECT_TRUE(
      told.starts_with("Could not open a log file in " + (folder / "blocked").string() + ": "))
      << told;
  // The db directive reaches its child hands, while tarvo_hud_lib itself falls to the default
  // warn.
  EXPECT_TRUE(enabled(Level::debug, "tarvo_hud_lib::db::hands"));
  EXPECT_FALSE(enabled(Level::info, "tarvo_hud_lib"));
  EXPECT_TRUE(enabled(Level::warn, "tarvo_hud_lib"));
}

}  // namespace
}  // namespace tarvo::logging
