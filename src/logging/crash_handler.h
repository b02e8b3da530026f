#pragma once
// Logging of crashes: an exception that no code caught (the terminate handler), a fatal
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and `panic` for a broken invariant each
// log one error event with target `panic`: the exception's text as the message ("panicked
// with a payload that is not text" for a thrown value that is no text) and the field
// `location`, the place as "file:line" for `panic` and as the faulting code's frame
// otherwise ("unknown" when it cannot be told). Then the handler that was in place before
// runs (by default the process ends).
//
// Reports of crashes: an uncaught exception or `panic` is handed to the report layer, which
// sends it (2 s at most). A fatal signal leaves, while the report switch is on, a small
// record in the data folder instead (async-signal-safe writes only): "tarvo-crash 1", then
// "signal <number>", "address 0x<hex>" and one "frame 0x<hex>" per return address, a line
// each. The next run reports it once its settings are known, then deletes it.

#include <atomic>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "logging/report_mapping.h"

namespace tarvo::logging {

inline constexpr std::string_view NOT_TEXT_PAYLOAD = "panicked with a payload that is not text";

// The file name of the fatal-signal record in the data folder.
inline constexpr std::string_view CRASH_RECORD_FILE = "crash-record";

// Installs the terminate handler and the signal handlers, keeping the earlier ones.
// Called once by `set_up_logging`; calling it again only takes a report layer when given.
void install_crash_handler(std::shared_ptr<ReportLayer> reports = nullptr);

// Where a fatal signal's record goes (the data folder), written only while `report_switch`
// is on. Called once the settings are known; the path must be shorter than 4 KiB.
void arm_crash_record(const std::filesystem::path& data_folder,
                      std::shared_ptr<std::atomic<bool>> report_switch);

// The text of a thrown value: an exception's what(), a thrown std::string or C text; none
// for anything else.
std::optional<std::string> exception_text(const std::exception_ptr& thrown);

// The name of a fatal signal ("SIGSEGV"), empty for a signal the handler does not catch.
std::string_view fatal_signal_name(int signal);

// "file.cpp:42" from a source location, "unknown" without one.
std::string location_text(const std::optional<std::source_location>& where);

// The error event of one crash (target `panic`): `payload` as the message, or
// NOT_TEXT_PAYLOAD when there is none; the field `location`. Written out at once; with
// `report`, the report layer sends it too.
void log_panic(const std::optional<std::string>& payload, std::string_view location,
               bool report = true);

// A broken invariant of the program: logs it with its place and ends the process.
[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

}  // namespace tarvo::logging
