#pragma once
// The report service's DSN, the one address a build is given for its reports:
// "<scheme>://<public key>@<host>[:<port>][/<path>]/<project id>". The key is the project's
// 32-hex-digit public key; the project id is a decimal number.

#include <string>
#include <string_view>

#include "core/result.h"

namespace tarvo {

struct Dsn {
  std::string scheme;  // "https" (or "http" for the test build's ingest double)
  std::string public_key;
  std::string host;  // with ":<port>" when the DSN names one
  std::string path;  // "" or "/<path>" before the project id
  std::string project_id;

  // "<scheme>://<host><path>/api/<project id>/envelope/"
  std::string envelope_url() const;
  // The value of the header X-Sentry-Auth for a request sent now by `client` ("tarvo-hud/0.7.4").
  std::string auth_header(std::string_view client) const;
};

// The DSN, or why it cannot be read (the reason never holds the key).
Result<Dsn> parse_dsn(std::string_view text);

}  // namespace tarvo
