/*
 * Converts events and breadcrumbs to the JSON objects that the hooks then cut and scrub. Optional
 * parts that are absent or empty are left out instead of being written as null or as empty lists.
 * Nothing here changes or checks the texts.
 */
#include "reporting/report_event.h"

#include <cstdio>

namespace tarvo {
namespace {

// Keeps the fraction: 1500 ms after the epoch gives 1.5.
double unix_seconds(std::chrono::system_clock::time_point time) {
  return std::chrono::duration<double>(time.time_since_epoch()).count();
}

// The longest result is "0x", 16 digits and the terminator, 19 bytes, so it fits the buffer.
std::string hex_address(std::uint64_t address) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(address));
  return text;
}

// Keeps the order it is given, so callers must pass the innermost frame last. The address is
// written even when function and module are unknown.
nlohmann::json frames_json(const std::vector<ReportFrame>& frames) {
  nlohmann::json list = nlohmann::json::array();
  for (const ReportFrame& frame : frames) {
    nlohmann::json item = {{"instruction_addr", hex_address(frame.address)}};
    if (!frame.function.empty()) item["function"] = frame.function;
    if (!frame.module.empty()) item["package"] = frame.module;
    list.push_back(std::move(item));
  }
  return {{"frames", std::move(list)}};
}

}  // namespace

// These names also go into the de-duplication key, so renaming one changes the keys of its events.
std::string_view report_level_name(ReportLevel level) {
  switch (level) {
    case ReportLevel::debug: return "debug";
    case ReportLevel::info: return "info";
    case ReportLevel::warning: return "warning";
    case ReportLevel::error: return "error";
    case ReportLevel::fatal: return "fatal";
  }
  // Reached only by a value outside the enumeration.
  return "error";
}

nlohmann::json breadcrumb_json(const Breadcrumb& crumb) {
  nlohmann::json item = {{"timestamp", unix_seconds(crumb.time)},
                         {"level", report_level_name(crumb.level)},
                         {"category", crumb.category},
                         {"message", crumb.message}};
  if (!crumb.data.empty()) item["data"] = crumb.data;
  return item;
}

nlohmann::json event_json(const ReportEvent& event) {
  nlohmann::json body = {{"timestamp", unix_seconds(event.time)},
                         {"level", report_level_name(event.level)}};
  // Tests presence, not content: a message set to "" is still written.
  if (event.message) body["message"] = {{"formatted", *event.message}};
  if (event.logger) body["logger"] = *event.logger;
  if (!event.fingerprint.empty()) body["fingerprint"] = event.fingerprint;
  if (!event.tags.empty()) body["tags"] = event.tags;
  if (!event.extra.empty()) body["extra"] = event.extra;
  if (!event.exceptions.empty()) {
    nlohmann::json values = nlohmann::json::array();
    for (const ReportException& exception : event.exceptions) {
      // An exception without a value or frames still gives an entry with its type.
      nlohmann::json item = {{"type", exception.type}};
      if (exception.value) item["value"] = *exception.value;
      if (!exception.frames.empty()) item["stacktrace"] = frames_json(exception.frames);
      values.push_back(std::move(item));
    }
    body["exception"] = {{"values", std::move(values)}};
  }
  if (!event.thread_frames.empty()) {
    // The explicit `array` keeps `values` a list although it holds a single thread.
    body["threads"] = {
        {"values", nlohmann::json::array({{{"current", true},
                                           {"crashed", false},
                                           {"stacktrace", frames_json(event.thread_frames)}}})}};
  }
  if (!event.contexts.empty()) body["contexts"] = event.contexts;
  return body;
}

}  // namespace tarvo
