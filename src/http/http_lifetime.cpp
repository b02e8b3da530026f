#include "http/http_lifetime.h"

#include <atomic>
#include <mutex>

#include <curl/curl.h>

namespace tarvo::http {
namespace {

// The one switch of the process's exit: every transfer looks at it while it waits.
std::atomic<bool>& aborted() {
  static std::atomic<bool> flag{false};
  return flag;
}

}  // namespace

void start_http() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void abort_transfers() {
  aborted().store(true);
}

bool transfers_aborted() {
  return aborted().load();
}

}  // namespace tarvo::http
