#pragma once
// A request of the program's service clients (ideas board, feature flags, exchange rates)
// through the one HTTP client: any method, headers sent in the caller's order, a body or
// none, and one limit for the whole request (connecting, sending and receiving). Only https
// addresses are asked (plain http to 127.0.0.1 when the caller allows it, the test build's
// loopback servers), redirects are not followed, the path is sent as it is, and an answer's
// body is read up to 10 MiB.
//
// The outcome is either no answer at all (the address is refused, the host is not reached,
// the secure connection fails, the limit passes, no status line arrives, the request is
// cancelled or the application closes), as an error with libcurl's words, or an answer: its
// status, whatever it is, with its body, or with no body when that could not be read whole
// (the connection was reset or cut after the status line, the body passed 10 MiB).

#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace tarvo::http {

inline constexpr std::uint64_t MAX_ANSWER_BYTES = 10 * 1024 * 1024;

enum class Method : std::uint8_t { get, post, put, delete_ };

std::string_view method_name(Method method);

struct Request {
  Method method = Method::get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers{};  // name, value; in this order
  std::optional<std::string> body{};  // none: no body; an empty text: an empty body
  std::chrono::milliseconds limit{15'000};
  bool allow_loopback_http = false;
  // Answer headers the caller reads (their names); the others are not kept.
  std::vector<std::string> kept_headers{};
  std::stop_token stop{};
};

struct Answer {
  long status = 0;
  std::optional<std::string> body;  // none: the body could not be read whole
  std::string body_problem;         // why not, in libcurl's words or ours
  std::vector<std::pair<std::string, std::string>> headers{};  // the kept headers that came

  // The value of a kept header, none when it did not come.
  std::optional<std::string_view> header(std::string_view name) const;

  // The body when it was read whole and is UTF-8 text.
  std::optional<std::string_view> text() const;
};

// The answer, or the reason for no answer ("only https addresses are asked", "the request
// was cancelled", or libcurl's text such as "Operation timed out after 300 milliseconds with
// 0 bytes received"); never the address.
Result<Answer> send(const Request& request);

// The body of a successful answer: no answer, a status of 400 or more ("the server answered
// 503") and a body not read whole are failures.
Result<std::string> send_for_body(const Request& request);

}  // namespace tarvo::http
