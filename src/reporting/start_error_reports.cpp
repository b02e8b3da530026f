/*
 * Builds the gate first and then, if the build allows it, a running client that shares the gate.
 * The early returns still hand over the gate with its switch, home folder and tags, so a caller
 * always gets one. The guard is filled only once the client has started.
 */
#include "reporting/start_error_reports.h"

#include <cstdlib>

#include "platform/system_info.h"

namespace tarvo {
namespace {

// Closes the client when the set-up's exit handling lets it go.
struct ClientGuard {
  std::shared_ptr<ReportClient> client;
  ~ClientGuard() {
    if (client) client->close(std::chrono::seconds(2));
  }
};

}  // namespace

ReportStart start_error_reports(std::shared_ptr<std::atomic<bool>> report_switch,
                                const ReportBuild& build) {
  ReportStart start;
  auto gate = std::make_shared<ReportGate>();
  gate->report_switch = std::move(report_switch);
  // An empty HOME counts as unset, so the gate's home keeps its default.
  if (const char* home = std::getenv("HOME"); home && *home) gate->home = std::string(home);
  gate->tags.with([](ReportTagMap& tags) {
    tags["arch"] = platform::machine_architecture();
    tags["os"] = std::string(platform::os_name());
  });
  start.gate = gate;

  // Only the variable's presence counts: a value of "0" also turns reports on in a debug build.
  if (build.debug_build && !std::getenv("TARVO_HUD_REPORT_IN_DEBUG")) return start;
  if (build.dsn.empty()) return start;
  auto dsn = parse_dsn(build.dsn);
  if (!dsn) {
    // An empty DSN ends quietly above; one that cannot be parsed leaves this message.
    start.message = std::string(UNREADABLE_DSN) + dsn.error().message;
    return start;
  }
  ReportClient::Options options;
  options.dsn = std::move(*dsn);
  options.release = "tarvo-hud@" + std::string(TARVO_VERSION);
  options.environment = "production";
  options.allow_loopback_http = build.allow_loopback_http;
  options.send_limit = build.send_limit;
  auto client = std::make_shared<ReportClient>(std::move(options), gate);
  client->start();
  gate->client = client;
  auto guard = std::make_shared<ClientGuard>();
  guard->client = client;
  start.guard = std::move(guard);
  return start;
}

}  // namespace tarvo
