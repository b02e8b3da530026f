#pragma once
// Small helpers shared by the X11 window table and its event thread.

#include <xcb/xcb.h>

namespace tarvo::platform {

// The atom of a name (made when it does not exist yet); XCB_ATOM_NONE when the request fails.
xcb_atom_t x11_intern_atom(xcb_connection_t* c, const char* name);

// The root window of screen number `screen`.
xcb_window_t x11_root_window(xcb_connection_t* c, int screen);

}  // namespace tarvo::platform
