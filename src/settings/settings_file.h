#pragma once
// `settings.json` on disk: loading with its key-by-key recovery of a damaged file, the
// crash-safe write through `settings.json.partial`, and the check of a backup's file.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/result.h"
#include "settings/settings.h"

namespace tarvo {

inline constexpr std::string_view SETTINGS_FILE_NAME = "settings.json";
inline constexpr std::string_view TARGET_SETTINGS = "tarvo_hud_lib::settings";
// The largest backup settings file a restore takes.
inline constexpr std::uintmax_t MAX_BACKUP_SETTINGS_BYTES = 8 * 1024 * 1024;

// The temporary file of a write and the copy of a file that did not read: the settings
// path with its extension "json" replaced by "json.partial" and "json.bad".
std::filesystem::path partial_settings_path(const std::filesystem::path& settings_path);
std::filesystem::path bad_settings_path(const std::filesystem::path& settings_path);

// Never fails: no file gives the defaults silently; a file that cannot be read gives them
// with a warning; a file that does not read whole is copied to `settings.json.bad`, left in
// place and read one key at a time, each key that does not read keeping its default.
Settings load_settings_file(const std::filesystem::path& path);

// Creates the folders, writes the file form to `settings.json.partial`, flushes it to disk,
// renames it over `settings.json` and flushes the folder. Logs nothing.
Status write_settings_file(const std::filesystem::path& path, const Settings& settings);

// Puts `bytes` in place as `path` the same crash-safe way (a restore's copy of a backup).
Status write_settings_bytes(const std::filesystem::path& path, std::string_view bytes);

// Whether the file would be read as settings by the strict reading: at most 8 MiB, readable,
// no byte-order mark.
bool check_settings_file(const std::filesystem::path& path);

}  // namespace tarvo
