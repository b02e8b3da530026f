#pragma once
// The user's screen names: which of them count for a site (whose hands are kept), the rule
// of a valid name, and the savers that change the name lists. Names compare byte for byte.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "settings/settings.h"

namespace tarvo {

class SettingsStore;

// The refusals of `validate_screen_name`.
inline constexpr std::string_view SCREEN_NAME_EMPTY = "A screen name cannot be empty";
inline constexpr std::string_view SCREEN_NAME_TOO_LONG = "That is too long for a screen name";
inline constexpr std::string_view SCREEN_NAME_CONTROL =
    "A screen name cannot hold line breaks or tabs";
inline constexpr std::size_t MAX_SCREEN_NAME_CHARS = 64;

// The names that count for `site`, in `screen_names` order: those without an entry in
// `account_sites`, and those whose entry lists the site (an empty list: no site).
std::vector<std::string> collect_screen_names(
    std::span<const std::string> screen_names,
    const std::map<std::string, std::vector<SiteId>>& account_sites, SiteId site);
std::vector<std::string> collect_screen_names(const Settings& settings, SiteId site);

// Whether `name` counts as the user's on `site`.
bool is_users_name(const Settings& settings, std::string_view name, SiteId site);

// The name without the white space around it, or the refusal: empty, more than 64
// characters, or a control character inside.
Result<std::string> validate_screen_name(std::string_view text);

// Adds a validated name, for one site or for every site.
Result<Settings> save_added_screen_name(SettingsStore& store, const std::string& name,
                                        std::optional<SiteId> site);
// Removes a name from one site (it stays for the others) or from every site.
Result<Settings> save_removed_screen_name(SettingsStore& store, const std::string& name,
                                          std::optional<SiteId> site);
// After a restore: every screen name, then every name given, waits in `restored_accounts`
// (each once); `screen_names` is emptied.
Result<Settings> save_restored_names(SettingsStore& store, std::span<const std::string> names);
// The user's answer about a waiting name: mine, or not mine.
Result<Settings> save_restored_account_answer(SettingsStore& store, const std::string& name,
                                              bool mine);

}  // namespace tarvo
