#pragma once
// What the client searches share: the test of an install folder's name, the check of a
// client folder the user points at, and the list of installs found.

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "sites/folder_scan.h"

namespace tarvo {

inline constexpr std::string_view NOT_THERE_ANY_MORE = "That is not there any more";

enum class NameCase : unsigned char { exact, any };

// The path is a folder (links followed) whose last component, as text (lower-cased for
// NameCase::any), is at least `min_length` bytes and begins with `start`.
bool is_client_folder_named(const std::filesystem::path& path, std::string_view start,
                            std::size_t min_length, NameCase name_case);

// "That is not there any more" for anything but a folder, `refusal` for a folder that
// fails `is_client`, else nothing.
Status check_client_folder(const std::filesystem::path& path,
                           bool (*is_client)(const std::filesystem::path&),
                           std::string_view refusal);

// The entries of `folders` that `filter` keeps, sorted by path; then the user's client
// folder when `check` accepts it and no listed path equals it.
std::vector<std::filesystem::path> install_candidates(
    std::span<const std::filesystem::path> folders, EntryFilter filter,
    const std::optional<std::filesystem::path>& client,
    Status (*check)(const std::filesystem::path&));

}  // namespace tarvo
