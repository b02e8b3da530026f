#pragma once
// The start of error reports, first in the set-up: the `ReportGate` with the switch (off
// until the settings load), the home folder, an empty seen set and the tags {"arch": this
// machine's, "os": "linux"}; and, when the build's DSN is not empty, the report client with
// its thread "reports", in the gate. An unreadable DSN gives no client and the message the
// set-up logs as a warning once logging runs.

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "reporting/report_client.h"
#include "reporting/report_gate.h"

namespace tarvo {

inline constexpr std::string_view UNREADABLE_DSN =
    "The Sentry DSN this build was given cannot be read: ";

struct ReportStart {
  std::optional<std::string> message;
  std::shared_ptr<ReportGate> gate;
  // Releasing it closes the client: what is queued is sent for at most 2 seconds. Null when
  // no client started.
  std::shared_ptr<void> guard;
};

struct ReportBuild {
  std::string dsn;  // "" : no client
  bool allow_loopback_http = false;
  // A debug build reports only with TARVO_HUD_REPORT_IN_DEBUG set.
  bool debug_build = false;
  // The limit of one request (the test build shortens it).
  std::chrono::milliseconds send_limit{30'000};
};

ReportStart start_error_reports(std::shared_ptr<std::atomic<bool>> report_switch,
                                const ReportBuild& build);

}  // namespace tarvo
