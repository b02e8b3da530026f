#pragma once
// The HUD commands: the main window's HUD switches and table layouts, and the overlay
// windows' own requests (panels dropped and put back, the bar, the seats, the panels' size,
// the drag key, the HUD's width and templates, what to show). Each change is one update of
// the settings store; a kept change refreshes every overlay, a change of the `hud` section
// also tells "main" and "hud" ("settings:hud"), a switch of the HUD wakes the tracker.
// Failures are the command's sentence, ": " and the cause, logged.

#include "lib/command_call.h"

namespace tarvo::commands {

// From the main window; each answers the settings after the change.
void set_hud(CommandCall& call);
void set_site_hud(CommandCall& call);
void set_hero_seat(CommandCall& call);
void place_panels(CommandCall& call);
void place_panel(CommandCall& call);
void reset_table_positions(CommandCall& call);
void reset_panel_positions(CommandCall& call);

// From an overlay window; each answers null. Those marked (table) work on the table the
// calling overlay follows and fail with "no table is followed by this window" without one.
void overlay_table_only_positions(CommandCall& call);
void overlay_panel_size(CommandCall& call);
void overlay_bar_moved(CommandCall& call);
void overlay_drag_key(CommandCall& call);
void overlay_hud_width(CommandCall& call);
void overlay_reset_positions(CommandCall& call);  // (table)
void overlay_hero_seat(CommandCall& call);        // (table)
void overlay_panel_reset(CommandCall& call);      // (table)
void overlay_panel_dropped(CommandCall& call);    // (table)
void overlay_hud_template(CommandCall& call);
void overlay_save_hud_template(CommandCall& call);

// The HUD editor beside the calling overlay's table (`seats` its seat count).
void overlay_customize_hud(CommandCall& call);
// The calling window's mouse cursor: the left-right resize arrow or the default one.
void overlay_cursor(CommandCall& call);

// The overlay page's reports: where its panels are (the first report shows the overlay), the
// keyboard taken or given back, a panel being dragged. A window that follows no table
// changes nothing; each answers null.
void overlay_panels(CommandCall& call);
void overlay_keyboard(CommandCall& call);
void overlay_dragging(CommandCall& call);

// The calling overlay's `OverlayState`.
void overlay_state(CommandCall& call);

// Synchronous: the followed tables and the HUD's status (`OverlaySource`).
void overlay_status(CommandCall& call);

}  // namespace tarvo::commands
