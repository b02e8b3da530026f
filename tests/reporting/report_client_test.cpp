// The report client against the ingest double: what leaves the machine and when (the switch
// before the settings load, after a change and after a reset; the cap of 50; the
// de-duplication), the wire form (envelope, key, contexts, tags, breadcrumbs, no user or
// server name), the service's answers (429 with Retry-After, 500, a reset, a hang) and the
// bug report's four answers.

#include "reporting/report_client.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "logging/crash_handler.h"
#include "reporting/bug_report.h"
#include "reporting/crash_record.h"
#include "reporting/report_gate.h"
#include "reporting/start_error_reports.h"
#include "settings/settings_file.h"
#include "settings/settings_store.h"
#include "support/ingest_double.h"
#include "support/temp_folder.h"

namespace tarvo {
namespace {

using namespace std::chrono_literals;
using testing::IngestDouble;

// Builds a record as the log would hand it over, stamped with the present time.
logging::Record log_record(logging::Level level, std::string target, std::string message,
                           std::vector<std::pair<std::string, std::string>> fields = {}) {
  logging::Record record;
  record.level = level;
  record.target = std::move(target);
  record.message = std::move(message);
  record.fields = std::move(fields);
  record.time = std::chrono::system_clock::now();
  return record;
}

logging::Record error_record(std::string message) {
  return log_record(logging::Level::error, "tarvo_hud_lib::db", std::move(message));
}

// Each test gets its own service double and a client with reports on. Captures are only queued, so
// a test calls drain before it reads what arrived.
class ReportClientTest : public ::testing::Test {
 protected:
  void SetUp() override { start(true); }
  // The check for null covers a start that failed before there was a client. Closing with 0ms does
  // not wait for queued events.
  void TearDown() override {
    if (start_.gate && start_.gate->client) start_.gate->client->close(0ms);
  }

  // May be called again within a test. It makes a new switch, gate and client, so limits the old
  // client had learned are gone, while ingest_ stays and keeps what it received.
  void start(bool on) {
    ReportBuild build;
    build.dsn = ingest_.dsn();
    build.allow_loopback_http = true;
    build.send_limit = 3000ms;
    switch_ = std::make_shared<std::atomic<bool>>(on);
    start_ = start_error_reports(switch_, build);
    ASSERT_FALSE(start_.message);
    ASSERT_NE(start_.gate->client, nullptr);
  }
  ReportGate& gate() { return *start_.gate; }
  ReportClient& client() { return *start_.gate->client; }
  // Sends what is queued and waits for the answers.
  void drain() { ASSERT_TRUE(client().flush(5000ms)); }

  // Declared before start_, so it is destroyed after it and the service outlives the client that
  // talks to it.
  IngestDouble ingest_;
  std::shared_ptr<std::atomic<bool>> switch_;
  ReportStart start_;
};

TEST_F(ReportClientTest, AnErrorLeavesAsOneEnvelopeWithTheKeyContextsTagsAndBreadcrumbs) {
  gate().tags.with([](ReportTagMap& tags) { tags["site"] = "pokerstars"; });
  client().breadcrumb(log_record(logging::Level::info, "tarvo_hud_lib", "Tarvo HUD started"));
  // A refusal's warning: its reason's amounts are masked in the breadcrumb.
  client().breadcrumb(log_record(logging::Level::warn, "tarvo_hud_lib::hands",
                                 "The parser refused a hand",
                                 {{"site", "PokerStars"}, {"reason", "bet of 1250 over 300"}}));
  // Invalid UTF-8 is no reason to lose the event.
  client().error_event(error_record("Could not write \xff\xfe the file"), nullptr);
  drain();
  ASSERT_EQ(ingest_.refused_requests(), 0u);
  const auto events = ingest_.events();
  ASSERT_EQ(events.size(), 1u);
  const nlohmann::json& event = events[0].event;
  EXPECT_EQ(events[0].envelope_header["event_id"], event["event_id"]);
  // The 32 characters of a UUID written without hyphens.
  EXPECT_EQ(event["event_id"].get<std::string>().size(), 32u);
  EXPECT_EQ(event["level"], "error");
  EXPECT_EQ(event["logger"], "tarvo_hud_lib::db");
  // Each of the two invalid bytes becomes one replacement character, U+FFFD, which is ef bf bd in
  // UTF-8.
  EXPECT_EQ(event["message"]["formatted"], "Could not write \xef\xbf\xbd\xef\xbf\xbd the file");
  EXPECT_EQ(event["platform"], "native");
  EXPECT_EQ(event["release"], "tarvo-hud@0.7.4");
  EXPECT_EQ(event["environment"], "production");
  EXPECT_EQ(event["tags"]["os"], "linux");
  EXPECT_EQ(event["tags"]["site"], "pokerstars");
  // The value depends on the machine that runs the test, so only its presence is checked.
  EXPECT_FALSE(event["tags"]["arch"].get<std::string>().empty());
  // The os context without the kernel's version; the device's architecture only.
  const nlohmann::json& os = event["contexts"]["os"];
  EXPECT_TRUE(os.contains("name"));
  EXPECT_FALSE(os.contains("kernel_version"));
  EXPECT_EQ(event["contexts"]["device"].size(), 1u);
  EXPECT_TRUE(event["contexts"]["device"].contains("arch"));
  EXPECT_FALSE(event.contains("user"));
  EXPECT_FALSE(event.contains("server_name"));
  EXPECT_FALSE(event.contains("request"));
  // No stack trace of its own: the capturing thread's.
  EXPECT_FALSE(event["threads"]["values"][0]["stacktrace"]["frames"].empty());
  const nlohmann::json& crumbs = event["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 2u);
  EXPECT_EQ(crumbs[0]["message"], "Tarvo HUD started");
  EXPECT_EQ(crumbs[1]["level"], "warning");
  EXPECT_EQ(crumbs[1]["data"]["reason"], "bet of N over N");
  // Searches the bytes as sent, so a leak outside the parsed fields is found as well.
  for (const std::string& raw : ingest_.raw_bodies()) {
    EXPECT_EQ(raw.find("kernel_version"), std::string::npos);
    EXPECT_EQ(raw.find("1250"), std::string::npos);
  }
}

TEST_F(ReportClientTest, KeepsTheNewestHundredBreadcrumbs) {
  for (int i = 0; i < 130; ++i)
    client().breadcrumb(log_record(logging::Level::info, "t", "crumb " + std::to_string(i)));
  client().error_event(error_record("after the crumbs"), nullptr);
  drain();
  const auto events = ingest_.events();
  ASSERT_EQ(events.size(), 1u);
  const nlohmann::json& crumbs = events[0].event["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 100u);
  // Of the crumbs 0 to 129 the newest 100 stay, so the first one left is number 30.
  EXPECT_EQ(crumbs.front()["message"], "crumb 30");
  EXPECT_EQ(crumbs.back()["message"], "crumb 129");
}

TEST_F(ReportClientTest, SixtyDistinctErrorsGiveFiftyEventsAndARepeatedErrorOne) {
  client().error_event(error_record("the same error"), nullptr);
  client().error_event(error_record("the same error"), nullptr);
  // A changed level is another event.
  client().capture_message(ReportLevel::warning, "the same error");
  drain();
  // Three captures, two events: the repeated error is held back, and the warning with the same
  // text is not.
  EXPECT_EQ(ingest_.events().size(), 2u);
  for (int i = 0; i < 60; ++i)
    client().error_event(error_record("error " + std::to_string(i)), nullptr);
  drain();
  // Two events came before, so 48 of the 60 still fit and 12 are dropped. The repeat held back
  // above does not use up the cap, or only 49 would have arrived.
  EXPECT_EQ(ingest_.events().size(), 50u);
  // The cap holds for every kind: a bug report after it never left.
  EXPECT_EQ(deliver_bug_report(gate(), "it broke", "tail", 2000ms),
            BugReportDelivery::not_delivered);
  drain();
  EXPECT_EQ(ingest_.events().size(), 50u);
}

TEST_F(ReportClientTest, AFrontendFingerprintKeysTheEventAlone) {
  // Handed over by pointer; the other tests pass nullptr for an error without a fingerprint of its
  // own.
  const std::array<std::string, 3> fingerprint{"frontend", "Could not load", "TypeError"};
  client().error_event(log_record(logging::Level::error, "frontend", "Could not load"),
                       &fingerprint);
  client().error_event(log_record(logging::Level::error, "frontend", "Could not load"),
                       &fingerprint);
  drain();
  const auto events = ingest_.events();
  ASSERT_EQ(events.size(), 1u);
  // The fingerprint arrives exactly as given, with nothing added to its three parts.
  EXPECT_EQ(events[0].event["fingerprint"],
            nlohmann::json::array({"frontend", "Could not load", "TypeError"}));
}

TEST_F(ReportClientTest, ABugReportIsSentWithItsExtrasAndTwoAlikeAreBothSent) {
  // No drain is needed, since deliver_bug_report itself waits for the service's answer before it
  // returns sent.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(deliver_bug_report(gate(), "same words", "line one\nline two"),
              BugReportDelivery::sent);
  // An empty description and log are still a report, and both extras arrive as empty strings.
  EXPECT_EQ(deliver_bug_report(gate(), "", ""), BugReportDelivery::sent);
  const auto events = ingest_.events();
  ASSERT_EQ(events.size(), 3u);
  const nlohmann::json& event = events[0].event;
  EXPECT_EQ(event["level"], "info");
  EXPECT_EQ(event["logger"], "bug_report");
  EXPECT_EQ(event["message"]["formatted"], "bug report from a user");
  EXPECT_EQ(event["tags"]["kind"], "bug_report");
  EXPECT_EQ(event["extra"]["description"], "same words");
  EXPECT_EQ(event["extra"]["log_tail"], "line one\nline two");
  ASSERT_EQ(event["fingerprint"].size(), 2u);
  EXPECT_EQ(event["fingerprint"][0], "bug_report");
  // The second part differs from report to report. Without it, two reports with the same words
  // would count as repeats and the second would be held back.
  EXPECT_NE(events[0].event["fingerprint"][1], events[1].event["fingerprint"][1]);
  EXPECT_EQ(events[2].event["extra"]["description"], "");
  EXPECT_EQ(events[2].event["extra"]["log_tail"], "");
}

TEST_F(ReportClientTest, ABugReportTheServiceDidNotTakeIsNotDelivered) {
  struct Case {
    const char* what;
    testing::LoopbackReply reply;
  };
  // A refusal, a server error, a connection that breaks off and an answer that never comes all
  // lead to the same result for the user.
  const std::vector<Case> cases = {
      {"a 429", {429, {{"Retry-After", "1"}}, "{}"}},
      {"a 500", {500, {}, "{}"}},
      {"a reset", {200, {}, "{\"id\":\"x\"}", true, 0, 0ms, std::size_t{2}}},
      {"a hang", {200, {}, "{}", true, 0, 0ms, std::nullopt, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new client for each case: the limit from the 429 would otherwise keep the later reports
    // from being sent at all.
    start(true);
    ingest_.answer_with(c.reply);
    // The 1500ms end the wait in the hanging case, before the client's own send limit of 3000ms.
    EXPECT_EQ(deliver_bug_report(gate(), "it broke", "tail", 1500ms),
              BugReportDelivery::not_delivered);
    client().close(0ms);
  }
  EXPECT_TRUE(ingest_.events().empty());
}

TEST_F(ReportClientTest, ARateLimitDropsEventsUntilItPasses) {
  ingest_.answer_with({429, {{"Retry-After", "60"}}, "{}"});
  client().error_event(error_record("first"), nullptr);
  drain();
  // The service would take events again from here, so what is dropped next is dropped by the
  // client.
  ingest_.answer_with({});
  EXPECT_FALSE(client().capture_message(ReportLevel::error, "while limited"));
  EXPECT_EQ(deliver_bug_report(gate(), "limited", "", 1000ms), BugReportDelivery::not_delivered);
  drain();
  EXPECT_TRUE(ingest_.events().empty());
  // Only the first error was ever sent. The double keeps its body but does not list it among the
  // events, since it was answered with 429.
  EXPECT_EQ(ingest_.raw_bodies().size(), 1u);

  // X-Sentry-Rate-Limits for another category only leaves events alone.
  start(true);
  // The value reads as seconds, category and scope: 60 seconds for transactions. Errors are
  // another category, so the second one still goes out.
  ingest_.answer_with({200, {{"X-Sentry-Rate-Limits", "60:transaction:organization"}}, "{}"});
  client().error_event(error_record("one"), nullptr);
  drain();
  EXPECT_TRUE(client().capture_message(ReportLevel::error, "two"));
  drain();
  EXPECT_EQ(ingest_.events().size(), 2u);
}

TEST_F(ReportClientTest, ClosingSendsWhatIsQueuedAndLaterCapturesAreDropped) {
  for (int i = 0; i < 5; ++i)
    client().capture_message(ReportLevel::error, "queued " + std::to_string(i));
  // There is no drain before this, so the five events arrive only because closing sends the queue
  // within its 2 seconds.
  client().close(2000ms);
  EXPECT_EQ(ingest_.events().size(), 5u);
  EXPECT_FALSE(client().running());
  EXPECT_FALSE(client().capture_message(ReportLevel::error, "after the close"));
  // A closed client gives unavailable and not not_delivered, because no attempt was made.
  EXPECT_EQ(deliver_bug_report(gate(), "late", ""), BugReportDelivery::unavailable);
}

TEST_F(ReportClientTest, ACrashRecordIsSentOnceAndDeleted) {
  testing::TempFolder data;
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the record is read.
  std::ofstream(data.path() / logging::CRASH_RECORD_FILE)
      << "tarvo-crash 1\nsignal 11\naddress 0x10\nframe 0x401000\nframe 0x402000\n";
  send_crash_record(gate(), data.path());
  EXPECT_FALSE(std::filesystem::exists(data.path() / logging::CRASH_RECORD_FILE));
  // The first call deleted the file, so the second finds nothing and the service still gets one
  // event.
  send_crash_record(gate(), data.path());
  drain();
  const auto events = ingest_.events();
  ASSERT_EQ(events.size(), 1u);
  const nlohmann::json& exception = events[0].event["exception"]["values"][0];
  EXPECT_EQ(events[0].event["level"], "fatal");
  EXPECT_EQ(exception["type"], "SIGSEGV");
  EXPECT_EQ(exception["value"], "the program crashed with SIGSEGV at 0x10");
  ASSERT_EQ(exception["stacktrace"]["frames"].size(), 2u);
  // The record lists the innermost frame first and the event lists it last, so the record's first
  // frame, 0x401000, is at index 1 of 2.
  EXPECT_EQ(exception["stacktrace"]["frames"][1]["instruction_addr"], "0x401000");
  // The thread that sends the record is not the one that crashed, so its stack must not appear in
  // the event.
  EXPECT_FALSE(events[0].event.contains("threads"));
}

// Nothing leaves unless both settings are true: before the settings load, after each
// combination is loaded, and after a reset.
TEST(ReportSwitchTest, NothingArrivesUnlessBothSettingsAreTrue) {
  struct Case {
    bool reports;
    bool disclosed;
  };
  const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.reports << " " << c.disclosed);
    IngestDouble ingest;
    testing::TempFolder folder;
    ReportBuild build;
    build.dsn = ingest.dsn();
    build.allow_loopback_http = true;
    // Starts off, as before any settings are read. Later only the settings store changes it.
    auto report_switch = std::make_shared<std::atomic<bool>>(false);
    ReportStart start = start_error_reports(report_switch, build);
    ReportGate& gate = *start.gate;
    ReportClient& client = *gate.client;
    testing::TempFolder data;
    const auto write_crash = [&] {
      std::ofstream(data.path() / logging::CRASH_RECORD_FILE) << "tarvo-crash 1\nsignal 11\n";
    };
    // Tries the four ways an event can leave. The moment is part of the texts, so an error is not
    // held back as a repeat of an earlier one. Only the bug report's result is returned; the
    // others show in the count at the end.
    const auto send_all = [&](const std::string& when) {
      client.error_event(error_record("error " + when), nullptr);
      client.crash_event("panicked " + when, "here.cpp:1", 2000ms);
      write_crash();
      send_crash_record(gate, data.path());
      return deliver_bug_report(gate, "report " + when, "", 2000ms);
    };

    // Before the settings load.
    EXPECT_EQ(send_all("before"), BugReportDelivery::reports_off);
    Settings settings;
    settings.error_reports = c.reports;
    settings.error_reports_disclosed = c.disclosed;
    // The file has to exist before the store is made, because the store's constructor loads it and
    // sets the switch.
    ASSERT_TRUE(write_settings_file(folder.path() / "settings.json", settings));
    SettingsStore store(folder.path(), report_switch, gate.screen_names);
    const bool both = c.reports && c.disclosed;
    EXPECT_EQ(send_all("loaded"), both ? BugReportDelivery::sent : BugReportDelivery::reports_off);
    ASSERT_TRUE(store.reset_to_defaults());
    // After the reset the switch is off again, even in the case where both settings had been true.
    EXPECT_EQ(send_all("reset"), BugReportDelivery::reports_off);
    // Waits for whatever might have been queued, so a count of 0 means nothing was sent rather
    // than not yet.
    ASSERT_TRUE(client.flush(5000ms));
    // The error, the panic, the crash record and the bug report: only while both were true.
    EXPECT_EQ(ingest.events().size(), both ? 4u : 0u);
    client.close(0ms);
  }
}

TEST(ReportStartTest, AnEmptyOrUnreadableDsnGivesNoClient) {
  auto report_switch = std::make_shared<std::atomic<bool>>(true);
  // Without a DSN there is no client and no guard, but also no message: this is a normal way to
  // run. The gate exists all the same and already carries its tags.
  ReportStart none = start_error_reports(report_switch, ReportBuild{});
  EXPECT_FALSE(none.message);
  EXPECT_EQ(none.gate->client, nullptr);
  EXPECT_EQ(none.guard, nullptr);
  EXPECT_EQ(none.gate->tags.with([](const ReportTagMap& tags) { return tags.at("os"); }), "linux");
  EXPECT_EQ(deliver_bug_report(*none.gate, "x", ""), BugReportDelivery::unavailable);
  report_switch->store(false);
  // The switch is looked at before the client, so with reports off the answer is reports_off even
  // where no client exists.
  EXPECT_EQ(deliver_bug_report(*none.gate, "x", ""), BugReportDelivery::reports_off);

  ReportBuild bad;
  bad.dsn = "https://not-a-key@host/1";
  // The switch is still off here, and the DSN is read and complained about nevertheless.
  ReportStart unreadable = start_error_reports(report_switch, bad);
  ASSERT_TRUE(unreadable.message);
  EXPECT_TRUE(unreadable.message->starts_with(UNREADABLE_DSN));
  // The message may say that the DSN is unreadable but must not repeat the key from it.
  EXPECT_EQ(unreadable.message->find("not-a-key"), std::string::npos);
  EXPECT_EQ(unreadable.gate->client, nullptr);
}

// The limit counts bytes. 4095 letters and a two-byte character make 4097 bytes, and a cut at 4096
// would split the character, so 4095 remain. A three-byte character under a limit of 2 leaves
// nothing.
TEST(BugReportCutTest, CutsOnACharacterBoundaryKeepingTheBeginning) {
  struct Case {
    std::string text;
    std::size_t limit;
    std::string cut;
  };
  const std::string exact(4096, 'a');
  const std::vector<Case> cases = {
      {exact, 4096, exact},
      {exact + "b", 4096, exact},
      // "é" (two bytes) straddling the limit goes whole.
      {std::string(4095, 'a') + "\xc3\xa9", 4096, std::string(4095, 'a')},
      {"abc", 2, "ab"},
      {"\xe2\x82\xac", 2, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(cut_on_character(c.text, c.limit), c.cut);
}

}  // namespace
}  // namespace tarvo
