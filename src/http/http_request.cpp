/*
 * Sends a service request and separates "no answer" from "an answer whose body is missing". send
 * gathers the body in memory while run_transfer runs, then maps the Ending to an error or an
 * Answer; send_for_body narrows that to the body alone.
 */
#include "http/http_request.h"

#include "core/utf8.h"
#include "http/curl_transfer.h"

namespace tarvo::http {

std::string_view method_name(Method method) {
  switch (method) {
    case Method::get: return "GET";
    case Method::post: return "POST";
    case Method::put: return "PUT";
    case Method::delete_: return "DELETE";
  }
  // Reached only by a value outside the enumerators.
  return "GET";
}

std::optional<std::string_view> Answer::text() const {
  if (!body || !is_valid_utf8(*body)) return std::nullopt;
  // The view points into this Answer and is valid only while its body is unchanged.
  return std::string_view(*body);
}

std::optional<std::string_view> Answer::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // Compared exactly, case included, so ask with the spelling used in kept_headers.
    if (key == name) return std::string_view(value);
  }
  return std::nullopt;
}

Result<Answer> send(const Request& request) {
  detail::TransferSetup setup;
  setup.method = method_name(request.method);
  setup.url = request.url;
  setup.headers = &request.headers;
  // Null means no body, while an empty text still gives a pointer and is sent as an empty body.
  setup.body = request.body ? &*request.body : nullptr;
  setup.max_body_bytes = MAX_ANSWER_BYTES;
  setup.whole_limit = request.limit;
  // Without this the setup's own 30 second default would cap connecting, even under a longer
  // request limit.
  setup.connect_limit = request.limit;
  setup.allow_loopback_http = request.allow_loopback_http;
  setup.kept_headers = &request.kept_headers;
  setup.stop = request.stop;
  std::string body;
  detail::TransferOutcome outcome = detail::run_transfer(
      setup, [&](std::span<const std::uint8_t> piece, std::optional<std::uint64_t>) -> Status {
        body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        return {};
      });
  switch (outcome.ending) {
    case detail::Ending::refused_address: return fail("only https addresses are asked");
    case detail::Ending::cancelled: return fail("the request was cancelled");
    case detail::Ending::done:
      return Answer{outcome.status, std::move(body), {}, std::move(outcome.headers)};
    case detail::Ending::too_long:
      // The part gathered so far is dropped, so a body is either whole or none.
      return Answer{outcome.status, std::nullopt,
                    "the answer is longer than " + std::to_string(MAX_ANSWER_BYTES) + " bytes"};
    // The sink above never fails and stop_at_error_status stays off, so curl_failed is the ending
    // that leads past the switch.
    case detail::Ending::sink_failed:
    case detail::Ending::error_status:
    case detail::Ending::curl_failed: break;
  }
  // A passed limit is no answer even after the status line; any other failure after it
  // leaves the answer without its body.
  if (outcome.status == 0 || detail::is_timeout(outcome.curl_code))
    return fail(std::move(outcome.curl_text));
  return Answer{outcome.status, std::nullopt, std::move(outcome.curl_text),
                std::move(outcome.headers)};
}

Result<std::string> send_for_body(const Request& request) {
  TARVO_ASSIGN_OR_RETURN(auto answer, send(request));
  // The status is checked first, so a 503 whose body was cut is reported as the 503. Statuses
  // below 400, redirects included, go on to the body.
  if (answer.status >= 400) return fail("the server answered " + std::to_string(answer.status));
  if (!answer.body) return fail(answer.body_problem);
  return std::move(*answer.body);
}

}  // namespace tarvo::http
