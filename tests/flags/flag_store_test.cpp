// The flag store against a loopback stand-in for the maker's service: loading and keeping
// `flags.json`, the request, what an answer changes, failures, and the thread "flags".

#include "flags/flag_store.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "platform/file_operations.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/text_files.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackServer;

// Thirty-two lowercase hex digits, the form the loading test demands of a new id, so a file
// holding it is kept as it stands.
constexpr const char* ID = "00112233445566778899aabbccddeeff";

// Points the store at the loopback server. The version given here comes back in the request's
// query, and the tests of a hanging answer pass their own limit in place of the fifteen seconds.
FlagsService service_at(const LoopbackServer& server,
                        std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  std::string base = server.url("");
  return FlagsService{base, true, limit, "0.7.4"};
}

LoopbackReply json_reply(std::string body, int status = 200) {
  return LoopbackReply{status, {{"Content-Type", "application/json"}}, std::move(body)};
}

// `flags` is pasted in unquoted, so it must itself be valid JSON. The text is one line, unlike the
// indented form the store writes, so a rewrite of the file would show in a comparison of bytes.
std::string saved_text(const std::string& flags = "{}") {
  return std::string("{\"installId\": \"") + ID + "\", \"flags\": " + flags + "}";
}

// Compares the start alone, so a test does not depend on the detail that follows the colon in the
// store's messages.
bool has_message(const testing::LogCapture& capture, logging::Level level, std::string_view start) {
  for (const auto& record : capture.records()) {
    if (record.level == level && record.message.starts_with(start)) return true;
  }
  return false;
}

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // none: no file
  // True where the store must answer with the file's own id; false where it must make a new one
  // and have it on disk by the time loading returns.
  bool keeps_id;
  const char* flags = "{}";
};

TEST(FlagStoreLoading, AFileThatDoesNotReadGivesANewIdWrittenAtOnce) {
  // The corrupt file holds the known id but stops before its closing quote, and the id must not be
  // salvaged from it. The two halves of a readable file stand apart: an id alone gives empty
  // flags, and flags without an id are kept under a new id.
  const std::vector<LoadCase> cases = {
      {"no file", std::nullopt, false},
      {"corrupt", std::string("{\"installId\": \"") + ID, false},
      {"not a record", "[1, 2]", false},
      {"an id alone", std::string("{\"installId\": \"") + ID + "\"}", true},
      {"id and flags", saved_text(R"({"x": [1]})"), true, R"({"x": [1]})"},
      {"flags without an id", R"({"flags": {"y": 2}})", false, R"({"y": 2})"},
  };
  for (const LoadCase& c : cases) {
    testing::LogCapture capture;
    testing::TempFolder folder;
    if (c.file) testing::write_file(folder / "flags.json", *c.file);
    // A default service has no host to ask, so what is seen here comes from loading alone.
    auto store = load_feature_flags(folder.path(), FlagsService{});
    const std::string id = store->install_id();
    if (c.keeps_id) {
      EXPECT_EQ(id, ID) << c.name;
    } else {
      EXPECT_EQ(id.size(), 32U) << c.name;
      EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << c.name;
      EXPECT_NE(id, ID) << c.name;
      // Written at once, in the file's form.
      auto on_disk = read_saved_flags(testing::read_file_bytes(folder / "flags.json"));
      ASSERT_TRUE(on_disk) << c.name;
      EXPECT_EQ(on_disk->install_id, id) << c.name;
      // The text goes through a temporary file; none may stay behind once the write has succeeded.
      EXPECT_FALSE(fs::exists(folder / "flags.json.partial")) << c.name;
    }
    EXPECT_EQ(nlohmann::json(store->flags()), nlohmann::json::parse(c.flags)) << c.name;
    EXPECT_TRUE(capture.records().empty()) << c.name << ": nothing is logged";
  }
  EXPECT_NE(new_install_id(), new_install_id());
}

TEST(FlagStoreFetching, AsksWithTheIdTheVersionAndTheSystemAndKeepsChangedFlags) {
  testing::TempFolder folder;
  testing::write_file(folder / "flags.json", saved_text());
  // The handler holds `body` by reference, so assigning to it below changes the next answer of the
  // same server. The key `extra` must be ignored, and `b` stands before `a` to show that the order
  // is not kept.
  std::string body = R"({"flags": {"b": 1, "a": true}, "extra": 0})";
  LoopbackServer server([&](const LoopbackRequest&) { return json_reply(body); });
  auto store = load_feature_flags(folder.path(), service_at(server));

  // The result holds the new flags when they differ from those in memory, and is empty when they
  // are the same or the request failed.
  auto changed = store->fetch_feature_flags();
  ASSERT_TRUE(changed);
  EXPECT_EQ(nlohmann::json(*changed), nlohmann::json::parse(R"({"a": true, "b": 1})"));
  ASSERT_EQ(server.requests().size(), 1U);
  EXPECT_EQ(server.requests()[0].method, "GET");
  // The whole target is compared, so the order of the parameters counts too, and `os=linux` ties
  // this test to a Linux build.
  EXPECT_EQ(server.requests()[0].target,
            std::string("/flags?id=") + ID + "&version=0.7.4&os=linux");
  // The exact bytes on disk: the id first, two spaces of indent, the flags sorted by key and no
  // newline at the end.
  EXPECT_EQ(testing::read_file_bytes(folder / "flags.json"),
            std::string("{\n  \"installId\": \"") + ID +
                "\",\n  \"flags\": {\n    \"a\": true,\n    \"b\": 1\n  }\n}");

  // The same flags in another order: nothing written, nothing answered.
  fs::remove(folder / "flags.json");
  body = R"({"flags": {"a": true, "b": 1}})";
  EXPECT_FALSE(store->fetch_feature_flags());
  EXPECT_FALSE(fs::exists(folder / "flags.json"));
  EXPECT_EQ(nlohmann::json(store->flags()), nlohmann::json::parse(R"({"a": true, "b": 1})"));
}

// One bad answer with the log line it must cause. A request that fails by status, size or
// connection is a warning; an answer that arrives whole but does not read is an error.
struct FailureCase {
  const char* name;
  LoopbackReply reply;
  logging::Level level;
  const char* message;
};

TEST(FlagStoreFetching, FailuresKeepTheFlagsAndAreLogged) {
  // One byte over 10 MiB, all spaces. Put after the 13 bytes of `{"flags": {}}` it is still valid
  // JSON of 10,485,774 bytes, so size is the sole ground for refusing it.
  const std::string big(10 * 1024 * 1024 + 1, ' ');
  LoopbackReply reset = json_reply(R"({"flags": {"z": 1}})");
  reset.reset_after = 5;
  // Several answers would do harm if taken in part: the 500 carries readable flags, and the one
  // with trailing text begins with a complete record. Taking either would replace the saved flags.
  const std::vector<FailureCase> cases = {
      {"500", json_reply(R"({"flags": {"z": 1}})", 500), logging::Level::warn,
       "Could not ask the server for the feature flags: "},
      {"404", json_reply("not here", 404), logging::Level::warn,
       "Could not ask the server for the feature flags: "},
      {"over 10 MiB", json_reply(R"({"flags": {}})" + big), logging::Level::warn,
       "Could not ask the server for the feature flags: "},
      {"reset mid-body", reset, logging::Level::warn,
       "Could not ask the server for the feature flags: "},
      {"no flags", json_reply(R"({"flag": {}})"), logging::Level::error,
       "GET /flags answered something that does not read: "},
      {"empty 200", json_reply(""), logging::Level::error,
       "GET /flags answered something that does not read: "},
      {"trailing text", json_reply(R"({"flags": {}} and more)"), logging::Level::error,
       "GET /flags answered something that does not read: "},
  };
  for (const FailureCase& c : cases) {
    testing::LogCapture capture;
    testing::TempFolder folder;
    // `kept` appears in none of the answers, so a store that applied one of them would fail the
    // comparison below.
    testing::write_file(folder / "flags.json", saved_text(R"({"kept": 1})"));
    LoopbackServer server([&](const LoopbackRequest&) { return c.reply; });
    auto store = load_feature_flags(folder.path(), service_at(server));
    EXPECT_FALSE(store->fetch_feature_flags()) << c.name;
    EXPECT_EQ(nlohmann::json(store->flags()), nlohmann::json::parse(R"({"kept": 1})")) << c.name;
    EXPECT_TRUE(has_message(capture, c.level, c.message)) << c.name;
  }
}

TEST(FlagStoreFetching, AHangingAnswerEndsAtTheLimit) {
  testing::LogCapture capture;
  testing::TempFolder folder;
  LoopbackServer server([](const LoopbackRequest&) {
    LoopbackReply reply = json_reply("");
    reply.hang = true;
    return reply;
  });
  // With the limit cut to 300 milliseconds the request gives up quickly, and it is reported with
  // the same warning as a broken connection.
  auto store =
      load_feature_flags(folder.path(), service_at(server, std::chrono::milliseconds(300)));
  EXPECT_FALSE(store->fetch_feature_flags());
  EXPECT_TRUE(has_message(capture, logging::Level::warn,
                          "Could not ask the server for the feature flags: "));
}

TEST(FlagStoreFetching, NoHostAsksNothing) {
  testing::TempFolder folder;
  auto store = load_feature_flags(folder.path(), FlagsService{});
  EXPECT_FALSE(store->asks_service());
  EXPECT_FALSE(store->fetch_feature_flags());
  // Without a service there is nothing to refresh, so starting with no emitter, waking and
  // stopping must each simply return.
  store->start_refresh(nullptr, std::make_shared<platform::SystemClock>());
  store->wake_flags_refresh();
  store->stop_refresh();
}

TEST(FlagStoreFetching, AFileThatCannotBeWrittenLeavesTheFlagsInMemory) {
  testing::LogCapture capture;
  testing::TempFolder folder;
  testing::write_file(folder / "flags.json", saved_text());
  LoopbackServer server(
      [](const LoopbackRequest&) { return json_reply(R"({"flags": {"n": 1}})"); });
  auto store = load_feature_flags(folder.path(), service_at(server));
  fs::create_directory(folder / "flags.json.partial");  // the temporary file cannot be made
  // The answer counts as changed although the write fails: the new flags serve from memory, while
  // the file keeps its old bytes because the temporary file is never there to replace it.
  EXPECT_TRUE(store->fetch_feature_flags());
  EXPECT_EQ(nlohmann::json(store->flags()), nlohmann::json::parse(R"({"n": 1})"));
  EXPECT_TRUE(has_message(capture, logging::Level::warn, "Could not keep the feature flags: "));
  EXPECT_EQ(testing::read_file_bytes(folder / "flags.json"), saved_text());
}

// What the thread sends to the windows.
class RecordedEvents final : public EventEmitter {
 public:
  void emit_all(std::string_view event, std::string payload) override {
    std::lock_guard hold(lock_);
    events_.emplace_back(event, std::move(payload));
    changed_.notify_all();
  }
  // Ignored, so an event sent to a single window would not count, and the wait for it would run
  // out.
  void emit_to(std::string_view, std::string_view, std::string) override {}
  // Gives up after 20 seconds and returns what has come, so the caller must check the size before
  // indexing. The copy is made under the lock, so the test can read it while the thread goes on
  // adding events.
  std::vector<std::pair<std::string, std::string>> wait_for(std::size_t count) {
    std::unique_lock hold(lock_);
    changed_.wait_for(hold, std::chrono::seconds(20), [&] { return events_.size() >= count; });
    return events_;
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::pair<std::string, std::string>> events_;
};

TEST(FlagsRefreshThread, RefreshesAtOnceTellsTheWindowsAndRefreshesWhenWokenLater) {
  testing::TempFolder folder;
  testing::write_file(folder / "flags.json", saved_text());
  // Numbers the answers, so that each one differs from the flags held and counts as a change. With
  // a fixed answer the second refresh would have no change to tell.
  std::atomic<int> asked = 0;
  LoopbackServer server([&](const LoopbackRequest&) {
    const int n = ++asked;
    return json_reply(R"({"flags": {"round": )" + std::to_string(n) + "}}");
  });
  auto store = load_feature_flags(folder.path(), service_at(server));
  auto events = std::make_shared<RecordedEvents>();
  // A schedule of a long period and a short gap: only wakes bring the second request.
  const FlagsSchedule schedule{std::chrono::hours(1), std::chrono::milliseconds(200)};
  store->start_refresh(events, std::make_shared<platform::SystemClock>(), schedule);

  auto seen = events->wait_for(1);
  ASSERT_EQ(seen.size(), 1U);
  EXPECT_EQ(seen[0], std::make_pair(std::string("flags-changed"), std::string(R"({"round":1})")));
  // The wait of 250 milliseconds outlasts the gap of 200. A wake within the gap is dropped, and
  // the next refresh would then be an hour away.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  store->wake_flags_refresh();
  seen = events->wait_for(2);
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[1].second, R"({"round":2})");
  store->stop_refresh();
  // Read after the stop, when no further refresh can begin: one request at the start and one for
  // the wake.
  EXPECT_EQ(asked.load(), 2);
  EXPECT_EQ(nlohmann::json(store->flags()), nlohmann::json::parse(R"({"round": 2})"));
}

TEST(FlagsRefreshThread, AStopEndsTheThreadWhileARequestHangs) {
  testing::TempFolder folder;
  std::atomic<bool> arrived = false;
  LoopbackServer server([&](const LoopbackRequest&) {
    arrived = true;
    LoopbackReply reply = json_reply("");
    reply.hang = true;
    return reply;
  });
  auto store = load_feature_flags(folder.path(), service_at(server, std::chrono::minutes(1)));
  store->start_refresh(nullptr, std::make_shared<platform::SystemClock>());
  // Polls for up to 2000 times 5 milliseconds, ten seconds in all. The stop has to come while the
  // request is open, or the test would show nothing about ending a hanging one.
  for (int i = 0; i < 2000 && !arrived; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(arrived);
  const auto before = std::chrono::steady_clock::now();
  store->stop_refresh();
  // Well before the request's own limit of a minute.
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

}  // namespace
}  // namespace tarvo
