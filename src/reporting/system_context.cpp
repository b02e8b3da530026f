/*
 * Turns the os-release text and the uname fields into the two context objects of a report. The
 * parsing and assembly take plain text, and only this_system_contexts reads the machine and passes
 * on what it found. A source that cannot be read becomes empty text, which the assembly answers
 * with a default or by leaving the field out.
 */
#include "reporting/system_context.h"

#include <fstream>
#include <iterator>
#include <string>

#include <sys/utsname.h>

#include "core/unicode_text.h"

namespace tarvo {
namespace {

// The value of `KEY=value` (quotes around it dropped), "" when the key is missing.
std::string os_release_value(std::string_view text, std::string_view key) {
  LineSplitter lines(text);
  while (auto line = lines.next()) {
    const std::string_view entry = trim(*line);
    if (!entry.starts_with(key) || entry.substr(key.size()).front() != '=') continue;
    std::string_view value = entry.substr(key.size() + 1);
    // Quotes go only as a matching pair: "Debian" in quotes gives Debian. The size check keeps a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return {};
}

}  // namespace

nlohmann::json system_contexts(std::string_view os_release, std::string_view uname_release,
                               std::string_view uname_version, std::string_view arch) {
  std::string name = os_release_value(os_release, "NAME");
  // A missing key and an empty value both come back as "", so both get this name.
  if (name.empty()) name = "Linux";
  nlohmann::json os = {{"type", "os"}, {"name", name}};
  if (auto version = os_release_value(os_release, "VERSION_ID"); !version.empty())
    os["version"] = version;
  if (!uname_release.empty()) os["build"] = std::string(uname_release);
  if (!uname_version.empty()) os["kernel_version"] = std::string(uname_version);
  return {{"os", std::move(os)}, {"device", {{"type", "device"}, {"arch", std::string(arch)}}}};
}

nlohmann::json this_system_contexts() {
  std::ifstream in("/etc/os-release", std::ios::binary);
  const std::string text = in ? std::string{std::istreambuf_iterator<char>(in), {}} : "";
  utsname names{};
  // The os-release fields still go out when uname fails; build and kernel_version are then left
  // out.
  if (::uname(&names) != 0) return system_contexts(text, "", "", "unknown");
  return system_contexts(text, names.release, names.version, names.machine);
}

}  // namespace tarvo
