#pragma once
// The one place where a libcurl transfer is set up and run, for both requests of the HTTP
// client (http_get.h, http_request.h): https only (plain http to 127.0.0.1 when the caller
// allows it), no redirects, the path sent as it is, no "Expect: 100-continue", no signals, a
// cap on the body, a whole-request and a stall limit, and an end within about 100 ms of a
// stop request or of `abort_transfers` (http_lifetime.h).

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.h"

namespace tarvo::http::detail {

struct TransferSetup {
  std::string_view method = "GET";
  std::string_view url;
  const std::vector<std::pair<std::string, std::string>>* headers = nullptr;  // name, value
  const std::string* body = nullptr;  // null: no body; otherwise sent as it is
  std::uint64_t max_body_bytes = 0;
  std::chrono::milliseconds whole_limit{0};  // 0: none
  std::chrono::seconds stall_limit{0};       // 0: none
  std::chrono::milliseconds connect_limit{30'000};
  bool allow_loopback_http = false;
  // A status of 400 or more ends the transfer before its body.
  bool stop_at_error_status = false;
  // Answer headers to keep (the last of each name), read once the transfer ends.
  const std::vector<std::string>* kept_headers = nullptr;
  std::stop_token stop{};
};

// Takes each piece of the body; a failure ends the transfer.
using PieceSink = std::function<Status(std::span<const std::uint8_t> piece,
                                       std::optional<std::uint64_t> announced)>;

enum class Ending : std::uint8_t {
  done,
  refused_address,  // not https, nor allowed loopback http: nothing was sent
  cancelled,        // a stop request or the application's exit
  too_long,         // the body passed `max_body_bytes`
  sink_failed,      // the sink's error is in `sink_error`
  error_status,     // a status of 400 or more with `stop_at_error_status`
  curl_failed,      // libcurl's code and text
};

struct TransferOutcome {
  Ending ending = Ending::done;
  long status = 0;  // 0: no status line arrived
  std::optional<std::uint64_t> content_length;
  int curl_code = 0;
  std::string curl_text;  // libcurl's words for its failure (never the address)
  std::optional<Error> sink_error;
  std::vector<std::pair<std::string, std::string>> headers;  // the kept ones that came
};

TransferOutcome run_transfer(const TransferSetup& setup, const PieceSink& sink);

// True when the code is libcurl's "time limit passed".
bool is_timeout(int curl_code);

}  // namespace tarvo::http::detail
