/*
 * Carries out the overlay's window steps as X requests and window manager messages on a connection
 * it does not own. The constructor looks up the root window and the atoms once, and the other
 * methods rely on them. Steps that change a window directly mostly go through flushed(), which
 * waits for the server's verdict; messages to the window manager go through send_to_root() and
 * bring no answer, so a success result does not mean that the window manager complied.
 */
#include "platform/linux/x11_overlay_native.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <xcb/shape.h>
#include <xcb/xcb_icccm.h>

#include "platform/linux/x11_atoms.h"

namespace tarvo::platform {
namespace {

// The _NET_WM_STATE action that sets the named states, whatever they were before.
constexpr std::uint32_t STATE_ADD = 1;
// Requests from a pager are obeyed as the user's own.
constexpr std::uint32_t SOURCE_PAGER = 2;

xcb_window_t as_window(std::uint64_t window) {
  return static_cast<xcb_window_t>(window);
}

std::string error_text(const xcb_generic_error_t* error) {
  return "the X server refused the request (error " + std::to_string(error->error_code) + ")";
}

}  // namespace

// The compositor's selection is named per screen: screen 0 gives _NET_WM_CM_S0.
X11OverlayNative::X11OverlayNative(xcb_connection_t* connection, int screen)
    : c_(connection),
      root_(x11_root_window(connection, screen)),
      net_wm_state_(x11_intern_atom(connection, "_NET_WM_STATE")),
      above_(x11_intern_atom(connection, "_NET_WM_STATE_ABOVE")),
      skip_taskbar_(x11_intern_atom(connection, "_NET_WM_STATE_SKIP_TASKBAR")),
      skip_pager_(x11_intern_atom(connection, "_NET_WM_STATE_SKIP_PAGER")),
      user_time_(x11_intern_atom(connection, "_NET_WM_USER_TIME")),
      active_window_(x11_intern_atom(connection, "_NET_ACTIVE_WINDOW")),
      restack_window_(x11_intern_atom(connection, "_NET_RESTACK_WINDOW")),
      compositor_(x11_intern_atom(connection, ("_NET_WM_CM_S" + std::to_string(screen)).c_str())) {}

// Takes the cookie of a _checked request only. xcb_request_check sends what is buffered and waits
// until the server has dealt with the request, so unchecked requests made earlier on this
// connection have gone out too. The error, if any, belongs to the caller and is freed here.
Status X11OverlayNative::flushed(xcb_void_cookie_t checked) {
  xcb_generic_error_t* error = xcb_request_check(c_, checked);
  if (error != nullptr) {
    std::string text = error_text(error);
    std::free(error);
    return fail(std::move(text));
  }
  return {};
}

// The message names `window` but is sent to the root with the substructure masks, which is where a
// window manager listens. The fourth value is the source field of _NET_WM_STATE;
// _NET_ACTIVE_WINDOW and _NET_RESTACK_WINDOW have theirs in the first, so their callers pass
// SOURCE_PAGER as `d0` as well.
void X11OverlayNative::send_to_root(xcb_window_t window, xcb_atom_t type, std::uint32_t d0,
                                    std::uint32_t d1, std::uint32_t d2) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  message.data.data32[0] = d0;
  message.data.data32[1] = d1;
  message.data.data32[2] = d2;
  message.data.data32[3] = SOURCE_PAGER;
  xcb_send_event(c_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
}

// Setting WM_HINTS replaces the whole property, so the present hints are read first and the other
// fields written back with the new input flag. A window without hints starts from empty ones.
Status X11OverlayNative::set_input_hint(xcb_window_t window, bool input) {
  xcb_icccm_wm_hints_t hints{};
  if (xcb_icccm_get_wm_hints_reply(c_, xcb_icccm_get_wm_hints(c_, window), &hints, nullptr) == 0) {
    hints = xcb_icccm_wm_hints_t{};
  }
  xcb_icccm_wm_hints_set_input(&hints, input ? 1 : 0);
  return flushed(xcb_icccm_set_wm_hints_checked(c_, window, &hints));
}

// An input shape of zero rectangles leaves no place that takes the pointer, so clicks reach what
// lies below while the window stays visible. Setting the mask to none removes the shape and
// restores the default input area.
Status X11OverlayNative::set_click_through(std::uint64_t window, bool on) {
  if (on) {
    return flushed(xcb_shape_rectangles_checked(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                                                XCB_CLIP_ORDERING_UNSORTED, as_window(window), 0, 0,
                                                0, nullptr));
  }
  return flushed(xcb_shape_mask_checked(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, as_window(window),
                                        0, 0, XCB_PIXMAP_NONE));
}

Status X11OverlayNative::prepare(std::uint64_t window) {
  const xcb_window_t w = as_window(window);
  TARVO_TRY(set_input_hint(w, false));
  // A user time of 0 asks the window manager not to give the window focus when it is mapped.
  const std::uint32_t never = 0;
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, user_time_, XCB_ATOM_CARDINAL, 32, 1, &never);
  // A window not yet mapped carries its states in the property, which the window manager reads
  // when it maps it; a mapped one is asked by message.
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
  // Without a reply the window counts as unmapped, so the states are still written to the
  // property.
  const bool mapped = attributes != nullptr && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
  std::free(attributes);
  if (!mapped) {
    const std::uint32_t states[] = {skip_taskbar_, skip_pager_};
    // Appending keeps states that are already in the property.
    xcb_change_property(c_, XCB_PROP_MODE_APPEND, w, net_wm_state_, XCB_ATOM_ATOM, 32, 2, states);
  }
  send_to_root(w, net_wm_state_, STATE_ADD, skip_taskbar_, skip_pager_);
  xcb_flush(c_);
  return {};
}

Status X11OverlayNative::keep_on_top(std::uint64_t window) {
  const xcb_window_t w = as_window(window);
  const std::uint32_t never = 0;
  xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, user_time_, XCB_ATOM_CARDINAL, 32, 1, &never);
  // One _NET_WM_STATE message holds at most two states, so the three states take two messages.
  send_to_root(w, net_wm_state_, STATE_ADD, above_, skip_taskbar_);
  send_to_root(w, net_wm_state_, STATE_ADD, skip_pager_, 0);
  // A raise through the window manager (it stacks frames), and the plain request for one
  // without a window manager.
  send_to_root(w, restack_window_, SOURCE_PAGER, XCB_WINDOW_NONE, XCB_STACK_MODE_ABOVE);
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  // Only this last request is checked, so the result tells nothing of the messages before it;
  // waiting for it also sends them.
  return flushed(xcb_configure_window_checked(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &above));
}

// The input hint comes first, since a window manager may refuse focus to a window whose hint says
// it takes no input.
Status X11OverlayNative::take_keyboard(std::uint64_t window) {
  const xcb_window_t w = as_window(window);
  TARVO_TRY(set_input_hint(w, true));
  send_to_root(w, active_window_, SOURCE_PAGER, XCB_CURRENT_TIME, XCB_WINDOW_NONE);
  xcb_flush(c_);
  return {};
}

// Takes the hint back before the table is activated, so the overlay is no longer a candidate for
// focus. Without a table only the hint changes.
Status X11OverlayNative::give_keyboard(std::uint64_t window, std::optional<std::uint64_t> table) {
  TARVO_TRY(set_input_hint(as_window(window), false));
  if (table) {
    send_to_root(as_window(*table), active_window_, SOURCE_PAGER, XCB_CURRENT_TIME,
                 XCB_WINDOW_NONE);
  }
  xcb_flush(c_);
  return {};
}

// A running compositing manager owns this selection. The owner is asked for on each call, so the
// answer follows a compositor that starts or stops.
bool X11OverlayNative::compositing() {
  if (compositor_ == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, compositor_), nullptr);
  const bool owned = owner != nullptr && owner->owner != XCB_WINDOW_NONE;
  std::free(owner);
  return owned;
}

// No value removes the bounding shape and shows the whole window; an empty list sets a shape
// without area, which hides it all. Rectangles without width or height are dropped, so a list of
// only those hides it too.
Status X11OverlayNative::cut_to(std::uint64_t window,
                                std::optional<std::span<const PhysicalRect>> visible) {
  if (!visible) {
    return flushed(xcb_shape_mask_checked(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                                          as_window(window), 0, 0, XCB_PIXMAP_NONE));
  }
  std::vector<xcb_rectangle_t> rects;
  rects.reserve(visible->size());
  for (const PhysicalRect& r : *visible) {
    if (r.width <= 0 || r.height <= 0) continue;
    rects.push_back(xcb_rectangle_t{static_cast<std::int16_t>(r.x), static_cast<std::int16_t>(r.y),
                                    static_cast<std::uint16_t>(r.width),
                                    static_cast<std::uint16_t>(r.height)});
  }
  return flushed(xcb_shape_rectangles_checked(
      c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, as_window(window), 0,
      0, static_cast<std::uint32_t>(rects.size()), rects.data()));
}

// X reads the values in the order of the mask's bits: x, y, width, height. With only a size of 300
// by 0, values[0] is 300 and values[1] is 1, as the server refuses a zero side. With neither part
// given, nothing is sent.
Status X11OverlayNative::place(std::uint64_t window, std::optional<PhysicalPoint> at,
                               std::optional<PhysicalSize> size) {
  std::uint16_t mask = 0;
  std::uint32_t values[4];
  int n = 0;
  if (at) {
    mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
    values[n++] = static_cast<std::uint32_t>(at->x);
    values[n++] = static_cast<std::uint32_t>(at->y);
  }
  if (size) {
    mask |= XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    values[n++] = std::max<std::uint32_t>(size->width, 1);
    values[n++] = std::max<std::uint32_t>(size->height, 1);
  }
  if (mask == 0) return {};
  return flushed(xcb_configure_window_checked(c_, as_window(window), mask, values));
}

}  // namespace tarvo::platform
