/*
 * Holds the one list that says, for each command, which windows may call it, where its body runs,
 * the body itself and, for waiting commands, the action their error sentence names.
 * `CommandCore::dispatch` finds a row through `find_command` and acts on its fields, and the
 * permission lists are built from the same rows. The lookup is a binary search, so the rows must
 * stay sorted; static assertions check that, the row count and the actions at compile time. A bit
 * mask of the name lengths, computed from the rows, turns some unknown names away before the
 * search.
 */
#include "lib/command_table.h"

#include <algorithm>

#include "lib/commands/data_folder_commands.h"
#include "lib/commands/database_commands.h"
#include "lib/commands/equity_commands.h"
#include "lib/commands/flags_commands.h"
#include "lib/commands/hand_commands.h"
#include "lib/commands/hud_commands.h"
#include "lib/commands/ideas_commands.h"
#include "lib/commands/import_commands.h"
#include "lib/commands/link_commands.h"
#include "lib/commands/log_commands.h"
#include "lib/commands/permission_commands.h"
#include "lib/commands/player_commands.h"
#include "lib/commands/player_query_commands.h"
#include "lib/commands/practice_commands.h"
#include "lib/commands/query_commands.h"
#include "lib/commands/report_commands.h"
#include "lib/commands/screen_name_commands.h"
#include "lib/commands/session_query_commands.h"
#include "lib/commands/settings_commands.h"
#include "lib/commands/share_commands.h"
#include "lib/commands/simulator_commands.h"
#include "lib/commands/site_commands.h"
#include "lib/commands/statistics_commands.h"
#include "lib/commands/update_commands.h"
#include "lib/shell_permissions.h"

namespace tarvo {
namespace {

// These short names keep a table row on one line. The window names are bits that a row joins with
// `|`: `MAIN | REPLAY` lets both the main and the replay window call the command, and a window
// whose bit is absent is refused before the body is looked at.
constexpr std::uint8_t MAIN = PATTERN_MAIN;
constexpr std::uint8_t HUD = PATTERN_HUD;
constexpr std::uint8_t LAB = PATTERN_LAB;
// One bit stands for all overlay windows, since the pattern is "overlay-*": a row cannot grant a
// command to "overlay-3" and refuse it to another overlay.
constexpr std::uint8_t OVERLAY = PATTERN_OVERLAY;
constexpr std::uint8_t REPLAY = PATTERN_REPLAY;
// The body runs inside `dispatch` on the event-loop thread, which does nothing else until it
// returns. A body that reads much data or blocks belongs in one of the two other kinds.
constexpr CommandRun INLINE = CommandRun::on_event_loop;
// The body runs on a pool worker, side by side with other tasks, so it may not count on an earlier
// call having finished. While it runs it holds one of a fixed number of workers, so a long wait
// here would delay other tasks.
constexpr CommandRun TASK = CommandRun::task;
// For bodies that wait on the network or on the user, such as a download or a folder dialog. They
// run on threads apart from the pool, and their number in flight is limited; a call over the limit
// is answered with the row's action text, which is why these rows carry one.
constexpr CommandRun WAITING = CommandRun::waiting;

// Sorted by name. A row without a body answers that its command is not found.
constexpr CommandEntry COMMANDS[] = {
    {"add_screen_name", MAIN, TASK, &commands::add_screen_name},
    {"all_ins_pending", MAIN, TASK, &commands::all_ins_pending},
    {"answer_restored_account", MAIN, TASK, &commands::answer_restored_account},
    {"back_up_data", MAIN, WAITING, &commands::back_up_data, "Could not back up the data"},
    {"cancel_import", MAIN, INLINE, &commands::cancel_import},
    {"check_for_update", MAIN, WAITING, &commands::check_for_update,
     "Could not look for an update"},
    {"check_permissions", MAIN, INLINE, &commands::check_permissions},
    {"clear_practice_hands", MAIN, TASK, &commands::clear_practice_hands},
    {"count_pots", MAIN | REPLAY, TASK, &commands::count_pots},
    {"currencies_played", MAIN, TASK, &commands::currencies_played},
    {"dashboard", MAIN, TASK, &commands::dashboard},
    {"data_summary", MAIN, TASK, &commands::data_summary},
    {"data_version", MAIN, TASK, &commands::data_version},
    {"database_problem", MAIN, INLINE, &commands::database_problem},
    {"delete_all_data", MAIN, TASK, &commands::delete_all_data},
    {"delete_label_color", MAIN, TASK, &commands::delete_label_color},
    {"delete_practice_hand", MAIN, TASK, &commands::delete_practice_hand},
    {"delete_site_data", MAIN, TASK, &commands::delete_site_data},
    {"detect_sites", MAIN, TASK, &commands::detect_sites},
    {"download_update", MAIN, WAITING, &commands::download_update, "Could not download the update"},
    {"email_an_idea", MAIN, INLINE, &commands::email_an_idea},
    {"finish_table_video", MAIN | REPLAY, TASK, &commands::finish_table_video},
    {"get_flags", MAIN, INLINE, &commands::get_flags},
    {"get_hand", MAIN | REPLAY, TASK, &commands::get_hand},
    {"get_hand_history", REPLAY, TASK, &commands::get_hand_history},
    {"get_mucked", MAIN | REPLAY, TASK, &commands::get_mucked},
    {"get_player", MAIN, TASK, &commands::get_player},
    {"get_player_notes", MAIN | OVERLAY | REPLAY, TASK, &commands::get_player_notes},
    {"get_session", MAIN, TASK, &commands::get_session},
    {"get_settings", MAIN | HUD | REPLAY, INLINE, &commands::get_settings},
    {"get_shown_hands", MAIN | REPLAY, TASK, &commands::get_shown_hands},
    {"habits", MAIN, TASK, &commands::habits},
    {"hand_ids", MAIN, TASK, &commands::hand_ids},
    {"hand_matrix", MAIN, TASK, &commands::hand_matrix},
    {"hands_by_site", MAIN, TASK, &commands::hands_by_site},
    {"hands_page", MAIN, TASK, &commands::hands_page},
    {"hero_statistics", MAIN, TASK, &commands::hero_statistics},
    {"idea_attach", MAIN, WAITING, &commands::idea_attach, "Could not upload the file"},
    {"idea_follow", MAIN, WAITING, &commands::idea_follow,
     "Could not change the emails about an idea"},
    {"idea_get", MAIN, WAITING, &commands::idea_get, "Could not read the idea"},
    {"idea_post", MAIN, WAITING, &commands::idea_post, "Could not post the idea"},
    {"idea_reply", MAIN, WAITING, &commands::idea_reply, "Could not reply to the idea"},
    {"idea_vote", MAIN, WAITING, &commands::idea_vote, "Could not vote on an idea"},
    {"ideas_available", MAIN, INLINE, &commands::ideas_available},
    {"ideas_list", MAIN, WAITING, &commands::ideas_list, "Could not read the ideas"},
    {"ideas_me", MAIN, WAITING, &commands::ideas_me, "Could not read the board account"},
    {"ideas_os", MAIN, INLINE, &commands::ideas_os},
    {"ideas_set_name", MAIN, WAITING, &commands::ideas_set_name, "Could not set the board name"},
    {"ideas_similar", MAIN, WAITING, &commands::ideas_similar, "Could not look for similar ideas"},
    {"import_hands", MAIN, TASK, &commands::import_hands},
    {"install_update", MAIN, WAITING, &commands::install_update, "Could not install the update"},
    {"keep_all_in_ev", MAIN, TASK, &commands::keep_all_in_ev},
    {"list_imports", MAIN, TASK, &commands::list_imports},
    {"locate_hand_history", MAIN, WAITING, &commands::locate_hand_history,
     "Could not keep where the hand histories are"},
    {"locate_site", MAIN, WAITING, &commands::locate_site, "Could not keep where the client is"},
    {"log_from_frontend", EVERY_WINDOW, INLINE, &commands::log_from_frontend},
    {"open_data_folder", MAIN, TASK, &commands::open_data_folder},
    {"open_lab", LAB, TASK, &commands::open_lab},
    {"open_laliga_blocks", MAIN, INLINE, &commands::open_laliga_blocks},
    {"open_log_folder", MAIN, TASK, &commands::open_log_folder},
    {"open_poker_sites_page", MAIN, INLINE, &commands::open_poker_sites_page},
    {"overlay_bar_moved", MAIN | OVERLAY, TASK, &commands::overlay_bar_moved},
    {"overlay_cursor", OVERLAY, TASK, &commands::overlay_cursor},
    {"overlay_customize_hud", OVERLAY, TASK, &commands::overlay_customize_hud},
    {"overlay_drag_key", MAIN | OVERLAY, TASK, &commands::overlay_drag_key},
    {"overlay_dragging", MAIN | OVERLAY, TASK, &commands::overlay_dragging},
    {"overlay_hero_seat", MAIN | OVERLAY, TASK, &commands::overlay_hero_seat},
    {"overlay_hud_template", MAIN | OVERLAY, TASK, &commands::overlay_hud_template},
    {"overlay_hud_width", OVERLAY, TASK, &commands::overlay_hud_width},
    {"overlay_keyboard", OVERLAY, TASK, &commands::overlay_keyboard},
    {"overlay_panel_dropped", MAIN | OVERLAY, TASK, &commands::overlay_panel_dropped},
    {"overlay_panel_reset", MAIN | OVERLAY, TASK, &commands::overlay_panel_reset},
    {"overlay_panel_size", MAIN | OVERLAY, TASK, &commands::overlay_panel_size},
    {"overlay_panels", MAIN | OVERLAY, TASK, &commands::overlay_panels},
    {"overlay_reset_positions", MAIN | OVERLAY, TASK, &commands::overlay_reset_positions},
    {"overlay_save_hud_template", MAIN | OVERLAY, TASK, &commands::overlay_save_hud_template},
    {"overlay_state", MAIN | OVERLAY, TASK, &commands::overlay_state},
    {"overlay_status", MAIN, INLINE, &commands::overlay_status},
    {"overlay_table_only_positions", MAIN | OVERLAY, TASK, &commands::overlay_table_only_positions},
    {"pick_hand_histories", MAIN, WAITING, &commands::pick_hand_histories,
     "Could not choose the hand histories"},
    {"place_panel", MAIN, TASK, &commands::place_panel},
    {"place_panels", MAIN, TASK, &commands::place_panels},
    {"played_together", MAIN, TASK, &commands::played_together},
    {"player_labels", MAIN | REPLAY, TASK, &commands::player_labels},
    {"players_counters", MAIN | REPLAY, TASK, &commands::players_counters},
    {"players_page", MAIN, TASK, &commands::players_page},
    {"poker_clients_running", MAIN | HUD | REPLAY, TASK, &commands::poker_clients_running},
    {"practice_hands", MAIN, TASK, &commands::practice_hands},
    {"read_site_again", MAIN, TASK, &commands::read_site_again},
    {"remove_import", MAIN, TASK, &commands::remove_import},
    {"remove_screen_name", MAIN, TASK, &commands::remove_screen_name},
    {"rename_practice_hand", MAIN, TASK, &commands::rename_practice_hand},
    {"report", MAIN, TASK, &commands::report},
    {"report_builder", MAIN, TASK, &commands::report_builder},
    {"request_permission", MAIN, INLINE, &commands::request_permission},
    {"reset_panel_positions", MAIN, TASK, &commands::reset_panel_positions},
    {"reset_table_positions", MAIN, TASK, &commands::reset_table_positions},
    {"restore_backup", MAIN, WAITING, &commands::restore_backup, "Could not restore the backup"},
    {"restore_practice_hand", MAIN, TASK, &commands::restore_practice_hand},
    {"results_chart", MAIN, TASK, &commands::results_chart},
    {"save_label_color", MAIN, TASK, &commands::save_label_color},
    {"save_practice_hand", MAIN, TASK, &commands::save_practice_hand},
    {"save_shared_file", MAIN | REPLAY, WAITING, &commands::save_shared_file,
     "Could not save the file"},
    {"screen_name_suggestions", MAIN, TASK, &commands::screen_name_suggestions},
    {"send_bug_report", MAIN, WAITING, &commands::send_bug_report, "Could not send the bug report"},
    {"session_hand_histories", MAIN, TASK, &commands::session_hand_histories},
    {"sessions_page", MAIN, TASK, &commands::sessions_page},
    {"set_hero_seat", MAIN, TASK, &commands::set_hero_seat},
    {"set_hud", MAIN, TASK, &commands::set_hud},
    {"set_player_label", MAIN, TASK, &commands::set_player_label},
    {"set_player_note", MAIN | OVERLAY | REPLAY, TASK, &commands::set_player_note},
    {"set_site_hud", MAIN, TASK, &commands::set_site_hud},
    {"share_table_picture", MAIN | REPLAY, WAITING, &commands::share_table_picture,
     "Could not share the picture"},
    {"shown_rate", MAIN | REPLAY, TASK, &commands::shown_rate},
    {"simulator_running", MAIN | LAB, INLINE, &commands::simulator_running},
    {"sites_played", MAIN, TASK, &commands::sites_played},
    {"start_table_video", MAIN | REPLAY, TASK, &commands::start_table_video},
    {"table_video_header", MAIN | REPLAY, TASK, &commands::table_video_header},
    {"toggle_simulator", MAIN | LAB, TASK, &commands::toggle_simulator},
    {"tournaments", MAIN, TASK, &commands::tournaments},
    {"update_settings", MAIN | HUD | REPLAY, TASK, &commands::update_settings},
};

// Adding or removing a row means changing this number too. The permission catalogue holds two
// permissions per row, so its size of 242 follows from it.
static_assert(std::size(COMMANDS) == 121);
// The binary search in `find_command` could miss rows that are out of order. The order is by
// bytes, where "_" comes before the lowercase letters: "hand_matrix" stands before
// "hands_by_site", and "player_labels" before "players_counters".
static_assert(std::ranges::is_sorted(COMMANDS, {}, &CommandEntry::name));
// The action is used when a waiting call is turned away for want of a place. The test is an
// equality of two conditions, so it fails both for a waiting row without an action and for an
// inline or task row that has one.
static_assert(std::ranges::all_of(COMMANDS,
                                  [](const CommandEntry& entry) {
                                    return (entry.run == CommandRun::waiting) ==
                                           !entry.action.empty();
                                  }),
              "a waiting command, and only one, names the action of its error sentence");

// The lengths that names have, as bits: a name of another length is unknown at once.
constexpr std::uint64_t name_lengths() {
  std::uint64_t bits = 0;
  // Bit n is set when some name has n bytes: "habits" and "report" both set bit 6, and "get_hand"
  // sets bit 8. The one is 64 bits wide so that a shift by any length up to 63 is defined.
  for (const CommandEntry& entry : COMMANDS) bits |= std::uint64_t{1} << entry.name.size();
  return bits;
}
constexpr std::uint64_t NAME_LENGTHS = name_lengths();
// Shifting by 29 drops bits 0 to 28, so anything left would be a longer name. The longest now is
// "overlay_table_only_positions" with 28 bytes; a longer one stops the build here, although the
// lookup's mask has room for lengths up to 63.
static_assert(NAME_LENGTHS >> 29 == 0, "command names are at most 28 bytes");

}  // namespace

// The rows are a constant with static storage, so the span, and pointers to its rows, stay valid
// for the whole run. Each call gives the same address, which `CommandCore::dispatch` compares to
// tell whether it was given this table or another.
std::span<const CommandEntry> command_table() {
  return COMMANDS;
}

const CommandEntry* find_command(std::string_view name) {
  // The size test comes first because shifting a 64-bit value by 64 or more is undefined, and the
  // name arrives from the page with any length. An empty name or one of 40 bytes finds its bit
  // clear and ends here, with no string compared. A set bit proves only that some command has this
  // length, so the search still decides.
  if (name.size() >= 64 || ((NAME_LENGTHS >> name.size()) & 1) == 0) return nullptr;
  return find_command(COMMANDS, name);
}

// Searches the table it is given and leaves the length mask out, because the mask describes the
// application's rows alone. The table must be sorted by name. The returned pointer leads into the
// caller's table and is valid as long as those rows are; null means that no row has the name.
const CommandEntry* find_command(std::span<const CommandEntry> table, std::string_view name) {
  const auto it = std::ranges::lower_bound(table, name, {}, &CommandEntry::name);
  // `lower_bound` gives the first row whose name is not less than the one sought, which need not
  // be a match: "get_handy" has the length of "get_flags" and passes the mask, then lands on
  // "get_mucked" and is refused by the comparison. A name after the last row gives `end()`, which
  // must be tested before the row is read.
  if (it == table.end() || it->name != name) return nullptr;
  return &*it;
}

}  // namespace tarvo
