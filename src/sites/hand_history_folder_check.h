#pragma once
// The check of a folder the user points at as a site's hand-history folder, and the test it
// shares with the PokerStars search: a drive's root, or a folder that holds the profile (or
// the home folder), holds far more than hand histories and is never watched.

#include <filesystem>
#include <span>

#include "core/result.h"

namespace tarvo {

inline constexpr std::string_view NOT_A_FOLDER = "That is not a folder";
inline constexpr std::string_view HOLDS_FAR_MORE =
    "That folder holds far more than hand histories: choose the one the client saves them into";

// A root, or a folder that is or holds one of `profiles` (compared component by component,
// both as written and with links resolved).
bool holds_far_more_than_hands(const std::filesystem::path& folder,
                               std::span<const std::filesystem::path> profiles);

// Nothing, or the sentence to show the user.
Status check_hand_history_folder(const std::filesystem::path& folder,
                                 std::span<const std::filesystem::path> profiles);

}  // namespace tarvo
