/*
 * Fetches an address through run_transfer and turns each Ending into a response or an error
 * sentence. get hands the body to the caller's sink piece by piece; get_text is built on it with a
 * sink that gathers the pieces into a string.
 */
#include "http/http_get.h"

#include <string_view>

#include "http/curl_transfer.h"

namespace tarvo::http {

Result<GetResponse> get(const GetRequest& request, const BodySink& sink) {
  detail::TransferSetup setup;
  setup.url = request.url;
  setup.headers = &request.headers;
  setup.max_body_bytes = request.max_body_bytes;
  // No whole_limit is set, so a long download may go on as long as bytes keep arriving.
  setup.stall_limit = request.stall_limit;
  setup.connect_limit = request.connect_limit;
  setup.allow_loopback_http = request.allow_loopback_http;
  // Keeps the body of an error answer away from the sink; such an answer returns below as a bare
  // status.
  setup.stop_at_error_status = true;
  setup.stop = request.stop;
  detail::TransferOutcome outcome = detail::run_transfer(setup, sink);
  switch (outcome.ending) {
    case detail::Ending::done: break;
    case detail::Ending::refused_address: return fail("only https addresses are fetched");
    case detail::Ending::cancelled: return fail("the transfer was cancelled");
    case detail::Ending::too_long:
      return fail("the server sent more than " + std::to_string(request.max_body_bytes) + " bytes");
    // take_body sets sink_error together with this ending, so there is an error to take.
    case detail::Ending::sink_failed: return std::unexpected(std::move(*outcome.sink_error));
    case detail::Ending::error_status: return GetResponse{outcome.status, std::nullopt};
    case detail::Ending::curl_failed:
      if (detail::is_timeout(outcome.curl_code))
        return fail("nothing arrived for " + std::to_string(request.stall_limit.count()) +
                    " seconds");
      return fail(std::move(outcome.curl_text));
  }
  if (outcome.status >= 300 && outcome.status < 400)
    return fail("the server answered " + std::to_string(outcome.status) +
                ", a redirect, which is not followed");
  return GetResponse{outcome.status, outcome.content_length};
}

Result<TextResponse> get_text(const GetRequest& request) {
  std::string body;
  TARVO_ASSIGN_OR_RETURN(
      const GetResponse response,
      get(request,
          [&](std::span<const std::uint8_t> piece, std::optional<std::uint64_t>) -> Status {
            // Capturing `body` by reference works because the sink runs only inside get, before it
            // returns.
            body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            return {};
          }));
  return TextResponse{response.status, std::move(body)};
}

}  // namespace tarvo::http
