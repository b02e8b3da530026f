// Commands that wait on the network hold none of the command pool's two threads: with the
// update feed's server hanging, 2 and then 16 update checks wait while a thousand calls each
// of a synchronous and an asynchronous command answer; a 17th check is refused at once with
// its error sentence; and when the server answers, every waiting check gets its answer. Two
// bug reports waiting on a hung report service leave the pool to the practice hands.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "lib/update_state.h"
#include "reporting/report_client.h"
#include "reporting/start_error_reports.h"
#include "support/ingest_double.h"
#include "support/loopback_server.h"

namespace tarvo {
namespace {

using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::PendingAnswer;

// Holds every request of the feed until the test lets them through (20 s at most).
struct HangingFeed {
  std::mutex mutex;
  std::condition_variable changed;
  bool answering = false;
  int arrived = 0;

  LoopbackReply reply() {
    std::unique_lock lock(mutex);
    ++arrived;
    changed.notify_all();
    changed.wait_for(lock, std::chrono::seconds(20), [this] { return answering; });
    return LoopbackReply{.status = 404};
  }
  void answer() {
    {
      std::lock_guard lock(mutex);
      answering = true;
    }
    changed.notify_all();
  }
  bool wait_for_a_request() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10), [this] { return arrived > 0; });
  }
};

class WaitingCommands : public testing::CommandsTest {
 protected:
  void SetUp() override {
    harness.state().manage(std::make_shared<Updater>(
        Updater{UpdateFeed{server.url("/updates/latest.json"), "", true, std::chrono::seconds(60)},
                "1.1.9",
                "linux-testarch",
                {}}));
    harness.state().manage(std::make_shared<PendingUpdate>());
    harness.state().manage(std::make_shared<UpdateRequired>());
  }

  void check_for_updates(std::size_t calls) {
    for (std::size_t i = 0; i < calls; ++i) {
      checks.emplace_back();
      harness.core().dispatch("main", "check_for_update", "{}", checks.back().responder());
    }
  }

  // A thousand calls of each, every one answered.
  void the_other_commands_answer() {
    int answered = 0;
    for (int i = 0; i < 1000; ++i) {
      answered += call("get_settings", "{}", "main").ok;
      answered += call("data_version", "{}", "main").ok;
    }
    EXPECT_EQ(answered, 2000);
  }

  HangingFeed feed;
  testing::LoopbackServer server{[this](const LoopbackRequest&) { return feed.reply(); }};
  // Lets the server's handler go before the server itself is stopped.
  struct Release {
    HangingFeed& feed;
    ~Release() { feed.answer(); }
  } release{feed};
  std::vector<PendingAnswer> checks;
};

TEST_F(WaitingCommands, NetworkWaitsLeaveThePoolToTheOtherCommands) {
  check_for_updates(2);
  ASSERT_TRUE(feed.wait_for_a_request());
  EXPECT_EQ(harness.core().waiting_calls(), 2u);
  the_other_commands_answer();

  check_for_updates(14);
  EXPECT_EQ(harness.core().waiting_calls(), 16u);
  the_other_commands_answer();

  PendingAnswer refused;
  harness.core().dispatch("main", "check_for_update", "{}", refused.responder());
  ASSERT_TRUE(refused.ready());
  const CommandAnswer sentence = refused.get();
  EXPECT_FALSE(sentence.ok);
  EXPECT_EQ(sentence.text, "Could not look for an update: too many requests are waiting");

  for (const PendingAnswer& check : checks) EXPECT_FALSE(check.ready());
  feed.answer();
  for (PendingAnswer& check : checks) {
    const CommandAnswer answer = check.get();
    EXPECT_TRUE(answer.ok) << answer.text;
    EXPECT_EQ(answer.text, "null");
  }
}

// The report service takes the envelopes and never answers: each bug report waits out its
// 8 s on a waiting thread, and the two threads of the pool stay free.
class BugReportWaits : public testing::CommandsTest {};

TEST_F(BugReportWaits, OnAHungServiceTheyLeaveThePoolToThePracticeHands) {
  testing::IngestDouble ingest;
  ingest.answer_with(LoopbackReply{.hang = true});
  ReportBuild build;
  build.dsn = ingest.dsn();
  build.allow_loopback_http = true;
  build.send_limit = std::chrono::milliseconds(3000);
  auto on = std::make_shared<std::atomic<bool>>(true);
  ReportStart reports = start_error_reports(on, build);
  ASSERT_FALSE(reports.message);
  gate->report_switch = on;
  gate->client = reports.gate->client;

  std::vector<PendingAnswer> sent(2);
  for (PendingAnswer& answer : sent) {
    harness.core().dispatch("main", "send_bug_report", R"({"description":"The HUD froze"})",
                            answer.responder());
  }
  const auto asked = std::chrono::steady_clock::now();
  const CommandAnswer listed = call("practice_hands");
  const auto took = std::chrono::steady_clock::now() - asked;
  EXPECT_TRUE(listed.ok) << listed.text;
  EXPECT_EQ(listed.text, "[]");
  // Answered while both reports still wait: on the pool they would have held it for 8 s.
  for (const PendingAnswer& answer : sent) EXPECT_FALSE(answer.ready());
  RecordProperty(
      "practice_hands_ms",
      static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
  for (PendingAnswer& answer : sent) {
    const CommandAnswer delivery = answer.get();
    EXPECT_TRUE(delivery.ok) << delivery.text;
    EXPECT_EQ(delivery.text, "\"notDelivered\"");
  }
  gate->client.reset();
  reports.gate->client->close(std::chrono::milliseconds(0));
}

}  // namespace
}  // namespace tarvo
