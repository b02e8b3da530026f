#pragma once
// Which of the window shell's own operations each window may call. Every operation has a key
// "group:operation" ("window:minimize", "event:emit_to"); a window is granted an operation
// through the window patterns "main", "hud", "lab", "overlay-*" and "replay". The check is the
// calling window's label against the patterns that grant the operation; an operation no
// pattern grants, or a key the catalogue does not know, is refused.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

namespace tarvo {

// The five window patterns, as bits of a grant mask.
enum WindowPattern : std::uint8_t {
  PATTERN_MAIN = 1 << 0,
  PATTERN_HUD = 1 << 1,
  PATTERN_LAB = 1 << 2,
  PATTERN_OVERLAY = 1 << 3,
  PATTERN_REPLAY = 1 << 4,
};
inline constexpr std::uint8_t EVERY_WINDOW =
    PATTERN_MAIN | PATTERN_HUD | PATTERN_LAB | PATTERN_OVERLAY | PATTERN_REPLAY;
inline constexpr std::uint8_t NO_WINDOW = 0;

struct ShellOperation {
  std::string_view key;
  std::uint8_t granted_to = 0;  // WindowPattern bits; 0 for the operations no window may call
};

// Every operation of the shell and of its plugins, sorted by key. The default sets grant their
// operations to every window; the other grants are the ones each window needs of its own
// frame (the main and the replay window draw their title bars: move, minimise, maximise and
// close; only the main window drives another window's frame, shell/shell_operations.cpp). The
// plugins' operations (file dialogs, opener, updater, window state) run on the core's side only, so
// no window is granted them.
inline constexpr ShellOperation SHELL_OPERATIONS[] = {
    // application facts
    {"app:bundle_type", EVERY_WINDOW},
    {"app:identifier", EVERY_WINDOW},
    {"app:name", EVERY_WINDOW},
    {"app:register_listener", EVERY_WINDOW},
    {"app:remove_listener", EVERY_WINDOW},
    {"app:shell_version", EVERY_WINDOW},
    {"app:supports_multiple_windows", EVERY_WINDOW},
    {"app:version", EVERY_WINDOW},
    // custom title bar
    {"decorum:show_snap_overlay", PATTERN_MAIN},
    // file dialogs
    {"dialog:ask", NO_WINDOW},
    {"dialog:confirm", NO_WINDOW},
    {"dialog:message", NO_WINDOW},
    {"dialog:open", NO_WINDOW},
    {"dialog:save", NO_WINDOW},
    // events
    {"event:emit", EVERY_WINDOW},
    {"event:emit_to", EVERY_WINDOW},
    {"event:listen", EVERY_WINDOW},
    {"event:unlisten", EVERY_WINDOW},
    // images
    {"image:from_bytes", EVERY_WINDOW},
    {"image:from_path", EVERY_WINDOW},
    {"image:new", EVERY_WINDOW},
    {"image:rgba", EVERY_WINDOW},
    {"image:size", EVERY_WINDOW},
    // menus
    {"menu:append", EVERY_WINDOW},
    {"menu:create_default", EVERY_WINDOW},
    {"menu:get", EVERY_WINDOW},
    {"menu:insert", EVERY_WINDOW},
    {"menu:is_checked", EVERY_WINDOW},
    {"menu:is_enabled", EVERY_WINDOW},
    {"menu:items", EVERY_WINDOW},
    {"menu:new", EVERY_WINDOW},
    {"menu:popup", EVERY_WINDOW},
    {"menu:prepend", EVERY_WINDOW},
    {"menu:remove", EVERY_WINDOW},
    {"menu:remove_at", EVERY_WINDOW},
    {"menu:set_accelerator", EVERY_WINDOW},
    {"menu:set_as_app_menu", EVERY_WINDOW},
    {"menu:set_as_help_menu_for_nsapp", EVERY_WINDOW},
    {"menu:set_as_window_menu", EVERY_WINDOW},
    {"menu:set_as_windows_menu_for_nsapp", EVERY_WINDOW},
    {"menu:set_checked", EVERY_WINDOW},
    {"menu:set_enabled", EVERY_WINDOW},
    {"menu:set_icon", EVERY_WINDOW},
    {"menu:set_text", EVERY_WINDOW},
    {"menu:text", EVERY_WINDOW},
    // opener
    {"opener:open_path", NO_WINDOW},
    {"opener:open_url", NO_WINDOW},
    {"opener:reveal_item_in_dir", NO_WINDOW},
    // paths
    {"path:basename", EVERY_WINDOW},
    {"path:dirname", EVERY_WINDOW},
    {"path:extname", EVERY_WINDOW},
    {"path:is_absolute", EVERY_WINDOW},
    {"path:join", EVERY_WINDOW},
    {"path:normalize", EVERY_WINDOW},
    {"path:resolve", EVERY_WINDOW},
    {"path:resolve_directory", EVERY_WINDOW},
    // resources
    {"resources:close", EVERY_WINDOW},
    // tray icons
    {"tray:get_by_id", EVERY_WINDOW},
    {"tray:new", EVERY_WINDOW},
    {"tray:remove_by_id", EVERY_WINDOW},
    {"tray:set_icon", EVERY_WINDOW},
    {"tray:set_icon_as_template", EVERY_WINDOW},
    {"tray:set_icon_with_as_template", EVERY_WINDOW},
    {"tray:set_menu", EVERY_WINDOW},
    {"tray:set_show_menu_on_left_click", EVERY_WINDOW},
    {"tray:set_temp_dir_path", EVERY_WINDOW},
    {"tray:set_title", EVERY_WINDOW},
    {"tray:set_tooltip", EVERY_WINDOW},
    {"tray:set_visible", EVERY_WINDOW},
    // updater
    {"updater:check", NO_WINDOW},
    {"updater:download", NO_WINDOW},
    {"updater:download_and_install", NO_WINDOW},
    {"updater:install", NO_WINDOW},
    // web views
    {"webview:create_webview_window", PATTERN_MAIN},
    {"webview:get_all_webviews", EVERY_WINDOW},
    {"webview:internal_toggle_devtools", EVERY_WINDOW},
    {"webview:webview_position", EVERY_WINDOW},
    {"webview:webview_size", EVERY_WINDOW},
    // window state
    {"window-state:filename", NO_WINDOW},
    {"window-state:restore_state", NO_WINDOW},
    {"window-state:save_window_state", NO_WINDOW},
    // windows
    {"window:activity_name", EVERY_WINDOW},
    {"window:available_monitors", EVERY_WINDOW},
    {"window:close", PATTERN_MAIN | PATTERN_REPLAY},
    {"window:current_monitor", EVERY_WINDOW},
    {"window:cursor_position", EVERY_WINDOW},
    {"window:destroy", PATTERN_HUD},
    {"window:get_all_windows", EVERY_WINDOW},
    {"window:inner_position", EVERY_WINDOW},
    {"window:inner_size", EVERY_WINDOW},
    {"window:internal_toggle_maximize", EVERY_WINDOW},
    {"window:is_always_on_top", EVERY_WINDOW},
    {"window:is_closable", EVERY_WINDOW},
    {"window:is_decorated", EVERY_WINDOW},
    {"window:is_enabled", EVERY_WINDOW},
    {"window:is_focused", EVERY_WINDOW},
    {"window:is_fullscreen", EVERY_WINDOW},
    {"window:is_maximizable", EVERY_WINDOW},
    {"window:is_maximized", EVERY_WINDOW},
    {"window:is_minimizable", EVERY_WINDOW},
    {"window:is_minimized", EVERY_WINDOW},
    {"window:is_resizable", EVERY_WINDOW},
    {"window:is_visible", EVERY_WINDOW},
    {"window:minimize", PATTERN_MAIN | PATTERN_REPLAY},
    {"window:monitor_from_point", EVERY_WINDOW},
    {"window:outer_position", EVERY_WINDOW},
    {"window:outer_size", EVERY_WINDOW},
    {"window:primary_monitor", EVERY_WINDOW},
    {"window:scale_factor", EVERY_WINDOW},
    {"window:scene_identifier", EVERY_WINDOW},
    {"window:set_always_on_top", PATTERN_REPLAY},
    {"window:set_focus", PATTERN_MAIN | PATTERN_LAB | PATTERN_REPLAY},
    {"window:set_fullscreen", PATTERN_MAIN},
    // the main window's page takes dragged files itself (the ideas board's post form)
    {"window:set_page_file_drops", PATTERN_MAIN},
    {"window:set_title", PATTERN_HUD | PATTERN_REPLAY},
    {"window:start_dragging", PATTERN_MAIN | PATTERN_REPLAY},
    {"window:theme", EVERY_WINDOW},
    {"window:title", EVERY_WINDOW},
    {"window:toggle_maximize", PATTERN_MAIN | PATTERN_REPLAY},
    {"window:unminimize", PATTERN_MAIN},
};
static_assert(std::ranges::adjacent_find(SHELL_OPERATIONS, std::ranges::greater_equal{},
                                         &ShellOperation::key) == std::end(SHELL_OPERATIONS),
              "the operation catalogue is kept sorted by key");

// The catalogue's row of the operation `key`, or null; usable in constant expressions, so that
// a table naming operations can be checked against the catalogue when it is compiled.
constexpr const ShellOperation* find_shell_operation(std::string_view key) {
  const auto it = std::ranges::lower_bound(SHELL_OPERATIONS, key, {}, &ShellOperation::key);
  return it == std::end(SHELL_OPERATIONS) || it->key != key ? nullptr : &*it;
}

// The catalogue as a span.
std::span<const ShellOperation> shell_operations();

// The patterns that a window label falls under: "overlay-" followed by anything is an
// overlay window; the other four match exactly.
std::uint8_t patterns_of_label(std::string_view label);

// Whether the window labelled `label` may call the operation `key`.
bool shell_permits(std::string_view label, std::string_view key);

}  // namespace tarvo
