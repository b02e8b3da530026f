#pragma once
// Where the online services are asked. Each host is a setting of the build (the maker's
// service: `TARVO_SERVICE_API_HOST`); an empty host means the service is not asked at all.
// The test build (`TARVO_TEST_BUILD`) takes every host from an environment variable instead
// (unset: no host), which may also name a loopback origin "http://127.0.0.1:<port>", and only
// there is plain http to 127.0.0.1 allowed.

#include <string>
#include <string_view>

namespace tarvo::http {

struct ServiceOrigin {
  std::string origin;  // "https://" and the host, or a loopback origin; empty: no host
  bool allow_loopback_http = false;

  bool empty() const { return origin.empty(); }
};

// The origin of `built_in_host`, or in the test build of the environment variable `variable`
// (a host, or an origin beginning "http://" or "https://").
ServiceOrigin service_origin(std::string_view built_in_host, const char* variable);

// The maker's service (ideas board, feature flags); `TARVO_HUD_SERVICE_API_HOST` in the test
// build.
ServiceOrigin maker_service();

}  // namespace tarvo::http
