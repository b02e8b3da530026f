#include "lib/shell_permissions.h"

#include <algorithm>
#include <array>

namespace tarvo {
namespace {

constexpr std::uint8_t ALL = EVERY_WINDOW;
constexpr std::uint8_t NONE = 0;

// The default sets grant their operations to every window; the other grants are the ones
// each window needs of its own frame. The plugins' operations (file dialogs, opener, updater,
// window state) run on the core's side only, so no window is granted them.
constexpr ShellOperation OPERATIONS[] = {
    // application facts
    {"app:bundle_type", ALL},
    {"app:identifier", ALL},
    {"app:name", ALL},
    {"app:register_listener", ALL},
    {"app:remove_listener", ALL},
    {"app:shell_version", ALL},
    {"app:supports_multiple_windows", ALL},
    {"app:version", ALL},
    // custom title bar
    {"decorum:show_snap_overlay", PATTERN_MAIN},
    // file dialogs
    {"dialog:ask", NONE},
    {"dialog:confirm", NONE},
    {"dialog:message", NONE},
    {"dialog:open", NONE},
    {"dialog:save", NONE},
    // events
    {"event:emit", ALL},
    {"event:emit_to", ALL},
    {"event:listen", ALL},
    {"event:unlisten", ALL},
    // images
    {"image:from_bytes", ALL},
    {"image:from_path", ALL},
    {"image:new", ALL},
    {"image:rgba", ALL},
    {"image:size", ALL},
    // menus
    {"menu:append", ALL},
    {"menu:create_default", ALL},
    {"menu:get", ALL},
    {"menu:insert", ALL},
    {"menu:is_checked", ALL},
    {"menu:is_enabled", ALL},
    {"menu:items", ALL},
    {"menu:new", ALL},
    {"menu:popup", ALL},
    {"menu:prepend", ALL},
    {"menu:remove", ALL},
    {"menu:remove_at", ALL},
    {"menu:set_accelerator", ALL},
    {"menu:set_as_app_menu", ALL},
    {"menu:set_as_help_menu_for_nsapp", ALL},
    {"menu:set_as_window_menu", ALL},
    {"menu:set_as_windows_menu_for_nsapp", ALL},
    {"menu:set_checked", ALL},
    {"menu:set_enabled", ALL},
    {"menu:set_icon", ALL},
    {"menu:set_text", ALL},
    {"menu:text", ALL},
    // opener
    {"opener:open_path", NONE},
    {"opener:open_url", NONE},
    {"opener:reveal_item_in_dir", NONE},
    // paths
    {"path:basename", ALL},
    {"path:dirname", ALL},
    {"path:extname", ALL},
    {"path:is_absolute", ALL},
    {"path:join", ALL},
    {"path:normalize", ALL},
    {"path:resolve", ALL},
    {"path:resolve_directory", ALL},
    // resources
    {"resources:close", ALL},
    // tray icons
    {"tray:get_by_id", ALL},
    {"tray:new", ALL},
    {"tray:remove_by_id", ALL},
    {"tray:set_icon", ALL},
    {"tray:set_icon_as_template", ALL},
    {"tray:set_icon_with_as_template", ALL},
    {"tray:set_menu", ALL},
    {"tray:set_show_menu_on_left_click", ALL},
    {"tray:set_temp_dir_path", ALL},
    {"tray:set_title", ALL},
    {"tray:set_tooltip", ALL},
    {"tray:set_visible", ALL},
    // updater
    {"updater:check", NONE},
    {"updater:download", NONE},
    {"updater:download_and_install", NONE},
    {"updater:install", NONE},
    // web views
    {"webview:create_webview_window", PATTERN_MAIN},
    {"webview:get_all_webviews", ALL},
    {"webview:internal_toggle_devtools", ALL},
    {"webview:webview_position", ALL},
    {"webview:webview_size", ALL},
    // window state
    {"window-state:filename", NONE},
    {"window-state:restore_state", NONE},
    {"window-state:save_window_state", NONE},
    // windows
    {"window:activity_name", ALL},
    {"window:available_monitors", ALL},
    {"window:close", PATTERN_MAIN},
    {"window:current_monitor", ALL},
    {"window:cursor_position", ALL},
    {"window:destroy", PATTERN_HUD},
    {"window:get_all_windows", ALL},
    {"window:inner_position", ALL},
    {"window:inner_size", ALL},
    {"window:internal_toggle_maximize", ALL},
    {"window:is_always_on_top", ALL},
    {"window:is_closable", ALL},
    {"window:is_decorated", ALL},
    {"window:is_enabled", ALL},
    {"window:is_focused", ALL},
    {"window:is_fullscreen", ALL},
    {"window:is_maximizable", ALL},
    {"window:is_maximized", ALL},
    {"window:is_minimizable", ALL},
    {"window:is_minimized", ALL},
    {"window:is_resizable", ALL},
    {"window:is_visible", ALL},
    {"window:minimize", PATTERN_MAIN},
    {"window:monitor_from_point", ALL},
    {"window:outer_position", ALL},
    {"window:outer_size", ALL},
    {"window:primary_monitor", ALL},
    {"window:scale_factor", ALL},
    {"window:scene_identifier", ALL},
    {"window:set_always_on_top", PATTERN_REPLAY},
    {"window:set_focus", PATTERN_MAIN | PATTERN_LAB | PATTERN_REPLAY},
    {"window:set_fullscreen", PATTERN_MAIN},
    {"window:set_title", PATTERN_HUD | PATTERN_REPLAY},
    {"window:start_dragging", PATTERN_MAIN},
    {"window:theme", ALL},
    {"window:title", ALL},
    {"window:toggle_maximize", PATTERN_MAIN},
    {"window:unminimize", PATTERN_MAIN},
};

constexpr bool sorted_and_unique() {
  for (std::size_t i = 1; i < std::size(OPERATIONS); ++i) {
    if (!(OPERATIONS[i - 1].key < OPERATIONS[i].key)) return false;
  }
  return true;
}
static_assert(sorted_and_unique(), "the operation catalogue is kept sorted by key");

}  // namespace

std::span<const ShellOperation> shell_operations() {
  return OPERATIONS;
}

std::uint8_t patterns_of_label(std::string_view label) {
  if (label == "main") return PATTERN_MAIN;
  if (label == "hud") return PATTERN_HUD;
  if (label == "lab") return PATTERN_LAB;
  if (label == "replay") return PATTERN_REPLAY;
  if (label.starts_with("overlay-")) return PATTERN_OVERLAY;
  return 0;
}

bool shell_permits(std::string_view label, std::string_view key) {
  const auto* end = std::end(OPERATIONS);
  const auto* it =
      std::lower_bound(std::begin(OPERATIONS), end, key,
                       [](const ShellOperation& op, std::string_view k) { return op.key < k; });
  if (it == end || it->key != key) return false;
  return (it->granted_to & patterns_of_label(label)) != 0;
}

}  // namespace tarvo
