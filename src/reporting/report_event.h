#pragma once
// An event and a breadcrumb as the report client builds them, and their JSON forms. Their
// texts may hold any bytes: the hooks make them valid UTF-8 (each invalid sequence becomes
// U+FFFD) as they scrub them, so no event is lost to a byte.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarvo {

enum class ReportLevel : std::uint8_t { debug, info, warning, error, fatal };

std::string_view report_level_name(ReportLevel level);

struct ReportFrame {
  std::string function;  // "" when unknown
  std::string module;    // the object file's path, "" when unknown
  std::uint64_t address = 0;
};

struct ReportException {
  std::string type;
  std::optional<std::string> value;
  std::vector<ReportFrame> frames;  // innermost last, as the service reads them
};

struct ReportEvent {
  ReportLevel level = ReportLevel::error;
  std::optional<std::string> message;
  std::optional<std::string> logger;
  std::vector<std::string> fingerprint;
  std::map<std::string, std::string> tags;
  nlohmann::json extra = nlohmann::json::object();
  std::vector<ReportException> exceptions;
  // The capturing thread's frames, for an event that carries no stack trace of its own.
  std::vector<ReportFrame> thread_frames;
  nlohmann::json contexts = nlohmann::json::object();
  std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
};

struct Breadcrumb {
  ReportLevel level = ReportLevel::info;
  std::string category;
  std::string message;
  std::map<std::string, std::string> data;
  std::chrono::system_clock::time_point time = std::chrono::system_clock::now();
};

nlohmann::json breadcrumb_json(const Breadcrumb& crumb);
// The event's JSON body (without event_id, platform, release or breadcrumbs: the client adds
// those).
nlohmann::json event_json(const ReportEvent& event);

}  // namespace tarvo
