// The service clients' requests against a server on 127.0.0.1: the methods, headers and
// bodies sent, byte for byte; what comes back as an answer (any status, with its body, or
// without one that could not be read whole) and what is no answer at all (no status line, a
// passed limit, a refused address); a stop request and the application's exit ending a
// request that hangs; and where the test build takes the service hosts from.

#include "http/http_request.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stop_token>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "http/http_lifetime.h"
#include "http/service_hosts.h"
#include "support/loopback_server.h"

namespace tarvo {
namespace {

using std::chrono::milliseconds;
using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackRoute;
using testing::LoopbackServer;

// The 300 ms limit is short so that a request which never gets its answer fails quickly. Tests
// that move large bodies or wait for a stop request replace it with a longer one. The server
// speaks plain HTTP, so without allow_loopback_http every request to it would be refused before it
// is sent.
http::Request loopback(http::Method method, std::string url) {
  http::Request request;
  request.method = method;
  request.url = std::move(url);
  request.allow_loopback_http = true;
  request.limit = milliseconds(300);
  return request;
}

// The server has no routes, so each request is answered with 404 and "no route". That is enough
// here: the real checks come after the loop, on what the server recorded.
TEST(HttpRequest, MethodsHeadersAndBodiesAreSentAsGiven) {
  LoopbackServer server(std::vector<LoopbackRoute>{});
  struct Case {
    http::Method method;
    const char* target;
    // No body and an empty body are different requests. The vote's PUT has an empty string and
    // must send Content-Length, while a GET with no value must send none.
    std::optional<std::string> body;
    const char* content_type;  // nullptr: none sent
  };
  const std::string big(2 * 1024 * 1024, 'x');  // libcurl would ask "Expect: 100-continue"
  // The binary body gives its length, 9 (three raw bytes and the six of " bytes"), because a
  // string built from the literal alone would end at its leading zero byte.
  const Case cases[] = {
      {http::Method::get, "/ideas/ideas?kind=idea&q=a%26b%20c", std::nullopt, nullptr},
      {http::Method::post, "/ideas/similar", R"({"kind": "idea"})",
       "application/json; charset=utf-8"},
      {http::Method::put, "/ideas/ideas/a%2Fb/vote", std::string(), nullptr},
      {http::Method::delete_, "/ideas/ideas/x/../y/follow", std::nullopt, nullptr},
      {http::Method::post, "/attachments", std::string("\x00\xFF\xFE bytes", 9), "image/png"},
      {http::Method::post, "/big", big, "application/octet-stream"},
  };
  for (const Case& c : cases) {
    http::Request request = loopback(c.method, server.url(c.target));
    // The helper's 300 ms could be too short for the 2 MiB body on a busy machine.
    request.limit = milliseconds(5000);
    request.headers = {{"X-App-Version", "0.7.4"}, {"X-OS", "Linux 6.1.0"}, {"Accept", "a/b"}};
    if (c.content_type) request.headers.emplace_back("Content-Type", c.content_type);
    request.body = c.body;
    const auto answer = http::send(request);
    // A 404 still counts as an answer. The error side is only for requests that got no answer at
    // all, so the status is checked separately.
    ASSERT_TRUE(answer) << c.target << ": " << answer.error().message;
    EXPECT_EQ(answer->status, 404) << c.target;
    EXPECT_EQ(answer->body, "no route") << c.target;
  }
  const auto requests = server.requests();
  // The requests were sent one after another, so the recorded request i belongs to cases[i]. The
  // equal sizes must hold before the loop indexes both.
  ASSERT_EQ(requests.size(), std::size(cases));
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Case& c = cases[i];
    const LoopbackRequest& got = requests[i];
    EXPECT_EQ(got.method, http::method_name(c.method)) << c.target;
    EXPECT_EQ(got.target, c.target);  // the path as it is: "/../" and "%2F" kept
    EXPECT_EQ(got.body, c.body.value_or("")) << c.target;
    EXPECT_EQ(got.header("Content-Length").has_value(), c.body.has_value()) << c.target;
    // A request without a type must have no Content-Type at all, even when it has a body, so that
    // a default added by the HTTP library would show up here.
    EXPECT_EQ(got.header("Content-Type"),
              c.content_type ? std::optional<std::string>(c.content_type) : std::nullopt)
        << c.target;
    EXPECT_EQ(got.header("Expect"), std::nullopt) << c.target;
    // The caller's headers in the caller's order, after the host.
    std::vector<std::string> names;
    for (const auto& header : got.headers) names.push_back(header.first);
    // The checks below take the first four names by position, so a shorter list has to end the
    // test here. Where Content-Type and Content-Length stand after those four is left open.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "Host");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 4),
              (std::vector<std::string>{"X-App-Version", "X-OS", "Accept"}))
        << c.target;
  }
}

// Each path makes the server behave in one particular way, and the case of the same path says what
// send makes of it: a whole body, a status whose body could not be read whole, or no answer. Once
// the status line and headers have arrived, a later failure costs only the body, never the status.
TEST(HttpRequest, AnswersAndNoAnswers) {
  // Exactly this size is still accepted. One byte more loses the body, whether the server
  // announces the length or leaves it out, so the limit must also hold while bytes are being
  // counted.
  const std::string ten_mib(http::MAX_ANSWER_BYTES, 'a');
  LoopbackServer server(std::vector<LoopbackRoute>{
      {"", "/ok", {.body = R"({"a":1})"}},
      {"", "/empty", {.body = ""}},
      {"", "/refused", {.status = 429, .body = R"({"message":"slow down"})"}},
      {"", "/latin1", {.body = "caf\xE9"}},
      {"", "/ten-mib", {.body = ten_mib}},
      {"", "/past-ten-mib", {.body = ten_mib + "b"}},
      {"", "/past-ten-mib-unsized", {.body = ten_mib + "b", .content_length = false}},
      {"", "/reset-after-headers", {.body = "never", .reset_after = 0}},
      {"", "/reset-mid-body", {.body = std::string(5000, 'r'), .reset_after = 1000}},
      {"",
       "/cut-short",
       {.headers = {{"Content-Length", "100"}}, .body = "short", .content_length = false}},
      {"", "/moved", {.status = 302, .headers = {{"Location", "/ok"}}}},
      {"", "/no-status-line", {.body = "{}", .no_status_line = true}},
      {"", "/late", {.body = "{}", .delay = milliseconds(3000)}},
      {"", "/hang", {.hang = true}},
  });
  struct Case {
    const char* path;
    long status;                      // 0: no answer
    std::optional<std::string> body;  // none: not read whole
    bool text;                        // a UTF-8 text
  };
  // "caf\xE9" arrives whole, so the body is there, but a lone 0xE9 is not valid UTF-8 and text()
  // gives nothing. "/cut-short" announces 100 bytes and sends 5, so its body counts as not read.
  const Case cases[] = {
      {"/ok", 200, R"({"a":1})", true},
      {"/empty", 200, "", true},
      {"/refused", 429, R"({"message":"slow down"})", true},
      {"/latin1", 200, "caf\xE9", false},
      {"/ten-mib", 200, ten_mib, true},
      {"/past-ten-mib", 200, std::nullopt, false},
      {"/past-ten-mib-unsized", 200, std::nullopt, false},
      {"/reset-after-headers", 200, std::nullopt, false},
      {"/reset-mid-body", 200, std::nullopt, false},
      {"/cut-short", 200, std::nullopt, false},
      {"/moved", 302, "", true},
      {"/no-status-line", 0, std::nullopt, false},
      {"/late", 0, std::nullopt, false},
      {"/hang", 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    http::Request request = loopback(http::Method::get, server.url(c.path));
    // Room for the big bodies; the late and hanging ones pass the limit.
    if (c.status != 0) request.limit = milliseconds(10'000);
    const auto started = std::chrono::steady_clock::now();
    const auto answer = http::send(request);
    if (c.status == 0) {
      ASSERT_FALSE(answer) << c.path;
      EXPECT_FALSE(answer.error().message.empty()) << c.path;
      // The error text must not carry the server's address and port.
      EXPECT_EQ(answer.error().message.find("127.0.0.1:"), std::string::npos)
          << c.path << ": " << answer.error().message;
      // An answer without a status line fails for a reason of its own, not through the limit, so
      // the timeout's wording and duration are checked only for the other two.
      if (std::string_view(c.path) != "/no-status-line") {
        EXPECT_TRUE(answer.error().message.starts_with("Operation timed out after"))
            << answer.error().message;
        // 2500 ms lies between the 300 ms limit and the 3000 ms after which "/late" would answer,
        // so passing shows that the limit ended the wait and not the server.
        EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(2500)) << c.path;
      }
      continue;
    }
    ASSERT_TRUE(answer) << c.path << ": " << answer.error().message;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->body.has_value(), c.body.has_value()) << c.path;
    if (c.body && answer->body) {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing two bodies of ten MiB.
      EXPECT_TRUE(*answer->body == *c.body) << c.path;
    }
    // Exactly one of the two is set: a body, or the reason why there is none.
    EXPECT_EQ(answer->body.has_value(), answer->body_problem.empty()) << c.path;
    EXPECT_EQ(answer->text().has_value(), c.text) << c.path;
  }
  const auto past = http::send(loopback(http::Method::get, server.url("/past-ten-mib")));
  ASSERT_TRUE(past);
  EXPECT_EQ(past->body_problem, "the answer is longer than 10485760 bytes");
  // The redirect was not followed: "/ok" was asked once, by its own case.
  int asked_ok = 0;
  for (const auto& request : server.requests()) asked_ok += request.path == "/ok";
  EXPECT_EQ(asked_ok, 1);
}

// A refused address must fail before anything is sent. The first check uses an address that would
// work with the flag on, so only the flag can be the reason for the refusal.
TEST(HttpRequest, OnlyHttpsAndLoopbackHttpWhenAllowed) {
  LoopbackServer server(std::vector<LoopbackRoute>{{"", "/x", {.body = "hi"}}});
  http::Request request = loopback(http::Method::get, server.url("/x"));
  request.allow_loopback_http = false;
  EXPECT_EQ(http::send(request).error().message, "only https addresses are asked");
  // Even with the flag on, plain HTTP is refused for localhost by name, for another loopback
  // address and for a host that merely begins with 127.0.0.1. Another scheme and an https address
  // without a host are refused too.
  for (const char* url : {"http://localhost:1/x", "http://127.0.0.2/x", "ftp://127.0.0.1/x",
                          "http://127.0.0.1.example/x", "https://"}) {
    request.url = url;
    request.allow_loopback_http = true;
    EXPECT_EQ(http::send(request).error().message, "only https addresses are asked") << url;
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpRequest, AStopRequestEndsAHangingRequest) {
  LoopbackServer server(std::vector<LoopbackRoute>{{"", "/hang", {.hang = true}}});
  std::stop_source stop;
  http::Request request = loopback(http::Method::get, server.url("/hang"));
  // With a limit of a minute, only the stop request can end this within the five seconds allowed
  // below.
  request.limit = milliseconds(60'000);
  request.stop = stop.get_token();
  // The 200 ms give the request time to be under way before the stop. The thread is declared after
  // the stop source it refers to, so it is joined before that source is destroyed.
  std::jthread cancel([&stop] {
    std::this_thread::sleep_for(milliseconds(200));
    stop.request_stop();
  });
  const auto started = std::chrono::steady_clock::now();
  const auto answer = http::send(request);
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error().message, "the request was cancelled");
  EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(5000));
}

// In a child process: the exit's abort is for the whole process, once.
TEST(HttpRequestDeathTest, TheExitEndsEveryRequestAndRefusesLaterOnes) {
  // Failed checks in the child would not reach the parent, so the result travels as the exit code.
  // The abort waits until the server has recorded three requests, so all of them are in flight.
  // Clearing the vector joins the threads, which must happen before the counter is read.
  EXPECT_EXIT(
      {
        LoopbackServer server(std::vector<LoopbackRoute>{{"", "/hang", {.hang = true}}});
        http::Request request = loopback(http::Method::get, server.url("/hang"));
        request.limit = milliseconds(60'000);
        std::vector<std::jthread> waiting;
        std::atomic<int> cancelled{0};
        for (int i = 0; i < 3; ++i) {
          // The threads share one request and only read it. Each adds 1 only for the
          // cancellation's own message, so a request that ended in another way keeps the count
          // below 3.
          waiting.emplace_back([&] {
            const auto answer = http::send(request);
            cancelled += !answer && answer.error().message == "the request was cancelled";
          });
        }
        while (server.requests().size() < 3) std::this_thread::sleep_for(milliseconds(10));
        const auto started = std::chrono::steady_clock::now();
        http::abort_transfers();
        waiting.clear();
        const bool soon = std::chrono::steady_clock::now() - started < milliseconds(1000);
        const bool refused = !http::send(request);
        std::exit(soon && refused && cancelled == 3 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ServiceHosts, TheTestBuildTakesTheHostsFromTheEnvironment) {
  struct Case {
    const char* value;  // nullptr: unset
    const char* origin;
  };
  const Case cases[] = {
      {nullptr, ""},
      {"", ""},
      {"api.example.invalid", "https://api.example.invalid"},
      {"http://127.0.0.1:4567", "http://127.0.0.1:4567"},
  };
  unsetenv("TARVO_HUD_TEST_HOST");
  // With the variable unset, only a build that uses its built-in hosts gives an origin here. The
  // cases below would not hold there, so the test is skipped.
  if (!http::service_origin("built.in.invalid", "TARVO_HUD_TEST_HOST").empty())
    GTEST_SKIP() << "not the test build: the built-in hosts hold";
  for (const Case& c : cases) {
    if (c.value) {
      setenv("TARVO_HUD_TEST_HOST", c.value, 1);
    } else {
      unsetenv("TARVO_HUD_TEST_HOST");
    }
    const http::ServiceOrigin origin =
        http::service_origin("built.in.invalid", "TARVO_HUD_TEST_HOST");
    EXPECT_EQ(origin.origin, c.origin) << (c.value ? c.value : "unset");
    EXPECT_TRUE(origin.allow_loopback_http);
    EXPECT_EQ(origin.empty(), std::string_view(c.origin).empty());
  }
  // The environment belongs to the whole process, so a value left behind would reach tests that
  // run later.
  unsetenv("TARVO_HUD_TEST_HOST");
}

}  // namespace
}  // namespace tarvo
