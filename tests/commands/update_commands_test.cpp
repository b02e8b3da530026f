// The update commands against a feed on 127.0.0.1 started by the test: nothing published,
// the same version, a newer one, its `minimumVersion` written with "v", as a number or not
// at all; packages with and without their size, slow, failing, hanging, with their
// progress; a newer check dropping a downloaded package; and installing over a small
// program, which is replaced and started again with its arguments.

#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "lib/update_state.h"
#include "support/corpus.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/minisign_tool.h"
#include "support/text_files.h"
#include "update/package_install.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::LoopbackReply;
using testing::LoopbackRequest;

// Drives the update commands through the command harness against a loopback feed whose two
// answers, the manifest and the package, sit in one mutex-guarded struct. SetUp gives the harness
// an Updater pointed at that server, plus the pending, required and exit objects that the tests
// read directly afterwards. A test publishes a version, which signs the bytes and swaps both
// answers, and then checks for updates. The check has to come first, since downloading and
// installing work on the update it left pending.
constexpr std::string_view PLATFORM = "linux-testarch";

// Takes the place of really ending the app, so the test process survives an install. The count is
// atomic because the request may come from another thread than the one polling it.
class RecordingExit final : public AppExit {
 public:
  std::atomic<int> exits{0};
  void exit_app() override { ++exits; }
};

// The feed's answers, which a test changes as it goes.
struct Feed {
  std::mutex mutex;
  // Until a test publishes something the feed answers 404, which a check treats as nothing
  // published and not as a failure.
  LoopbackReply manifest{.status = 404};
  LoopbackReply package;
};

class UpdateCommands : public testing::CommandsTest {
 protected:
  void SetUp() override {
    // The skip also returns from SetUp, and the test's body does not run, so no command meets the
    // state left unmanaged below.
    if (!testing::minisign_installed()) GTEST_SKIP() << "minisign is not installed";
    ManagedState& state = harness.state();
    // 1.1.9 is the running version that each published version and minimum is compared with. The
    // one second is the wait behind the "nothing arrived for 1 seconds" of the hanging download.
    Updater updater{UpdateFeed{server.url("/updates/latest.json"), keys.public_key_base64(), true,
                               std::chrono::seconds(1)},
                    "1.1.9", std::string(PLATFORM), [this] {
                      // What an install starts afterwards. One argument holds spaces, so splitting
                      // or joining the arguments on the way would show in the marker file.
                      return Result<platform::CommandLine>(
                          platform::CommandLine{program, {"--from", "the old one"}});
                    }};
    state.manage(std::make_shared<Updater>(std::move(updater)));
    state.manage(pending);
    state.manage(required);
    state.manage<AppExit>(exit);
  }

  // Publishes `version` with the package's bytes and the manifest's extra members.
  void publish(const std::string& version, const std::string& bytes, json extra = json::object(),
               LoopbackReply package_reply = {}) {
    json manifest = {{"version", version},
                     {"notes", "Notes of " + version},
                     {"platforms",
                      {{std::string(PLATFORM),
                        {{"url", server.url("/package-" + version)},
                         {"signature", keys.signature_base64(bytes)}}}}}};
    // Members of the same name are replaced whole and others are added, so an extra "platforms"
    // would take the url and signature away.
    manifest.update(extra);
    // Both answers change under one lock, so no request is served between the new manifest and its
    // package.
    std::lock_guard lock(feed.mutex);
    feed.manifest = LoopbackReply{.body = manifest.dump()};
    // The bytes overwrite whatever body the caller's reply had; that reply only chooses the
    // status, pacing, length header or failure.
    package_reply.body = bytes;
    feed.package = package_reply;
  }

  // Returns every progress event since the test began, not just those of the latest download.
  // Callers that compare one download have to cut off the earlier ones.
  std::vector<json> progress() {
    std::vector<json> events;
    for (const auto& sent : harness.events().sent("update-progress")) {
      EXPECT_EQ(sent.window, std::nullopt);
      events.push_back(json::parse(sent.payload_json));
    }
    return events;
  }

  // Declared before the server, so it is destroyed after it: the server's handler locks this mutex
  // and reads these answers.
  Feed feed;
  testing::LoopbackServer server{[this](const LoopbackRequest& request) {
    std::lock_guard lock(feed.mutex);
    // Any path but the manifest's gets the current package, whatever version its address names.
    return request.path == "/updates/latest.json" ? feed.manifest : feed.package;
  }};
  testing::MinisignKeyPair keys;
  // Shared with the harness's state, so a test sees what the commands stored without asking
  // through another command.
  std::shared_ptr<PendingUpdate> pending = std::make_shared<PendingUpdate>();
  std::shared_ptr<UpdateRequired> required = std::make_shared<UpdateRequired>();
  std::shared_ptr<RecordingExit> exit = std::make_shared<RecordingExit>();
  fs::path program = app / "bin" / "tarvo-hud";
};

TEST_F(UpdateCommands, WhatTheFeedPublishes) {
  testing::LogCapture log;
  EXPECT_EQ(answer("check_for_update"), nullptr);
  {
    std::lock_guard lock(feed.mutex);
    feed.manifest = LoopbackReply{.body = R"({"notes":"soon"})"};
  }
  EXPECT_EQ(answer("check_for_update"), nullptr);
  // The 404 and the manifest without a version count as the same case, hence two records of one
  // line.
  EXPECT_EQ(testing::records_of(log, "No version is published for updates yet").size(), 2u);

  publish("1.1.9", "same");
  EXPECT_EQ(answer("check_for_update"), nullptr);
  publish("v1.2.0", "newer");
  // The "v" is accepted when comparing and handed back as it was written. The website is the host
  // of the feed's address, without its port.
  EXPECT_EQ(answer("check_for_update"), (json{{"version", "v1.2.0"},
                                              {"currentVersion", "1.1.9"},
                                              {"notes", "Notes of v1.2.0"},
                                              {"required", false},
                                              {"website", "127.0.0.1"}}));
  EXPECT_FALSE(required->required);
  // A manifest with no minimumVersion at all is not an unreadable one.
  EXPECT_TRUE(
      testing::records_of(log, "latest.json's minimumVersion did not read as a version").empty());

  {
    std::lock_guard lock(feed.mutex);
    feed.manifest = LoopbackReply{.status = 500};
  }
  const auto failed = call("check_for_update");
  EXPECT_EQ(failed.text, "Could not look for an update: the update feed answered 500");
  // The warning is found by the command's own error text, so the log and the answer must carry the
  // same sentence.
  const auto warned = testing::records_of(log, failed.text);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0].level, logging::Level::warn);
  EXPECT_TRUE(pending->update.has_value());  // a failed check keeps what there was
}

TEST_F(UpdateCommands, MinimumVersions) {
  struct Case {
    json minimum;  // null: absent
    bool required;
    bool logged_unreadable;
  };
  // Against the running 1.1.9, an equal minimum does not require the update, while v1.2.0 does.
  // The number 120 is no version text, so it requires nothing and is logged.
  const Case cases[] = {
      {nullptr, false, false},
      {"1.1.9", false, false},
      {"v1.2.0", true, false},
      {120, false, true},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so the count below is of this check's lines alone.
    testing::LogCapture log;
    json extra = json::object();
    if (!c.minimum.is_null()) extra["minimumVersion"] = c.minimum;
    publish("1.2.0", "package", extra);
    EXPECT_EQ(answer("check_for_update")["required"], c.required) << c.minimum;
    EXPECT_EQ(
        testing::records_of(log, "latest.json's minimumVersion did not read as a version").size(),
        c.logged_unreadable ? 1u : 0u)
        << c.minimum;
  }
  // The last case answered false, yet the flag still stands from the v1.2.0 case before it.
  EXPECT_TRUE(required->required);
  // Once set, it stays, and its line is logged once a run.
  testing::LogCapture log;
  // The minimum is above 1.1.9 again, but its line was already logged in the loop, before this
  // capture began, so the capture must stay without it.
  publish("1.2.0", "package", {{"minimumVersion", "1.2.0"}});
  EXPECT_EQ(answer("check_for_update")["required"], true);
  publish("1.2.0", "package");
  // The answer follows the newest manifest, while the shared flag keeps its earlier value.
  EXPECT_EQ(answer("check_for_update")["required"], false);
  EXPECT_TRUE(required->required);
  EXPECT_TRUE(
      testing::records_of(
          log, "This version is below the newest release's minimum: the HUD waits for the update")
          .empty());
}

TEST_F(UpdateCommands, DownloadsWithTheirProgress) {
  // No check has run yet, so there is no pending update to work on.
  EXPECT_EQ(call("download_update").text,
            "Could not download the update: there is no update to download; look for one first");
  const std::string bytes(1000, 'p');
  struct Case {
    const char* what;
    LoopbackReply reply;
    std::vector<json> progress;
  };
  // Each arriving piece of a sized package gives one event with the running sum: 1000 bytes in
  // pieces of 250 give 250, 500, 750 and 1000. Without a content length there is no total, and no
  // event is sent.
  const Case cases[] = {
      {"sized, at once", LoopbackReply{}, {{{"downloaded", 1000}, {"total", 1000}}}},
      {"sized, slowly",
       LoopbackReply{.piece_size = 250, .piece_delay = std::chrono::milliseconds(20)},
       {{{"downloaded", 250}, {"total", 1000}},
        {{"downloaded", 500}, {"total", 1000}},
        {{"downloaded", 750}, {"total", 1000}},
        {{"downloaded", 1000}, {"total", 1000}}}},
      {"unsized", LoopbackReply{.content_length = false}, {}},
  };
  int version = 0;
  for (const Case& c : cases) {
    // Each case needs a version of its own, 1.2.1 to 1.2.3, because a version already downloaded
    // is not fetched again.
    const std::string name = "1.2." + std::to_string(++version);
    publish(name, bytes, json::object(), c.reply);
    ASSERT_TRUE(answer("check_for_update").is_object()) << c.what;
    const std::size_t before = progress().size();
    EXPECT_EQ(answer("download_update"), nullptr) << c.what;
    std::vector<json> got = progress();
    // Drops the events of earlier cases. In the second case one event came before, so of five the
    // last four are compared.
    got.erase(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(got, c.progress) << c.what;
    EXPECT_EQ(pending->package_version, name);
    ASSERT_TRUE(pending->package);
    EXPECT_EQ(std::string(pending->package->begin(), pending->package->end()), bytes);
  }
  // The same version again: nothing is downloaded.
  const std::size_t requests = server.requests().size();
  // Success without a request: the package kept for this version is enough.
  EXPECT_EQ(answer("download_update"), nullptr);
  EXPECT_EQ(server.requests().size(), requests);

  // A newer check drops the package.
  publish("1.3.0", "newest");
  answer("check_for_update");
  EXPECT_FALSE(pending->package);
}

TEST_F(UpdateCommands, FailedDownloadsKeepNoPackage) {
  testing::LogCapture log;
  struct Case {
    const char* what;
    LoopbackReply reply;
    std::string signed_bytes;  // what the signature is of; empty: the package
    const char* cause;
  };
  // The last case has no cause to compare, so only its failure, the warning and the missing
  // package are checked.
  const Case cases[] = {
      {"a 500", LoopbackReply{.status = 500}, "", "the package's address answered 500"},
      {"a hang", LoopbackReply{.hang = true}, "", "nothing arrived for 1 seconds"},
      {"another package", LoopbackReply{}, "not the package",
       "the package's signature does not verify"},
      {"cut off", LoopbackReply{.reset_after = 10}, "", nullptr},
  };
  for (const Case& c : cases) {
    publish("1.2.0", "the package " + std::string(100, 'x'), json::object(), c.reply);
    if (!c.signed_bytes.empty()) {
      std::lock_guard lock(feed.mutex);
      // Puts in a signature made with the right key over other bytes, so the package itself
      // arrives whole and only the verification can fail.
      json manifest = json::parse(feed.manifest.body);
      manifest["platforms"][std::string(PLATFORM)]["signature"] =
          keys.signature_base64(c.signed_bytes);
      feed.manifest.body = manifest.dump();
    }
    answer("check_for_update");
    const auto got = call("download_update");
    EXPECT_FALSE(got.ok) << c.what;
    if (c.cause) {
      EXPECT_EQ(got.text, std::string("Could not download the update: ") + c.cause);
    }
    EXPECT_FALSE(pending->package) << c.what;
    // The capture spans all cases, so the newest matching record is the one looked at.
    const auto warned = testing::records_of(log, got.text);
    ASSERT_FALSE(warned.empty()) << c.what;
    EXPECT_EQ(warned.back().level, logging::Level::warn);
  }
}

TEST_F(UpdateCommands, InstallReplacesTheProgramAndStartsItAgain) {
  testing::write_file(program, "#!/bin/sh\necho old\n");
  fs::permissions(program, fs::perms::owner_all);
  const fs::path marker = app / "marker";
  // printf repeats its format for each argument, so the two arguments come out as "--from|the old
  // one|" and the space inside the second stays visible.
  const std::string script = "#!/bin/sh\nprintf '%s|' \"$@\" > '" + marker.string() + "'\n";
  EXPECT_EQ(call("install_update").text,
            "Could not install the update: there is no update to install; look for one first");
  publish("1.2.0", script);
  answer("check_for_update");

  // Without a download first: it is downloaded with its progress, then installed.
  testing::PendingAnswer never;
  // Dispatched without waiting for an answer; the marker file and the exit count show how far the
  // install has come.
  harness.core().dispatch("main", "install_update", "{}", never.responder());
  ASSERT_TRUE(eventually([&] { return fs::exists(marker); }));
  EXPECT_EQ(testing::read_file_bytes(program), script);
  EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none);
  // The shell creates the marker before printf fills it, so its existence alone does not mean its
  // content is there yet.
  EXPECT_TRUE(
      eventually([&] { return testing::read_file_bytes(marker) == "--from|the old one|"; }));
  // The new program can write its marker before the old one has asked to end.
  EXPECT_TRUE(eventually([&] { return exit->exits.load() == 1; }));
  EXPECT_EQ(exit->exits, 1);
  EXPECT_FALSE(progress().empty());
  // The new program is first written beside the old one under this path, and a finished install
  // leaves nothing there.
  EXPECT_FALSE(fs::exists(install_partial_path(program)));
}

TEST_F(UpdateCommands, AFailedInstallLeavesTheOldProgram) {
  testing::write_file(program, "old program");
  publish("1.2.0", "new program");
  answer("check_for_update");
  ASSERT_EQ(answer("download_update"), nullptr);
  // The temporary file's place is taken by a folder, so the new program cannot be written
  // (permission bits do not stop the tests' root user).
  fs::create_directories(install_partial_path(program));
  const auto got = call("install_update");
  EXPECT_FALSE(got.ok);
  // Only the start is compared, since the system's own reason follows it.
  EXPECT_TRUE(
      got.text.starts_with("Could not install the update: the program's folder could not "
                           "be written: "))
      << got.text;
  EXPECT_EQ(testing::read_file_bytes(program), "old program");
  // The app must keep running when the program was not replaced.
  EXPECT_EQ(exit->exits, 0);
  EXPECT_TRUE(pending->package);  // kept for another try
}

}  // namespace
}  // namespace tarvo
