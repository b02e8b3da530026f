#include "settings/settings_file.h"

#include <system_error>

#include "core/system_errors.h"
#include "json/json.h"
#include "json/text_reader.h"
#include "logging/log.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view SETTINGS_BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view ERROR_REPORTS_KEY = "errorReports";
// More links than this in a row are not followed further (a loop of links).
constexpr int MOST_LINKS_FOLLOWED = 40;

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

std::string_view without_byte_order_mark(std::string_view text) {
  if (text.starts_with(SETTINGS_BYTE_ORDER_MARK))
    text.remove_prefix(SETTINGS_BYTE_ORDER_MARK.size());
  return text;
}

// The record of a settings file read strictly, its byte-order mark dropped; none when it
// cannot be read or does not read whole.
std::optional<Settings> read_good_settings_file(const fs::path& path) {
  auto content = platform::read_whole_file(path, MAX_SETTINGS_BYTES);
  if (!content) return std::nullopt;
  auto settings = settings_from_json_text(without_byte_order_mark(*content));
  if (!settings) return std::nullopt;
  return std::move(*settings);
}

// The members of the object the text begins with, up to the first that did not come whole:
// a file cut short keeps every member before the cut. A value counts when a comma or the
// closing brace follows it, or the text ends right after it, unless it is a number, which
// still reads when cut short. Null when the text does not begin an object.
nlohmann::json leading_members(std::string_view text) {
  json::TextReader reader(text);
  if (reader.peek() != '{' || !reader.enter()) return nullptr;
  nlohmann::json members = nlohmann::json::object();
  bool first = true;
  for (;;) {
    std::string_view key;
    if (reader.next_key(first, key) != json::Step::more) break;
    std::string name(key);
    if (!reader.colon() || reader.peek() < 0) break;
    nlohmann::json value;
    if (!reader.read_free_value(value)) break;
    const int next = reader.peek();
    if (next != ',' && next != '}' && (next >= 0 || value.is_number())) break;
    members[name] = std::move(value);
  }
  return members;
}

struct Recovered {
  Settings settings;
  bool error_reports_read = false;  // the file's own `errorReports` was kept
};

// Takes the members one at a time, in ascending byte order of their keys, into the default
// record; a member that keeps the record from reading is left at its default.
Recovered recover_key_by_key(const nlohmann::json& members) {
  if (!members.is_object()) return {};
  nlohmann::json accumulated = settings_to_json_value(Settings{});
  if (!accumulated.is_object()) return {};
  bool error_reports_read = false;
  for (auto it = members.begin(); it != members.end(); ++it) {
    nlohmann::json candidate = accumulated;
    candidate[it.key()] = it.value();
    auto read = settings_from_json_value(candidate);
    if (!read) {
      warn("Left the setting " + it.key() + " at its default: this version cannot read it");
      continue;
    }
    error_reports_read = error_reports_read || it.key() == ERROR_REPORTS_KEY;
    // What was read, in its parsed form: a value read leniently ("overlay") is then not read
    // (and warned about) again with every later key.
    accumulated = settings_to_json_value(*read);
  }
  auto settings = settings_from_json_value(accumulated);
  if (!settings) return {};
  return {std::move(*settings), error_reports_read};
}

// The file a link at `path` leads to, through every link in a row; `path` itself when it is
// no link.
fs::path followed_links(const fs::path& path) {
  fs::path at = path;
  for (int hop = 0; hop < MOST_LINKS_FOLLOWED; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec)) || ec) break;
    const fs::path to = fs::read_symlink(at, ec);
    if (ec) break;
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return at;
}

Status make_parent_folder(const fs::path& path) {
  const fs::path folder = path.parent_path();
  if (folder.empty()) return {};
  std::error_code ec;
  fs::create_directories(folder, ec);
  return from_code(ec);
}

// Keeps the file now at `current` as the last good copy of `path`, when it reads as settings.
Status keep_last_good(const fs::path& path, const fs::path& current) {
  auto content = platform::read_whole_file(current, MAX_SETTINGS_BYTES);
  if (!content || !settings_from_json_text(without_byte_order_mark(*content))) return {};
  return from_code(platform::replace_file_durably(
      last_settings_path(path), with_extension(path, ".json.last.partial"), *content));
}

// The steps of a write after the folders: the last good copy, then the new bytes at `target`.
Status replace_settings(const fs::path& path, const fs::path& target, std::string_view bytes) {
  TARVO_TRY(keep_last_good(path, target));
  return from_code(platform::replace_file_durably(target, partial_settings_path(target), bytes));
}

}  // namespace

fs::path partial_settings_path(const fs::path& settings_path) {
  return with_extension(settings_path, ".json.partial");
}

fs::path bad_settings_path(const fs::path& settings_path) {
  return with_extension(settings_path, ".json.bad");
}

fs::path last_settings_path(const fs::path& settings_path) {
  return with_extension(settings_path, ".json.last");
}

Settings load_settings_file(const fs::path& path) {
  auto content = platform::read_whole_file(path, MAX_SETTINGS_BYTES);
  if (!content) {
    if (content.error() != std::errc::no_such_file_or_directory) {
      warn("Could not read " + path.string() + ": " + content.error().message() +
           ". Using default settings.");
    }
    return Settings{};
  }
  const std::string_view text = without_byte_order_mark(*content);
  auto settings = settings_from_json_text(text);
  if (settings) return std::move(*settings);
  warn("Could not parse " + path.string() + ": " + settings.error().message +
       ". Reading it a setting at a time.");
  if (auto ec = platform::write_whole_file(bad_settings_path(path), *content)) {
    warn("Could not keep a copy of " + path.string() + ": " + ec.message());
  }
  if (auto last = read_good_settings_file(last_settings_path(path))) {
    warn("Read the last good copy " + last_settings_path(path).string() + " in its place.");
    return std::move(*last);
  }
  Recovered recovered = recover_key_by_key(leading_members(text));
  // Without the user's own answer, no report goes out until the user chooses again.
  if (!recovered.error_reports_read) recovered.settings.error_reports = false;
  return std::move(recovered.settings);
}

Status write_settings_bytes(const fs::path& path, std::string_view bytes) {
  TARVO_TRY(make_parent_folder(path));
  return replace_settings(path, path, bytes);
}

Status write_settings_file(const fs::path& path, const Settings& settings) {
  TARVO_ASSIGN_OR_RETURN(auto text, settings_file_text(settings));
  TARVO_TRY(make_parent_folder(path));
  return replace_settings(path, followed_links(path), text);
}

bool check_settings_file(const fs::path& path) {
  auto content = platform::read_whole_file(path, MAX_BACKUP_SETTINGS_BYTES);
  if (!content) return false;
  return settings_from_json_text(*content).has_value();
}

}  // namespace tarvo
