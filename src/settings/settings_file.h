#pragma once
// `settings.json` on disk: loading with its fallbacks for a damaged file (the last good copy,
// then a key-by-key recovery), the crash-safe write through `settings.json.partial` that
// keeps the last good file as `settings.json.last`, and the check of a backup's file.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/result.h"
#include "settings/settings.h"

namespace tarvo {

inline constexpr std::string_view SETTINGS_FILE_NAME = "settings.json";
inline constexpr std::string_view TARGET_SETTINGS = "tarvo_hud_lib::settings";
// The largest settings file a load reads; a larger one is an unreadable file.
inline constexpr std::uint64_t MAX_SETTINGS_BYTES = 16 * 1024 * 1024;
// The largest backup settings file a restore takes.
inline constexpr std::uint64_t MAX_BACKUP_SETTINGS_BYTES = 8 * 1024 * 1024;

// The temporary file of a write, the copy of a file that did not read and the last good
// file: the settings path with its extension "json" replaced by "json.partial", "json.bad"
// and "json.last".
std::filesystem::path partial_settings_path(const std::filesystem::path& settings_path);
std::filesystem::path bad_settings_path(const std::filesystem::path& settings_path);
std::filesystem::path last_settings_path(const std::filesystem::path& settings_path);

// Never fails. No file gives the defaults silently; a file that cannot be read (anything but
// a regular file of at most MAX_SETTINGS_BYTES) gives them with a warning. A file that does
// not read whole is copied to `settings.json.bad` and left in place; then the last good copy
// is loaded in its place, or without one the file's members that came whole are read one key
// at a time (each that does not read keeps its default), `errorReports` off unless the file's
// own choice was read.
Settings load_settings_file(const std::filesystem::path& path);

// Creates the folders, keeps the file now in place as `settings.json.last` when it reads as
// settings, writes the file form to `settings.json.partial`, flushes it to disk, renames it
// over `settings.json` and flushes the folder. A `settings.json` that is a link keeps it: the
// file it leads to is replaced. Logs nothing.
Status write_settings_file(const std::filesystem::path& path, const Settings& settings);

// Puts `bytes` in place as `path` the same crash-safe way (a restore's copy of a backup),
// replacing a link at `path` itself rather than what it leads to.
Status write_settings_bytes(const std::filesystem::path& path, std::string_view bytes);

// Whether the file would be read as settings by the strict reading: a regular file of at most
// 8 MiB, readable, no byte-order mark.
bool check_settings_file(const std::filesystem::path& path);

}  // namespace tarvo
