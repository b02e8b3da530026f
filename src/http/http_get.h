#pragma once
// A GET of the program's HTTP client (over libcurl) whose body is handed over as it arrives,
// for downloads that have no whole-request limit (the updater's feed and packages). Only
// https addresses are fetched, and redirects are not followed (a 3xx status fails); a caller
// may also allow plain http to 127.0.0.1 (the test build's loopback servers). A body larger
// than the caller's limit, or a transfer that receives nothing for the stall limit, fails. A
// status of 400 or more is answered as the status, with no body handed over. A transfer whose
// stop token is set, or under way when the application closes (http_lifetime.h), ends within
// about 100 ms ("the transfer was cancelled"). The service clients use http_request.h.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "core/result.h"

namespace tarvo::http {

struct GetRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;  // name, value
  std::uint64_t max_body_bytes = 1 << 20;
  std::chrono::seconds stall_limit{60};
  std::chrono::seconds connect_limit{30};
  bool allow_loopback_http = false;
  std::stop_token stop{};
};

struct GetResponse {
  long status = 0;
  // The body's size as the server announced it, none without a Content-Length.
  std::optional<std::uint64_t> content_length;
};

// Takes each piece of the body in order, with the size the server announced; a failure
// ends the transfer with that error.
using BodySink = std::function<Status(std::span<const std::uint8_t> piece,
                                      std::optional<std::uint64_t> announced)>;

// The status and the announced size, or the failure's sentence ("the server sent more than
// 1048576 bytes", "nothing arrived for 60 seconds", "only https addresses are fetched", "the
// server answered 302, a redirect, which is not followed", or libcurl's own text).
Result<GetResponse> get(const GetRequest& request, const BodySink& sink);

// The same, gathering the body into a text.
struct TextResponse {
  long status = 0;
  std::string body;
};
Result<TextResponse> get_text(const GetRequest& request);

}  // namespace tarvo::http
