/*
 * Reads the pointer's place and primary button by asking the X server on each call, over a
 * connection that lives as long as the object. If connecting fails, c_ stays null and every read
 * answers none.
 */
#include "platform/linux/x11_pointer.h"

#include <cstdlib>

#include "platform/linux/x11_atoms.h"

namespace tarvo::platform {

X11Pointer::X11Pointer(const std::optional<std::string>& display) {
  int screen = 0;
  c_ = xcb_connect(display ? display->c_str() : nullptr, &screen);
  // xcb_connect returns an object even on failure, and that too must be released with
  // xcb_disconnect.
  if (xcb_connection_has_error(c_) != 0) {
    xcb_disconnect(c_);
    c_ = nullptr;
    return;
  }
  root_ = x11_root_window(c_, screen);
}

X11Pointer::~X11Pointer() {
  if (c_ != nullptr) xcb_disconnect(c_);
}

std::optional<PointerState> X11Pointer::read() {
  if (c_ == nullptr || xcb_connection_has_error(c_) != 0) return std::nullopt;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr);
  if (reply == nullptr) return std::nullopt;
  PointerState state{static_cast<double>(reply->root_x), static_cast<double>(reply->root_y),
                     (reply->mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0};
  std::free(reply);
  return state;
}

}  // namespace tarvo::platform
