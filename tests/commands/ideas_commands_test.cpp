// The ideas board's ten commands as the pages call them, against a loopback board: what each
// sends for its arguments, which argument refuses a call first (and then nothing is sent),
// the board's sentences passed on as they are, the upload's raw body with its name header,
// and uploads hanging on the service while the command pool serves the other commands.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "commands/commands_fixture.h"
#include "ideas/board_request.h"
#include "ideas/ideas_client.h"
#include "ideas/ideas_operations.h"
#include "lib/command_test_support.h"
#include "support/loopback_server.h"

namespace tarvo {
namespace {

using testing::CommandHarness;
using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackServer;
using testing::PendingAnswer;

// Drives the ideas commands through a CommandHarness and looks at both ends of each call: the
// answer the page would get and the request the loopback server recorded. board_reply chooses the
// server's answer by path, and board_at builds an IdeasBoard whose client points at that server. A
// test has to hand the board to the harness state before its first call, because the commands take
// it from there. Two tests depart from this setup: one manages a board without a client, the other
// uses a server that takes requests and never answers.
constexpr std::string_view ME = R"({"name":"Ann","email":"a@b.invalid","team":false})";
constexpr std::string_view IDEA =
    R"({"id":"7","kind":"bug","title":"T","description":"D","author":{"name":"Ann","team":false},)"
    R"("createdMs":1,"votes":2,"voted":true,"following":false,"status":"review",)"
    R"("attachments":[],"updates":[],"voters":[],"followers":0})";
constexpr std::string_view PAGE =
    R"({"ideas":[],"counts":{"all":0,"review":0,"planned":0,"progress":0,"shipped":0,)"
    R"("declined":0,"confirmed":0,"fixed":0,"cantReproduce":0,"notBug":0},"nextCursor":null})";
constexpr std::string_view VOTE = R"({"votes":3,"voted":true,"following":true})";
constexpr std::string_view ATTACHMENT =
    R"({"id":"a1","name":"shot.png","bytes":3,"contentType":"image/png","url":"u"})";

// The board double's answers by path: each record the pages expect, and one refusal.
LoopbackReply board_reply(const LoopbackRequest& request) {
  // The path comes without the query string, so a list call to /ideas/ideas?kind=bug&sort=new
  // still matches "/ideas/ideas" below. The target, which the tests compare, keeps the query.
  const std::string& path = request.path;
  if (path == "/ideas/me" || path == "/ideas/v2/me") return {.body = std::string(ME)};
  if (path == "/ideas/ideas") {
    // Listing and posting share this path, so the method decides: GET gets a page of ideas,
    // anything else the single idea that a post answers with.
    return {.body = std::string(request.method == "GET" ? PAGE : IDEA)};
  }
  if (path == "/ideas/ideas/similar") return {.body = "[]"};
  if (path == "/ideas/attachments") return {.body = std::string(ATTACHMENT)};
  // Has to stand before the last return, which would otherwise answer this id with an ordinary
  // idea. The command is expected to answer the message alone, without the JSON around it.
  if (path == "/ideas/ideas/merged") {
    return {.status = 404, .body = R"({"message":"Merged into #12."})"};
  }
  // Matched by its ending because the idea's id stands in the middle, as in /ideas/ideas/7/vote.
  // The method is not looked at, so a withdrawn vote gets the same record with "voted":true; only
  // the recorded DELETE tells the two apart.
  if (path.ends_with("/vote")) return {.body = std::string(VOTE)};
  if (path.ends_with("/follow")) return {.body = R"({"following":true,"followers":4})"};
  return {.body = std::string(IDEA)};
}

// The limits are set on the client before any command can use it. Only the upload limit is a
// parameter, since the hanging test needs uploads to give up early while ordinary calls keep their
// ten seconds.
std::shared_ptr<IdeasBoard> board_at(const LoopbackServer& server,
                                     std::chrono::milliseconds upload_limit) {
  auto board = std::make_shared<IdeasBoard>();
  board->client = new_ideas_client({server.url(), true});
  board->client->ordinary_limit = std::chrono::milliseconds(10'000);
  board->client->upload_limit = upload_limit;
  return board;
}

// Builds only the beginning of a refusal; the reason after the colon is left open. The closing ":
// " also matters to the case loop, which takes an expected answer with that ending as a prefix and
// compares others in full.
std::string invalid(std::string_view command, std::string_view key) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: ";
}

TEST(IdeasCommands, EachReadsItsArgumentsInOrderAndSendsOnlyWhenAllRead) {
  LoopbackServer server(board_reply);
  CommandHarness harness;
  harness.state().manage(board_at(server, std::chrono::milliseconds(10'000)));
  // Empty strings act as markers here. With an empty method the loop never reads target and body.
  // The flag ok is separate from method because a call can reach the board and still be refused,
  // as the merged idea is.
  struct Case {
    std::string command;
    std::string payload;
    std::string method;  // empty: nothing reaches the board
    std::string target;
    std::string body;  // the JSON sent; empty: none
    bool ok;
    std::string answer;  // the JSON answered (empty: an idea), or how the refusal begins
  };
  // The page wraps the idea in an "idea" key, while the board is sent the inner object alone, so
  // the expected body in the table has no such wrapper.
  const std::string idea_args =
      R"({"idea":{"kind":"bug","title":"Crash","description":"It froze","attachmentIds":["a1"],)"
      R"("follow":true,"scale":125}})";
  // Texts are trimmed before they are checked or sent: "  Ann  " goes out as "Ann", while " Al "
  // is refused although it has four characters with its spaces. In a list query, " hud " becomes
  // q=hud, and a null status, an empty query and a false "mine" add nothing to the target. The
  // idea_reply refusals show the reading order: text before status, and a wrong status or fixedIn
  // is refused although the text is empty. A bad field inside "query" or "idea" is reported under
  // that outer key.
  const std::vector<Case> cases = {
      {"ideas_me", "{}", "GET", "/ideas/me", "", true, std::string(ME)},
      {"ideas_set_name", R"({"name":"  Ann  "})", "PUT", "/ideas/v2/me", R"({"name":"Ann"})", true,
       std::string(ME)},
      {"ideas_set_name", R"({"name":" Al "})", "", "", "", false, std::string(BAD_BOARD_NAME)},
      {"ideas_set_name", "{}", "", "", "", false, invalid("ideas_set_name", "name")},
      {"ideas_list",
       R"({"query":{"kind":"bug","status":null,"sort":"new","query":" hud ","mine":true}})", "GET",
       "/ideas/ideas?kind=bug&sort=new&q=hud&mine=1", "", true, std::string(PAGE)},
      {"ideas_list",
       R"({"query":{"kind":"idea","status":"planned","sort":"top","query":"","mine":false,)"
       R"("cursor":"c2"}})",
       "GET", "/ideas/ideas?kind=idea&status=planned&sort=top&cursor=c2", "", true,
       std::string(PAGE)},
      {"ideas_list",
       R"({"query":{"kind":"idea","status":"bogus","sort":"top","query":"",)"
       R"("mine":false}})",
       "", "", "", false, invalid("ideas_list", "query")},
      {"ideas_similar", R"({"kind":"idea","title":"Hot","description":"keys"})", "POST",
       "/ideas/ideas/similar", R"({"kind":"idea","title":"Hot","description":"keys"})", true, "[]"},
      // Every key wrong: the first in order refuses.
      {"ideas_similar", R"({"kind":5,"title":5,"description":5})", "", "", "", false,
       invalid("ideas_similar", "kind")},
      {"ideas_similar", R"({"kind":"bug","title":5})", "", "", "", false,
       invalid("ideas_similar", "title")},
      {"ideas_similar", R"({"kind":"bug","title":"Hot"})", "", "", "", false,
       invalid("ideas_similar", "description")},
      {"idea_get", R"({"id":"a/b"})", "GET", "/ideas/ideas/a%2Fb", "", true, ""},
      {"idea_get", R"({"id":7})", "", "", "", false, invalid("idea_get", "id")},
      {"idea_post", idea_args, "POST", "/ideas/ideas",
       R"({"kind":"bug","title":"Crash","description":"It froze","attachmentIds":["a1"],)"
       R"("follow":true,"scale":125})",
       true, ""},
      {"idea_post", R"({"idea":{"kind":"bug","title":"Crash"}})", "", "", "", false,
       invalid("idea_post", "idea")},
      {"idea_vote", R"({"id":"7","voted":false})", "DELETE", "/ideas/ideas/7/vote", "", true,
       std::string(VOTE)},
      {"idea_vote", R"({"voted":true})", "", "", "", false, invalid("idea_vote", "id")},
      {"idea_vote", R"({"id":"7","voted":"yes"})", "", "", "", false,
       invalid("idea_vote", "voted")},
      // A bare boolean, not the service's object.
      {"idea_follow", R"({"id":"7","following":true})", "PUT", "/ideas/ideas/7/follow", "", true,
       "true"},
      {"idea_follow", R"({"id":"7"})", "", "", "", false, invalid("idea_follow", "following")},
      {"idea_reply", R"({"id":"7","text":" Fixed it ","status":"fixed","fixedIn":" 1.2.0 "})",
       "POST", "/ideas/ideas/7/updates",
       R"({"text":"Fixed it","status":"fixed","fixedIn":"1.2.0"})", true, ""},
      {"idea_reply", R"({"id":"7","text":"Soon","status":"planned"})", "POST",
       "/ideas/ideas/7/updates", R"({"text":"Soon","status":"planned"})", true, ""},
      {"idea_reply", R"({"id":"7","text":"","status":"bogus","fixedIn":null})", "", "", "", false,
       invalid("idea_reply", "status")},
      {"idea_reply", R"({"id":"7","status":"bogus"})", "", "", "", false,
       invalid("idea_reply", "text")},
      {"idea_reply", R"({"id":"7","text":"","status":"fixed","fixedIn":12})", "", "", "", false,
       invalid("idea_reply", "fixedIn")},
      // A JSON payload carries no file.
      {"idea_attach", "{}", "", "", "", false, std::string(FILE_MISSING)},
      // The board's own sentence, passed on as the service wrote it.
      {"idea_get", R"({"id":"merged"})", "GET", "/ideas/ideas/merged", "", false,
       "Merged into #12."},
  };
  // The server keeps every request since it started, so this running total says how many there
  // should be after each case. A refused call must leave it as it was.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.payload);
    const CommandAnswer got = harness.call("main", c.command, c.payload);
    EXPECT_EQ(got.ok, c.ok) << got.text;
    // An empty expected answer stands for the idea record, of which only the id is compared. It is
    // "7" whatever id was asked for, because the server sends the same idea for "a/b" too.
    if (c.ok && c.answer.empty()) {
      EXPECT_EQ(nlohmann::json::parse(got.text).at("id"), "7");
    } else if (c.ok) {
      // Both sides are parsed first, so key order and spacing make no difference.
      EXPECT_EQ(nlohmann::json::parse(got.text), nlohmann::json::parse(c.answer));
    } else if (c.answer.ends_with(": ")) {
      // Only the start is compared, as the reason that follows is not fixed by the table.
      EXPECT_TRUE(got.text.starts_with(c.answer)) << got.text;
    } else {
      EXPECT_EQ(got.text, c.answer);
    }
    const std::vector<LoopbackRequest> requests = server.requests();
    if (c.method.empty()) {
      EXPECT_EQ(requests.size(), sent);
      continue;
    }
    // Counts this request in and stops the test on a mismatch. Going on would compare the wrong
    // request, or call back() on an empty list, and every later count would be off.
    ASSERT_EQ(requests.size(), ++sent);
    const LoopbackRequest& request = requests.back();
    EXPECT_EQ(request.method, c.method);
    // The target is compared as it was sent, so the escaping shows: the id "a/b" has to arrive as
    // a%2Fb, or its slash would split it into two path segments.
    EXPECT_EQ(request.target, c.target);
    if (c.body.empty()) {
      EXPECT_TRUE(request.body.empty()) << request.body;
    } else {
      EXPECT_EQ(nlohmann::json::parse(request.body), nlohmann::json::parse(c.body));
    }
  }
}

// The board is managed but its client is never set, which is the state board_at leaves behind it.
// Every payload is complete, so a refusal cannot be blamed on an argument.
TEST(IdeasCommands, WithoutABoardEachAnswersThatItIsNotOpen) {
  CommandHarness harness;
  harness.state().manage(std::make_shared<IdeasBoard>());
  const std::pair<std::string, std::string> calls[] = {
      {"ideas_me", "{}"},
      {"ideas_set_name", R"({"name":"Annie"})"},
      {"ideas_list", R"({"query":{"kind":"idea","sort":"top","query":"","mine":false}})"},
      {"ideas_similar", R"({"kind":"idea","title":"Hot","description":"keys"})"},
      {"idea_get", R"({"id":"7"})"},
      {"idea_post", R"({"idea":{"kind":"idea","title":"Hot keys","description":"One key",)"
                    R"("attachmentIds":[],"follow":true}})"},
      {"idea_vote", R"({"id":"7","voted":true})"},
      {"idea_follow", R"({"id":"7","following":true})"},
      {"idea_reply", R"({"id":"7","text":"Soon","status":"planned"})"},
  };
  for (const auto& [command, payload] : calls) {
    const CommandAnswer got = harness.call("main", command, payload);
    EXPECT_FALSE(got.ok) << command;
    EXPECT_EQ(got.text, BOARD_NOT_OPEN) << command;
  }
  // The upload stands apart from the table because it takes a RawBody, not a JSON payload.
  // dispatch hands its answer to the responder, and get() waits for it.
  PendingAnswer upload;
  harness.core().dispatch("main", "idea_attach", RawBody{{1, 2, 3}, "a.png", "image/png"},
                          upload.responder());
  EXPECT_EQ(upload.get().text, BOARD_NOT_OPEN);
}

TEST(IdeasCommands, TheUploadsNameHeaderPassesOnlyAsPlainText) {
  LoopbackServer server(board_reply);
  CommandHarness harness;
  harness.state().manage(board_at(server, std::chrono::milliseconds(10'000)));
  // A name or type of nullopt stands for an upload that came without that header; the sent fields
  // are what the board must receive in its place.
  struct Case {
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::string sent_name;
    std::string sent_type;
  };
  const Case cases[] = {
      // A raw "é" is not a plain header value: the name "file" stands in.
      {"\xC3\xA9.png", "image/png", "file", "image/png"},
      // Percent-encoded as the page sends it, it passes as it came.
      {"%C3%A9.png", "image/png", "%C3%A9.png", "image/png"},
      {std::nullopt, std::nullopt, "file", "application/octet-stream"},
  };
  for (const Case& c : cases) {
    PendingAnswer answer;
    harness.core().dispatch("main", "idea_attach", RawBody{{1, 2, 3}, c.name, c.type},
                            answer.responder());
    const CommandAnswer got = answer.get();
    ASSERT_TRUE(got.ok) << got.text;
    EXPECT_EQ(nlohmann::json::parse(got.text), nlohmann::json::parse(ATTACHMENT));
    // Copied out of the list, so the checks below do not depend on how long the list returned by
    // requests() lives.
    const LoopbackRequest request = server.requests().back();
    EXPECT_EQ(request.path, "/ideas/attachments");
    // The file's bytes arrive as the whole body, with no JSON or form around them. This way of
    // building the expected string works only while the bytes hold no zero, since it stops at the
    // first one.
    EXPECT_EQ(request.body, std::string("\x01\x02\x03"));
    EXPECT_EQ(request.header("X-File-Name"), c.sent_name);
    EXPECT_EQ(request.header("Content-Type"), c.sent_type);
  }
}

// Five uploads wait on a board that never answers (each for its 3 s limit here, 90 s in the
// application): on the pool's two threads they would hold every other command that long.
class IdeasUploadsWait : public testing::CommandsTest {};

TEST_F(IdeasUploadsWait, FiveHungUploadsLeaveThePoolToThePracticeHands) {
  LoopbackServer server([](const LoopbackRequest&) { return LoopbackReply{.hang = true}; });
  harness.state().manage(board_at(server, std::chrono::milliseconds(3000)));
  // Sized once and never grown, so the elements keep their addresses while their responders are
  // out.
  std::vector<PendingAnswer> uploads(5);
  for (PendingAnswer& upload : uploads) {
    harness.core().dispatch("main", "idea_attach", RawBody{{1, 2, 3}, "a.png", "image/png"},
                            upload.responder());
  }
  // Without this wait practice_hands could be answered before the uploads had started, and the
  // test would prove nothing. All five arriving together also shows that they do not queue for the
  // pool's two threads.
  ASSERT_TRUE(eventually([&] { return server.requests().size() == 5; }));
  const auto asked = std::chrono::steady_clock::now();
  const CommandAnswer listed = call("practice_hands");
  const auto took = std::chrono::steady_clock::now() - asked;
  EXPECT_TRUE(listed.ok) << listed.text;
  EXPECT_EQ(listed.text, "[]");
  // Answered while every upload still waits.
  for (const PendingAnswer& upload : uploads) EXPECT_FALSE(upload.ready());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
  RecordProperty("practice_hands_ms", static_cast<int>(ms));
  std::printf("practice_hands answered in %lld ms beside five hung uploads\n",
              static_cast<long long>(ms));
  // The uploads wait side by side, so this loop takes about one limit of 3 s and not five. It also
  // sees each of them finished before the server, a local of this test, is destroyed.
  for (PendingAnswer& upload : uploads) {
    const CommandAnswer got = upload.get();
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.text, BOARD_UNREACHABLE);
  }
}

}  // namespace
}  // namespace tarvo
