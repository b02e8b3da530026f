#pragma once
// The error-report client: events and breadcrumbs in the report service's envelope form,
// sent by its own thread "reports" from a bounded queue. Every event passes the event hook
// (the user's switch, the per-run de-duplication and cap of 50, the shared tags, the removal
// of identifying fields, the scrubbing of every text) and every breadcrumb the breadcrumb
// hook (scrubbing) before it is kept. The service's rate limits (429 with Retry-After,
// X-Sentry-Rate-Limits) are obeyed by dropping what they cover until they pass. It is the
// logging's report layer: error events become reports, info and warning events breadcrumbs.

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "logging/report_mapping.h"
#include "reporting/dsn.h"
#include "reporting/report_event.h"

namespace tarvo {

struct ReportGate;

// What a report asks of its delivery: `queued` is false when the event hook dropped it (or
// the queue was full); a queued event's `id` names it to `wait_for`.
struct CaptureOutcome {
  bool queued = false;
  std::string id;
};

enum class DeliveryOutcome : std::uint8_t {
  accepted,   // the service answered 2xx to that event
  refused,    // the service answered otherwise, a rate limit dropped it, or the queue did
  no_answer,  // the deadline passed first (no answer, a hang, a reset)
};

class ReportClient final : public logging::ReportLayer {
 public:
  struct Options {
    Dsn dsn;
    std::string release;      // "tarvo-hud@<version>"
    std::string environment;  // "production"
    std::size_t queue_limit = 100;
    std::size_t breadcrumb_limit = 100;
    std::chrono::milliseconds send_limit{30'000};  // one request's whole limit
    bool allow_loopback_http = false;              // the test build's ingest double
  };

  ReportClient(Options options, std::shared_ptr<ReportGate> gate);
  ~ReportClient() override;  // closes: see `close`
  ReportClient(const ReportClient&) = delete;
  ReportClient& operator=(const ReportClient&) = delete;

  // Starts the thread "reports".
  void start();
  // True while the thread runs (from `start` to `close`).
  bool running() const;

  // A message event of that level with these tags (the shared tags are added by the hook).
  // True when it passed the event hook and was queued.
  bool capture_message(ReportLevel level, std::string_view text,
                       const std::map<std::string, std::string>& tags = {});
  // Any event; the hook runs on it as on every other.
  CaptureOutcome capture(ReportEvent event);

  // Kept (after the breadcrumb hook) for the next events; the oldest goes past 100.
  void add_breadcrumb(Breadcrumb crumb);

  // Waits until the queue is empty and nothing is in flight, at most `deadline`; true when
  // that happened in time.
  bool flush(std::chrono::milliseconds deadline);
  // Waits, at most `deadline`, for the service's answer to the event `id`.
  DeliveryOutcome wait_for(const std::string& id, std::chrono::milliseconds deadline);

  // Sends what is queued for at most `deadline` (2 s at exit), then ends the thread; what is
  // left is dropped. Later captures are dropped.
  void close(std::chrono::milliseconds deadline = std::chrono::seconds(2));

  const std::shared_ptr<ReportGate>& gate() const { return gate_; }
  bool has_dsn() const { return !options_.dsn.public_key.empty(); }

  // logging::ReportLayer
  void breadcrumb(const logging::Record& record) override;
  void error_event(const logging::Record& record,
                   const std::array<std::string, 3>* fingerprint) override;
  void crash_event(std::string_view message, std::string_view location,
                   std::chrono::milliseconds deadline) override;

  struct Shared;  // what the capturing threads and "reports" share

 private:
  Options options_;
  std::shared_ptr<ReportGate> gate_;
  std::shared_ptr<Shared> shared_;
};

}  // namespace tarvo
