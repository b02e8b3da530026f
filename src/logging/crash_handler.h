#pragma once
// Logging of crashes: an exception that no code caught (the terminate handler), a fatal
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and `panic` for a broken invariant each
// log one error event with target `panic`: the exception's text as the message ("panicked
// with a payload that is not text" for a thrown value that is no text) and the field
// `location`, the place as "file:line" for `panic` and as the faulting code's frame
// otherwise ("unknown" when it cannot be told). Then the handler that was in place before
// runs (by default the process ends).

#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace tarvo::logging {

inline constexpr std::string_view NOT_TEXT_PAYLOAD = "panicked with a payload that is not text";

// Installs the terminate handler and the signal handlers, keeping the earlier ones.
// Called once by `set_up_logging`; calling it again does nothing.
void install_crash_handler();

// The text of a thrown value: an exception's what(), a thrown std::string or C text; none
// for anything else.
std::optional<std::string> exception_text(const std::exception_ptr& thrown);

// "file.cpp:42" from a source location, "unknown" without one.
std::string location_text(const std::optional<std::source_location>& where);

// The error event of one crash (target `panic`): `payload` as the message, or
// NOT_TEXT_PAYLOAD when there is none; the field `location`. Written out at once.
void log_panic(const std::optional<std::string>& payload, std::string_view location);

// A broken invariant of the program: logs it with its place and ends the process.
[[noreturn]] void panic(std::string_view message,
                        std::source_location where = std::source_location::current());

}  // namespace tarvo::logging
