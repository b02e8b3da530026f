#pragma once
// Paths as the client searches look at them: the last component as lossy text, folder tests
// that never throw, and component-wise comparisons.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// The path as UTF-8 text, invalid sequences replaced by U+FFFD.
std::string path_text(const std::filesystem::path& path);

// The last ordinary component as lossy text: trailing separators and "." parts are passed
// over; none for a root, an empty path, or a path ending in "..".
std::optional<std::string> last_component_text(const std::filesystem::path& path);

// The path leads to a directory (links followed); any failure is a no.
bool is_folder(const std::filesystem::path& path);

// The path's parts without "." parts and redundant separators (a leading "." stays).
std::filesystem::path rebuilt_from_components(const std::filesystem::path& path);

// Whether `inner` begins, component by component, with `outer` (equal paths included).
bool path_begins_with(const std::filesystem::path& inner, const std::filesystem::path& outer);

// Sorts by path, component by component.
void sort_paths(std::vector<std::filesystem::path>& paths);

// Appends `path` unless an equal path (component by component) is already there.
void append_unless_listed(std::vector<std::filesystem::path>& paths,
                          const std::filesystem::path& path);

}  // namespace tarvo
