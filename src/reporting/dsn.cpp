#include "reporting/dsn.h"

#include <chrono>

namespace tarvo {
namespace {

bool all_of(std::string_view text, bool (*test)(char)) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

bool is_hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_host_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '.' || c == '-' ||
         c == ':';
}
bool is_path_char(char c) {
  return is_host_char(c) || c == '/' || c == '_';
}

}  // namespace

std::string Dsn::envelope_url() const {
  return scheme + "://" + host + path + "/api/" + project_id + "/envelope/";
}

std::string Dsn::auth_header(std::string_view client) const {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  return "Sentry sentry_version=7, sentry_client=" + std::string(client) +
         ", sentry_timestamp=" + std::to_string(now) + ", sentry_key=" + public_key;
}

Result<Dsn> parse_dsn(std::string_view text) {
  Dsn dsn;
  const std::size_t scheme_end = text.find("://");
  if (scheme_end == std::string_view::npos) return fail("the address has no scheme");
  dsn.scheme = std::string(text.substr(0, scheme_end));
  if (dsn.scheme != "https" && dsn.scheme != "http")
    return fail("the scheme is neither https nor http");
  std::string_view rest = text.substr(scheme_end + 3);
  const std::size_t at = rest.find('@');
  if (at == std::string_view::npos) return fail("the address has no public key");
  std::string_view key = rest.substr(0, at);
  if (const std::size_t colon = key.find(':'); colon != std::string_view::npos)
    key = key.substr(0, colon);  // an old-style secret key is not used
  if (key.size() != 32 || !all_of(key, is_hex))
    return fail("the public key is not 32 hexadecimal digits");
  dsn.public_key = std::string(key);
  rest = rest.substr(at + 1);
  const std::size_t host_end = rest.find('/');
  if (host_end == std::string_view::npos) return fail("the address has no project id");
  const std::string_view host = rest.substr(0, host_end);
  if (!all_of(host, is_host_char)) return fail("the host is not valid");
  dsn.host = std::string(host);
  std::string_view path = rest.substr(host_end);
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t last = path.rfind('/');
  const std::string_view project = path.substr(last + 1);
  if (!all_of(project, is_digit)) return fail("the project id is not a number");
  dsn.project_id = std::string(project);
  const std::string_view before = path.substr(0, last);
  if (!before.empty() && !all_of(before, is_path_char)) return fail("the path is not valid");
  dsn.path = std::string(before);
  return dsn;
}

}  // namespace tarvo
