#pragma once
// The one thing known of the GGPoker client: whether a folder the user points at is one of
// its installs, whose names begin "ggpoker", "ggpcom", "natural8" or "pokerok" in any case.
// No GGPoker file is read.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace tarvo {

inline constexpr std::string_view NOT_GGPOKER_FOLDER =
    "That is not the GGPoker folder: choose the folder it was installed into";

bool is_ggpoker_install_folder(const std::filesystem::path& path);

// Nothing, or the sentence to show the user.
Status check_ggpoker_client_path(const std::filesystem::path& path);

}  // namespace tarvo
