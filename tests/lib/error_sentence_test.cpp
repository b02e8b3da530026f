// The error sentence: what failed, ": " and the cause, logged at error level on the way;
// plain refusals are not logged.

#include "lib/error_sentence.h"

#include <system_error>

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace tarvo {
namespace {

TEST(ErrorSentence, EveryKindOfCause) {
  testing::LogCapture log;
  EXPECT_EQ(log_failure("Could not read the player", DATABASE_NOT_OPEN),
            "Could not read the player: the database is not open");
  // The ready-made DATABASE_NOT_OPEN and a DbError for the same state must read alike, so a
  // command may pass on either one.
  EXPECT_EQ(log_failure("Could not read the player", DbError::not_open()),
            "Could not read the player: the database is not open");
  // A DbError that wraps an Error adds no words of its own: the text after the colon is the inner
  // message alone.
  EXPECT_EQ(log_failure("Could not read the hands", DbError::failed(Error{"disk I/O error"})),
            "Could not read the hands: disk I/O error");
  EXPECT_EQ(log_failure("Could not save settings",
                        Error{"this window may change the HUD's settings only"}),
            "Could not save settings: this window may change the HUD's settings only");
  // For a standard error code the cause is the system's own text for it, here the one for a
  // missing permission.
  EXPECT_EQ(log_failure("Could not open the log folder",
                        std::make_error_code(std::errc::permission_denied)),
            "Could not open the log folder: Permission denied");
  const auto records = log.records();
  // Five calls above, one record for each. The assertion stops the test here on any other count,
  // as records[0] is read below.
  ASSERT_EQ(records.size(), 5u);
  for (const auto& record : records) {
    EXPECT_EQ(record.level, logging::Level::error);
    EXPECT_EQ(record.target, "tarvo_hud_lib");
    EXPECT_TRUE(record.fields.empty());
  }
  EXPECT_EQ(records[0].message, "Could not read the player: the database is not open");
}

TEST(ErrorSentence, RefusalsAreNotLogged) {
  testing::LogCapture log;
  // A refusal is the whole sentence, with no cause and no record. The command_failure below does
  // log, so the count of one at the end belongs to it alone.
  const Result<int> refused = refusal("An import is already running");
  EXPECT_EQ(refused.error().message, "An import is already running");
  const Result<int> failed = command_failure("Could not close an overlay", "no such window");
  EXPECT_EQ(failed.error().message, "Could not close an overlay: no such window");
  EXPECT_EQ(log.records().size(), 1u);
}

}  // namespace
}  // namespace tarvo
