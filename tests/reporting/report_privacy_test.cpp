// Realistic events against the ingest double, each checked in the raw bytes that arrived: no
// user name, screen name, card or amount leaves; "~" and "<player>" stand where they were.

#include <atomic>

#include <gtest/gtest.h>

#include "logging/log_tail.h"
#include "reporting/bug_report.h"
#include "reporting/report_client.h"
#include "reporting/report_gate.h"
#include "reporting/start_error_reports.h"
#include "support/ingest_double.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;

// True when `name` stands in `raw` other than inside the placeholder "<player>".
bool leaks(const std::string& raw, const std::string& name) {
  for (std::size_t at = raw.find(name); at != std::string::npos; at = raw.find(name, at + 1)) {
    if (name == "player" && at > 0 && raw[at - 1] == '<') continue;
    return true;
  }
  return false;
}

TEST(ReportPrivacyTest, NoUserOrScreenNameCardOrAmountReachesTheService) {
  testing::IngestDouble ingest;
  ReportBuild build;
  build.dsn = ingest.dsn();
  build.allow_loopback_http = true;
  ReportStart start = start_error_reports(std::make_shared<std::atomic<bool>>(true), build);
  ReportGate& gate = *start.gate;
  ReportClient& client = *gate.client;
  gate.home = "/home/player";
  gate.screen_names->with([](std::vector<std::string>& names) { names = {"FishKing", "Ann Lee"}; });

  struct Case {
    const char* what;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"wine hand history",
       "Could not read /home/player/.wine/drive_c/users/player/AppData/Local/PokerStars/"
       "HandHistory/FishKing/HH20240531 Halley.txt"},
      {"wine drive z", "Could not open Z:\\home\\player\\Documents\\notes.txt"},
      {"doubled backslashes",
       "Could not open C:\\\\users\\\\player\\\\AppData\\\\Local\\\\PokerStars\\\\TournSummary\\\\"
       "FishKing\\\\TS1.txt"},
      {"tournament summary",
       "Could not read C:\\users\\player\\AppData\\Local\\PokerStars\\TournSummary\\Ann "
       "Lee\\TS.txt"},
      {"a chosen folder named after a screen name",
       "Could not watch /mnt/poker/FishKing/hands: the folder is gone"},
      {"winamax accounts",
       "Could not read /home/player/Winamax Poker/accounts/FishKing/history/a.txt"},
  };
  for (const Case& c : cases) {
    logging::Record record;
    record.level = logging::Level::error;
    record.target = "tarvo_hud_lib::watcher";
    record.message = c.message;
    record.fields = {{"path", c.message}};
    client.error_event(record, nullptr);
  }
  // The home in an exception.
  client.crash_event("could not map /home/player/.local/share/tarvo-hud/x.db", "db.cpp:9", 2000ms);
  // A refused hand's warning as a breadcrumb, then a bug report with such paths and the
  // refusal in its tail.
  logging::Record refusal;
  refusal.level = logging::Level::warn;
  refusal.target = "tarvo_hud_lib::hands";
  refusal.message = "The parser refused a hand";
  refusal.fields = {{"site", "PokerStars"},
                    {"reason", "FishKing bets 1250 more than the 300 left"}};
  client.breadcrumb(refusal);
  const std::string tail =
      "x  INFO tarvo_hud_lib: Watching /home/player/.wine/drive_c/users/player/PokerStars/"
      "HandHistory/FishKing\n" +
      logging::tail_line(
          "x  WARN tarvo_hud_lib::hands: The parser refused a hand "
          "site=\"PokerStars\" reason=\"bet of 1250 over 300\"");
  EXPECT_EQ(deliver_bug_report(gate, "It broke in /home/player/Documents for FishKing", tail),
            BugReportDelivery::sent);
  ASSERT_TRUE(client.flush(5000ms));
  EXPECT_EQ(ingest.events().size(), cases.size() + 2);

  std::string all;
  for (const std::string& raw : ingest.raw_bodies()) all += raw;
  // Amounts are looked for with their words: digits alone stand in times and ids too.
  for (const std::string name : {"player", "FishKing", "Ann Lee", "bets 1250", "the 300", "of 1250",
                                 "over 300", "\"user\"", "server_name", "kernel_version"})
    EXPECT_FALSE(leaks(all, name)) << name;
  EXPECT_NE(all.find("<player> bets N more than the N left"), std::string::npos);
  EXPECT_NE(all.find("bet of N over N"), std::string::npos);
  EXPECT_NE(all.find("~/"), std::string::npos);
  EXPECT_NE(all.find("<player>"), std::string::npos);
  EXPECT_NE(all.find("TournSummary/<player>"), std::string::npos);
  client.close(0ms);
}

}  // namespace
}  // namespace tarvo
