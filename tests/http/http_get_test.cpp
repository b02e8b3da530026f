// The HTTP client against a server on 127.0.0.1: what it fetches and refuses, the request it
// sends, bodies with and without their size, statuses, limits, a reset mid-body, a server
// that hangs, a transfer cancelled while it waits, and redirects, which are not followed.

#include "http/http_get.h"

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace tarvo {
namespace {

using testing::LoopbackReply;
using testing::LoopbackRequest;
using testing::LoopbackServer;

// Plain http is allowed here because the test server does not speak TLS. The stall limit of one
// second keeps the hanging case short and appears in its error message.
http::GetRequest loopback(std::string url) {
  http::GetRequest request;
  request.url = std::move(url);
  request.allow_loopback_http = true;
  request.stall_limit = std::chrono::seconds(1);
  return request;
}

TEST(HttpGet, FetchesHttpsOnlyAndLoopbackHttpWhenAllowed) {
  LoopbackServer server([](const LoopbackRequest&) { return LoopbackReply{.body = "hi"}; });
  // The address is the test server's own, so the refusal comes from the switched-off permission
  // and not from a failed connection.
  http::GetRequest request = loopback(server.url("/x"));
  request.allow_loopback_http = false;
  EXPECT_EQ(http::get_text(request).error().message, "only https addresses are fetched");
  // The permission covers loopback addresses alone, so another host is refused over plain http
  // even when it is on. Names under .invalid are reserved and never resolve.
  request.url = "http://example.invalid/x";
  request.allow_loopback_http = true;
  EXPECT_EQ(http::get_text(request).error().message, "only https addresses are fetched");
  // Both refusals come before a connection is made.
  EXPECT_TRUE(server.requests().empty());
}

TEST(HttpGet, BodiesStatusesAndTheRequestSent) {
  LoopbackServer server([](const LoopbackRequest& request) {
    if (request.path == "/sized") return LoopbackReply{.body = "twelve bytes"};
    if (request.path == "/unsized")
      return LoopbackReply{.body = "no length", .content_length = false};
    // Ten pieces with 10 ms between them take about a tenth of a second, so the pauses stay well
    // below the stall limit.
    if (request.path == "/slow")
      return LoopbackReply{.body = std::string(1000, 's'),
                           .piece_size = 100,
                           .piece_delay = std::chrono::milliseconds(10)};
    if (request.path == "/broken") return LoopbackReply{.status = 500, .body = "oops"};
    return LoopbackReply{.status = 404, .body = "none"};
  });
  struct Case {
    const char* path;
    long status;
    std::string body;
  };
  // An error status is still a completed transfer: the caller gets the status and has to check it.
  // The body sent with it is dropped, so "oops" arrives as an empty string.
  const Case cases[] = {
      {"/sized", 200, "twelve bytes"},
      {"/unsized", 200, "no length"},
      {"/slow", 200, std::string(1000, 's')},
      {"/broken", 500, ""},
      {"/missing", 404, ""},
  };
  for (const Case& c : cases) {
    http::GetRequest request = loopback(server.url(c.path));
    request.headers = {{"Accept", "application/json"}};
    const auto got = http::get_text(request);
    ASSERT_TRUE(got) << c.path << ": " << got.error().message;
    EXPECT_EQ(got->status, c.status) << c.path;
    EXPECT_EQ(got->body, c.body) << c.path;
  }
  // The transfers ran one after another, so the first recorded request belongs to "/sized".
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_TRUE(requests[0].raw.starts_with("GET /sized HTTP/1.1\r\n")) << requests[0].raw;
  // The line breaks on both sides make sure that the header is a complete line of its own.
  EXPECT_NE(requests[0].raw.find("\r\nAccept: application/json\r\n"), std::string::npos);
}

TEST(HttpGet, AnnouncedSizeReachesTheSink) {
  LoopbackServer server([](const LoopbackRequest& request) {
    return LoopbackReply{.body = std::string(5000, 'x'),
                         .content_length = request.path == "/sized",
                         .piece_size = 1000,
                         .piece_delay = std::chrono::milliseconds(5)};
  });
  for (const char* path : {"/sized", "/unsized"}) {
    std::uint64_t received = 0;
    std::optional<std::uint64_t> announced;
    // The sink gets the body piece by piece, along with the announced size if there is one. The
    // empty Status it returns lets the transfer go on.
    const auto got = http::get(
        loopback(server.url(path)),
        [&](std::span<const std::uint8_t> piece, std::optional<std::uint64_t> total) -> Status {
          received += piece.size();
          // Overwritten with each piece, so the value compared below is the one that came with the
          // last piece.
          announced = total;
          return {};
        });
    ASSERT_TRUE(got) << got.error().message;
    EXPECT_EQ(received, 5000u) << path;
    EXPECT_EQ(got->content_length, std::string_view(path) == "/sized"
                                       ? std::optional<std::uint64_t>(5000)
                                       : std::nullopt);
    EXPECT_EQ(announced, got->content_length) << path;
  }
}

TEST(HttpGet, LimitsResetsHangsAndRedirectsFail) {
  LoopbackServer server([&](const LoopbackRequest& request) {
    if (request.path == "/big") return LoopbackReply{.body = std::string(2000, 'b')};
    if (request.path == "/big-unsized")
      return LoopbackReply{.body = std::string(2000, 'b'), .content_length = false};
    if (request.path == "/reset")
      return LoopbackReply{.body = std::string(4000, 'r'), .reset_after = 1000};
    if (request.path == "/hang") return LoopbackReply{.hang = true};
    // The answer to each path not named above, including "/elsewhere". A client that followed the
    // redirect would therefore show up as one more request.
    return LoopbackReply{.status = 302, .headers = {{"Location", "/elsewhere"}}};
  });
  for (const char* path : {"/big", "/big-unsized"}) {
    http::GetRequest request = loopback(server.url(path));
    // The limit must hold both when the size is announced and when it only shows as the bytes
    // arrive.
    request.max_body_bytes = 1000;
    const auto got = http::get_text(request);
    ASSERT_FALSE(got) << path;
    EXPECT_EQ(got.error().message, "the server sent more than 1000 bytes") << path;
  }
  // The connection is reset after 1000 of 4000 bytes, and the part already received must not pass
  // for a whole body. The message is left open.
  EXPECT_FALSE(http::get_text(loopback(server.url("/reset"))));
  const auto hung = http::get_text(loopback(server.url("/hang")));
  ASSERT_FALSE(hung);
  EXPECT_EQ(hung.error().message, "nothing arrived for 1 seconds");
  const auto redirected = http::get_text(loopback(server.url("/moved")));
  ASSERT_FALSE(redirected);
  EXPECT_EQ(redirected.error().message,
            "the server answered 302, a redirect, which is not followed");
  EXPECT_EQ(server.requests().size(), 5u);  // the redirect's target was never asked
}

TEST(HttpGet, ASetStopTokenEndsAWaitingTransferEarly) {
  LoopbackServer server([](const LoopbackRequest&) { return LoopbackReply{.hang = true}; });
  std::stop_source stop;
  http::GetRequest request = loopback(server.url("/hang"));
  // Long enough that the stall limit cannot be what ends the transfer within the ten seconds
  // checked below.
  request.stall_limit = std::chrono::seconds(60);
  request.stop = stop.get_token();
  // The stop has to come from another thread because get_text blocks this one. The stop source is
  // declared before the thread, and a jthread joins when destroyed, so the reference stays valid
  // even if an assertion leaves the test early.
  std::jthread cancel([&stop] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop.request_stop();
  });
  const auto started = std::chrono::steady_clock::now();
  const auto got = http::get_text(request);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().message, "the transfer was cancelled");
  // Far from the 60 seconds of its stall limit.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));

  // Already set: the transfer does not start waiting.
  EXPECT_EQ(http::get_text(request).error().message, "the transfer was cancelled");
}

}  // namespace
}  // namespace tarvo
