#include "reporting/bug_report.h"

#include <atomic>

#include "reporting/report_client.h"
#include "reporting/report_gate.h"
#include "reporting/report_scrubbing.h"

namespace tarvo {
namespace {

std::atomic<std::uint64_t>& bug_report_counter() {
  static std::atomic<std::uint64_t> counter{0};
  return counter;
}

std::string unix_nanoseconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
  return std::to_string(nanos < 0 ? 0 : nanos);
}

}  // namespace

std::string_view bug_report_delivery_text(BugReportDelivery delivery) {
  switch (delivery) {
    case BugReportDelivery::sent: return "sent";
    case BugReportDelivery::reports_off: return "reportsOff";
    case BugReportDelivery::unavailable: return "unavailable";
    case BugReportDelivery::not_delivered: break;
  }
  return "notDelivered";
}

std::string cut_on_character(std::string text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  // Back to the first byte of the character that straddles the limit.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

BugReportDelivery deliver_bug_report(ReportGate& gate, std::string_view description,
                                     std::string_view log_tail,
                                     std::chrono::milliseconds deadline) {
  std::string scrubbed_description =
      cut_on_character(scrub_report_text("extra", description, gate), MAX_DESCRIPTION_BYTES);
  std::string scrubbed_tail =
      cut_on_character(scrub_report_text("extra", log_tail, gate), MAX_LOG_TAIL_BYTES);
  if (!gate.switched_on()) return BugReportDelivery::reports_off;
  const std::shared_ptr<ReportClient> client = gate.client;
  if (!client || !client->has_dsn() || !client->running()) return BugReportDelivery::unavailable;

  ReportEvent event;
  event.level = ReportLevel::info;
  event.message = "bug report from a user";
  event.logger = "bug_report";
  event.fingerprint = {"bug_report",
                       unix_nanoseconds() + "-" + std::to_string(bug_report_counter()++)};
  event.tags = {{"kind", "bug_report"}};
  event.extra = {{"description", std::move(scrubbed_description)},
                 {"log_tail", std::move(scrubbed_tail)}};
  const CaptureOutcome captured = client->capture(std::move(event));
  if (!captured.queued) return BugReportDelivery::not_delivered;
  return client->wait_for(captured.id, deadline) == DeliveryOutcome::accepted
             ? BugReportDelivery::sent
             : BugReportDelivery::not_delivered;
}

}  // namespace tarvo
