/*
 * Carries out the HUD commands of the main window and of the overlays. Each takes its managed
 * states first, then its arguments, and then calls a saver or an overlay function. `saved` turns a
 * saver's outcome into settings or an error sentence, and three shared endings follow a change:
 * `refreshed` for positions and sizes, `hud_refreshed` for the `hud` section, `switched` for the
 * on and off switches. Main-window commands name their table in arguments, while overlay commands
 * have it looked up from the calling window. Cursor, keyboard, dragging and panel rectangles go
 * straight to the overlay side without a saver.
 */
#include "lib/commands/hud_commands.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "lib/commands/command_states.h"
#include "lib/error_sentence.h"
#include "logging/log.h"
#include "overlay/cursor_hand_over.h"
#include "overlay/hud_editor_window.h"
#include "overlay/hud_settings_notice.h"
#include "overlay/hud_template_choice.h"
#include "overlay/overlay.h"
#include "overlay/overlay_log_targets.h"
#include "overlay/overlay_push.h"
#include "overlay/overlay_status.h"
#include "overlay/overlay_windows.h"
#include "platform/folders.h"
#include "platform/overlay_host.h"
#include "settings/hud_templates.h"
#include "settings/overlay_savers.h"

namespace tarvo::commands {
namespace {

// These start the error sentences, and a cause follows after a colon. Several are shared by a
// main-window command and its overlay counterpart, so the same failure reads the same in both
// places.
constexpr std::string_view SAVE_HUD_SWITCH = "Could not save whether the HUD is shown over tables";
constexpr std::string_view KEEP_SEAT = "Could not keep where you sit";
constexpr std::string_view KEEP_LAYOUT = "Could not keep the layout";
constexpr std::string_view KEEP_PANEL = "Could not keep where the panel was put";
constexpr std::string_view RESET_PANELS = "Could not reset the panels";
constexpr std::string_view KEEP_TABLE_ONLY = "Could not keep whether panels are remembered";
constexpr std::string_view KEEP_PANEL_SIZE = "Could not keep the panels' size";
constexpr std::string_view KEEP_BAR = "Could not keep where the bar was put";
constexpr std::string_view KEEP_DRAG_KEY = "Could not keep how panels are moved";
constexpr std::string_view KEEP_WIDTH = "Could not keep the HUD's width";
constexpr std::string_view PUT_PANEL_BACK = "Could not put the panel back";
constexpr std::string_view KEEP_TEMPLATE = "Could not keep the HUD as a template";
constexpr std::string_view TELL_WHAT_TO_SHOW = "Could not tell what to show";
constexpr std::string_view CHANGE_CURSOR = "Could not change the cursor";
constexpr std::string_view OPEN_HUD_WINDOW = "Could not open Customize the HUD";

// Causes for refusals decided in this code. With its head one reads "Could not keep the HUD's
// width: no HUD is that wide".
constexpr std::string_view NO_TABLE = "no table is followed by this window";
constexpr std::string_view NO_SUCH_KEY = "there is no such key";
constexpr std::string_view NO_SUCH_FORMAT = "there is no such format";
constexpr std::string_view NOT_THAT_WIDE = "no HUD is that wide";

// The accepted spellings, compared exactly; "none" is a valid value like the others and is saved
// as such.
constexpr std::string_view DRAG_KEYS[] = {"none", "alt", "shift", "control", "meta"};
// Counted in bytes, which equals characters here because `is_game_format` lets only ASCII letters
// and digits through.
constexpr std::size_t MAX_FORMAT_CHARS = 32;
// Both bounds are allowed values: 2 and 120 pass, 1.9 and 120.5 are refused.
constexpr double MIN_HUD_WIDTH = 2;
constexpr double MAX_HUD_WIDTH = 120;

// The saved settings, or the sentence of the refusal or of the failed write.
Result<Settings> saved(std::string_view head, SaverAnswer answer) {
  // A refusal is looked at first and decides alone; the settings in the answer are read only when
  // there is none.
  if (answer.refusal) return command_failure(head, *answer.refusal);
  if (!answer.settings) return command_failure(head, answer.settings.error());
  return std::move(*answer.settings);
}
// The overload for savers that have no refusal of their own and can only succeed or fail.
Result<Settings> saved(std::string_view head, Result<Settings> settings) {
  if (!settings) return command_failure(head, settings.error());
  return settings;
}

struct HudStates {
  std::shared_ptr<Overlay> overlay;
  std::shared_ptr<SettingsStore> store;
};

Result<HudStates> hud_states(const CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(auto states,
                         call.managed_all<Overlay, SettingsStore>({"overlay", "store"}));
  auto& [overlay, store] = states;
  return HudStates{std::move(overlay), std::move(store)};
}

// After a kept change: every overlay refreshed; the main window's commands answer the
// settings, the overlays' null.
void refreshed(CommandCall& call, const HudStates& states, const Result<Settings>& settings,
               bool answer_settings) {
  // The save has already run when this is entered, as it is evaluated for the `settings` argument.
  // A failed one ends here, so the overlays are not refreshed for a change that was not kept.
  if (!settings) return call.reject(settings.error());
  refresh_all_overlays(*states.overlay->shared());
  if (answer_settings) return resolve_settings(call, *settings);
  call.resolve_null();
}

// After a change of the `hud` section: the overlays refreshed, "main" and "hud" told.
void hud_refreshed(CommandCall& call, const HudStates& states) {
  // Takes no result, so callers must have dealt with a failed save before they come here;
  // otherwise the windows would be told of a change that did not happen.
  refresh_all_overlays(*states.overlay->shared());
  notify_hud_settings(call.events(), *states.store);
  call.resolve_null();
}

// After a switch of the HUD: the tracker works out the followed clients again at once.
void switched(CommandCall& call, const HudStates& states, const Result<Settings>& settings) {
  if (!settings) return call.reject(settings.error());
  // The overlays are not refreshed from here, unlike in the other two endings; the tracker gets a
  // message instead. It is sent after the save, and only when that succeeded.
  states.overlay->tell_tracker(TrackerMessage{.kind = TrackerMessage::Kind::hud_switched});
  resolve_settings(call, *settings);
}

// The site and table size of the calling overlay's table.
struct TableKey {
  SiteId site;
  std::uint8_t size;
};
Result<TableKey> followed_table_key(const CommandCall& call, const HudStates& states,
                                    std::string_view head) {
  // The page does not say which table it lies over; the window that made the call decides. When
  // that window follows no table, the command is refused with `head` and the cause, before a saver
  // is called.
  const auto table = followed_table_of_window(*states.overlay->shared(), call.window());
  if (!table) return command_failure(head, NO_TABLE);
  return TableKey{table->site, table->table_size};
}

// The `site` and `tableSize` arguments of the main window's table commands.
Result<TableKey> table_arguments(CommandCall& call) {
  TARVO_ASSIGN_OR_RETURN(const SiteId site, call.argument<SiteId>("site"));
  TARVO_ASSIGN_OR_RETURN(const std::uint8_t size, call.argument<std::uint8_t>("tableSize"));
  return TableKey{site, size};
}

// An exact match, case included: "shift" is a key, while "Shift" and an empty text are not.
bool is_drag_key(std::string_view key) {
  for (std::string_view known : DRAG_KEYS) {
    if (key == known) return true;
  }
  return false;
}

bool is_game_format(std::string_view format) {
  // Accepts 1 to 32 ASCII letters and digits: "cash6" passes, "6-max" fails at the hyphen, and an
  // empty text fails at once.
  if (format.empty() || format.size() > MAX_FORMAT_CHARS) return false;
  // The ranges are written out so that the locale has no say; a byte of a non-ASCII character
  // falls outside all three and is refused.
  for (char c : format) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace

void set_hud(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto on = call.argument<bool>("on");
  if (!on) return call.reject(on.error());
  auto settings = saved(SAVE_HUD_SWITCH, save_hud_switch_all_sites(*states->store, *on));
  // Logged only when the switch was kept; an error goes on to `switched`, which rejects the call.
  if (settings) {
    logging::event(logging::Level::info, OVERLAY_TARGET,
                   "HUD over live tables switched on every site", {logging::flag("on", *on)});
  }
  switched(call, *states, settings);
}

void set_site_hud(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto site = call.argument<SiteId>("site");
  if (!site) return call.reject(site.error());
  auto on = call.argument<bool>("on");
  if (!on) return call.reject(on.error());
  auto warned = call.optional_argument<bool>("warned");
  if (!warned) return call.reject(warned.error());
  // A call that leaves `warned` out counts as not warned, and the saver may then refuse to switch.
  const bool was_warned = warned->value_or(false);
  auto settings =
      saved(SAVE_HUD_SWITCH, save_site_hud_switch(*states->store, *site, *on, was_warned));
  if (settings) {
    logging::event(logging::Level::info, OVERLAY_TARGET, "HUD over live tables switched",
                   {{"site", std::string(site_name(*site))},
                    logging::flag("on", *on),
                    logging::flag("warned", was_warned)});
  }
  switched(call, *states, settings);
}

void set_hero_seat(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto table = table_arguments(call);
  if (!table) return call.reject(table.error());
  // The seat may be left out. That is no error: the empty value is handed to the saver as it is.
  auto seat = call.optional_argument<std::uint8_t>("seat");
  if (!seat) return call.reject(seat.error());
  refreshed(call, *states,
            saved(KEEP_SEAT, save_hero_seat(*states->store, table->site, table->size, *seat)),
            true);
}

void place_panels(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto table = table_arguments(call);
  if (!table) return call.reject(table.error());
  auto positions = call.argument<std::map<std::uint8_t, Fraction>>("positions");
  if (!positions) return call.reject(positions.error());
  // All positions go to the saver in one call and the overlays are refreshed once, where
  // `place_panel` does both for a single seat.
  refreshed(
      call, *states,
      saved(KEEP_LAYOUT, save_panel_layout(*states->store, table->site, table->size, *positions)),
      true);
}

void place_panel(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto table = table_arguments(call);
  if (!table) return call.reject(table.error());
  auto seat = call.argument<std::uint8_t>("seat");
  if (!seat) return call.reject(seat.error());
  auto at = call.argument<Fraction>("at");
  if (!at) return call.reject(at.error());
  refreshed(
      call, *states,
      saved(KEEP_PANEL, save_panel_position(*states->store, table->site, table->size, *seat, *at)),
      true);
}

void reset_table_positions(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto table = table_arguments(call);
  if (!table) return call.reject(table.error());
  refreshed(
      call, *states,
      saved(RESET_PANELS, save_table_positions_reset(*states->store, table->site, table->size)),
      true);
}

void reset_panel_positions(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  // Needs no table arguments, as it covers every table; `reset_table_positions` is the one limited
  // to a site and table size.
  refreshed(call, *states, saved(RESET_PANELS, save_all_positions_reset(*states->store)), true);
}

void overlay_table_only_positions(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto on = call.argument<bool>("on");
  if (!on) return call.reject(on.error());
  // The false at the end makes the answer null: the calling page is an overlay, which gets its new
  // state through the refresh and not through the settings.
  refreshed(call, *states, saved(KEEP_TABLE_ONLY, save_table_only_positions(*states->store, *on)),
            false);
}

void overlay_panel_size(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto size = call.argument<PanelSize>("size");
  if (!size) return call.reject(size.error());
  refreshed(call, *states, saved(KEEP_PANEL_SIZE, save_panel_size(*states->store, *size)), false);
}

void overlay_bar_moved(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  // A missing `at` is accepted and passed on as an empty value, so the saver is called in either
  // case.
  auto at = call.optional_argument<Fraction>("at");
  if (!at) return call.reject(at.error());
  refreshed(call, *states, saved(KEEP_BAR, save_bar_position(*states->store, *at)), false);
}

void overlay_drag_key(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto key = call.argument<std::string>("key");
  if (!key) return call.reject(key.error());
  // Checked before the saver is called, so an unknown key never reaches the settings.
  if (!is_drag_key(*key)) return call.reject(log_failure(KEEP_DRAG_KEY, NO_SUCH_KEY));
  auto settings = saved(KEEP_DRAG_KEY, save_drag_key(*states->store, *key));
  // `saved` has already built the full sentence, so it is passed on without a second head.
  if (!settings) return call.reject(settings.error());
  hud_refreshed(call, *states);
}

void overlay_hud_width(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto format = call.argument<std::string>("format");
  if (!format) return call.reject(format.error());
  auto width = call.argument<double>("width");
  if (!width) return call.reject(width.error());
  // Both arguments are read before either is checked, so a missing width is reported ahead of a
  // bad format.
  if (!is_game_format(*format)) return call.reject(log_failure(KEEP_WIDTH, NO_SUCH_FORMAT));
  // NaN needs the separate test: it compares false with both bounds and would otherwise pass as a
  // width. The infinities are caught by the same test.
  if (!std::isfinite(*width) || *width < MIN_HUD_WIDTH || *width > MAX_HUD_WIDTH) {
    return call.reject(log_failure(KEEP_WIDTH, NOT_THAT_WIDE));
  }
  // The width is saved for the template this very window shows, which can differ from window to
  // window, so it is looked up by the calling window.
  const auto shown = hud_template_for_window(*states->overlay->shared(), call.window());
  auto settings = saved(KEEP_WIDTH, save_hud_width(*states->store, *format, *width, shown));
  if (!settings) return call.reject(settings.error());
  hud_refreshed(call, *states);
}

void overlay_reset_positions(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  // Does the same as `reset_table_positions`, but for the table under the calling window, and
  // answers null.
  auto table = followed_table_key(call, *states, RESET_PANELS);
  if (!table) return call.reject(table.error());
  refreshed(
      call, *states,
      saved(RESET_PANELS, save_table_positions_reset(*states->store, table->site, table->size)),
      false);
}

void overlay_hero_seat(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto seat = call.optional_argument<std::uint8_t>("seat");
  if (!seat) return call.reject(seat.error());
  // The seat is read first, so a malformed call is reported as such even from a window that
  // follows no table.
  auto table = followed_table_key(call, *states, KEEP_SEAT);
  if (!table) return call.reject(table.error());
  refreshed(call, *states,
            saved(KEEP_SEAT, save_hero_seat(*states->store, table->site, table->size, *seat)),
            false);
}

void overlay_panel_reset(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto seat = call.argument<std::uint8_t>("seat");
  if (!seat) return call.reject(seat.error());
  auto table = followed_table_key(call, *states, PUT_PANEL_BACK);
  if (!table) return call.reject(table.error());
  refreshed(
      call, *states,
      saved(PUT_PANEL_BACK, save_panel_reset(*states->store, table->site, table->size, *seat)),
      false);
}

void overlay_panel_dropped(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto seat = call.argument<std::uint8_t>("seat");
  if (!seat) return call.reject(seat.error());
  auto at = call.argument<Fraction>("at");
  if (!at) return call.reject(at.error());
  auto table = followed_table_key(call, *states, KEEP_PANEL);
  if (!table) return call.reject(table.error());
  // Saves one seat's place through the same saver as `place_panel`; only the source of the table
  // and the answer differ.
  refreshed(
      call, *states,
      saved(KEEP_PANEL, save_panel_position(*states->store, table->site, table->size, *seat, *at)),
      false);
}

void overlay_hud_template(CommandCall& call) {
  auto overlay = call.managed<Overlay>("overlay");
  if (!overlay) return call.reject(overlay.error());
  auto id = call.argument<std::string>("id");
  if (!id) return call.reject(id.error());
  OverlayShared& shared = *(*overlay)->shared();
  // When the assignment reports that it did nothing, the overlays are left as they are. The page
  // gets null in both cases, so it cannot tell an unused id from a change.
  if (assign_hud_template(shared, call.window(), *id)) refresh_all_overlays(shared);
  call.resolve_null();
}

void overlay_save_hud_template(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto name = call.argument<std::string>("name");
  if (!name) return call.reject(name.error());
  OverlayShared& shared = *states->overlay->shared();
  // Read before the pinning and the save, so it is the template the user was looking at when
  // asking for this one to be kept.
  const auto shown = hud_template_for_window(shared, call.window());
  // Has to run before the store gains a template, while each window's present choice can still be
  // worked out from the old set.
  pin_hud_templates(shared);
  auto kept = save_hud_template(*states->store, *name, shown);
  if (!kept) return call.reject(log_failure(KEEP_TEMPLATE, kept.error()));
  // A save can succeed without giving a template. Nothing is assigned or refreshed then, and the
  // page gets null.
  if (!*kept) return call.resolve_null();
  // Moves the calling window to the new template. The returned value is not needed, because
  // `hud_refreshed` refreshes every overlay anyway.
  assign_hud_template(shared, call.window(), (*kept)->id);
  hud_refreshed(call, *states);
}

void overlay_state(CommandCall& call) {
  auto overlay = call.managed<Overlay>("overlay");
  if (!overlay) return call.reject(overlay.error());
  auto state = overlay_state_for_window(*(*overlay)->shared(), call.window());
  // Here a window without a table is an error, not an empty state, so a page never has to draw
  // from null.
  if (!state) return call.reject(log_failure(TELL_WHAT_TO_SHOW, NO_TABLE));
  call.resolve(json::to_compact(*state));
}

void overlay_customize_hud(CommandCall& call) {
  auto app = call.managed<platform::OverlayHost>("app");
  if (!app) return call.reject(app.error());
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  auto seats = call.optional_argument<std::uint8_t>("seats");
  if (!seats) return call.reject(seats.error());
  // Bundles the services for the call below; `app` and `states` keep the objects behind them alive
  // until the command returns.
  const HudWindowServices services{**app, *states->overlay->shared(), *states->store,
                                   call.events()};
  if (auto opened = open_hud_window(services, call.window(), *seats); !opened) {
    return call.reject(log_failure(OPEN_HUD_WINDOW, opened.error()));
  }
  call.resolve_null();
}

void overlay_cursor(CommandCall& call) {
  auto app = call.managed<platform::OverlayHost>("app");
  if (!app) return call.reject(app.error());
  auto resize = call.argument<bool>("resize");
  if (!resize) return call.reject(resize.error());
  // There are just two shapes, so the page must call again with false to get the arrow back after
  // a resize.
  const auto cursor =
      *resize ? platform::MouseCursor::resize_left_right : platform::MouseCursor::arrow;
  if (auto set = (*app)->set_cursor(call.window(), cursor); !set) {
    return call.reject(log_failure(CHANGE_CURSOR, set.error()));
  }
  call.resolve_null();
}

void overlay_panels(CommandCall& call) {
  // Asks for `OverlayWindows`, a different type from the `Overlay` taken elsewhere under the same
  // name, since only the windows are concerned.
  auto windows = call.managed<OverlayWindows>("overlay");
  if (!windows) return call.reject(windows.error());
  auto panels = call.argument<std::vector<PanelRect>>("panels");
  if (!panels) return call.reject(panels.error());
  // The list is moved away here and must not be used afterwards.
  overlay_panels_laid_out(**windows, call.window(), std::move(*panels));
  call.resolve_null();
}

void overlay_keyboard(CommandCall& call) {
  auto windows = call.managed<OverlayWindows>("overlay");
  if (!windows) return call.reject(windows.error());
  auto take = call.argument<bool>("take");
  if (!take) return call.reject(take.error());
  // One command both takes the keyboard and gives it back, depending on `take`, and always for the
  // calling window only.
  give_overlay_keyboard(**windows, call.window(), *take);
  call.resolve_null();
}

void overlay_dragging(CommandCall& call) {
  auto overlay = call.managed<Overlay>("overlay");
  if (!overlay) return call.reject(overlay.error());
  auto dragging = call.argument<bool>("dragging");
  if (!dragging) return call.reject(dragging.error());
  // Sets a mark for the calling window and refreshes nothing, so the page has to send false when
  // the drag ends.
  set_overlay_dragging(*(*overlay)->shared(), call.window(), *dragging);
  call.resolve_null();
}

void overlay_status(CommandCall& call) {
  auto states = hud_states(call);
  if (!states) return call.reject(states.error());
  // Looked up with `find`, so missing folders do not reject the call: the report then gets a null
  // pointer. The local keeps the object alive while the report is made.
  const auto folders = call.context().state.find<platform::Folders>();
  call.resolve(
      json::to_compact(overlay_status_report(*states->overlay, *states->store, folders.get())));
}

}  // namespace tarvo::commands
