#include "logging/crash_handler.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "logging/log.h"

namespace tarvo::logging {
namespace {

constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The handlers in place before ours; written once by `install_crash_handler`.
struct EarlierHandlers {
  std::terminate_handler terminate = nullptr;
  struct sigaction signals[std::size(FATAL_SIGNALS)] = {};
};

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
  void* frames[32];
  const int count = ::backtrace(frames, 32);
  for (int i = skip; i < count; ++i) {
    Dl_info info{};
    if (::dladdr(frames[i], &info) == 0) continue;
    const std::string_view object = info.dli_fname ? info.dli_fname : "";
    if (object.find("libstdc++") != std::string_view::npos ||
        object.find("libgcc") != std::string_view::npos ||
        object.find("libc.so") != std::string_view::npos) {
      continue;
    }
    std::string text;
    if (info.dli_sname) {
      int status = 0;
      char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
      text = status == 0 && demangled ? demangled : info.dli_sname;
      std::free(demangled);
      const auto offset =
          static_cast<const char*>(frames[i]) - static_cast<const char*>(info.dli_saddr);
      char hex[32];
      std::snprintf(hex, sizeof hex, "+0x%tx", offset);
      text.append(hex);
    } else {
      text = std::filesystem::path(object).filename().string();
      const auto offset =
          static_cast<const char*>(frames[i]) - static_cast<const char*>(info.dli_fbase);
      char hex[32];
      std::snprintf(hex, sizeof hex, "+0x%tx", offset);
      text.append(hex);
    }
    return text;
  }
  return "unknown";
}

[[noreturn]] void on_terminate() {
  if (!crashing().exchange(true)) {
    const std::exception_ptr thrown = std::current_exception();
    std::optional<std::string> payload =
        thrown ? exception_text(thrown)
               : std::optional<std::string>("terminate was called without an exception");
    log_panic(payload, faulting_frame(1));
  }
  if (earlier().terminate) earlier().terminate();
  std::abort();
}

std::string_view signal_name(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "a fatal signal";
  }
}

void on_signal(int signal, siginfo_t* info, void* context) {
  if (!crashing().exchange(true)) {
    // Best effort: the process is broken already, and ends right after.
    log_panic(std::string("the program crashed with ") + std::string(signal_name(signal)),
              faulting_frame(2));
  }
  for (std::size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
    if (FATAL_SIGNALS[i] != signal) continue;
    const struct sigaction& before = earlier().signals[i];
    if ((before.sa_flags & SA_SIGINFO) && before.sa_sigaction) {
      before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN && before.sa_handler) {
      before.sa_handler(signal);
    }
  }
  // The default action: the process ends with the signal.
  struct sigaction fallback{};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

}  // namespace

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

void log_panic(const std::optional<std::string>& payload, std::string_view location) {
  if (enabled(Level::error, TARGET_PANIC)) {
    event(Level::error, TARGET_PANIC, payload ? std::string_view(*payload) : NOT_TEXT_PAYLOAD,
          {{"location", std::string(location)}});
  }
  current_sink()->flush();
}

void panic(std::string_view message, std::source_location where) {
  crashing().store(true);
  log_panic(std::string(message), location_text(where));
  std::abort();
}

void install_crash_handler() {
  if (installed().exchange(true)) return;
  earlier().terminate = std::set_terminate(on_terminate);
  // Room to run the handler when the stack itself overflowed.
  static char alternate_stack[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate_stack;
  stack.ss_size = sizeof alternate_stack;
  ::sigaltstack(&stack, nullptr);
  for (std::size_t i = 0; i < std::size(FATAL_SIGNALS); ++i) {
    struct sigaction action{};
    action.sa_sigaction = on_signal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    ::sigaction(FATAL_SIGNALS[i], &action, &earlier().signals[i]);
  }
}

}  // namespace tarvo::logging
