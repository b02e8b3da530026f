#pragma once
// The user's bug report: the description and the log tail, scrubbed and cut (4,096 and
// 24,576 bytes, on a character boundary, keeping the beginning), sent as an info event with
// a fingerprint of its own (so two reports are never merged) and the kind "bug_report".
// The answer is "sent" only when the service answered 2xx to that very report within the
// deadline (8 s): a report the cap of 50, a rate limit, a full queue or a failed request
// kept from the service is "notDelivered".

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvo {

struct ReportGate;

enum class BugReportDelivery : std::uint8_t { sent, reports_off, unavailable, not_delivered };

// "sent", "reportsOff", "unavailable", "notDelivered".
std::string_view bug_report_delivery_text(BugReportDelivery delivery);

inline constexpr std::size_t MAX_DESCRIPTION_BYTES = 4096;
inline constexpr std::size_t MAX_LOG_TAIL_BYTES = 24576;
inline constexpr std::chrono::milliseconds BUG_REPORT_DEADLINE{8000};

// The longest beginning of valid UTF-8 `text` of at most `limit` bytes that ends on a
// character boundary.
std::string cut_on_character(std::string text, std::size_t limit);

BugReportDelivery deliver_bug_report(ReportGate& gate, std::string_view description,
                                     std::string_view log_tail,
                                     std::chrono::milliseconds deadline = BUG_REPORT_DEADLINE);

}  // namespace tarvo
