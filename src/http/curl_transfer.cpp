/*
 * Sets up one libcurl transfer, runs it on the calling thread and reports how it ended.
 * run_transfer checks the address and the stop signals, fills an easy handle from the
 * TransferSetup, and lets perform drive it in short waits. Meanwhile libcurl calls take_body,
 * which counts the bytes and passes them to the caller's sink. A Progress on run_transfer's stack
 * carries the reason for a stop from that callback back to run_transfer, which combines it with
 * libcurl's code into a single Ending.
 */
#include "http/curl_transfer.h"

#include <memory>

#include <curl/curl.h>
#include <curl/header.h>

#include "http/http_lifetime.h"

namespace tarvo::http::detail {
namespace {

// How long one wait for the network lasts at most, so that a stop request or the
// application's exit is seen soon.
constexpr int WAIT_SLICE_MS = 100;

// Shared by run_transfer and take_body through libcurl's untyped context pointer. It only borrows
// the handle and the sink, so both must live until perform returns.
struct Progress {
  CURL* curl = nullptr;
  const PieceSink* sink = nullptr;
  std::uint64_t limit = 0;
  std::uint64_t received = 0;
  std::optional<Ending> ending;  // why a callback stopped the transfer
  std::optional<Error> sink_error;
};

// libcurl gives -1 when the length is not known, which becomes none here rather than a huge
// unsigned number.
std::optional<std::uint64_t> announced_length(CURL* curl) {
  curl_off_t length = -1;
  if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK ||
      length < 0)
    return std::nullopt;
  return static_cast<std::uint64_t>(length);
}

// Returning fewer bytes than were given makes libcurl end the transfer with a write error; the
// real reason is left in `ending`.
std::size_t take_body(char* data, std::size_t size, std::size_t count, void* context) {
  auto& progress = *static_cast<Progress*>(context);
  const std::size_t bytes = size * count;
  progress.received += bytes;
  // Counted before the sink is called, so the piece that crosses the limit is never handed on:
  // with a limit of 100 and 90 received, a piece of 20 stops here. A body of exactly 100 passes,
  // and a limit of 0 admits no body bytes.
  if (progress.received > progress.limit) {
    progress.ending = Ending::too_long;
    return 0;
  }
  const std::span<const std::uint8_t> piece(reinterpret_cast<const std::uint8_t*>(data), bytes);
  if (auto taken = (*progress.sink)(piece, announced_length(progress.curl)); !taken) {
    progress.ending = Ending::sink_failed;
    progress.sink_error = taken.error();
    return 0;
  }
  return bytes;
}

bool allowed_address(std::string_view url, bool allow_loopback_http, bool& loopback) {
  loopback = false;
  if (url.starts_with("https://") && url.size() > 8) return true;
  if (allow_loopback_http &&
      (url.starts_with("http://127.0.0.1:") || url.starts_with("http://127.0.0.1/"))) {
    loopback = true;
    return true;
  }
  return false;
}

// CURL and CURLM are both void: one deleter each.
struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Runs the easy handle on a multi handle of its own, waiting in short slices so that a stop
// request ends it soon; gives libcurl's result.
CURLcode perform(CURL* curl, const std::stop_token& stop, bool& cancelled) {
  std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
  if (!multi) return CURLE_OUT_OF_MEMORY;
  if (curl_multi_add_handle(multi.get(), curl) != CURLM_OK) return CURLE_FAILED_INIT;
  CURLcode result = CURLE_OK;
  for (;;) {
    // Looked at before each round of work. The result stays CURLE_OK on this way out, so the
    // caller must look at `cancelled` before the code.
    if (stop.stop_requested() || transfers_aborted()) {
      cancelled = true;
      break;
    }
    int running = 0;
    if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running == 0) {
      int left = 0;
      // A running count of 0 only says that the transfer is over; whether it succeeded is in the
      // message queue. The multi handle holds a single transfer, so the finished message is its
      // own.
      while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      }
      break;
    }
    // Returns early when the network has something to do; the slice only bounds how late a stop is
    // noticed.
    if (curl_multi_poll(multi.get(), nullptr, 0, WAIT_SLICE_MS, nullptr) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
  }
  // Each break leads here, so the easy handle is detached before the multi handle is cleaned up on
  // return. The caller still reads the status and headers from it.
  curl_multi_remove_handle(multi.get(), curl);
  return result;
}

}  // namespace

// libcurl uses this one code for the connect, whole-request and stall limits alike, so it does not
// tell which of them passed.
bool is_timeout(int curl_code) {
  return curl_code == CURLE_OPERATION_TIMEDOUT;
}

TransferOutcome run_transfer(const TransferSetup& setup, const PieceSink& sink) {
  TransferOutcome outcome;
  bool loopback = false;
  if (!allowed_address(setup.url, setup.allow_loopback_http, loopback)) {
    outcome.ending = Ending::refused_address;
    return outcome;
  }
  if (setup.stop.stop_requested() || transfers_aborted()) {
    outcome.ending = Ending::cancelled;
    return outcome;
  }
  start_http();
  std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
  if (!handle) {
    outcome.ending = Ending::curl_failed;
    outcome.curl_code = CURLE_FAILED_INIT;
    outcome.curl_text = "the HTTP client could not start";
    return outcome;
  }
  CURL* curl = handle.get();

  // Appending may give a new head for the list, so a plain pointer is used while building and
  // ownership passes to `headers` once it is complete.
  curl_slist* raw_headers = nullptr;
  if (setup.headers) {
    for (const auto& [name, value] : *setup.headers)
      raw_headers = curl_slist_append(raw_headers, (name + ": " + value).c_str());
  }
  // No "Expect: 100-continue" before a body, and no form content type that the caller did not
  // ask for.
  raw_headers = curl_slist_append(raw_headers, "Expect:");
  bool has_content_type = false;
  if (setup.headers) {
    // Header names are compared without regard to case, so a caller's "content-type" counts too.
    for (const auto& header : *setup.headers)
      has_content_type = has_content_type || curl_strequal(header.first.c_str(), "Content-Type");
  }
  // A name with nothing after the colon tells libcurl to leave out the header it would add by
  // itself.
  if (!has_content_type) raw_headers = curl_slist_append(raw_headers, "Content-Type:");
  const std::unique_ptr<curl_slist, ListDeleter> headers(raw_headers);

  Progress progress{curl, &sink, setup.max_body_bytes, 0, std::nullopt, std::nullopt};
  char detail[CURL_ERROR_SIZE] = {};
  // A string_view need not end in a zero byte, which libcurl requires of the address.
  const std::string url(setup.url);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, loopback ? "http" : "https");
  // A 3xx answer therefore ends as `done` with its status, and the caller decides what it means.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // When on, a status of 400 or more comes back as CURLE_HTTP_RETURNED_ERROR, turned into
  // Ending::error_status below.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, setup.stop_at_error_status ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(setup.connect_limit.count()));
  if (setup.whole_limit.count() > 0)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(setup.whole_limit.count()));
  if (setup.stall_limit.count() > 0) {
    // Less than one byte per second over the whole stall limit counts as a stall. This limit is in
    // seconds, unlike the two above.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(setup.stall_limit.count()));
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &take_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &progress);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
  if (setup.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
  } else if (setup.method != "GET") {
    // libcurl keeps a copy of the text.
    const std::string method(setup.method);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
  static const std::string NO_BODY;
  if (setup.body || setup.method == "POST") {
    const std::string& body = setup.body ? *setup.body : NO_BODY;
    // The size is given explicitly, so zero bytes inside the body do not cut it short. libcurl
    // does not copy the body, which must stay in place until perform returns; a POST without one
    // gets the static empty text and so sends a length of 0.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  }

  bool cancelled = false;
  const CURLcode code = perform(curl, setup.stop, cancelled);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome.status);
  outcome.content_length = announced_length(curl);
  if (setup.kept_headers) {
    for (const std::string& name : *setup.kept_headers) {
      curl_header* header = nullptr;
      // The values belong to the handle and are copied before it is cleaned up. The name is stored
      // as the caller spelled it, and a header that did not come adds no entry.
      if (curl_easy_header(curl, name.c_str(), 0, CURLH_HEADER, -1, &header) == CURLHE_OK &&
          header && header->value)
        outcome.headers.emplace_back(name, header->value);
    }
  }
  outcome.curl_code = code;
  // The order matters: a cancelled run has the code CURLE_OK, and a stop by take_body shows up as
  // a mere write error, so both are sorted out before the code is looked at.
  if (cancelled) {
    outcome.ending = Ending::cancelled;
  } else if (progress.ending) {
    outcome.ending = *progress.ending;
    outcome.sink_error = std::move(progress.sink_error);
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    outcome.ending = Ending::error_status;
  } else if (code != CURLE_OK) {
    outcome.ending = Ending::curl_failed;
    // The buffer holds the detailed text if libcurl wrote one; otherwise its general text for the
    // code is used.
    outcome.curl_text = detail[0] ? std::string(detail) : std::string(curl_easy_strerror(code));
  }
  return outcome;
}

}  // namespace tarvo::http::detail
