#include "reporting/crash_record.h"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/unicode_text.h"
#include "logging/crash_handler.h"
#include "reporting/report_client.h"
#include "reporting/report_gate.h"

namespace tarvo {
namespace {

std::string signal_type(int signal) {
  const std::string_view name = logging::fatal_signal_name(signal);
  return name.empty() ? "signal " + std::to_string(signal) : std::string(name);
}

std::optional<std::uint64_t> hex_of(std::string_view text) {
  if (!text.starts_with("0x")) return std::nullopt;
  text.remove_prefix(2);
  std::uint64_t value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (problem != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ReportEvent> crash_record_event(std::string_view text) {
  LineSplitter lines(text);
  const auto first = lines.next();
  if (!first || *first != "tarvo-crash 1") return std::nullopt;
  std::optional<int> signal;
  std::optional<std::uint64_t> address;
  std::vector<ReportFrame> frames;
  while (auto line = lines.next()) {
    if (line->starts_with("signal ")) {
      int number = 0;
      const std::string_view value = line->substr(7);
      const auto [end, problem] =
          std::from_chars(value.data(), value.data() + value.size(), number);
      if (problem == std::errc() && end == value.data() + value.size()) signal = number;
    } else if (line->starts_with("address ")) {
      address = hex_of(line->substr(8));
    } else if (line->starts_with("frame ")) {
      if (auto frame = hex_of(line->substr(6))) frames.push_back({"", "", *frame});
    }
  }
  if (!signal) return std::nullopt;
  ReportEvent event;
  event.level = ReportLevel::fatal;
  event.logger = "crash";
  ReportException exception;
  exception.type = signal_type(*signal);
  char hex[24];
  std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(address.value_or(0)));
  exception.value = "the program crashed with " + exception.type + " at " + hex;
  // The record lists the innermost frame first; the service reads it last.
  exception.frames.assign(frames.rbegin(), frames.rend());
  if (exception.frames.empty()) exception.frames.push_back({"", "", address.value_or(0)});
  event.exceptions.push_back(std::move(exception));
  return event;
}

void send_crash_record(ReportGate& gate, const std::filesystem::path& data_folder) {
  const std::filesystem::path path = data_folder / logging::CRASH_RECORD_FILE;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::remove(path, ec);
  auto event = crash_record_event(text);
  if (event && gate.client) gate.client->capture(std::move(*event));
}

}  // namespace tarvo
