// The ideas board's client against a loopback service: what each operation sends (method,
// target, headers in order, body), how every kind of answer becomes a record or one of the
// board's sentences with its log line, the checks that send nothing, and a board this build
// does not have.

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ideas/board_request.h"
#include "ideas/ideas_client.h"
#include "ideas/ideas_operations.h"
#include "ideas/ideas_os.h"
#include "json/json.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace tarvo {
namespace {

using std::chrono::milliseconds;
using testing::LogCapture;
using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackRoute;
using testing::LoopbackServer;

// The id has a slash, a space and a letter outside ASCII, so it needs escaping in a path. There is
// no "kind" here, and the tests expect such an idea to be read as Kind::idea.
constexpr std::string_view IDEA =
    R"({"id":"a/b é","title":"T","description":"D","author":{"name":"Ann","team":false},)"
    R"("createdMs":1,"votes":2,"voted":true,"following":false,"status":"planned",)"
    R"("attachments":[],"updates":[],"voters":[],"followers":0})";
constexpr std::string_view ME = R"({"name":"Ann","email":"a@b.invalid","team":false})";

// The client gets the server's origin with loopback HTTP allowed. Ordinary requests and uploads
// have separate limits, and both are raised here.
IdeasBoard board_of(const LoopbackServer& server) {
  IdeasBoard board;
  board.client = new_ideas_client({server.url(), true});
  // Room for a loaded machine; the hanging answers get 300 ms of their own.
  board.client->ordinary_limit = milliseconds(10'000);
  board.client->upload_limit = milliseconds(10'000);
  return board;
}

std::vector<std::string> header_names(const LoopbackRequest& request) {
  std::vector<std::string> names;
  for (const auto& header : request.headers) names.push_back(header.first);
  return names;
}

// The capture also holds records of other parts of the program, so counts are made only on those
// with the board's own target.
std::vector<logging::Record> ideas_records(const LogCapture& log) {
  std::vector<logging::Record> records;
  for (auto& record : log.records()) {
    if (record.target == "tarvo_hud_lib::ideas") records.push_back(record);
  }
  return records;
}

// Each id selects a prepared answer, and each case names the sentence the user gets and the log
// line that goes with it. A refusal by status is logged as info, a successful status with an
// unreadable body as an error, and no answer at all as a warning. Success logs nothing.
TEST(IdeasBoard, EveryKindOfAnswer) {
  const std::string ten_mib(http::MAX_ANSWER_BYTES, ' ');
  LoopbackServer server(std::vector<LoopbackRoute>{
      {"", "/ideas/ideas/ok", {.body = std::string(IDEA) + " \r\n\t"}},
      {"", "/ideas/ideas/said", {.status = 404, .body = R"({"message":"Merged into #12."})"}},
      {"", "/ideas/ideas/said-empty", {.status = 404, .body = R"({"message":""})"}},
      {"", "/ideas/ideas/said-number", {.status = 404, .body = R"({"message":5})"}},
      {"", "/ideas/ideas/not-json", {.status = 404, .body = "<html>gone</html>"}},
      {"", "/ideas/ideas/gone", {.status = 404}},
      {"", "/ideas/ideas/busy", {.status = 429}},
      {"", "/ideas/ideas/busy-said", {.status = 429, .body = R"({"message":"Slow down."})"}},
      {"", "/ideas/ideas/broken", {.status = 500, .body = "oops"}},
      {"", "/ideas/ideas/empty", {.body = ""}},
      {"", "/ideas/ideas/blank", {.body = " \n "}},
      {"", "/ideas/ideas/extra-text", {.body = std::string(IDEA) + " x"}},
      {"", "/ideas/ideas/quoted", {.body = R"({"id":"secret-id","kind":"thing"})"}},
      {"", "/ideas/ideas/oversized", {.body = ten_mib + std::string(IDEA)}},
      {"", "/ideas/ideas/reset", {.body = std::string(IDEA), .reset_after = 20}},
      {"",
       "/ideas/ideas/reset-said",
       {.status = 404, .body = R"({"message":"Merged into #12."})", .reset_after = 5}},
      {"", "/ideas/ideas/latin1-said", {.status = 404, .body = "{\"message\":\"caf\xE9\"}"}},
      {"", "/ideas/ideas/hang", {.hang = true}},
      {"", "/ideas/ideas/late", {.body = std::string(IDEA), .delay = milliseconds(3000)}},
      {"", "/ideas/ideas/no-status-line", {.body = std::string(IDEA), .no_status_line = true}},
  });
  IdeasBoard board = board_of(server);
  using logging::Level;
  struct Case {
    const char* id;
    std::string sentence;  // empty: the idea
    std::optional<Level> level;
    std::string log_start;
  };
  const std::string refused = "The ideas board refused a request (";
  const std::string unreadable =
      "The ideas board's /ideas/:id answered what the app does not read: ";
  const std::string unreachable = "The ideas board could not be reached: ";
  // A refusal shows the service's own message only when it is a non-empty string in a body that
  // was read whole. Otherwise the status picks the sentence: "said-number" has 5 as its message
  // and "reset-said" is cut after 5 bytes, so both fall back to BOARD_GONE, while "busy" gives
  // BOARD_TOO_MUCH.
  const Case cases[] = {
      {"ok", "", std::nullopt, ""},
      {"said", "Merged into #12.", Level::info, refused + "404)"},
      {"said-empty", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"said-number", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"not-json", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"gone", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"busy", std::string(BOARD_TOO_MUCH), Level::info, refused + "429)"},
      {"busy-said", "Slow down.", Level::info, refused + "429)"},
      {"broken", std::string(BOARD_UNREACHABLE), Level::info, refused + "500)"},
      {"empty", std::string(BOARD_UNDERSTOOD), Level::error, unreadable},
      {"blank", std::string(BOARD_UNDERSTOOD), Level::error, unreadable},
      {"extra-text", std::string(BOARD_UNDERSTOOD), Level::error, unreadable},
      {"quoted", std::string(BOARD_UNDERSTOOD), Level::error,
       unreadable + "unknown variant `thing`, expected `idea` or `bug`"},
      {"oversized", std::string(BOARD_UNDERSTOOD), Level::error, unreadable},
      {"reset", std::string(BOARD_UNDERSTOOD), Level::error, unreadable},
      {"reset-said", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"latin1-said", std::string(BOARD_GONE), Level::info, refused + "404)"},
      {"hang", std::string(BOARD_UNREACHABLE), Level::warn, unreachable + "Operation timed out"},
      {"late", std::string(BOARD_UNREACHABLE), Level::warn, unreachable + "Operation timed out"},
      {"no-status-line", std::string(BOARD_UNREACHABLE), Level::warn, unreachable},
  };
  for (const Case& c : cases) {
    // The warnings are exactly the cases without an answer, so the level also picks the short
    // limit. At 300 ms "late", which answers after 3000 ms, times out just as "hang" does.
    const bool hangs = c.level == Level::warn;
    board.client->ordinary_limit = hangs ? milliseconds(300) : milliseconds(10'000);
    // A new capture for each case keeps the record count to what this one call logged.
    LogCapture log;
    const auto got = fetch_idea(board, c.id);
    if (c.sentence.empty()) {
      ASSERT_TRUE(got) << c.id << ": " << got.error().message;
      EXPECT_EQ(got->id, "a/b é");
      EXPECT_EQ(got->kind, Kind::idea);
      EXPECT_EQ(got->status, IdeaStatus::planned);
    } else {
      ASSERT_FALSE(got) << c.id;
      EXPECT_EQ(got.error().message, c.sentence) << c.id;
    }
    const auto records = ideas_records(log);
    // One call may log one line at most. The assertion also protects the access to records[0]
    // below.
    ASSERT_EQ(records.size(), c.level ? 1u : 0u) << c.id;
    if (!c.level) continue;
    EXPECT_EQ(records[0].level, *c.level) << c.id;
    EXPECT_TRUE(records[0].message.starts_with(c.log_start)) << c.id << ": " << records[0].message;
    // No id, no quoted value, no address in a log line.
    EXPECT_EQ(records[0].message.find(c.id), std::string::npos) << records[0].message;
    // The "quoted" answer has "secret-id" as its id, so this shows that a value from the answer's
    // body stays out of the log, although the reason for the failure is logged.
    EXPECT_EQ(records[0].message.find("secret"), std::string::npos) << records[0].message;
    EXPECT_EQ(records[0].message.find("127.0.0.1:"), std::string::npos) << records[0].message;
  }
}

// Every call is followed by an entry in expected, in the same order, and the two lists are
// compared at the end. A new call therefore needs its entry at the same place, or all later ones
// are compared with the wrong request.
TEST(IdeasBoard, WhatEachOperationSends) {
  LoopbackServer server(std::vector<LoopbackRoute>{
      {"GET",
       "/ideas/ideas",
       {.body = R"({"ideas":[],"counts":{"all":1,"review":1},"nextCursor":"c2"})"}},
      {"POST", "/ideas/ideas/similar", {.body = "[]"}},
      {"POST", "/ideas/ideas", {.body = std::string(IDEA)}},
      {"GET", "/ideas/ideas/a%2Fb%20%C3%A9", {.body = std::string(IDEA)}},
      {"PUT", "/ideas/ideas/i1/vote", {.body = R"({"votes":3,"voted":true,"following":true})"}},
      {"DELETE", "/ideas/ideas/i1/vote", {.body = R"({"votes":2,"voted":false,"following":true})"}},
      {"POST", "/ideas/ideas/i1/updates", {.body = std::string(IDEA)}},
      {"GET", "/ideas/me", {.body = std::string(ME)}},
      {"PUT", "/ideas/v2/me", {.body = std::string(ME)}},
  });
  const IdeasBoard board = board_of(server);
  struct Sent {
    std::string method;
    std::string target;
    std::optional<std::string> body;  // none: no body at all
  };
  std::vector<Sent> expected;

  // The search text is trimmed first and then escaped, so "  a&b c " becomes "a%26b%20c". The
  // inner space stays, and the escaped ampersand cannot start a new parameter.
  const auto page = fetch_ideas_page(
      board, {Kind::idea, std::nullopt, IdeasSort::top, "  a&b c ", false, std::nullopt});
  ASSERT_TRUE(page) << page.error().message;
  EXPECT_EQ(page->counts.all, 1u);
  // The answer's counts leave this one out, and a missing count is read as zero.
  EXPECT_EQ(page->counts.not_bug, 0u);
  EXPECT_EQ(page->next_cursor, "c2");
  expected.push_back({"GET", "/ideas/ideas?kind=idea&sort=top&q=a%26b%20c", std::nullopt});
  // With every filter set, this fixes the order of the parameters: kind, status, sort, q, mine,
  // cursor.
  ASSERT_TRUE(fetch_ideas_page(
      board, {Kind::bug, IdeaStatus::cantReproduce, IdeasSort::updated, "x=y", true, "next/2"}));
  expected.push_back(
      {"GET",
       "/ideas/ideas?kind=bug&status=cantReproduce&sort=updated&q=x%3Dy&mine=1&cursor=next%2F2",
       std::nullopt});
  // A search of only white space and an empty cursor are left out altogether, not sent as empty
  // parameters. The same goes for mine when it is false.
  ASSERT_TRUE(
      fetch_ideas_page(board, {Kind::idea, std::nullopt, IdeasSort::new_, " \t ", false, ""}));
  expected.push_back({"GET", "/ideas/ideas?kind=idea&sort=new", std::nullopt});

  // Unlike the search text above, the title goes out with its spaces. The JSON is compared as
  // text, so its two-space indentation and the order of its fields count too.
  const auto similar = fetch_similar_ideas(board, Kind::bug, " Crash ", "On start");
  ASSERT_TRUE(similar) << similar.error().message;
  EXPECT_TRUE(similar->empty());
  expected.push_back({"POST", "/ideas/ideas/similar",
                      "{\n  \"kind\": \"bug\",\n  \"title\": \" Crash \",\n  \"description\": "
                      "\"On start\"\n}"});

  // A missing scale is sent as null. That differs from a reply, which leaves out a version it does
  // not have.
  NewIdea post{Kind::idea, "Dark mode", "Please", {"a1", "a2"}, true, std::nullopt};
  ASSERT_TRUE(post_idea(board, post));
  expected.push_back({"POST", "/ideas/ideas",
                      "{\n  \"kind\": \"idea\",\n  \"title\": \"Dark mode\",\n  \"description\": "
                      "\"Please\",\n  \"attachmentIds\": [\n    \"a1\",\n    \"a2\"\n  ],\n  "
                      "\"follow\": true,\n  \"scale\": null\n}"});

  // The id is escaped as one path segment: the slash becomes %2F, the space %20 and the two bytes
  // of the accented letter %C3%A9. An unescaped slash would ask for another path.
  ASSERT_TRUE(fetch_idea(board, "a/b é"));
  expected.push_back({"GET", "/ideas/ideas/a%2Fb%20%C3%A9", std::nullopt});

  // Voting and taking the vote back use the same path and differ in the method. The PUT sends an
  // empty body with a length, the DELETE has no body.
  const auto voted = vote_on_idea(board, "i1", true);
  ASSERT_TRUE(voted);
  EXPECT_EQ(*voted, (Vote{3, true, true}));
  expected.push_back({"PUT", "/ideas/ideas/i1/vote", ""});
  const auto unvoted = vote_on_idea(board, "i1", false);
  ASSERT_TRUE(unvoted);
  EXPECT_EQ(unvoted->votes, 2u);
  expected.push_back({"DELETE", "/ideas/ideas/i1/vote", std::nullopt});

  // The text is trimmed, and a version of only spaces counts as none, so "fixedIn" is missing from
  // the body.
  ASSERT_TRUE(reply_to_idea(board, "i1", "  Thanks!\n", IdeaStatus::fixed, "  "));
  expected.push_back({"POST", "/ideas/ideas/i1/updates",
                      "{\n  \"text\": \"Thanks!\",\n  \"status\": \"fixed\"\n}"});
  // A version that is still there after trimming is sent without its spaces: " 0.8.0 " becomes
  // "0.8.0".
  ASSERT_TRUE(reply_to_idea(board, "i1", "Done", IdeaStatus::shipped, " 0.8.0 "));
  expected.push_back({"POST", "/ideas/ideas/i1/updates",
                      "{\n  \"text\": \"Done\",\n  \"status\": \"shipped\",\n  \"fixedIn\": "
                      "\"0.8.0\"\n}"});

  const auto me = fetch_board_account(board);
  ASSERT_TRUE(me);
  EXPECT_EQ(me->name, "Ann");
  expected.push_back({"GET", "/ideas/me", std::nullopt});
  ASSERT_TRUE(set_board_name(board, "  Ann  "));
  expected.push_back({"PUT", "/ideas/v2/me", "{\n  \"name\": \"Ann\"\n}"});

  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), expected.size());
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const LoopbackRequest& got = requests[i];
    EXPECT_EQ(got.method, expected[i].method) << i;
    EXPECT_EQ(got.target, expected[i].target) << i;
    EXPECT_EQ(got.body, expected[i].body.value_or("")) << got.target;
    // This keeps "no body" and "empty body" apart, which the comparison above cannot do because it
    // reads both as an empty string.
    EXPECT_EQ(got.header("Content-Length").has_value(), expected[i].body.has_value()) << got.target;
    std::vector<std::string> names = header_names(got);
    std::vector<std::string> want = {"Host", "X-App-Version", "X-OS", "Accept"};
    // The vote's empty body is not JSON, so no Content-Type is expected with it.
    const bool json_body = expected[i].body && !expected[i].body->empty();
    if (json_body) want.push_back("Content-Type");
    // Whether Content-Length is there was checked above. Taking it out leaves the comparison to
    // the headers the client sets and to their order.
    names.erase(std::remove(names.begin(), names.end(), "Content-Length"), names.end());
    EXPECT_EQ(names, want) << got.target;
    EXPECT_EQ(got.header("X-App-Version"), "0.7.4");
    EXPECT_EQ(got.header("X-OS"), ideas_os());
    EXPECT_EQ(got.header("Accept"), "application/json");
    if (json_body) {
      EXPECT_EQ(got.header("Content-Type"), "application/json; charset=utf-8") << got.target;
    }
  }
}

// The answer decides only when it is an object whose "following" is true or false. Any other JSON,
// and an empty body, leave the state that was asked for: "other" says "yes" and gives true, while
// "false" gives false although true was asked. A body that is not JSON is an error.
TEST(IdeasBoard, TheFollowAnswer) {
  LoopbackServer server(std::vector<LoopbackRoute>{
      {"", "/ideas/ideas/empty/follow", {.body = ""}},
      {"", "/ideas/ideas/false/follow", {.body = R"({"following":false})"}},
      {"", "/ideas/ideas/other/follow", {.body = R"({"following":"yes","votes":2})"}},
      {"", "/ideas/ideas/array/follow", {.body = "[true]"}},
      {"", "/ideas/ideas/text/follow", {.body = "following"}},
  });
  const IdeasBoard board = board_of(server);
  struct Case {
    const char* id;
    bool asked;
    std::optional<bool> result;  // none: undecodable
  };
  const Case cases[] = {
      {"empty", true, true}, {"empty", false, false}, {"false", true, false},
      {"other", true, true}, {"array", false, false}, {"text", true, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto got = follow_idea(board, c.id, c.asked);
    if (c.result) {
      ASSERT_TRUE(got) << c.id << ": " << got.error().message;
      EXPECT_EQ(*got, *c.result) << c.id;
    } else {
      ASSERT_FALSE(got) << c.id;
      EXPECT_EQ(got.error().message, BOARD_UNDERSTOOD);
    }
  }
  // The undecodable case was sent too, so the requests match the cases one to one. The first two
  // show that following is a PUT with an empty body and unfollowing a DELETE without one.
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), std::size(cases));
  EXPECT_EQ(requests[0].method, "PUT");
  EXPECT_EQ(requests[0].header("Content-Length"), "0");
  EXPECT_EQ(requests[1].method, "DELETE");
  EXPECT_EQ(requests[1].header("Content-Length"), std::nullopt);
}

// An object is valid JSON but not a list of ideas. It must give the error sentence and not be
// taken for an empty list.
TEST(IdeasBoard, TheSimilarAnswerIsAnArray) {
  LoopbackServer server(std::vector<LoopbackRoute>{{"", "/ideas/ideas/similar", {.body = "{}"}}});
  const auto got = fetch_similar_ideas(board_of(server), Kind::idea, "a", "b");
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().message, BOARD_UNDERSTOOD);
}

// Uploads send the raw bytes, with the name and the type in headers. The cases cover the size
// limit, the fallbacks for values that cannot be sent as headers, and the checks that fail before
// any request.
TEST(IdeasBoard, Uploads) {
  LoopbackServer server(std::vector<LoopbackRoute>{
      {"POST",
       "/ideas/attachments",
       {.body = R"({"id":"a1","name":"n","bytes":1,"contentType":"image/png","url":"u"})"}}});
  const IdeasBoard board = board_of(server);
  // A file of exactly the limit must go through, and one byte more must be refused.
  const std::vector<std::uint8_t> exact(MAX_ATTACHMENT_BYTES, 0xFF);
  const std::vector<std::uint8_t> over(MAX_ATTACHMENT_BYTES + 1, 0xFF);
  const std::vector<std::uint8_t> small = {0, 1, 2};
  struct Case {
    const std::vector<std::uint8_t>* bytes;  // nullptr: no raw body
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::string sentence;  // empty: uploaded
    std::string sent_name;
    std::string sent_type;
  };
  // A name with bytes outside ASCII is replaced by "file", and a type with a line break by
  // "application/octet-stream". The replacement is of the whole value, so the text after the break
  // cannot become a header of its own. A tab is allowed and arrives unchanged, and so does a name
  // that is already escaped.
  const Case cases[] = {
      {&exact, "shot%20one.png", "image/png", "", "shot%20one.png", "image/png"},
      {&small, std::nullopt, std::nullopt, "", "file", "application/octet-stream"},
      {&small, "caf\xC3\xA9.png", "image/png\r\nX-Evil: 1", "", "file", "application/octet-stream"},
      {&small, "tab\tname", "text/plain", "", "tab\tname", "text/plain"},
      {&over, "big.png", "image/png", std::string(FILE_TOO_BIG), "", ""},
      {nullptr, "x", "y", std::string(FILE_MISSING), "", ""},
  };
  std::size_t sent = 0;
  for (const Case& c : cases) {
    LogCapture log;
    UploadedFile file;
    if (c.bytes) file = {*c.bytes, c.name, c.type};
    // A null pointer stands for a request that came without a raw body, which gives FILE_MISSING.
    const auto got = upload_idea_attachment(board, c.bytes ? &file : nullptr);
    if (!c.sentence.empty()) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().message, c.sentence);
      // These refusals are decided before the service is asked, and they leave no log line.
      EXPECT_TRUE(ideas_records(log).empty());
      continue;
    }
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(got->id, "a1");
    const auto requests = server.requests();
    // The counter grows only for cases that are really sent, so it must equal all that the server
    // has seen so far.
    ASSERT_EQ(requests.size(), ++sent);
    const LoopbackRequest& request = requests.back();
    EXPECT_EQ(request.body.size(), c.bytes->size());
    EXPECT_EQ(request.header("X-File-Name"), c.sent_name);
    EXPECT_EQ(request.header("Content-Type"), c.sent_type);
    EXPECT_EQ(request.header("X-Evil"), std::nullopt);
    std::vector<std::string> names = header_names(request);
    names.erase(std::remove(names.begin(), names.end(), "Content-Length"), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Host", "X-App-Version", "X-OS", "Accept",
                                               "Content-Type", "X-File-Name"}));
  }
  // The refused cases come last and leave the loop before the count is checked, so only this line
  // shows that they sent nothing: six cases, four requests.
  EXPECT_EQ(server.requests().size(), 4u);
}

// The length is checked after trimming, and the cases put the bounds at 3 and 24. Twenty-four
// letters with a space on each side pass although they make 26 characters, while "ab", 25 letters
// and a name of only spaces are refused.
TEST(IdeasBoard, BoardNames) {
  LoopbackServer server(
      std::vector<LoopbackRoute>{{"PUT", "/ideas/v2/me", {.body = std::string(ME)}}});
  const IdeasBoard board = board_of(server);
  struct Case {
    std::string name;
    std::optional<std::string> sent;  // none: refused
  };
  const Case cases[] = {
      {"ab", std::nullopt},
      {std::string(25, 'x'), std::nullopt},
      {"   ", std::nullopt},
      {"\xC3\xA9\xC3\xA0\xC3\xBC", "\xC3\xA9\xC3\xA0\xC3\xBC"},  // three letters, six bytes
      {" " + std::string(24, 'y') + " ", std::string(24, 'y')},
      {"abc", "abc"},
  };
  std::size_t sent = 0;
  for (const Case& c : cases) {
    const auto got = set_board_name(board, c.name);
    if (!c.sent) {
      ASSERT_FALSE(got) << c.name;
      EXPECT_EQ(got.error().message, BAD_BOARD_NAME);
      // The name's check comes first, also on a board that is not open.
      EXPECT_EQ(set_board_name(IdeasBoard{}, c.name).error().message, BAD_BOARD_NAME);
      continue;
    }
    ASSERT_TRUE(got) << c.name << ": " << got.error().message;
    const auto requests = server.requests();
    // Refused names do not raise the counter, so a request sent for one of them would show up at
    // the next accepted name.
    ASSERT_EQ(requests.size(), ++sent);
    // The body is compared as parsed JSON, so only its content matters here. Its exact text is
    // fixed in the test of what each operation sends.
    EXPECT_EQ(nlohmann::json::parse(requests.back().body), (nlohmann::json{{"name", *c.sent}}));
  }
}

// A board without a client is how a build without the service looks. Every operation must then
// return BOARD_NOT_OPEN, with nothing logged, instead of using the missing client.
TEST(IdeasBoard, ABuildWithoutTheBoardAsksNothing) {
  LogCapture log;
  const IdeasBoard none;
  EXPECT_FALSE(ideas_available(none));
  // An empty origin gives no client at all, which is what makes the board unavailable.
  EXPECT_FALSE(new_ideas_client({"", false}));
  EXPECT_TRUE(
      ideas_available(IdeasBoard{new_ideas_client({"https://api.example.invalid", false})}));
  // The base already ends in "/ideas", which is why the list of ideas is asked for at
  // "/ideas/ideas" and the account at "/ideas/me".
  EXPECT_EQ(new_ideas_client({"https://api.example.invalid", false})->base,
            "https://api.example.invalid/ideas");
  const std::vector<std::uint8_t> bytes = {1};
  const UploadedFile file{bytes, std::nullopt, std::nullopt};
  const std::string not_open(BOARD_NOT_OPEN);
  const IdeasQuery query{Kind::idea, std::nullopt, IdeasSort::top, "", false, std::nullopt};
  EXPECT_EQ(fetch_ideas_page(none, query).error().message, not_open);
  EXPECT_EQ(fetch_similar_ideas(none, Kind::idea, "a", "b").error().message, not_open);
  EXPECT_EQ(fetch_idea(none, "i1").error().message, not_open);
  // Even an idea with nothing filled in gets the sentence about the board.
  EXPECT_EQ(post_idea(none, NewIdea{}).error().message, not_open);
  EXPECT_EQ(vote_on_idea(none, "i1", true).error().message, not_open);
  EXPECT_EQ(follow_idea(none, "i1", true).error().message, not_open);
  EXPECT_EQ(reply_to_idea(none, "i1", "t", IdeaStatus::review, std::nullopt).error().message,
            not_open);
  // A real file is passed so that the answer cannot be the one for a missing file.
  EXPECT_EQ(upload_idea_attachment(none, &file).error().message, not_open);
  EXPECT_EQ(fetch_board_account(none).error().message, not_open);
  // The name has to be a valid one, because its check comes before the one for the board.
  EXPECT_EQ(set_board_name(none, "Ann").error().message, not_open);
  EXPECT_TRUE(ideas_records(log).empty());
}

// Two helpers prepare what is logged: one reduces a request's path to its shape, the other hides
// quoted values in a decoder's message.
TEST(IdeasBoard, LogTextsKeepIdsAndValuesOut) {
  struct PathCase {
    const char* path;
    const char* logged;
  };
  // The query is cut off, and the part after "/ideas/" becomes ":id" even when it is empty.
  // "similar" is kept because it names an operation and not an idea. What follows the id stays, so
  // "/ideas/i1/vote" is logged as "/ideas/:id/vote".
  const PathCase paths[] = {
      {"/ideas?kind=idea&q=secret", "/ideas"},
      {"/ideas/similar", "/ideas/similar"},
      {"/ideas/a%2Fb", "/ideas/:id"},
      {"/ideas/i1/vote", "/ideas/:id/vote"},
      {"/ideas/i1/follow?x=1", "/ideas/:id/follow"},
      {"/me", "/me"},
      {"/v2/me", "/v2/me"},
      {"/attachments", "/attachments"},
      {"/ideas/", "/ideas/:id"},
  };
  for (const PathCase& c : paths) EXPECT_EQ(path_for_log(c.path), c.logged) << c.path;
  struct MaskCase {
    const char* text;
    const char* masked;
  };
  // Text between double quotes becomes a single ellipsis (the bytes E2 80 A6), with the quotes
  // kept. Names in backticks stay readable. A quote that is never closed hides everything up to
  // the end, so a message that was cut off cannot let a value through.
  const MaskCase masks[] = {
      {"unknown variant `x` at line 1", "unknown variant `x` at line 1"},
      {R"(invalid type: string "secret", expected u64)",
       "invalid type: string \"\xE2\x80\xA6\", expected u64"},
      {R"("a" and "b" and "c)", "\"\xE2\x80\xA6\" and \"\xE2\x80\xA6\" and \"\xE2\x80\xA6"},
      {"", ""},
  };
  for (const MaskCase& c : masks) EXPECT_EQ(mask_quoted_text(c.text), c.masked) << c.text;
}

}  // namespace
}  // namespace tarvo
