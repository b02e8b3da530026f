#pragma once
// The screen-name commands: a hand is kept only when its hero is one of the user's screen
// names, so adding a name has every hand-history file read again, removing one takes its
// hands away, and the accounts of a restored backup wait for the user's answer. Suggestions
// are the heroes found in the hand histories that the user has not listed.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"
#include "core/types.h"
#include "db/database.h"
#include "lib/command_call.h"
#include "lib/hand_library_state.h"
#include "settings/settings.h"

namespace tarvo::commands {

// `name`, `ownAccount`, `site` (optional): the name added for the site, or else for each of
// PokerStars, Winamax and partypoker whose hand histories have it as hero, or else for every
// site; every file read again by the watcher; the settings. The screen-name checks' texts
// and "Only your own accounts can be added: confirm that this one is yours" are answered
// as they are.
void add_screen_name(CommandCall& call);
// `name`, `site` (optional): the name off that site (or every site), with its hands; the
// settings. Also refused while an import runs.
void remove_screen_name(CommandCall& call);
// `name`, `mine`: a restored account confirmed (every file read again) or not (its hands
// removed); the settings. "That account was not in the restored backup" for another name.
void answer_restored_account(CommandCall& call);
// `site` (optional): the heroes of the site's (every site's) hand histories, most frequent
// first, less the user's names there, the removed names and the restored accounts.
void screen_name_suggestions(CommandCall& call);

// The heroes found for the site (every site when none): those of the files the database
// read (of the site's folder), or, while it is not open, of the hand library; then the
// Winamax accounts' names of its folders. "Could not read the hands" or "Could not read the
// hand history folder" + ": " + the cause.
Result<std::vector<std::string>> library_heroes(Database& db, HandLibraryState& library,
                                                const Settings& settings,
                                                std::optional<SiteId> site,
                                                const SiteMachine& machine);

// The candidates in neither list, in their order.
std::vector<std::string> drop_known_screen_names(std::span<const std::string> candidates,
                                                 std::span<const std::string> known,
                                                 std::span<const std::string> also_known);

}  // namespace tarvo::commands
