/*
 * Reads and writes one window's entry in a JSON file shared by all labels. Reading checks each
 * value before building a placement, so a damaged file gives none. Writing loads the present
 * object first, replaces one entry and swaps the new file in by a rename.
 */
#include "lib/window_state.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/system_errors.h"
#include "platform/file_operations.h"

namespace tarvo {
namespace {

// The largest window-state file read; it holds a few numbers a window.
constexpr std::uint64_t MAX_WINDOW_STATE_BYTES = 1024 * 1024;

// Only a regular file within the bound is read: a pipe or a device in its place never holds
// up the start.
nlohmann::json read_json_file(const std::filesystem::path& file) {
  // A failed read, text that does not parse (the `false` turns exceptions off) and a top level
  // that is not an object all end as an empty object, so callers can look up keys directly.
  auto text = platform::read_whole_file(file, MAX_WINDOW_STATE_BYTES);
  if (!text) return nlohmann::json::object();
  nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
  if (!value.is_object()) return nlohmann::json::object();
  return value;
}

// Gives none for a missing key, for 1280.0 (a float in JSON) and for 3000000000, which is above
// the largest int and would change in the cast.
std::optional<int> read_int(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  const auto value = it->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace

std::optional<WindowPlacement> read_window_placement(const std::filesystem::path& file,
                                                     std::string_view label) {
  const nlohmann::json all = read_json_file(file);
  auto it = all.find(std::string(label));
  if (it == all.end() || !it->is_object()) return std::nullopt;
  const auto x = read_int(*it, "x");
  const auto y = read_int(*it, "y");
  const auto width = read_int(*it, "width");
  const auto height = read_int(*it, "height");
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  WindowPlacement placement{*x, *y, *width, *height, false};
  // The flag is optional: when it is missing or not a boolean, the placement stands as not
  // maximised.
  if (auto m = it->find("maximized"); m != it->end() && m->is_boolean())
    placement.maximized = m->get<bool>();
  return placement;
}

Status write_window_placement(const std::filesystem::path& file, std::string_view label,
                              const WindowPlacement& placement) {
  // Starting from the file's content keeps the other labels; with no readable object there, the
  // new file holds this label alone.
  nlohmann::json all = read_json_file(file);
  all[std::string(label)] = {{"x", placement.x},
                             {"y", placement.y},
                             {"width", placement.width},
                             {"height", placement.height},
                             {"maximized", placement.maximized}};
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec)
    return fail("could not create " + file.parent_path().string() + ": " + ec.message(),
                error_code_of(ec));
  // The partial file lies in the same folder, so the rename stays within one file system and
  // replaces the old file in one step.
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << all.dump(2);
    // Flushing brings a late write error into the stream's state before the check; the block then
    // closes the file ahead of the rename.
    out.flush();
    if (!out) return fail("could not write " + partial.string());
  }
  std::filesystem::rename(partial, file, ec);
  if (ec)
    return fail("could not move " + partial.string() + " into place: " + ec.message(),
                error_code_of(ec));
  return {};
}

}  // namespace tarvo
