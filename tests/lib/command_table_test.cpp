// The command table against the pages' permission lists: which window may call which of the
// 121 commands, the allow and deny permissions, the capabilities, and the synchronous set.

#include "lib/command_table.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lib/command_permissions.h"

namespace tarvo {
namespace {

// Copies the names into a sorted set, so comparisons ignore the order of the lists. A name listed
// twice would vanish here, which is why the lists' sizes are added up separately.
std::set<std::string> names_of(const std::vector<std::string_view>& names) {
  return {names.begin(), names.end()};
}

// The commands the windows with exactly these patterns may call.
std::set<std::string> commands_granted_exactly_to(std::vector<std::string_view> patterns) {
  std::set<std::string> names;
  // The pattern lists must be equal in content and in order. A command granted to "main" and
  // "replay" is not returned for "main" alone, so each command belongs to one combination of
  // windows only.
  for (const auto& [command, granted] : resolved_command_permissions()) {
    if (granted == patterns) names.emplace(command);
  }
  return names;
}

// Sorts the commands by the exact combination of windows that may call them and compares every
// group with a written list. A new command, or a changed grant, has to be entered here as well,
// along with the counts.
TEST(CommandTable, EveryCommandOnceWithItsWindows) {
  const std::vector<std::string_view> main_only = {"add_screen_name",
                                                   "all_ins_pending",
                                                   "answer_restored_account",
                                                   "back_up_data",
                                                   "cancel_import",
                                                   "check_for_update",
                                                   "check_permissions",
                                                   "clear_practice_hands",
                                                   "currencies_played",
                                                   "dashboard",
                                                   "data_summary",
                                                   "data_version",
                                                   "database_problem",
                                                   "delete_all_data",
                                                   "delete_label_color",
                                                   "delete_practice_hand",
                                                   "delete_site_data",
                                                   "detect_sites",
                                                   "download_update",
                                                   "email_an_idea",
                                                   "get_flags",
                                                   "get_player",
                                                   "get_session",
                                                   "habits",
                                                   "hand_ids",
                                                   "hand_matrix",
                                                   "hands_by_site",
                                                   "hands_page",
                                                   "hero_statistics",
                                                   "idea_attach",
                                                   "idea_follow",
                                                   "idea_get",
                                                   "idea_post",
                                                   "idea_reply",
                                                   "idea_vote",
                                                   "ideas_available",
                                                   "ideas_list",
                                                   "ideas_me",
                                                   "ideas_os",
                                                   "ideas_set_name",
                                                   "ideas_similar",
                                                   "import_hands",
                                                   "install_update",
                                                   "keep_all_in_ev",
                                                   "list_imports",
                                                   "locate_hand_history",
                                                   "locate_site",
                                                   "open_data_folder",
                                                   "open_laliga_blocks",
                                                   "open_log_folder",
                                                   "open_poker_sites_page",
                                                   "overlay_status",
                                                   "pick_hand_histories",
                                                   "place_panel",
                                                   "place_panels",
                                                   "played_together",
                                                   "players_page",
                                                   "practice_hands",
                                                   "read_site_again",
                                                   "remove_import",
                                                   "remove_screen_name",
                                                   "rename_practice_hand",
                                                   "report",
                                                   "report_builder",
                                                   "request_permission",
                                                   "reset_panel_positions",
                                                   "reset_table_positions",
                                                   "restore_backup",
                                                   "restore_practice_hand",
                                                   "results_chart",
                                                   "save_label_color",
                                                   "save_practice_hand",
                                                   "screen_name_suggestions",
                                                   "send_bug_report",
                                                   "session_hand_histories",
                                                   "sessions_page",
                                                   "set_hero_seat",
                                                   "set_hud",
                                                   "set_player_label",
                                                   "set_site_hud",
                                                   "sites_played",
                                                   "tournaments"};
  // Checks the long list itself first, so that a slip in editing it shows up as a wrong count
  // before any comparison with the permissions.
  ASSERT_EQ(main_only.size(), 82u);

  // One combination of window patterns with all the commands that have precisely that combination.
  struct Grant {
    std::vector<std::string_view> patterns;
    std::vector<std::string_view> commands;
  };
  // Patterns stand in the order main, hud, lab, overlay-*, replay, because the comparison depends
  // on it. The rows hold 82 + 13 + 12 + 4 + 3 + 2 + 2 + 1 + 1 + 1 = 121 commands.
  const std::vector<Grant> grants = {
      {{"main"}, main_only},
      {{"main", "overlay-*"},
       {"overlay_bar_moved", "overlay_drag_key", "overlay_dragging", "overlay_hero_seat",
        "overlay_hud_template", "overlay_panel_dropped", "overlay_panel_reset",
        "overlay_panel_size", "overlay_panels", "overlay_reset_positions",
        "overlay_save_hud_template", "overlay_state", "overlay_table_only_positions"}},
      {{"main", "replay"},
       {"count_pots", "finish_table_video", "get_hand", "get_mucked", "get_shown_hands",
        "player_labels", "players_counters", "save_shared_file", "share_table_picture",
        "shown_rate", "start_table_video", "table_video_header"}},
      {{"overlay-*"},
       {"overlay_cursor", "overlay_customize_hud", "overlay_hud_width", "overlay_keyboard"}},
      {{"main", "hud", "replay"}, {"get_settings", "poker_clients_running", "update_settings"}},
      {{"main", "overlay-*", "replay"}, {"get_player_notes", "set_player_note"}},
      {{"main", "lab"}, {"simulator_running", "toggle_simulator"}},
      {{"replay"}, {"get_hand_history"}},
      {{"lab"}, {"open_lab"}},
      {{"main", "hud", "lab", "overlay-*", "replay"}, {"log_from_frontend"}},
  };
  std::size_t total = 0;
  for (const Grant& grant : grants) {
    // Fails in both directions: for a listed command that lacks the combination and for an
    // unlisted one that has it. The first pattern is printed to help find the row.
    EXPECT_EQ(commands_granted_exactly_to(grant.patterns), names_of(grant.commands))
        << grant.patterns[0];
    total += grant.commands.size();
  }
  // A duplicate within a list would pass the set comparison but push this total over 121.
  EXPECT_EQ(total, 121u);
  EXPECT_EQ(command_table().size(), 121u);
}

// The counts follow from the groups of the test above. For "main" they are 82 + 13 + 12 + 3 + 2 +
// 2 + 1 = 115, for "overlay-*" 13 + 4 + 2 + 1 = 20, and for "replay" 12 + 3 + 2 + 1 + 1 = 19.
// Moving a command between groups changes the count of each window concerned.
TEST(CommandTable, WindowsMayCallTheirCounts) {
  const std::vector<std::pair<std::string_view, std::size_t>> counts = {
      {"main", 115}, {"hud", 4}, {"lab", 4}, {"overlay-*", 20}, {"replay", 19}};
  const auto capabilities = command_capabilities();
  // Must hold before the loop, which uses the same index for both lists.
  ASSERT_EQ(capabilities.size(), counts.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // The capabilities are compared by position, so their order is part of what is checked.
    EXPECT_EQ(capabilities[i].window_pattern, counts[i].first);
    EXPECT_EQ(capabilities[i].permissions.size(), counts[i].second) << counts[i].first;
  }
  const std::vector<std::string> hud = {"allow-get-settings", "allow-log-from-frontend",
                                        "allow-poker-clients-running", "allow-update-settings"};
  // Index 1 is "hud", as the loop has just confirmed. The vectors are compared element by element,
  // so the identifiers must also come in this alphabetical order.
  EXPECT_EQ(capabilities[1].permissions, hud);
}

// Each command yields an allow and a deny permission, 2 × 121 = 242. The pair for one command,
// get_player_notes, is then examined closely.
TEST(CommandTable, TwoPermissionsPerCommandInKebabCase) {
  const auto catalogue = command_permission_catalogue();
  ASSERT_EQ(catalogue.size(), 242u);
  const auto notes = std::find_if(catalogue.begin(), catalogue.end(), [](const auto& p) {
    return p.identifier == "allow-get-player-notes";
  });
  // Stops the test if the permission is absent, since the lines below dereference the iterator.
  ASSERT_NE(notes, catalogue.end());
  EXPECT_EQ(notes->allows, std::vector<std::string_view>{"get_player_notes"});
  EXPECT_TRUE(notes->denies.empty());
  // The deny permission is expected directly after its allow twin, so the catalogue's order
  // matters here.
  const auto deny = std::next(notes);
  EXPECT_EQ(deny->identifier, "deny-get-player-notes");
  EXPECT_TRUE(deny->allows.empty());
  // The two are mirror images: the command's own name, with underscores, stands in `allows` of one
  // and in `denies` of the other, and the opposite list is empty.
  EXPECT_EQ(deny->denies, std::vector<std::string_view>{"get_player_notes"});
  // Every underscore becomes a hyphen and "allow-" goes in front; the name is otherwise unchanged.
  EXPECT_EQ(allow_permission("overlay_table_only_positions"), "allow-overlay-table-only-positions");
  // No capability names a deny permission.
  for (const auto& capability : command_capabilities()) {
    // A window's rights therefore come only from what it is allowed: a command that is not listed
    // is refused without needing a deny entry.
    for (const auto& id : capability.permissions) EXPECT_TRUE(id.starts_with("allow-")) << id;
  }
}

// These bodies run inside dispatch on the caller's thread, so the caller is held up for as long as
// they take. Marking another command this way fails the test until its name is added to the list.
TEST(CommandTable, FourteenRunOnTheEventLoop) {
  std::set<std::string> inline_commands;
  for (const CommandEntry& entry : command_table()) {
    if (entry.run == CommandRun::on_event_loop) inline_commands.emplace(entry.name);
  }
  const std::set<std::string> expected = {
      "simulator_running",  "overlay_status",     "check_permissions", "open_poker_sites_page",
      "email_an_idea",      "open_laliga_blocks", "ideas_os",          "ideas_available",
      "request_permission", "get_settings",       "log_from_frontend", "database_problem",
      "cancel_import",      "get_flags"};
  // Whole sets are compared, so a command that moved off the event loop fails as surely as one
  // that moved onto it.
  EXPECT_EQ(inline_commands, expected);
}

// Waiting commands get threads of their own instead of occupying the pool. The set has 4 + 10 + 7
// = 21 names; with the 14 of the event loop that leaves 86 of the 121 commands in neither set.
TEST(CommandTable, WhatWaitsOnTheNetworkOrTheUserIsMarked) {
  std::set<std::string> waiting;
  for (const CommandEntry& entry : command_table()) {
    if (entry.run == CommandRun::waiting) {
      waiting.emplace(entry.name);
      // The dispatcher builds its refusal from this text when all the places are taken, as in
      // "Could not wait: too many requests are waiting", so a waiting row needs an action that
      // reads well before the colon.
      EXPECT_TRUE(entry.action.starts_with("Could not ")) << entry.name;
    }
  }
  const std::set<std::string> expected = {
      // the network
      "check_for_update", "download_update", "install_update", "send_bug_report",
      // the ideas board
      "ideas_me", "ideas_set_name", "ideas_list", "ideas_similar", "idea_get", "idea_post",
      "idea_attach", "idea_vote", "idea_follow", "idea_reply",
      // a file dialog
      "back_up_data", "locate_hand_history", "locate_site", "pick_hand_histories", "restore_backup",
      "save_shared_file", "share_table_picture"};
  // Comparing sets also catches a command marked as waiting that is missing from the three groups
  // above.
  EXPECT_EQ(waiting, expected);
}

// Looks up each name of the table and then a series of near misses.
TEST(CommandTable, NamesMatchExactly) {
  for (const CommandEntry& entry : command_table()) {
    // The addresses are compared, so the lookup has to return the table's own row and not a copy,
    // and the table has to stay in one place between calls.
    EXPECT_EQ(find_command(entry.name), &entry);
    EXPECT_GE(entry.name.size(), 6u);
    // The bounds are those of real names: "habits" and "report" have 6 characters,
    // "overlay_table_only_positions" has 28. A shorter or longer command needs new bounds here.
    EXPECT_LE(entry.name.size(), 28u);
  }
  // Each name misses in its own way: a capital, a trailing space, nothing at all, one letter
  // short, a missing underscore, one letter past the longest name (29 characters), and a name far
  // beyond that length.
  for (const std::string_view name :
       {"Get_settings", "get_settings ", "", "get_setting", "getsettings",
        "overlay_table_only_positionsx", "a_name_far_longer_than_any_command_name"}) {
    EXPECT_EQ(find_command(name), nullptr) << name;
  }
}

// Tests the decision for actual window labels, where the tests above only compare patterns. A
// label and a command are given together with the expected verdict, and refusals are listed beside
// grants for the same command.
TEST(CommandTable, WindowLabelsFallUnderTheirPatterns) {
  struct Case {
    std::string_view label;
    std::string_view command;
    bool permitted;
  };
  // A few pairs differ in little: overlay-3 may call overlay_state but not overlay_status, which
  // is for "main" alone. What follows "overlay-" need not be a number, as "overlay-anything"
  // shows, but the hyphen is required. "settings" matches no pattern, so even log_from_frontend,
  // which all five patterns may call, is refused to it.
  const Case cases[] = {
      {"main", "log_from_frontend", true},
      {"hud", "log_from_frontend", true},
      {"lab", "log_from_frontend", true},
      {"replay", "log_from_frontend", true},
      {"overlay-1", "log_from_frontend", true},
      {"main", "get_settings", true},
      {"hud", "get_settings", true},
      {"replay", "get_settings", true},
      {"overlay-1", "get_settings", false},
      {"lab", "get_settings", false},
      {"replay", "get_hand_history", true},
      {"main", "get_hand_history", false},
      {"main", "overlay_cursor", false},
      {"overlay-1", "overlay_cursor", true},
      {"overlay-12", "overlay_keyboard", true},
      {"main", "overlay_state", true},
      {"overlay-3", "overlay_state", true},
      {"overlay-3", "overlay_status", false},
      {"hud", "get_player_notes", false},
      {"lab", "set_player_note", false},
      {"overlay-2", "set_player_note", true},
      {"lab", "toggle_simulator", true},
      {"replay", "simulator_running", false},
      {"main", "open_lab", false},
      {"lab", "open_lab", true},
      {"overlay", "log_from_frontend", false},
      {"overlay-anything", "overlay_state", true},
      {"settings", "log_from_frontend", false},
  };
  for (const Case& c : cases) {
    const CommandEntry* entry = find_command(c.command);
    // A misspelt command in the list stops the test here, before the null row would be
    // dereferenced.
    ASSERT_NE(entry, nullptr) << c.command;
    // The row is looked up first and passed in, so this check covers the window alone; the verdict
    // for an unknown command belongs to the lookup.
    EXPECT_EQ(command_permitted(c.label, *entry), c.permitted) << c.label << " " << c.command;
  }
}

}  // namespace
}  // namespace tarvo
