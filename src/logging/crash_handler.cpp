/*
 * Records how the process dies, by an uncaught exception, a fatal signal or an explicit `panic`.
 * Set-up installs the handlers once and arms the record's path. At a crash the first path to set
 * the shared flag does the logging; a signal also writes a small record file using low-level
 * calls. Control then passes to the handlers that were there before, and the process ends by abort
 * or by the signal's default action.
 */
#include "logging/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "logging/log.h"
#include "logging/stack_frames.h"

namespace tarvo::logging {
namespace {

// The position in this list is also the index into `EarlierHandlers::signals`; install and
// `on_signal` both rely on it.
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The handlers in place before ours; written once by `install_crash_handler`.
struct EarlierHandlers {
  std::terminate_handler terminate = nullptr;
  struct sigaction signals[std::size(FATAL_SIGNALS)] = {};
};

// Set-up calls this before any handler is in place, so the static already exists when a handler
// reads it.
EarlierHandlers& earlier() {
  static EarlierHandlers handlers;
  return handlers;
}

std::atomic<bool>& installed() {
  static std::atomic<bool> flag{false};
  return flag;
}

// Set by the first crash logged, so that the abort that follows an uncaught exception is not
// logged a second time.
std::atomic<bool>& crashing() {
  static std::atomic<bool> flag{false};
  return flag;
}

// The frame of the code that threw or faulted: the first frame outside this file and the
// C++ runtime's throwing machinery, as "function+0x1a" (or the object's name).
std::string faulting_frame(int skip) {
  // Leaving out libc as well means that after an abort the frame named is the code that called it,
  // not `raise` or `abort`.
  for (const StackFrame& frame : stack_frames(skip, 32)) {
    if (frame.object.empty()) continue;
    const std::string_view object = frame.object;
    if (object.find("libstdc++") != std::string_view::npos ||
        object.find("libgcc") != std::string_view::npos ||
        object.find("libc.so") != std::string_view::npos) {
      continue;
    }
    // Without a function name, "/usr/lib/libfoo.so" at offset 0x1a gives "libfoo.so+0x1a".
    std::string text = frame.function.empty()
                           ? std::filesystem::path(frame.object).filename().string()
                           : frame.function;
    char hex[32];
    std::snprintf(hex, sizeof hex, "+0x%llx", static_cast<unsigned long long>(frame.offset));
    text.append(hex);
    return text;
  }
  return "unknown";
}

// What the crash handler reports through and where a signal's record goes; set before the
// signals can come (set-up), read by the handlers.
struct CrashReporting {
  std::mutex mutex;  // for the layer; the record's fields are written once, before use
  std::shared_ptr<ReportLayer> layer;
  std::shared_ptr<std::atomic<bool>> report_switch;
  // True only while `record_path` and `report_switch` are complete; the signal handler checks it
  // before reading either.
  std::atomic<bool> armed{false};
  char record_path[4096] = {};
};

CrashReporting& reporting() {
  static CrashReporting state;
  return state;
}

// Appends `text` to `out` (async-signal-safe).
std::size_t put_text(char* out, std::size_t at, std::size_t size, const char* text) {
  while (*text && at < size) out[at++] = *text++;
  return at;
}

// Digits come out lowest first and are then turned round: 0x1a2 is collected as "2a1" and written
// as "0x1a2". Zero gives "0x0", and output stops at `size`.
std::size_t put_hex(char* out, std::size_t at, std::size_t size, std::uintptr_t value) {
  char digits[2 + 2 * sizeof value] = {'0', 'x'};
  int count = 0;
  char reversed[2 * sizeof value];
  do {
    reversed[count++] = "0123456789abcdef"[value & 0xF];
    value >>= 4;
  } while (value != 0);
  for (int i = 0; i < count; ++i) digits[2 + i] = reversed[count - 1 - i];
  for (int i = 0; i < 2 + count && at < size; ++i) out[at++] = digits[i];
  return at;
}

// Same scheme as `put_hex`: 15 is collected as "51" and written as "15". A negative value is
// written as 0.
std::size_t put_decimal(char* out, std::size_t at, std::size_t size, int value) {
  char reversed[16];
  int count = 0;
  unsigned magnitude = value < 0 ? 0U : static_cast<unsigned>(value);
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && count < 16);
  while (count > 0 && at < size) out[at++] = reversed[--count];
  return at;
}

// The fatal signal's record, with async-signal-safe calls only.
void write_crash_record(int signal, const siginfo_t* info) {
  CrashReporting& state = reporting();
  // Nothing is written until `arm_crash_record` has run, nor while the report switch is off at the
  // moment of the crash.
  if (!state.armed.load() || !state.report_switch || !state.report_switch->load()) return;
  char text[4096];
  std::size_t at = 0;
  at = put_text(text, at, sizeof text, "tarvo-crash 1\nsignal ");
  at = put_decimal(text, at, sizeof text, signal);
  at = put_text(text, at, sizeof text, "\naddress ");
  at = put_hex(text, at, sizeof text, info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0);
  at = put_text(text, at, sizeof text, "\n");
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  // The two innermost entries belong to the crash handling itself, so the list starts after them.
  for (int i = 2; i < count; ++i) {
    at = put_text(text, at, sizeof text, "frame ");
    at = put_hex(text, at, sizeof text, reinterpret_cast<std::uintptr_t>(frames[i]));
    at = put_text(text, at, sizeof text, "\n");
  }
  // Truncating leaves only the latest crash in the file; the mode lets only its owner read it.
  const int fd = ::open(state.record_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  std::size_t written = 0;
  // `write` may take only part of the text, so the loop goes on from where it stopped; an error
  // leaves a shorter record.
  while (written < at) {
    const ssize_t step = ::write(fd, text + written, at - written);
    if (step <= 0) break;
    written += static_cast<std::size_t>(step);
  }
  ::close(fd);
}

// The abort at the end raises SIGABRT, which enters `on_signal`; the flag set here keeps that from
// logging again. The earlier terminate handler runs first and normally does not return, so the
// abort here covers one that does, or none.
[[noreturn]] void on_terminate() {
  if (!crashing().exchange(true)) {
    const std::exception_ptr thrown = std::current_exception();
    // An exception that carries no text leaves the payload empty, and `log_panic` then uses its
    // fixed message.
    std::optional<std::string> payload =
        thrown ? exception_text(thrown)
               : std::optional<std::string>("terminate was called without an exception");
    log_panic(payload, faulting_frame(1));
  }
  if (earlier().terminate) earlier().terminate();
  std::abort();
}

std::string_view signal_name(int signal) {
  const std::string_view name = fatal_signal_name(signal);
  return name.empty() ? "a fatal signal" : name;
}

// The record is written before the logging, since logging may itself fail in a broken process.
// `log_panic` is told not to report, so no report layer is called from a signal.
void on_signal(int signal, siginfo_t* info, void* context) {
  if (!crashing().exchange(true)) {
    write_crash_record(signal, info);
    // Best effort: the process is broken already, and ends right after.
    log_panic(std::string("the program crashed with ") + std::string(signal_name(signal)),
              faulting_frame(2), false);
  }
  for (std::size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
    if (FATAL_SIGNALS[i] != signal) continue;
    // SA_SIGINFO tells which of the two handler forms was stored; calling the other would pass the
    // wrong arguments. SIG_DFL and SIG_IGN are marker values, not functions, and must not be
    // called.
    const struct sigaction& before = earlier().signals[i];
    if ((before.sa_flags & SA_SIGINFO) && before.sa_sigaction) {
      before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler) {
      before.sa_handler(signal);
    }
  }
  // The default action: the process ends with the signal.
  struct sigaction fallback{};
  // The signal is blocked while its own handler runs, so the one raised below is delivered on
  // return and then ends the process.
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

}  // namespace

std::string_view fatal_signal_name(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return {};
  }
}

// An exception pointer can only be examined by throwing it again. Texts thrown as `std::string` or
// C strings are read too; a null C string or any other type gives none.
std::optional<std::string> exception_text(const std::exception_ptr& thrown) {
  if (!thrown) return std::nullopt;
  try {
    std::rethrow_exception(thrown);
  } catch (const std::exception& e) {
    return std::string(e.what());
  } catch (const std::string& text) {
    return text;
  } catch (const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

std::string location_text(const std::optional<std::source_location>& where) {
  if (!where) return "unknown";
  std::string text = std::filesystem::path(where->file_name()).filename().string();
  text.push_back(':');
  text.append(std::to_string(where->line()));
  return text;
}

void log_panic(const std::optional<std::string>& payload, std::string_view location, bool report) {
  const std::string_view message = payload ? std::string_view(*payload) : NOT_TEXT_PAYLOAD;
  if (enabled(Level::error, TARGET_PANIC))
    event(Level::error, TARGET_PANIC, message, {{"location", std::string(location)}});
  // The process is about to end, so lines still held by the sink are pushed out now.
  current_sink()->flush();
  if (!report) return;
  std::shared_ptr<ReportLayer> layer;
  {
    // Copies the pointer under the lock and lets go before the call, so a slow report does not
    // hold the mutex.
    std::lock_guard lock(reporting().mutex);
    layer = reporting().layer;
  }
  if (layer) layer->crash_event(message, location, std::chrono::seconds(2));
}

// Can be called again to change the path. Disarming first and arming last keeps a signal from
// using a half-copied path.
void arm_crash_record(const std::filesystem::path& data_folder,
                      std::shared_ptr<std::atomic<bool>> report_switch) {
  CrashReporting& state = reporting();
  const std::string path = (data_folder / CRASH_RECORD_FILE).string();
  // The path and its closing null must fit, so 4095 characters is the longest; a longer one leaves
  // the previous state untouched.
  if (path.size() >= sizeof state.record_path) return;
  state.armed.store(false);
  std::memcpy(state.record_path, path.c_str(), path.size() + 1);
  state.report_switch = std::move(report_switch);
  state.armed.store(true);
}

// Sets the flag before aborting, so the SIGABRT that follows is not logged as a second crash.
void panic(std::string_view message, std::source_location where) {
  crashing().store(true);
  log_panic(std::string(message), location_text(where));
  std::abort();
}

// A later call can still replace the report layer, while a null one keeps the present layer.
void install_crash_handler(std::shared_ptr<ReportLayer> reports) {
  if (reports) {
    std::lock_guard lock(reporting().mutex);
    reporting().layer = std::move(reports);
  }
  // Handlers go in only once: a second pass would save our own as the earlier ones, and they would
  // then call themselves.
  if (installed().exchange(true)) return;
  // The first backtrace loads what it needs; a signal handler's call then allocates nothing.
  void* warm_up[4];
  ::backtrace(warm_up, 4);
  earlier().terminate = std::set_terminate(on_terminate);
  // Room to run the handler when the stack itself overflowed.
  static char alternate_stack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  ::sigaltstack(&stack, nullptr);
  // Each earlier action is saved in the slot of its signal, where `on_signal` looks for it.
  // SA_ONSTACK is what makes the handler use the alternate stack.
  for (std::size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
    struct sigaction action{};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(FATAL_SIGNALS[i], &action, &earlier().signals[i]);
  }
}

}  // namespace tarvo::logging
