#pragma once
// Windows paths inside a Wine prefix: C: is prefix/drive_c, Z: the host's "/", every other
// drive prefix/dosdevices/<letter>:. Parts match existing entries exactly, else without
// regard to case, as Wine's own lookup does. ".." never climbs above the drive's root, so a
// path never leaves drive_c for the prefix itself.

#include <filesystem>
#include <optional>
#include <string_view>

namespace tarvo {

struct WinePath {
  std::filesystem::path host;  // the host folder the Windows path stands for
  bool drive_root = false;     // the path names the drive itself (C:\, D:\x\..)
};

// The host path of a Windows drive path ("C:\..." or "C:/..."), or none for any other text.
std::optional<WinePath> map_wine_windows_path(const std::filesystem::path& prefix,
                                              std::string_view text);

// The same, the host path alone.
std::optional<std::filesystem::path> wine_windows_path(const std::filesystem::path& prefix,
                                                       std::string_view text);

// The Wine prefix a folder lies in: the parent of the nearest folder above it (itself
// included) whose name is exactly "drive_c"; none when there is no such folder.
std::optional<std::filesystem::path> wine_prefix_above(const std::filesystem::path& folder);

}  // namespace tarvo
