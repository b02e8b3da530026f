#include "http/service_hosts.h"

#include <cstdlib>

namespace tarvo::http {
namespace {

std::string origin_of(std::string_view host) {
  if (host.empty()) return {};
  if (host.starts_with("http://") || host.starts_with("https://")) return std::string(host);
  return "https://" + std::string(host);
}

}  // namespace

ServiceOrigin service_origin(std::string_view built_in_host, const char* variable) {
#if TARVO_TEST_BUILD
  (void)built_in_host;
  // getenv gives null for an unset variable; the empty text put in its place yields an empty
  // origin.
  const char* value = std::getenv(variable);
  return ServiceOrigin{origin_of(value ? value : ""), true};
#else
  (void)variable;
  return ServiceOrigin{origin_of(built_in_host), false};
#endif
}

ServiceOrigin maker_service() {
  return service_origin(TARVO_SERVICE_API_HOST, "TARVO_HUD_SERVICE_API_HOST");
}

}  // namespace tarvo::http
