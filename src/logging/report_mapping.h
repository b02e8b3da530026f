#pragma once
// How log events become error reports: the online services' report client (a later piece)
// implements `ReportLayer`; `set_up_logging` hands it every event that passed the filter,
// as `report_use` decides, first rule first:
//   1. target `local_only`                      nothing (its fields hold text of a hand)
//   2. target `panic`                           nothing (the crash handler reports itself)
//   3. trace and debug                          nothing
//   4. info and warn                            a breadcrumb, attached to the next report
//   5. error of the updater plugin's target     a breadcrumb
//   6. error of target `frontend`               an error event with the page's fingerprint
//   7. any other error                          an error event

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "logging/log.h"

namespace tarvo::logging {

// The updater plugin's own target (its failures are told to the page by the update commands).
inline constexpr std::string_view TARGET_UPDATER_PLUGIN = "updater";

enum class ReportUse : std::uint8_t { nothing, breadcrumb, error_event, frontend_error_event };

ReportUse report_use(const Record& record);

// The grouping of a page's error: "frontend", the message, and the first line of the field
// `detail` (the text before the first line feed, a carriage return before it dropped; empty
// when there is no such field). Reports then group by what failed on the page.
std::array<std::string, 3> frontend_fingerprint(const Record& record);

class ReportLayer {
 public:
  virtual ~ReportLayer() = default;
  virtual void breadcrumb(const Record& record) = 0;
  // `fingerprint` is null for the default grouping.
  virtual void error_event(const Record& record, const std::array<std::string, 3>* fingerprint) = 0;
  // A crash the crash handler caught (an uncaught exception or `panic`, not a signal): the
  // layer reports it itself and sends it, waiting at most `deadline`.
  virtual void crash_event(std::string_view /*message*/, std::string_view /*location*/,
                           std::chrono::milliseconds /*deadline*/) {}
};

// Hands the record to the layer as `report_use` says.
void report_event(ReportLayer& layer, const Record& record);

}  // namespace tarvo::logging
