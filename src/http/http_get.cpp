#include "http/http_get.h"

#include <mutex>
#include <string_view>

#include <curl/curl.h>

namespace tarvo::http {
namespace {

constexpr std::string_view LOOPBACK_HTTP = "http://127.0.0.1:";

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* curl = nullptr;
  const BodySink* sink = nullptr;
  std::uint64_t limit = 0;
  std::uint64_t received = 0;
  std::stop_token stop;
  std::optional<Error> failure;  // why a callback stopped the transfer
};

std::optional<std::uint64_t> announced_length(CURL* curl) {
  curl_off_t length = -1;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
      length < 0)
    return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

std::size_t take_body(char* data, std::size_t size, std::size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::size_t bytes = size * count;
  transfer.received += bytes;
  if (transfer.received > transfer.limit) {
    transfer.failure =
        Error{"the server sent more than " + std::to_string(transfer.limit) + " bytes"};
    return 0;
  }
  const std::span<const std::uint8_t> piece(reinterpret_cast<const std::uint8_t*>(data), bytes);
  if (auto taken = (*transfer.sink)(piece, announced_length(transfer.curl)); !taken) {
    transfer.failure = taken.error();
    return 0;
  }
  return bytes;
}

// Called by libcurl about once a second at least, waiting or not: a set stop token ends it.
int watch_stop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (!transfer.stop.stop_requested()) return 0;
  transfer.failure = Error{"the transfer was cancelled"};
  return 1;
}

bool is_https(std::string_view url) {
  return url.size() > 8 && url.substr(0, 8) == "https://";
}

// The sentence of a failed transfer.
std::string failure_text(CURLcode code, const char* detail, const GetRequest& request) {
  if (code == CURLE_OPERATION_TIMEDOUT)
    return "nothing arrived for " + std::to_string(request.stall_limit.count()) + " seconds";
  if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_TOO_MANY_REDIRECTS)
    return std::string("the address led off https: ") +
           (detail[0] ? detail : curl_easy_strerror(code));
  if (code == CURLE_FILESIZE_EXCEEDED)
    return "the server sent more than " + std::to_string(request.max_body_bytes) + " bytes";
  return detail[0] ? std::string(detail) : std::string(curl_easy_strerror(code));
}

}  // namespace

Result<GetResponse> get(const GetRequest& request, const BodySink& sink) {
  const bool loopback = request.allow_loopback_http && request.url.starts_with(LOOPBACK_HTTP);
  if (!is_https(request.url) && !loopback) return fail("only https addresses are fetched");
  init_curl_once();
  CURL* curl = curl_easy_init();
  if (!curl) return fail("the HTTP client could not start");
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers)
    headers = curl_slist_append(headers, (name + ": " + value).c_str());

  Transfer transfer{curl, &sink, request.max_body_bytes, 0, request.stop, std::nullopt};
  char detail[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback ? "http" : "https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connect_limit.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stall_limit.count()));
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(request.max_body_bytes));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &take_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  if (request.stop.stop_possible()) {
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &watch_stop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  }

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  const std::optional<std::uint64_t> length = announced_length(curl);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);

  if (code == CURLE_HTTP_RETURNED_ERROR) return GetResponse{status, std::nullopt};
  if (transfer.failure) return std::unexpected(*transfer.failure);
  if (code != CURLE_OK) return fail(failure_text(code, detail, request));
  return GetResponse{status, length};
}

Result<TextResponse> get_text(const GetRequest& request) {
  std::string body;
  TARVO_ASSIGN_OR_RETURN(
      const GetResponse response,
      get(request,
          [&](std::span<const std::uint8_t> piece, std::optional<std::uint64_t>) -> Status {
            body.append(reinterpret_cast<const char*>(piece.data()), piece.size());
            return {};
          }));
  return TextResponse{response.status, std::move(body)};
}

}  // namespace tarvo::http
