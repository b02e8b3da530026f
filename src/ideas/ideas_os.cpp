#include "ideas/ideas_os.h"

#include "core/unicode_text.h"
#include "platform/os_version.h"

namespace tarvo {

std::string describe_os(std::string_view name, std::string_view version) {
  if (name == "Windows" && version.starts_with("10.0.")) {
    const std::string_view build = version.substr(5);
    const auto number = parse_u32(build);
    if (number && all_ascii_digits(build)) {
      std::string text = *number >= 22000 ? "Windows 11 (" : "Windows 10 (";
      text.append(build).push_back(')');
      return text;
    }
  }
  std::string text(name);
  if (!version.empty()) text.append(" ").append(version);
  return text;
}

const std::string& ideas_os() {
  static const std::string text = [] {
    const platform::OsVersion os = platform::os_version();
    return describe_os(os.name, os.version);
  }();
  return text;
}

}  // namespace tarvo
