#include "settings/settings_file.h"

#include <system_error>

#include "core/system_errors.h"
#include "json/json.h"
#include "logging/log.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SETTINGS_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

fs::path with_extension(const fs::path& path, std::string_view extension) {
  fs::path changed = path;
  changed.replace_extension(extension);
  return changed;
}

void warn(const std::string& message) {
  logging::event(logging::Level::warn, TARGET_SETTINGS, message);
}

Status from_code(const std::error_code& ec) {
  if (ec) return fail(ec);
  return {};
}

// Takes the file's members one at a time, in ascending byte order of their keys, into the
// default record; a member that keeps the record from reading is left at its default.
Settings recover_key_by_key(std::string_view content) {
  auto parsed = json::parse_text(content);
  if (!parsed || !parsed->is_object()) return Settings{};
  nlohmann::json accumulated = settings_to_json_value(Settings{});
  if (!accumulated.is_object()) return Settings{};
  for (auto it = parsed->begin(); it != parsed->end(); ++it) {
    nlohmann::json candidate = accumulated;
    candidate[it.key()] = it.value();
    auto read = settings_from_json_value(candidate);
    if (!read) {
      warn("Left the setting " + it.key() + " at its default: this version cannot read it");
      continue;
    }
    // What was read, in its parsed form: a value read leniently ("overlay") is then not read
    // (and warned about) again with every later key.
    accumulated = settings_to_json_value(*read);
  }
  auto settings = settings_from_json_value(accumulated);
  return settings ? std::move(*settings) : Settings{};
}

}  // namespace

fs::path partial_settings_path(const fs::path& settings_path) {
  return with_extension(settings_path, ".json.partial");
}

fs::path bad_settings_path(const fs::path& settings_path) {
  return with_extension(settings_path, ".json.bad");
}

Settings load_settings_file(const fs::path& path) {
  auto content = platform::read_whole_file(path);
  if (!content) {
    if (content.error() != std::errc::no_such_file_or_directory) {
      warn("Could not read " + path.string() + ": " + content.error().message() +
           ". Using default settings.");
    }
    return Settings{};
  }
  std::string_view text = *content;
  if (text.starts_with(SETTINGS_BYTE_ORDER_MARK))
    text.remove_prefix(SETTINGS_BYTE_ORDER_MARK.size());
  auto settings = settings_from_json_text(text);
  if (settings) return std::move(*settings);
  warn("Could not parse " + path.string() + ": " + settings.error().message +
       ". Reading it a setting at a time.");
  std::error_code ec;
  fs::copy_file(path, bad_settings_path(path), fs::copy_options::overwrite_existing, ec);
  if (ec) warn("Could not keep a copy of " + path.string() + ": " + ec.message());
  return recover_key_by_key(text);
}

Status write_settings_bytes(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(ec);
  }
  return from_code(platform::replace_file_durably(path, partial_settings_path(path), bytes));
}

Status write_settings_file(const fs::path& path, const Settings& settings) {
  TARVO_ASSIGN_OR_RETURN(auto text, settings_file_text(settings));
  return write_settings_bytes(path, text);
}

bool check_settings_file(const fs::path& path) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > MAX_BACKUP_SETTINGS_BYTES) return false;
  auto content = platform::read_whole_file(path);
  if (!content) return false;
  return settings_from_json_text(*content).has_value();
}

}  // namespace tarvo
