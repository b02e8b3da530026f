#include "lib/app_context.h"

#include "http/service_hosts.h"

namespace tarvo::app {
namespace {

std::string https_origin(std::string_view host) {
  std::string origin = "https://";
  origin.append(host);
  return origin;
}

// The directives both policies share; `connect`, `img`, `script` and `style` differ.
std::vector<PolicyDirective> policy(std::string connect, std::string img, std::string script,
                                    std::string style) {
  return {
      {"base-uri", "'none'"},
      {"connect-src", std::move(connect)},
      {"default-src", "'self'"},
      {"font-src", "'self' data:"},
      {"form-action", "'none'"},
      {"frame-src", "'none'"},
      {"img-src", std::move(img)},
      {"object-src", "'none'"},
      {"script-src", std::move(script)},
      {"style-src", std::move(style)},
  };
}

// The command channel: the "ipc:" scheme and the plain-HTTP origin of its local host.
constexpr std::string_view COMMAND_CHANNEL_SOURCES = "ipc: http://ipc.localhost";

// Where the pages' pictures come from: the page itself and the ideas board's attachments at
// the built-in host, and at the board's own origin where the test build names another one
// (its loopback board).
std::string image_sources() {
  std::string img = "'self' data: blob:";
  const std::string built_in = SERVICE_API_HOST.empty() ? "" : https_origin(SERVICE_API_HOST);
  if (!built_in.empty()) img.append(" ").append(built_in);
  const http::ServiceOrigin board = http::maker_service();
  if (!board.empty() && board.origin != built_in) img.append(" ").append(board.origin);
  return img;
}

}  // namespace

const WindowDescription& main_window() {
  static const WindowDescription description{
      .label = "main",
      .page = "index.html",
      .title = PRODUCT_NAME,
      .width = 1280,
      .height = 800,
      .min_width = 1180,
      .min_height = 600,
  };
  return description;
}

std::vector<PolicyDirective> release_policy() {
  return policy(std::string(COMMAND_CHANNEL_SOURCES), image_sources(), "'self'", "'self'");
}

std::vector<PolicyDirective> development_policy() {
  std::string dev_host(DEV_SERVER_ORIGIN.substr(std::string_view("http://").size()));
  std::string connect(COMMAND_CHANNEL_SOURCES);
  connect.append(" ws://").append(dev_host).append(" ").append(DEV_SERVER_ORIGIN);
  std::string img = "'self' data: blob: " + https_origin(SERVICE_API_HOST) + " " +
                    https_origin(SERVICE_STAGING_HOST) + " http://localhost:8788";
  return policy(std::move(connect), std::move(img), "'self' 'unsafe-inline'",
                "'self' 'unsafe-inline'");
}

std::string policy_text(const std::vector<PolicyDirective>& policy) {
  std::string text;
  for (const PolicyDirective& d : policy) {
    if (!text.empty()) text.append("; ");
    text.append(d.directive).append(" ").append(d.sources);
  }
  return text;
}

}  // namespace tarvo::app
