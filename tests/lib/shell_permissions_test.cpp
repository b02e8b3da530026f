/*
 * Checks which shell operations a window may call, by its label. The first part is a table of
 * label, operation and expected answer, and each row runs as a test of its own against
 * shell_permits. The second part walks the catalogue from shell_operations and counts how widely
 * its entries are granted. The two complement each other: the table pins single grants and
 * refusals, while the counts notice an operation that gains or loses its grant without a row here.
 * A deliberate change to the grants therefore usually needs both a row and a new count.
 */
#include "lib/shell_permissions.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

struct Grant {
  std::string label;
  std::string operation;
  bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Grant.
// Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const Grant& grant, std::ostream* out) {
  *out << grant.label << " " << grant.operation << (grant.allowed ? " allowed" : " refused");
}

// The fixture holds nothing; it exists to hand a Grant to the parameterised test.
class ShellPermissionsTest : public ::testing::TestWithParam<Grant> {};

TEST_P(ShellPermissionsTest, WindowIsGrantedExactlyItsOperations) {
  const Grant& grant = GetParam();
  EXPECT_EQ(shell_permits(grant.label, grant.operation), grant.allowed)
      << grant.label << " " << grant.operation;
}

// Refusals matter as much as grants here: for an operation granted to some windows, the rows also
// name windows that must not have it. Labels are compared with their case, so "Main" gets nothing,
// and "overlay" without its hyphen is not an overlay, while "overlay-" is. An unknown or empty
// operation is refused even to the main window.
INSTANTIATE_TEST_SUITE_P(
    Windows, ShellPermissionsTest,
    ::testing::Values(
        // The default sets reach every window.
        Grant{"main", "event:listen", true}, Grant{"overlay-3", "event:emit_to", true},
        Grant{"hud", "window:get_all_windows", true}, Grant{"replay", "app:version", true},
        Grant{"lab", "window:is_maximized", true},
        Grant{"overlay-1", "window:internal_toggle_maximize", true},
        // Only the main window opens windows; the main and the replay window drive their own
        // frames (their pages draw the title bars).
        Grant{"main", "webview:create_webview_window", true},
        Grant{"replay", "webview:create_webview_window", false},
        Grant{"hud", "webview:create_webview_window", false},
        Grant{"lab", "webview:create_webview_window", false},
        Grant{"overlay-2", "webview:create_webview_window", false},
        Grant{"main", "window:start_dragging", true},
        Grant{"replay", "window:start_dragging", true}, Grant{"hud", "window:minimize", false},
        Grant{"replay", "window:toggle_maximize", true}, Grant{"overlay-1", "window:close", false},
        Grant{"replay", "window:minimize", true}, Grant{"replay", "window:close", true},
        Grant{"hud", "window:start_dragging", false}, Grant{"lab", "window:toggle_maximize", false},
        Grant{"replay", "window:unminimize", false}, Grant{"hud", "window:set_fullscreen", false},
        Grant{"main", "window:set_fullscreen", true}, Grant{"main", "window:unminimize", true},
        Grant{"main", "decorum:show_snap_overlay", true},
        // The main window's page may take dragged files itself.
        Grant{"main", "window:set_page_file_drops", true},
        Grant{"replay", "window:set_page_file_drops", false},
        Grant{"replay", "decorum:show_snap_overlay", false},
        // Titles: the HUD editor and the replay window only.
        Grant{"main", "window:set_title", false}, Grant{"hud", "window:set_title", true},
        Grant{"replay", "window:set_title", true}, Grant{"overlay-1", "window:set_title", false},
        Grant{"replay", "window:set_always_on_top", true},
        Grant{"main", "window:set_always_on_top", false}, Grant{"hud", "window:destroy", true},
        Grant{"main", "window:destroy", false}, Grant{"replay", "window:destroy", false},
        Grant{"lab", "window:set_focus", true}, Grant{"replay", "window:set_focus", true},
        Grant{"hud", "window:set_focus", false},
        // Overlays change nothing of their own window; the core places them.
        Grant{"overlay-4", "window:set_ignore_cursor_events", false},
        Grant{"overlay-4", "window:set_position", false},
        Grant{"overlay-4", "window:set_size", false}, Grant{"overlay-4", "window:show", false},
        Grant{"overlay-4", "window:hide", false},
        // The plugins work on the core's side only.
        Grant{"main", "dialog:open", false}, Grant{"main", "opener:open_url", false},
        Grant{"main", "updater:install", false},
        Grant{"main", "window-state:save_window_state", false},
        // Labels: any run after "overlay-", nothing for an unknown or bare label.
        Grant{"overlay-12", "event:listen", true}, Grant{"overlay-", "event:listen", true},
        Grant{"overlay", "event:listen", false}, Grant{"Main", "event:listen", false},
        Grant{"", "event:listen", false}, Grant{"main", "no:such_operation", false},
        Grant{"main", "", false}));

TEST(ShellOperationCatalogue, GrantsTheDefaultSetsToAllAndThirteenMoreToNamedWindows) {
  int everywhere = 0;
  int named = 0;
  int nowhere = 0;
  // Operations are counted, not pairs of window and operation: window:start_dragging, granted to
  // both the main and the replay window, adds one to named.
  for (const ShellOperation& operation : shell_operations()) {
    if (operation.granted_to == EVERY_WINDOW) {
      ++everywhere;
    } else if (operation.granted_to == 0) {
      // Such an operation is in the catalogue but no window may call it.
      ++nowhere;
    } else {
      ++named;
    }
  }
  // An operation added to or taken from the default sets changes this number, and so does one that
  // moves between the default sets and named windows.
  EXPECT_EQ(everywhere, 92);
  // The allowed rows of the table above cover all thirteen, from webview:create_webview_window to
  // window:set_focus, so a fourteenth needs a row there too.
  EXPECT_EQ(named, 13);
  // The number of operations granted to no window is left open: adding another one opens nothing
  // to a page.
  EXPECT_GT(nowhere, 0);
}

}  // namespace
}  // namespace tarvo
