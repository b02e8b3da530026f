#pragma once
// The record a fatal signal left in the data folder (logging/crash_handler.h), reported by
// the next run once its settings are known, through the event hook like every other event,
// then deleted whether it was sent or not.

#include <filesystem>
#include <optional>
#include <string_view>

#include "reporting/report_event.h"

namespace tarvo {

struct ReportGate;

// The record's event (level fatal, the signal's name as the exception's type, the address
// and return addresses), or none when the text is not such a record.
std::optional<ReportEvent> crash_record_event(std::string_view text);

// Sends the data folder's record, if there is one, through the gate's client, and deletes
// it.
void send_crash_record(ReportGate& gate, const std::filesystem::path& data_folder);

}  // namespace tarvo
